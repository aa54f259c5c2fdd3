// The server-paged list's rules apart from its windows: the bar's texts and
// enable states, the paging guards, the answer's counts, the server sort, the
// filters and the date-and-time conversions.
#include <gtest/gtest.h>

#include <optional>

#include "core/json/json_parser.h"
#include "core/settings/global_settings.h"
#include "data/grid/paged_list_state.h"

namespace brinsolate::test {
namespace {

// Sets only the three counters and leaves every other member at its default.
PagedListState PagedAt(uint32_t page, uint32_t pages, uint32_t records) {
    PagedListState state;
    state.DWCURRENTPAGE = page;
    state.DWTOTALPAGE = pages;
    state.DWTOTALRECORD = records;
    return state;
}

// Parses an answer text and returns its root as an object; a text that does not parse fails the
// current test with the parser's message.
std::shared_ptr<JSONOBJECT> PagedAnswer(const std::string& text) {
    JSONPARSER parser;
    EXPECT_TRUE(parser.LOADFROMSTRING(text)) << parser.CERRMSG;
    return parser.ROOTJSON()->VALASOBJECT();
}

// The range reads first - last / records, where first = (page - 1) * size + 1 and last is the
// smaller of page * size and records, so page 2 at 20 gives 21 - 40. The page button needs more
// than one page, first/previous a page above 1, and next/last a page below the page count. The
// last row expects no wrap: 4294967294 * 1000 + 1 = 4294967294001.
TEST(PagedListState, BarTextsAndEnableStates) {
    const struct {
        uint32_t page, pages, records;
        int32_t pageSize;
        const char *range, *count;
        bool pageButton, firstPrevious, nextLast;
    } cases[] = {
        {1, 0, 0, 20, "0 - 0 / 0", " / 0", false, false, false},  // after INIT: only refresh enabled
        {1, 3, 53, 20, "1 - 20 / 53", " / 3", true, false, true},
        {2, 3, 53, 20, "21 - 40 / 53", " / 3", true, true, true},
        {3, 3, 53, 20, "41 - 53 / 53", " / 3", true, true, false},
        {1, 1, 7, 20, "1 - 7 / 7", " / 1", false, false, false},
        {3, 2, 30, 20, "41 - 30 / 30", " / 2", true, true, false},  // a failed reload after the list shrank
        {1, 3, 53, 0, "1 - 1 / 53", " / 3", true, false, true},     // no whole row: a page of one
        {4294967295u, 4294967295u, 4294967295u, 1000, "4294967294001 - 4294967295 / 4294967295", " / 4294967295", true,
         true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        const PagedBarState bar = PagedAt(c.page, c.pages, c.records).Bar(c.pageSize);
        EXPECT_EQ(bar.rowRange, c.range);
        EXPECT_EQ(bar.page, std::to_string(c.page));
        EXPECT_EQ(bar.pageCount, c.count);
        EXPECT_EQ(bar.pageEnabled, c.pageButton);
        EXPECT_EQ(bar.firstPreviousEnabled, c.firstPrevious);
        EXPECT_EQ(bar.nextLastEnabled, c.nextLast);
    }
}

// A move gives none when there are no pages, the page is 0 or the page is above the count.
// Otherwise first and previous need a page above 1, and next and last a page below the count: page
// 2 of 3 gives 1, 1, 3, 3.
TEST(PagedListState, PagingGuards) {
    const std::optional<uint32_t> none;
    const struct {
        uint32_t page, pages;
        std::optional<uint32_t> first, previous, next, last;
    } cases[] = {
        {1, 0, none, none, none, none},  // nothing loaded yet
        {1, 3, none, none, 2, 3},       {2, 3, 1, 1, 3, 3},
        {3, 3, 1, 2, none, none},       {5, 3, none, none, none, none},  // beyond the page count
        {0, 3, none, none, none, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " of " << c.pages);
        const PagedListState state = PagedAt(c.page, c.pages, 100);
        EXPECT_EQ(state.MoveTarget(PageMove::kFirst), c.first);
        EXPECT_EQ(state.MoveTarget(PageMove::kPrevious), c.previous);
        EXPECT_EQ(state.MoveTarget(PageMove::kNext), c.next);
        EXPECT_EQ(state.MoveTarget(PageMove::kLast), c.last);
    }
}

// Counts are read from numbers or from numeric texts, and null or missing keys give 0. The
// datetime becomes day-month-year without seconds, or "-- " when there is none. TakeAnswer returns
// false because no page move was needed.
TEST(PagedListState, AnswerCountsReadNumbersTextsAndMissingKeys) {
    PagedListState state;
    EXPECT_FALSE(state.TakeAnswer(*PagedAnswer(R"({"total":"3","records":53,"datetime":"2024-04-04 13:45:10"})")));
    EXPECT_EQ(state.DWTOTALPAGE, 3u);
    EXPECT_EQ(state.DWTOTALRECORD, 53u);
    EXPECT_EQ(state.CSERVERDATETIME, "04-04-2024 13:45");

    EXPECT_FALSE(state.TakeAnswer(*PagedAnswer(R"({"total":null,"rows":[]})")));
    EXPECT_EQ(state.DWTOTALPAGE, 0u);
    EXPECT_EQ(state.DWTOTALRECORD, 0u);
    EXPECT_EQ(state.CSERVERDATETIME, "-- ");

    // 3999999999 lies above the signed 32-bit range, so both counts, the number and the text
    // alike, must be read as unsigned.
    EXPECT_FALSE(state.TakeAnswer(*PagedAnswer(R"({"total":3999999999,"records":"3999999999"})")));
    EXPECT_EQ(state.DWTOTALPAGE, 3999999999u);
    EXPECT_EQ(state.DWTOTALRECORD, 3999999999u);
}

// When the current page is above the new page count it moves to the new last page and TakeAnswer
// returns true: page 3 becomes page 2, with rows 21 - 30.
TEST(PagedListState, AListThatShrankBelowTheCurrentPageMovesToItsLastPage) {
    PagedListState state = PagedAt(3, 3, 53);
    EXPECT_TRUE(state.TakeAnswer(*PagedAnswer(R"({"total":2,"records":30})")));
    EXPECT_EQ(state.DWCURRENTPAGE, 2u);
    EXPECT_EQ(state.Bar(20).rowRange, "21 - 30 / 30");

    state = PagedAt(3, 3, 53);  // an empty list keeps the page: there is no last page to go to
    EXPECT_FALSE(state.TakeAnswer(*PagedAnswer(R"({"total":0,"records":0})")));
    EXPECT_EQ(state.DWCURRENTPAGE, 3u);
}

// PageRowsChanged shifts the total by the change in the page's rows and then keeps the new row
// count. Going from 3 to 4 rows lifts 3 to 4; from 4 to 2 drops it to 2. From 2 rows to 0 with a
// total of 1, the total stops at 0.
TEST(PagedListState, RowsAddedOrTakenInPlaceCountInTheRange) {
    PagedListState state;
    state.TakeAnswer(*PagedAnswer(R"({"total":1,"records":3})"));
    state.pageRows = 3;
    state.PageRowsChanged(4);
    EXPECT_EQ(state.Bar(21).rowRange, "1 - 4 / 4") << "a row added in place";
    state.PageRowsChanged(2);
    EXPECT_EQ(state.Bar(21).rowRange, "1 - 2 / 2") << "two taken";
    state.DWTOTALRECORD = 1;
    state.PageRowsChanged(0);
    EXPECT_EQ(state.DWTOTALRECORD, 0u) << "never below none";
}

// AddFilter with a name already present replaces its value in place, so "lunastipe" stays first
// with "card". The request holds its own copies of the pairs, and a page size of 0 or below
// becomes a limit of 1.
TEST(PagedListState, RequestCarriesPageSortAndCopiedFilters) {
    PagedListState state = PagedAt(2, 3, 53);
    state.CHTTPADDRESS = "luntiplist.php";
    state.CSORTFIELD = "ID";
    state.AddFilter("lunastipe", Value());
    state.AddFilter("hide", Value(true));
    state.AddFilter("lunastipe", Value("card"));  // keeps its first place
    HTTPLOADDATAPARAM param = state.Request(20);
    EXPECT_EQ(param.CADDRESS, "luntiplist.php");
    EXPECT_EQ(param.DWPAGE, 2u);
    EXPECT_EQ(param.DWLIMIT, 20u);
    EXPECT_EQ(param.CSORTCOLUMN, "ID");
    EXPECT_EQ(param.CSORTORDER, "ASC");
    ASSERT_EQ(param.AFILTER.Size(), 2u);
    EXPECT_EQ(param.AFILTER[0].AsArray()[0].AsString(), "lunastipe");
    EXPECT_EQ(param.AFILTER[0].AsArray()[1].AsString(), "card");
    EXPECT_EQ(param.AFILTER[1].AsArray()[0].AsString(), "hide");

    param.AFILTER[0].AsArray()[1] = Value("changed");  // the request holds its own pairs
    EXPECT_EQ(state.AFILTERS[0].AsArray()[1].AsString(), "card");

    EXPECT_EQ(state.Request(0).DWLIMIT, 1u);
    EXPECT_EQ(state.Request(-1).DWLIMIT, 1u);
}

// Each click trims and upper-cases the field. Clicking the current field flips the order and a new
// field starts ascending, so each row depends on the clicks before it. SortMarker compares names
// the same way and gives "5" for ascending, "6" for descending and nothing for other fields.
TEST(PagedListState, CaptionClicksSortByTheTrimmedUpperCasedField) {
    PagedListState state;
    state.CSORTFIELD = "ID";
    const struct {
        const char* field;
        const char* sortField;
        bool descending;
        const char *idMarker, *typeMarker;
    } clicks[] = {
        {" id ", "ID", true, "6", ""},
        {"ID", "ID", false, "5", ""},
        {"lunas_tipe", "LUNAS_TIPE", false, "", "5"},
        {"Lunas_Tipe ", "LUNAS_TIPE", true, "", "6"},
        {"id", "ID", false, "5", ""},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.field);
        state.SortBy(click.field);
        EXPECT_EQ(state.CSORTFIELD, click.sortField);
        EXPECT_EQ(state.LSORTDESCENDING, click.descending);
        EXPECT_EQ(state.Request(10).CSORTORDER, click.descending ? "DESC" : "ASC");
        EXPECT_EQ(state.SortMarker("id"), click.idMarker);
        EXPECT_EQ(state.SortMarker(" LUNAS_TIPE"), click.typeMarker);
    }
}

// The language setting is global, so it is set to 2 for the month names the cell texts expect and
// put back at the end.
TEST(PagedListState, DateTimeConversions) {
    const long previous = LANGUAGEGET();
    LANGUAGESET(2);
    const struct {
        const char *text, *bar, *cell;
    } cases[] = {
        {"2024-04-04 13:45:10", "04-04-2024 13:45", "04 Apr 2024 13:45"},
        {"", "-- ", ""},
        {"2024-02-30 08:00:00", "30-02-2024 08:00", "### 08:00"},
        {"2024-04-04", "04-04-2024 ", "04 Apr 2024 "},
        {"garbage", "-ge-garb ", "### "},
    };
    // Bar texts move fixed positions unchecked: "garbage" gives an empty day, "ge" as the month
    // and "garb" as the year. Cell texts check the calendar and show "###" for 30 February or a
    // non-date, keeping whatever time part there is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CONVERTTOVODATETIME(c.text), c.bar);
        EXPECT_EQ(CONVERTTOVODATETIMETEXT(c.text), c.cell);
    }
    LANGUAGESET(static_cast<unsigned short>(previous));
}

}  // namespace
}  // namespace brinsolate::test
