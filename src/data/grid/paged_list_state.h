// What a server-paged grid knows of its list, apart from its windows: the
// page shown, the last answer's counts and time, the server sort and the
// filters. It builds each page request, takes each answer, guards the paging
// moves and words the navigation bar. Portable, so its rules are tested
// natively.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/grid/http_load_data_param.h"
#include "platform/runtime/value.h"

namespace brinsolate {

class JSONOBJECT;

enum class PageMove { kFirst, kPrevious, kNext, kLast };

// The navigation bar's texts and enable states.
struct PagedBarState {
    std::string rowRange;   // "21 - 40 / 53"
    std::string page;       // "2"
    std::string pageCount;  // " / 3"
    std::string serverTime;
    bool pageEnabled = false;
    bool firstPreviousEnabled = false;
    bool nextLastEnabled = false;
};

struct PagedListState {
    std::string CHTTPADDRESS;
    uint32_t DWCURRENTPAGE = 1;
    uint32_t DWTOTALPAGE = 0;
    uint32_t DWTOTALRECORD = 0;
    std::string CSERVERDATETIME;
    std::string CSORTFIELD;
    bool LSORTDESCENDING = false;
    Array AFILTERS;         // pairs {name, value}, names unique, in the order first added
    uint32_t pageRows = 0;  // the rows on the page when it was loaded or last counted

    // The page size: the grid's visible rows less one, at least 1 so that a
    // grid showing no whole row never asks for 0 rows or a wrapped count.
    static uint32_t PageSize(int32_t visibleRowCountEx);

    // A new request for the current page, the filters copied pair by pair.
    HTTPLOADDATAPARAM Request(int32_t visibleRowCountEx) const;
    // Takes the counts and time of an answer. TRUE when the list shrank below
    // the current page: the current page is then the last one, to be loaded.
    bool TakeAnswer(const JSONOBJECT& answer);
    // The page holds `rows` rows now, without a load (a row added in place):
    // the record count follows the rows that came or went.
    void PageRowsChanged(uint32_t rows);
    // The page a move goes to, or nothing when its guard fails.
    std::optional<uint32_t> MoveTarget(PageMove move) const;
    // A click on the caption of the column bound to `fieldName`: the same
    // field reverses the order, another sorts ascending by it.
    void SortBy(const std::string& fieldName);
    // Sets the filter's value, appending {name, NIL} first when it is new.
    void AddFilter(const std::string& name, const Value& value);
    // The sort marker of a column bound to `fieldName`: Marlett "6" down,
    // "5" up, empty when the list is not sorted by it.
    std::string SortMarker(const std::string& fieldName) const;

    PagedBarState Bar(int32_t visibleRowCountEx) const;
};

}  // namespace brinsolate
