/*
 * Keeps a paged list's state as plain values and derives everything else from it on demand.
 * Request and Bar read the current page, sort and filters without changing them. TakeAnswer sets
 * the totals after each load, and PageRowsChanged adjusts the record count between loads.
 * MoveTarget, SortBy and AddFilter apply the user's choices, and the next Request carries them to
 * the server.
 */
#include "data/grid/paged_list_state.h"

#include <algorithm>
#include <cctype>

#include "core/json/json_object.h"
#include "platform/runtime/text_case.h"

namespace brinsolate {

namespace {

// A field name as the server sorts by it: blanks trimmed, upper case.
std::string PagedSortKey(const std::string& fieldName) {
    const std::size_t first = fieldName.find_first_not_of(' ');
    // An empty or all-blank name gives an empty key.
    if (first == std::string::npos) return {};
    std::string key = fieldName.substr(first, fieldName.find_last_not_of(' ') - first + 1);
    return UpperText(std::move(key));
}

}  // namespace

uint32_t PagedListState::PageSize(int32_t visibleRowCountEx) {
    // Example: -1 or 0 become 1, while 20 stays 20.
    return visibleRowCountEx < 1 ? 1u : static_cast<uint32_t>(visibleRowCountEx);
}

HTTPLOADDATAPARAM PagedListState::Request(int32_t visibleRowCountEx) const {
    HTTPLOADDATAPARAM param;
    param.CADDRESS = CHTTPADDRESS;
    param.DWPAGE = DWCURRENTPAGE;
    param.DWLIMIT = PageSize(visibleRowCountEx);
    param.CSORTCOLUMN = CSORTFIELD;
    param.CSORTORDER = LSORTDESCENDING ? "DESC" : "ASC";
    for (const Value& pair : AFILTERS.Items()) param.AFILTER.Add(Value(pair.AsArray().Clone()));
    return param;
}

bool PagedListState::TakeAnswer(const JSONOBJECT& answer) {
    DWTOTALPAGE = answer.GETDWORD("total");
    DWTOTALRECORD = answer.GETDWORD("records");
    CSERVERDATETIME = CONVERTTOVODATETIME(answer.GETSTRING("datetime"));
    // A total of 0 keeps the current page as it is; otherwise a page past the total is clamped, so
    // page 5 of a list now 3 pages long becomes 3, and the TRUE result asks the caller to load
    // again.
    if (DWTOTALPAGE == 0 || DWCURRENTPAGE <= DWTOTALPAGE) return false;
    DWCURRENTPAGE = DWTOTALPAGE;
    return true;
}

void PagedListState::PageRowsChanged(uint32_t rows) {
    // Computed in 64 bits and clamped, so removing more rows than were counted stops at 0: 53
    // records with 20 rows loaded, now 19, gives 52.
    const int64_t records = int64_t(DWTOTALRECORD) + int64_t(rows) - int64_t(pageRows);
    DWTOTALRECORD = uint32_t(std::clamp<int64_t>(records, 0, UINT32_MAX));
    pageRows = rows;
}

std::optional<uint32_t> PagedListState::MoveTarget(PageMove move) const {
    switch (move) {
        case PageMove::kFirst:
        case PageMove::kPrevious:
            // First and Previous need a page above 1 that still lies within the total.
            if (DWCURRENTPAGE <= 1 || DWTOTALPAGE < DWCURRENTPAGE) return std::nullopt;
            return move == PageMove::kFirst ? 1u : DWCURRENTPAGE - 1;
        case PageMove::kNext:
        case PageMove::kLast:
            // Page 0 never moves forward, and on page 3 of 3 there is no next page.
            if (DWCURRENTPAGE == 0 || DWCURRENTPAGE >= DWTOTALPAGE) return std::nullopt;
            return move == PageMove::kNext ? DWCURRENTPAGE + 1 : DWTOTALPAGE;
    }
    // Reached only by a value outside the enum.
    return std::nullopt;
}

void PagedListState::SortBy(const std::string& fieldName) {
    const std::string key = PagedSortKey(fieldName);
    // Compared with CSORTFIELD as it stands: clicking NAME twice sorts it ascending, then
    // descending.
    if (key == CSORTFIELD) {
        LSORTDESCENDING = !LSORTDESCENDING;
    } else {
        CSORTFIELD = key;
        LSORTDESCENDING = false;
    }
}

void PagedListState::AddFilter(const std::string& name, const Value& value) {
    for (Value& pair : AFILTERS.Items()) {
        Array filter = pair.AsArray();
        // Names match exactly, case included.
        if (filter[0].AsString() == name) {
            filter[1] = value;
            return;
        }
    }
    AFILTERS.Add(Value(Array{Value(name), value}));
}

std::string PagedListState::SortMarker(const std::string& fieldName) const {
    // Both sides are normalised, so a field set through SORTCOLUMN in lower case still gets its
    // marker.
    if (PagedSortKey(fieldName) != PagedSortKey(CSORTFIELD)) return {};
    return LSORTDESCENDING ? "6" : "5";
}

PagedBarState PagedListState::Bar(int32_t visibleRowCountEx) const {
    const uint64_t size = PageSize(visibleRowCountEx);
    uint64_t first = 0;
    uint64_t last = 0;
    // With no records, the range stays "0 - 0".
    if (DWTOTALRECORD != 0) {
        // Example: page 2, size 20 and 53 records give first 21 and last min(40, 53) = 40, so "21
        // - 40 / 53"; on page 3 the last row is clamped to 53.
        first = (uint64_t(DWCURRENTPAGE) - 1) * size + 1;
        last = std::min<uint64_t>(first + size - 1, DWTOTALRECORD);
    }
    PagedBarState bar;
    bar.rowRange = std::to_string(first) + " - " + std::to_string(last) + " / " + std::to_string(DWTOTALRECORD);
    bar.page = std::to_string(DWCURRENTPAGE);
    bar.pageCount = " / " + std::to_string(DWTOTALPAGE);
    bar.serverTime = CSERVERDATETIME;
    bar.pageEnabled = DWTOTALPAGE > 1;
    bar.firstPreviousEnabled = DWCURRENTPAGE > 1;
    bar.nextLastEnabled = DWCURRENTPAGE < DWTOTALPAGE;
    return bar;
}

}  // namespace brinsolate
