// The server-paged grid on a real dialog: its bar, the page keys (with the
// focus in the grid and elsewhere), the bar's buttons, server sorting, a
// list that shrinks, failed loads, a resize and the go-to-page dialog. The
// owner's loader is a stand-in list that answers as the server's list
// pages do and counts the requests.
#include <algorithm>
#include <map>
#include <vector>

#include "core/json/json_array.h"
#include "core/json/json_parser.h"
#include "core/private_messages.h"
#include "data/grid/go_to_page.h"
#include "data/grid/paged_browser.h"
#include "edits/fixed_texts/fixed_text_base.h"
#include "edits/single_line/single_line_edit.h"
#include "grid_test_window.h"
#include "graphics/pictures/picture_classes.h"
#include "platform/gui/canvas_coordinates.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/gui/testing/shown_pixels.h"
#include "platform/win32/handles.h"
#include "data/grid/browser_http_loader.h"

namespace brinsolate::test {

// The stand-in for the server's list page: records 1 to `records`, each {id,
// nama}, sorted by "ID" or "NAMA" as asked.
struct PagedListStandIn {
    // The default list size; most tests set their own.
    int records = 53;
    bool fail = false;
    // Every request is recorded, failed ones included, so tests can count loads.
    std::vector<HTTPLOADDATAPARAM> requests;

    // Builds the JSON text of one page and parses it into the object the grid's loader returns.
    std::shared_ptr<JSONOBJECT> Answer(const HTTPLOADDATAPARAM& param) {
        requests.push_back(param);
        // Failures return null only after the request has been recorded.
        if (fail) return nullptr;
        std::vector<int> ids;
        for (int i = 1; i <= records; ++i) ids.push_back(i);
        const auto nameOf = [](int id) {
            // The letter comes from (id * 7) % 26, so NAMA order differs from ID order: id 1 gives
            // "type h1" and id 4 gives "type c4", which sorts first.
            return "type " + std::string(1, char('a' + (id * 7) % 26)) + std::to_string(id);
        };
        if (param.CSORTCOLUMN == "NAMA")
            std::sort(ids.begin(), ids.end(), [&](int a, int b) { return nameOf(a) < nameOf(b); });
        // DESC reverses whichever order was chosen.
        if (param.CSORTORDER == "DESC") std::reverse(ids.begin(), ids.end());
        const uint32_t limit = param.DWLIMIT;
        // Ceiling division: 53 records with a limit of 20 gives (53 + 19) / 20 = 3 pages.
        const uint32_t pages = (uint32_t(records) + limit - 1) / limit;
        // The page total is sent as a string and the record count as a number.
        std::string text = "{\"total\":\"" + std::to_string(pages) + "\",\"records\":" + std::to_string(records) +
                           ",\"datetime\":\"2024-04-04 13:45:10\",\"rows\":[";
        // Page p holds indices (p - 1) * limit up to p * limit - 1, clipped to the list's end.
        // These are computed in 64 bits so the product cannot wrap. For example, page 3 of 53
        // records with a limit of 20 gives indices 40 to 52, which is 13 rows.
        for (uint64_t at = uint64_t(param.DWPAGE - 1) * limit; at < ids.size() && at < uint64_t(param.DWPAGE) * limit;
             ++at) {
            // A comma goes before every row but the first.
            if (text.back() != '[') text += ",";
            text += "{\"id\":" + std::to_string(ids[at]) + ",\"nama\":\"" + nameOf(ids[at]) + "\"}";
        }
        text += "]}";
        JSONPARSER parser;
        parser.LOADFROMSTRING(text);
        return parser.ROOTJSON()->VALASOBJECT();
    }
};

// A dialog with a two-field table behind a paged grid; each answer's rows come in through the list
// hook.
class PAGEDGRIDWINDOW : public _DIALOGWINDOW, public PagedListOwner {
    DECLARE_CLASS(PAGEDGRIDWINDOW, _DIALOGWINDOW)
    bool Create() {
        PREINIT();
        if (!INIT(nullptr, "GridWindow", false)) return false;
        RECT client{};
        ::GetClientRect(HANDLE(), &client);
        table = std::make_shared<_BARRAYSERVER>(Array{Array{"ID", "N", 10, 0}, Array{"NAMA", "C", 30, 0}}, Value(),
                                                Value(2), Value(1));
        grid = OwnControl(
            std::make_unique<_BBROWSERHTTP>(this, 100, POINT{4, 40}, DIMENSION{client.right - 8, client.bottom - 44}));
        grid->USE(std::dynamic_pointer_cast<VOBJECT>(table), Array{Value("ID"), Value("NAMA")});
        grid->SHOW();
        POSTINIT();
        return true;
    }
    // The list's own hook: the answer's rows replace the table's.
    void BROWSERHTTPLOADDATAEX(const JSONOBJECT& oAnswer) override {
        // The table is emptied first, so a page replaces the previous one rather than adding to
        // it.
        table->ZAP();
        // An answer without "rows" leaves the table empty.
        if (const JsonValueRef rows = oAnswer.GETJSONVALUE("rows"))
            for (const JsonValueRef& row : rows->VALASARRAY()->AVALUES()) {
                table->APPEND();
                table->FIELDPUT("ID", Value(row->VALASOBJECT()->GETLONGINT("id")));
                table->FIELDPUT("NAMA", Value(row->VALASOBJECT()->GETSTRING("nama")));
            }
        table->GOTOP();
        // The grid is redrawn from the refilled table.
        grid->REFRESH();
    }
    // Called by the page-key test before it types Ctrl with the page keys, including while the
    // focus is off the grid.
    void UsePageKeys() { OHTTPBROWSER = grid; }

    _BBROWSERHTTP* grid = nullptr;
    std::shared_ptr<_BARRAYSERVER> table;
};

DEFINE_CLASS(PAGEDGRIDWINDOW)

namespace {

class PagedGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetAppObject_(&app);
        // Every load the grid makes is answered by list.Answer and recorded in list.requests.
        SetBrowserHttpLoader([this](WINDOW&, const HTTPLOADDATAPARAM& param) { return list.Answer(param); });
        ASSERT_TRUE(window.Create());
        window.SHOW();
        ::SetForegroundWindow(window.HANDLE());
        grid().SETFOCUS();
        Settle();
    }
    void TearDown() override {
        // Cleared here so no later code calls a loader that holds this fixture's pointer.
        SetBrowserHttpLoader({});
        SetAppObject_(nullptr);
    }
    _BBROWSERHTTP& grid() { return *window.grid; }
    // The page size the grid asks for.
    uint32_t PageSize() const { return PagedListState::PageSize(window.grid->VISIBLEROWCOUNTEX()); }
    std::string Text(unsigned id) const { return WindowText(::GetDlgItem(window.HANDLE(), int(id))); }
    bool Enabled(unsigned id) const { return ::IsWindowEnabled(::GetDlgItem(window.HANDLE(), int(id))); }
    // Sets the address and the ID sort, then refreshes, which asks for page 1 once.
    void Load() {
        grid().HTTPADDRESS("luntiplist.php");
        grid().SORTCOLUMN("ID");
        grid().HTTPREFRESH();
        Settle();
    }
    // After each load the table is rewound, so this reads the page's first row.
    int FirstId() { return window.table->FIELDGET("ID").AsLong(); }

    _APP app;
    PagedListStandIn list;
    PAGEDGRIDWINDOW window;
};

HWND GotoPageDialog() { return ::FindWindowA(nullptr, "Goto Page"); }

// The bar's controls follow kIdPagedGridNavFirst in a fixed order: the range at +1, then refresh,
// first, previous, next, last, page, count and time up to +9.
constexpr unsigned kRange = msg::kIdPagedGridNavFirst + 1, kRefresh = kRange + 1, kFirst = kRange + 2,
                   kPrevious = kRange + 3, kNext = kRange + 4, kLast = kRange + 5, kPage = kRange + 6,
                   kCount = kRange + 7, kTime = kRange + 8;

// Before any load the bar shows empty counts, and only refresh is enabled.
TEST_F(PagedGridTest, TheBarAfterInitAndAfterLoads) {
    EXPECT_EQ(Text(kRange), "0 - 0 / 0");
    EXPECT_EQ(Text(kPage), "1");
    EXPECT_EQ(Text(kCount), " / 0");
    EXPECT_EQ(Text(kTime), "");
    EXPECT_TRUE(Enabled(kRefresh));
    for (unsigned id : {kFirst, kPrevious, kNext, kLast, kPage}) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(list.requests.empty());  // nothing is loaded before a paging method runs
    EXPECT_EQ(window.grid->OCCPAGE_()->TOOLTIPTEXT(), "Page  (Ctrl+F9)");

    // The bar lies directly below the grid, the row ending 5 pixels before its right edge.
    const RECT gridRect = RectOnCanvas(grid().HANDLE());
    const RECT bar = RectOnCanvas(::GetDlgItem(window.HANDLE(), int(msg::kIdPagedGridNavFirst)));
    const RECT time = RectOnCanvas(::GetDlgItem(window.HANDLE(), int(kTime)));
    EXPECT_EQ(bar.top, gridRect.bottom);
    EXPECT_EQ(bar.bottom - bar.top, 32);
    EXPECT_EQ(bar.right - bar.left, gridRect.right - gridRect.left);
    EXPECT_NEAR(time.right, gridRect.right - 5, 1);

    // Two full pages plus 3 rows gives 3 pages, the last holding 3 rows.
    list.records = PageSize() * 2 + 3;
    Load();
    ASSERT_EQ(list.requests.size(), 1u);
    const HTTPLOADDATAPARAM& asked = list.requests.back();
    EXPECT_EQ(asked.CADDRESS, "luntiplist.php");
    EXPECT_EQ(asked.DWPAGE, 1u);
    EXPECT_EQ(asked.CSORTCOLUMN, "ID");
    EXPECT_EQ(asked.CSORTORDER, "ASC");
    const std::string total = std::to_string(list.records);
    EXPECT_EQ(Text(kRange), "1 - " + std::to_string(PageSize()) + " / " + total);
    EXPECT_EQ(Text(kCount), " / 3");
    // The answer's datetime is shown day first, down to the minute.
    EXPECT_EQ(Text(kTime), "04-04-2024 13:45");
    EXPECT_EQ(window.table->LASTREC(), PageSize());
    EXPECT_TRUE(Enabled(kNext) && Enabled(kLast) && Enabled(kPage));
    EXPECT_FALSE(Enabled(kFirst) || Enabled(kPrevious));

    grid().HTTPLASTPAGE();
    // The last page starts at row 2 * size + 1 and ends at the total.
    EXPECT_EQ(Text(kRange), std::to_string(PageSize() * 2 + 1) + " - " + total + " / " + total);
    EXPECT_EQ(window.table->LASTREC(), 3u);
    EXPECT_FALSE(Enabled(kNext) || Enabled(kLast));
    EXPECT_TRUE(Enabled(kFirst) && Enabled(kPrevious));
}

// The colour most of a symbol's picture is drawn in (its background is the
// colour of its top-left pixel), and how many pixels have it.
struct SymbolInk {
    COLORREF color;
    int count;
};
// Counts every pixel that differs from the top-left one and returns the most frequent colour. A
// picture that is all background gives CLR_INVALID and a count of 0.
SymbolInk InkOf(const _BITMAP& picture) {
    const DIMENSION size = picture.SIZE();
    const MemoryContext pixels(nullptr, picture.HANDLE());
    const COLORREF background = ::GetPixel(pixels.get(), 0, 0);
    std::map<COLORREF, int> counts;
    for (int y = 0; y < size.HEIGHT; ++y)
        for (int x = 0; x < size.WIDTH; ++x)
            if (const COLORREF color = ::GetPixel(pixels.get(), x, y); color != background) ++counts[color];
    SymbolInk most{CLR_INVALID, 0};
    for (const auto& [color, count] : counts)
        if (count > most.count) most = {color, count};
    return most;
}

// Each button of the bar shows its symbol as soon as the window shows,
// whatever fonts the machine has: in its colours while enabled, in the grey
// form of its shape while disabled.
TEST_F(PagedGridTest, TheBarButtonsShowTheirSymbolsFromTheStart) {
    // Each button's id is paired with the picture class it should show.
    const struct {
        unsigned id;
        std::shared_ptr<_BITMAP> symbol;
    } buttons[] = {{kRefresh, std::make_shared<BMPREFRESH>()},     {kFirst, std::make_shared<BMPGOPREVIOUS2>()},
                   {kPrevious, std::make_shared<BMPGOPREVIOUS>()}, {kNext, std::make_shared<BMPGONEXT>()},
                   {kLast, std::make_shared<BMPGONEXT2>()},        {kPage, std::make_shared<BMPDOCUMENT>()}};
    const auto check = [&](const char* when) {
        // The window's shown pixels are captured once for each check.
        const testing::ShownPixels shown(window.HANDLE());
        for (const auto& button : buttons) {
            HWND handle = ::GetDlgItem(window.HANDLE(), int(button.id));
            RECT place{};
            ::GetWindowRect(handle, &place);
            ::MapWindowPoints(nullptr, window.HANDLE(), reinterpret_cast<::POINT*>(&place), 2);
            ::InflateRect(&place, -3, -3);  // inside the frame
            int ink = 0, shadow = 0;
            const SymbolInk symbol = InkOf(*button.symbol);
            for (int y = place.top; y < place.bottom; ++y)
                for (int x = place.left; x < place.right; ++x) {
                    // The symbol's main colour is counted, and so is the 3D shadow grey that
                    // disabled drawing uses.
                    ink += shown.At(x, y) == symbol.color;
                    shadow += shown.At(x, y) == ::GetSysColor(COLOR_3DSHADOW);
                }
            SCOPED_TRACE(::testing::Message() << when << ", button " << button.id);
            if (Enabled(button.id)) {
                // Enabled buttons need at least half the symbol's ink count.
                EXPECT_GE(ink, symbol.count / 2) << "the symbol in its colours";
            } else {
                EXPECT_EQ(ink, 0) << "no colours while disabled";
                // Disabled buttons show no ink, and their grey is between a quarter and twice the
                // ink count; the upper bound rules out a solid grey button.
                EXPECT_GE(shadow, symbol.count / 4) << "the symbol's shape in grey";
                EXPECT_LE(shadow, symbol.count * 2) << "not a grey block";
            }
        }
    };
    check("at the start");
    // Three pages, then page 2, so first, previous, next and last are all enabled.
    list.records = PageSize() * 3;
    Load();
    grid().HTTPNEXTPAGE();
    Settle();
    for (unsigned id : {kRefresh, kFirst, kPrevious, kNext, kLast, kPage}) ASSERT_TRUE(Enabled(id)) << id;
    check("on a middle page");
    EXPECT_EQ(Text(kPage), "2") << "the page number beside its symbol";
}

TEST_F(PagedGridTest, EachPageKeyAsksOnceWithTheFocusInTheGridAndElsewhere) {
    window.UsePageKeys();
    list.records = PageSize() * 4;
    Load();
    const struct {
        WORD key;
        uint32_t page;  // the page asked for, 0 when nothing is asked
    } keys[] = {{VK_NEXT, 2}, {VK_NEXT, 3}, {VK_END, 4}, {VK_PRIOR, 3}, {VK_HOME, 1}, {VK_F5, 1}, {VK_HOME, 0}};
    for (bool inGrid : {true, false}) {
        if (inGrid) grid().SETFOCUS();
        else ::SetFocus(::GetDlgItem(window.HANDLE(), 200));
        Settle();
        for (const auto& key : keys) {
            SCOPED_TRACE(::testing::Message() << (inGrid ? "grid " : "edit ") << key.key);
            const std::size_t before = list.requests.size();
            TypeKey(key.key, true);
            Settle();
            ASSERT_EQ(list.requests.size(), before + (key.page ? 1 : 0));
            if (key.page) {
                EXPECT_EQ(list.requests.back().DWPAGE, key.page);
            }
        }
    }
}

TEST_F(PagedGridTest, BarButtonsPageAndCaptionClicksSortOnTheServer) {
    list.records = PageSize() * 3;
    // Caption clicks sort only once the sort maker is on.
    grid().ENABLESORTMAKER();
    Load();
    testing::ClickWindow(::GetDlgItem(window.HANDLE(), int(kNext)));
    Settle();
    EXPECT_EQ(list.requests.back().DWPAGE, 2u);
    // Page 2 in ascending ID order starts at size + 1.
    EXPECT_EQ(FirstId(), int(PageSize()) + 1);
    testing::ClickWindow(::GetDlgItem(window.HANDLE(), int(kFirst)));
    Settle();
    EXPECT_EQ(list.requests.back().DWPAGE, 1u);
    testing::ClickWindow(::GetDlgItem(window.HANDLE(), int(kRefresh)));
    Settle();
    // Four requests: the load, next, first and refresh.
    EXPECT_EQ(list.requests.size(), 4u);

    grid().HTTPNEXTPAGE();
    const struct {
        int column;
        const char* field;
        const char* order;
    } clicks[] = {{1, "ID", "DESC"}, {1, "ID", "ASC"}, {2, "NAMA", "ASC"}, {2, "NAMA", "DESC"}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.order);
        // Row 0 aims at the caption of the column.
        const ::POINT at = CellOnScreen(grid(), click.column, 0);
        PressAt(at);
        Release();
        Settle();
        EXPECT_EQ(list.requests.back().CSORTCOLUMN, click.field);
        EXPECT_EQ(list.requests.back().CSORTORDER, click.order);
        EXPECT_EQ(list.requests.back().DWPAGE, 2u);  // sorting keeps the page
    }
}

// A row the owner adds to the page in place (the New of a list window) is
// counted at once; the next load counts the server's rows again.
TEST_F(PagedGridTest, TheRangeFollowsARowAddedInPlace) {
    list.records = 3;
    Load();
    ASSERT_EQ(Text(kRange), "1 - 3 / 3");
    // The row is added to the table directly, without a load.
    window.table->APPEND();
    window.table->FIELDPUT("ID", Value(4));
    grid().REFRESH();
    EXPECT_EQ(Text(kRange), "1 - 4 / 4");
    list.records = 4;
    grid().HTTPREFRESH();
    // The refresh answers with the same 4 records, so the range is unchanged.
    EXPECT_EQ(Text(kRange), "1 - 4 / 4");
}

TEST_F(PagedGridTest, AListThatShrankLandsOnItsNewLastPage) {
    list.records = PageSize() * 3;
    Load();
    grid().HTTPLASTPAGE();
    // Three pages shrink to two, so page 3 no longer exists.
    list.records = PageSize() + 2;
    const std::size_t before = list.requests.size();
    grid().HTTPREFRESH();
    // The refresh asks for page 3, the answer reports 2 pages with no rows, and page 2 is asked
    // for again.
    ASSERT_EQ(list.requests.size(), before + 2);  // page 3 answered two pages: page 2 is asked once more
    EXPECT_EQ(list.requests.back().DWPAGE, 2u);
    EXPECT_EQ(Text(kPage), "2");
    EXPECT_EQ(Text(kRange), std::to_string(PageSize() + 1) + " - " + std::to_string(list.records) + " / " +
                                std::to_string(list.records));
    // Page 2 of size + 2 records holds 2 rows.
    EXPECT_EQ(window.table->LASTREC(), 2u);
}

TEST_F(PagedGridTest, AFailedLoadKeepsRowsCountsAndTimeAndStillRefreshesTheBar) {
    list.records = PageSize() * 3;
    Load();
    list.fail = true;
    // The failed request for page 2 leaves the page-1 rows in the table.
    grid().HTTPNEXTPAGE();
    EXPECT_EQ(window.table->LASTREC(), PageSize());
    EXPECT_EQ(FirstId(), 1);
    EXPECT_EQ(Text(kPage), "2");  // the page asked for, whose rows are not shown
    EXPECT_EQ(Text(kCount), " / 3");
    EXPECT_EQ(Text(kTime), "04-04-2024 13:45");
}

TEST_F(PagedGridTest, AResizeMovesTheBarOnceThereIsAnAddress) {
    const HWND bar = ::GetDlgItem(window.HANDLE(), int(msg::kIdPagedGridNavFirst));
    const RECT before = RectOnCanvas(bar);
    const RECT gridRect = RectOnCanvas(grid().HANDLE());
    ::MoveWindow(grid().HANDLE(), gridRect.left, gridRect.top, 300, 150, TRUE);
    const RECT unmoved = RectOnCanvas(bar);
    EXPECT_TRUE(::EqualRect(&before, &unmoved));  // no address yet: the bar stays

    grid().HTTPADDRESS("luntiplist.php");
    ::MoveWindow(grid().HANDLE(), gridRect.left, gridRect.top, 400, 120, TRUE);
    const RECT after = RectOnCanvas(bar);
    // With an address set, the bar follows the grid: its top is at the grid's new bottom and it is
    // as wide as the grid.
    EXPECT_EQ(after.top, gridRect.top + 120);
    EXPECT_EQ(after.right - after.left, 400);
    // With a 400-pixel grid the range ends (400 - 305) / 2 = 47 pixels past the grid's left edge
    // plus 5.
    EXPECT_EQ(RectOnCanvas(::GetDlgItem(window.HANDLE(), int(kRange))).right - (gridRect.left + 5), (400 - 305) / 2);
}

TEST_F(PagedGridTest, GoToPageKeepsThePageInRange) {
    // The steps wait for the dialog, type the text, then click OK or the close button.
    const auto typed = [](const char* text, bool ok) {
        return std::vector<testing::ModalScript::Step>{
            [] { return GotoPageDialog() != nullptr; },
            [text] {
                ::SetWindowTextA(::GetDlgItem(GotoPageDialog(), WINGOTOPAGE::kIdGoto), text);
                return true;
            },
            [ok] { return testing::ClickControl(GotoPageDialog(), ok ? WINGOTOPAGE::kIdOk : WINGOTOPAGE::kIdTutup); }};
    };
    const struct {
        const char* typed;
        bool ok;
        uint32_t current, pages, result;
    } cases[] = {{"0", true, 2, 5, 1}, {"9", true, 2, 5, 5}, {"3", true, 2, 5, 3}, {"4", false, 2, 5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        testing::ModalScript script(typed(c.typed, c.ok));
        // The script's steps run while GOTOPAGE's dialog is up, and the call returns the chosen
        // page.
        EXPECT_EQ(GOTOPAGE(&window, c.current, c.pages), c.result);
        EXPECT_TRUE(script.Finished());
    }

    std::string shown;  // a current page above the count opens at 1
    testing::ModalScript script({[] { return GotoPageDialog() != nullptr; },
                                 [&] {
                                     shown = WindowText(::GetDlgItem(GotoPageDialog(), WINGOTOPAGE::kIdGoto));
                                     return testing::ClickControl(GotoPageDialog(), WINGOTOPAGE::kIdTutup);
                                 }});
    // Cancelling keeps the current 7 even though it is above the count.
    EXPECT_EQ(GOTOPAGE(&window, 7, 5), 7u);
    // Leading spaces are stripped before the comparison; text that is all spaces is compared as it
    // stands.
    EXPECT_EQ(shown.find_first_not_of(' ') == std::string::npos ? shown : shown.substr(shown.find_first_not_of(' ')),
              "1");
}

}  // namespace
}  // namespace brinsolate::test
