// The search dialog over real indexed tables: keyed, linked, all-records and
// date walks; typing through the input queue, keys and closing during a
// walk; search numbers; the descending option kept in the registry.
#include <gtest/gtest.h>

#include "browse_windows.h"
#include "choices/check_box/framework_check_box.h"
#include "core/helpers/system_error.h"
#include "core/registry/registry_functions.h"
#include "core/registry/window_registry.h"
#include "core/testing/test_scopes.h"
#include "platform/gui/app.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "search_windows.h"
#include "table_functions/search_functions.h"
#include "table_functions/table_driver.h"

namespace brinsolate::test {
namespace {

// A date edit as the date walk reads it: its VALUE is a date.
class DATEFIELD : public SINGLELINEEDIT {
public:
    // The edit sits at a fixed place and size because only its value is read, never its position.
    DATEFIELD(WINDOW* owner, int id) : SINGLELINEEDIT(owner, id, POINT{0, 0}, DIMENSION{80, 20}) {}
    // The date is held in a member and not in the window text, so VALUE returns a date.
    Value VALUE() const override { return Value(date); }
    void VALUE(const Value& value) override { date = value.AsDate(); }
    Date date;
};

bool AllBeginWith(const std::vector<std::string>& names, const std::string& prefix) {
    // rfind with position 0 is a prefix test. An empty list of names counts as all beginning with
    // the prefix.
    for (const auto& n : names)
        if (n.rfind(prefix, 0) != 0) return false;
    return true;
}

// The alias is expected to be open. A missing area is not checked.
bool AtEnd(const char* alias) { return TableAreas().Find(alias)->Eof(); }

class Search : public SearchTest {
protected:
    // The tables exist before the dialog opens. A failed Open stops the test at the ASSERT.
    void SetUp() override {
        SearchTest::SetUp();
        CreateTables();
        ASSERT_TRUE(dialog.Open());
    }
    // Waits until no walk runs and the list holds `rows` rows.
    bool Settled(size_t rows) {
        // A disabled stop button marks that no walk is running. Only both conditions together
        // count as settled, and the wait gives up after five seconds.
        return testing::PumpUntil(
            [&] {
                return !::IsWindowEnabled(dialog.OBUTTONHENTICARI->HANDLE()) &&
                       size_t(dialog.ODATALISTVIEW->ITEMCOUNT()) == rows;
            },
            5000);
    }
    SEARCHTEST dialog;
};

// The caption "ab " is lowercase and has a trailing space, yet the walk lists the 80 names
// beginning with "AB". Each direction is checked for order both ways, so a list that is sorted
// both ways would fail.
TEST_F(Search, KeyedWalksListTheMatchesInTheirDirection) {
    for (const bool descending : {false, true}) {
        dialog.LSEARCHDESC = descending;
        dialog.name->CAPTION("ab ");
        dialog.DATASEARCH(Value(998L));
        const auto names = dialog.Names();
        ASSERT_EQ(names.size(), 80u) << descending;
        EXPECT_TRUE(AllBeginWith(names, "AB")) << descending;
        EXPECT_EQ(std::is_sorted(names.begin(), names.end()), !descending);
        EXPECT_EQ(std::is_sorted(names.rbegin(), names.rend()), descending);
    }
}

// Each case looks up a value the chosen key cannot match. An empty list leaves MEMBER at its end,
// and no case raises a message box.
TEST_F(Search, ValuesTheKeyCannotHoldListNothingAndLeaveTheTableAtItsEnd) {
    const struct {
        const char* name;
        const char* order;
        Value value;
        size_t rows;
    } cases[] = {
        {"number equal to a key", "ID", Value(5L), 1},
        {"number no key equals", "ID", Value(99999L), 0},
        {"number in a text order", "NAME", Value(5L), 0},
        {"text longer than the key", "NAME", Value("AB00010000X"), 0},
        {"empty text", "NAME", Value(""), 0},
        {"text in a number order", "ID", Value("5"), 0},
    };
    for (const auto& c : cases) {
        // The list is emptied first, so each case counts only the rows it added.
        dialog.ODATALISTVIEW->DELETEALL();
        // DATASEARCH1 returns true for every case here, whether it listed a row or none.
        EXPECT_TRUE(dialog.DATASEARCH1("MEMBER", c.order, c.value, dialog.WPROCESSID)) << c.name;
        EXPECT_EQ(size_t(dialog.ODATALISTVIEW->ITEMCOUNT()), c.rows) << c.name;
        if (c.rows == 0) {
            EXPECT_TRUE(AtEnd("MEMBER")) << c.name;
        }
        EXPECT_TRUE(seam.messageBoxes.empty()) << c.name;
    }
}

TEST_F(Search, LinkedWalksListTheLastLevelAndPutTheOuterTablesBack) {
    // The walk number is read once and passed to every call. This keeps these walks current
    // without a new number being drawn.
    const uint16_t walk = dialog.WPROCESSID;
    dialog.DATASEARCH2("MEMBER", "NAME", "GRP", "GRP", "CODE", Value("aa0000"), walk);
    // The lowercase "aa0000" still finds member AA0000. Only the second level's rows are listed:
    // its two groups.
    EXPECT_EQ(dialog.Names(), (std::vector<std::string>{"GR00A", "GR00B"}));
    EXPECT_TRUE(AtEnd("MEMBER") || !TableAreas().Find("MEMBER")->Bof());

    dialog.ODATALISTVIEW->DELETEALL();
    dialog.DATASEARCH2("MEMBER", "NAME", "GRP", "GRP", "CODE", Value("AA"), walk);
    // The count follows from the data: 80 members begin with "AA", and each has two group rows, so
    // 80 × 2 = 160.
    EXPECT_EQ(dialog.ODATALISTVIEW->ITEMCOUNT(), 160);  // 80 members, two group rows each

    const struct {
        const char* name;
        const char* member;
        const char* third;
        std::vector<std::string> rows;
    } cases[] = {
        {"no third table", "AA0000", "", {"GR00A", "GR00B"}},
        {"third table", "AA0000", "CITY", {"CITY0", "CITY0"}},
        {"third table without a row", "EA0004", "CITY", {}},
    };
    for (const auto& c : cases) {
        dialog.ODATALISTVIEW->DELETEALL();
        // With a third table, the rows come from CITY. EA0004 has no CITY row, so nothing is
        // listed.
        dialog.DATASEARCH3("MEMBER", "NAME", "GRP", "GRP", "CODE", "CITY", c.third, "CODE", Value(c.member), walk);
        EXPECT_EQ(dialog.Names(), c.rows) << c.name;
    }
}

TEST_F(Search, AllRecordsAndDateRanges) {
    // With GRP as the alias and CODE as the all-records order, the 999 walk lists all 40 group
    // rows. Ascending starts at GR00A and descending at GR19B.
    dialog.CACTALIAS = "GRP";
    dialog.CSEARCHALLORDER = "CODE";
    for (const bool descending : {false, true}) {
        dialog.LSEARCHDESC = descending;
        dialog.DATASEARCH(Value(999L));
        const auto names = dialog.Names();
        ASSERT_EQ(names.size(), 40u) << descending;
        EXPECT_EQ(names.front(), descending ? "GR19B" : "GR00A");
    }
    // The alias is set back to MEMBER, because the date walk below reads MEMBER.
    dialog.CACTALIAS = "MEMBER";

    auto* first = dialog.OwnControl(std::make_unique<DATEFIELD>(&dialog, 140));
    auto* last = dialog.OwnControl(std::make_unique<DATEFIELD>(&dialog, 141));
    // The two date fields take the place of the dialog's date edits, so each case can set its
    // dates directly.
    dialog.OTANGGAL1 = first;
    dialog.OTANGGAL2 = last;
    const struct {
        const char* name;
        Date from, to;
        bool descending;
        size_t rows;
        const char* firstRow;
    } cases[] = {
        {"forward", Date::FromYMD(2026, 1, 2), Date::FromYMD(2026, 1, 3), false, 400, "BA0001"},
        {"descending", Date::FromYMD(2026, 1, 2), Date::FromYMD(2026, 1, 3), true, 400, "CD1992"},
        {"first after last", Date::FromYMD(2026, 1, 3), Date::FromYMD(2026, 1, 2), false, 0, ""},
        {"empty first date", Date(), Date::FromYMD(2026, 1, 2), false, 0, ""},
        {"empty last date", Date::FromYMD(2026, 1, 2), Date(), true, 0, ""},
    };
    for (const auto& c : cases) {
        first->date = c.from;
        last->date = c.to;
        dialog.LSEARCHDESC = c.descending;
        dialog.BUTTONCARITANGGAL();
        const auto names = dialog.Names();
        ASSERT_EQ(names.size(), c.rows) << c.name;
        if (c.rows) {
            EXPECT_EQ(names.front(), c.firstRow) << c.name;
        }
    }
}

TEST_F(Search, TypingReplacesTheRunningWalkForwardAndDescending) {
    for (const bool descending : {false, true}) {
        dialog.LSEARCHDESC = descending;
        // The caption is emptied and pumped first, so the two key presses start from an empty
        // field.
        dialog.name->CAPTION("");
        testing::PumpFor(30);
        ::SetForegroundWindow(dialog.HANDLE());
        dialog.name->SETFOCUS();
        testing::PumpFor(30);
        testing::PressKey('A');
        testing::PressKey('B');
        // Each key press replaces the running walk. Only once no walk runs and 80 rows are listed
        // is the final walk, for "AB", known to be done.
        ASSERT_TRUE(Settled(80)) << descending << " " << dialog.ODATALISTVIEW->ITEMCOUNT();
        // The extra pump lets any late walk change the list before it is read. At least two walks
        // were started, one per key.
        testing::PumpFor(100);
        const auto names = dialog.Names();
        EXPECT_EQ(names.size(), 80u);
        EXPECT_TRUE(AllBeginWith(names, "AB")) << descending;
        EXPECT_GE(dialog.searches.size(), 2u);
    }
}

TEST_F(Search, KeysDuringAWalk) {
    const struct {
        const char* name;
        WORD key;
        bool control, shift;
        bool stops;
    } cases[] = {
        {"Ctrl+F6", VK_F6, true, false, true},
        {"F6", VK_F6, false, false, false},
        {"Ctrl+Shift+F6", VK_F6, true, true, false},
    };
    ::SetForegroundWindow(dialog.HANDLE());
    dialog.name->SETFOCUS();
    for (const auto& c : cases) {
        // At row 3 the hook presses the case's key and waits up to two seconds for it to reach
        // this thread's input queue. It then posts WM_NULL.
        dialog.onRow = [&](int row) {
            if (row != 3) return;
            testing::PressKey(c.key, c.control, c.shift);
            // The keys reach this thread's queue through the system, and a
            // queue pass within a millisecond of one that found the queue
            // empty looks again only at what the program posted since: a
            // walk quicker than both would end before it saw them.
            const DWORD until = ::GetTickCount() + 2000;
            while (!(HIWORD(::GetQueueStatus(QS_KEY)) & QS_KEY) && ::GetTickCount() < until) ::Sleep(1);
            PostToQueue(dialog.HANDLE(), WM_NULL);
        };
        dialog.name->CAPTION("AB");
        dialog.DATASEARCH(Value(998L));
        // The hook is cleared, so later walks run without a key pressed into them.
        dialog.onRow = nullptr;
        testing::PumpFor(50);
        // Only Ctrl+F6 stops the walk before all 80 rows are listed. Plain F6 and Ctrl+Shift+F6
        // let it finish, and after each case the stop button is disabled again.
        if (c.stops) EXPECT_LT(dialog.ODATALISTVIEW->ITEMCOUNT(), 80) << c.name;
        else EXPECT_EQ(dialog.ODATALISTVIEW->ITEMCOUNT(), 80) << c.name;
        EXPECT_FALSE(::IsWindowEnabled(dialog.OBUTTONHENTICARI->HANDLE())) << c.name;
    }
    // Ctrl+F7 clears the fields and searches with nothing to find.
    dialog.name->CAPTION("AB");
    dialog.DATASEARCH(Value(998L));
    testing::PressKey(VK_F7, true);
    // Ctrl+F7 empties the name field. The search it starts lists nothing, so the list is left
    // empty.
    EXPECT_TRUE(testing::PumpUntil([&] { return dialog.name->CAPTION().empty(); }));
    EXPECT_EQ(dialog.ODATALISTVIEW->ITEMCOUNT(), 0);
}

TEST_F(Search, AFocusChangeOrClosingStopsTheWalk) {
    dialog.onRow = [&](int row) {
        // Moving the focus from the name edit to the dialog at row 3 is enough to stop the walk
        // before its 80 rows.
        if (row == 3) ::SetFocus(dialog.HANDLE());
    };
    dialog.name->CAPTION("AB");
    dialog.DATASEARCH(Value(998L));
    EXPECT_LT(dialog.ODATALISTVIEW->ITEMCOUNT(), 80);

    int rows = 0;
    dialog.onRow = [&](int row) {
        // `rows` keeps the last row the walk reached. It shows the walk stopped early after
        // WM_CLOSE was posted at row 3.
        rows = row;
        if (row == 3) PostToQueue(dialog.HANDLE(), WM_CLOSE);
    };
    dialog.DATASEARCH(Value(998L));
    EXPECT_LT(rows, 80);
    EXPECT_TRUE(dialog.DIALOGENDED() || !::IsWindow(dialog.HANDLE()));
}

// A search dialog without a result list: every way into a walk does nothing.
TEST_F(Search, WithoutAResultListNothingIsSearched) {
    auto* first = dialog.OwnControl(std::make_unique<DATEFIELD>(&dialog, 140));
    auto* last = dialog.OwnControl(std::make_unique<DATEFIELD>(&dialog, 141));
    first->date = last->date = Date::FromYMD(2026, 1, 2);
    dialog.OTANGGAL1 = first;
    dialog.OTANGGAL2 = last;
    // The list pointer is cleared only after the date fields are wired, so the missing list is the
    // only thing that can keep each walk from starting.
    dialog.ODATALISTVIEW = nullptr;
    dialog.name->CAPTION("AB");
    dialog.DATASEARCH(Value(998L));
    dialog.DATASEARCH(Value(999L));
    dialog.SEARCHSEMUADATA(true);
    dialog.BUTTONCARITANGGAL();
    dialog.BUTTONHAPUSSLE();
    // None of the five ways into a walk recorded a search, and the stop button stays disabled.
    EXPECT_TRUE(dialog.searches.empty());
    EXPECT_FALSE(::IsWindowEnabled(dialog.OBUTTONHENTICARI->HANDLE())) << "no walk started";
}

// The number starts at 0 and each start of a walk raises it. The stop button raises it too, so
// 1000 becomes 1001, and the next DATASEARCH wraps it back to 1.
TEST_F(Search, SearchNumbersRunFromOneTo1001) {
    EXPECT_EQ(dialog.WPROCESSID, 0);
    dialog.DATASEARCH();
    EXPECT_EQ(dialog.WPROCESSID, 1);
    dialog.WPROCESSID = 1000;
    dialog.BUTTONHENTICARI();
    EXPECT_EQ(dialog.WPROCESSID, 1001);
    dialog.DATASEARCH();
    EXPECT_EQ(dialog.WPROCESSID, 1);
    // A walk started with an older number lists nothing.
    EXPECT_FALSE(dialog.DATASEARCH1("MEMBER", "NAME", Value("AB"), 7));
    EXPECT_EQ(dialog.ODATALISTVIEW->ITEMCOUNT(), 0);
}

// The descending option's mark is read from the window's system menu, on item 8889.
template <class Dialog>
bool MenuChecked(Dialog& d) {
    return (::GetMenuState(::GetSystemMenu(d.HANDLE(), FALSE), 8889, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

using SearchOptions = SearchTest;

TEST_F(SearchOptions, DescendingIsKeptInTheRegistryWithItsMenuMark) {
    CreateTables(10);
    std::string dialogKey, windowKey;
    {
        // With no stored value, the dialog starts ascending and unmarked while the data window
        // starts descending and marked. Each class's registry key is noted for the cases below.
        SEARCHTEST probe;
        ASSERT_TRUE(probe.Open());
        dialogKey = WindowRegistryKey(probe);
        EXPECT_FALSE(probe.LSEARCHDESC);
        EXPECT_FALSE(MenuChecked(probe));
        probe.ENDDIALOG(0);
        DATASEARCHTEST window;
        ASSERT_TRUE(window.Open());
        windowKey = WindowRegistryKey(window);
        EXPECT_TRUE(window.LSEARCHDESC);
        EXPECT_TRUE(MenuChecked(window));
        window.ENDWINDOW();
    }
    const struct {
        const char* name;
        uint32_t stored;
        bool dialogOn, windowOn;
    } cases[] = {{"1", 1, true, true}, {"0", 0, false, false}, {"65536", 65536, false, true}};
    for (const auto& c : cases) {
        QZREGWRITEDWORD(dialogKey, "SearchDescending", c.stored);
        QZREGWRITEDWORD(windowKey, "SearchDescending", c.stored);
        SEARCHTEST dialog;
        ASSERT_TRUE(dialog.Open());
        EXPECT_EQ(dialog.LSEARCHDESC, c.dialogOn) << c.name;
        EXPECT_EQ(MenuChecked(dialog), c.dialogOn) << c.name;
        // Opening the dialog writes the option back as 0 or 1, whatever value was stored.
        EXPECT_EQ(QZREGGETDWORD(dialogKey, "SearchDescending"), c.dialogOn ? 1u : 0u) << c.name;
        // The menu item turns it over and keeps it.
        ::SendMessageA(dialog.HANDLE(), WM_SYSCOMMAND, 8889, 0);
        EXPECT_EQ(dialog.LSEARCHDESC, !c.dialogOn) << c.name;
        EXPECT_EQ(MenuChecked(dialog), !c.dialogOn) << c.name;
        EXPECT_EQ(QZREGGETDWORD(dialogKey, "SearchDescending"), c.dialogOn ? 0u : 1u) << c.name;
        dialog.ENDDIALOG(0);
        DATASEARCHTEST window;
        ASSERT_TRUE(window.Open());
        EXPECT_EQ(window.LSEARCHDESC, c.windowOn) << c.name;
        EXPECT_EQ(MenuChecked(window), c.windowOn) << c.name;
        window.ENDWINDOW();
    }
    // A value of another type keeps the start value.
    QZREGWRITESTRING(dialogKey, "SearchDescending", "1");
    QZREGWRITESTRING(windowKey, "SearchDescending", "0");
    SEARCHTEST dialog;
    ASSERT_TRUE(dialog.Open());
    EXPECT_FALSE(dialog.LSEARCHDESC);
    DATASEARCHTEST window;
    ASSERT_TRUE(window.Open());
    EXPECT_TRUE(window.LSEARCHDESC);
    window.ENDWINDOW();
}

TEST_F(SearchOptions, TheDescendingBoxShowsTheOrderAndExplainsItInItsTip) {
    CreateTables(10);
    const struct {
        unsigned short language;
        const char* tip;
    } cases[] = {
        {2, "A..Z : Search Ascending...\r\nZ..A : Search Descending..."},
        {1, "A..Z : Mencari data secara ascending...\r\nZ..A : Mencari data secara descending..."},
    };
    for (const auto& c : cases) {
        // The language holds for this iteration only, so the dialog opened after it shows the tip
        // in that language.
        brinsolate::testing::Language language(c.language);
        SEARCHTEST dialog;
        ASSERT_TRUE(dialog.Open());
        // The flag is set before the box is handed over, so the box starts ticked and shows the
        // descending caption.
        dialog.LSEARCHDESC = true;
        auto* box = dialog.OwnControl(std::make_unique<_CHECKBOX>(&dialog, 950, POINT{0, 0}, DIMENSION{60, 16}, "",
                                                                  DWORD(BS_AUTOCHECKBOX | WS_VISIBLE)));
        dialog.OBJSEARCHDESC(box);
        EXPECT_EQ(box->TOOLTIPTEXT(), c.tip);
        EXPECT_EQ(box->CAPTION(), "Z..A");  // ticked: the descending caption
        dialog.ENDDIALOG(0);
    }
}

}  // namespace
}  // namespace brinsolate::test

namespace brinsolate::test {
namespace {

using SearchVariants = SearchTest;

TEST_F(SearchVariants, TheDataWindowThreeTableWalkGoesOnFromWhereTheInnerWalkLeftTheTable) {
    CreateTables(10);
    // The third level searches the second table's own work area: the dialog
    // puts that table back after each inner walk, the data window does not.
    SEARCHTEST dialog;
    ASSERT_TRUE(dialog.Open());
    dialog.DATASEARCH3("MEMBER", "NAME", "GRP", "GRP", "CODE", "CODE", "GRP", "CODE", Value("AA0000"),
                       dialog.WPROCESSID);
    // The dialog lists the two groups twice, because after each inner walk it puts GRP back and
    // the third level walks GRP again.
    EXPECT_EQ(dialog.Names(), (std::vector<std::string>{"GR00A", "GR00B", "GR00A", "GR00B"}));
    dialog.ENDDIALOG(0);

    DATASEARCHTEST window;
    ASSERT_TRUE(window.Open());
    // The data window starts descending, so the option is turned off here to match the dialog's
    // ascending walk.
    window.LSEARCHDESC = false;
    window.DATASEARCH3("MEMBER", "NAME", "GRP", "GRP", "CODE", "CODE", "GRP", "CODE", Value("AA0000"),
                       window.WPROCESSID);
    EXPECT_EQ(window.Names(), (std::vector<std::string>{"GR00A", "GR00B"}));
    window.ENDWINDOW();
}

TEST_F(SearchVariants, AMissingLinkFieldIsFatalWithItsOwnText) {
    CreateTables(3);
    std::vector<std::string> errors;
    SetSystemErrorHandler([&](const std::string& message) { errors.push_back(message); });
    InArea("MEMBER", [&](tables::WorkArea&) {
        // With false, a missing field returns the given default, 7, and raises no error.
        EXPECT_EQ(VOFIELDGETEX("NOPE", false, Value(7L)), Value(7L));
        EXPECT_TRUE(errors.empty());
        // Without a default, the missing field goes to the error handler set above. The handler
        // returns, so the next field read still works.
        VOFIELDGET("NOPE");
        EXPECT_EQ(VOFIELDGET("GRP"), Value("G00"));
    });
    // The empty handler is set back, so the next test does not see this test's capturing handler.
    SetSystemErrorHandler({});
    EXPECT_EQ(errors, std::vector<std::string>{"FieldName \"NOPE\" not found <VOFieldGetEx> !"});
}

TEST_F(SearchVariants, TheAllDataBoxListsEverythingAndTypingUnticksIt) {
    CreateTables(30);
    SEARCHTEST dialog;
    ASSERT_TRUE(dialog.Open());
    ::SetForegroundWindow(dialog.HANDLE());
    // A real click on the all-data box lists all 30 records.
    testing::ClickControl(dialog.HANDLE(), ID_SEARCH_ALL);
    ASSERT_TRUE(testing::PumpUntil([&] { return dialog.ODATALISTVIEW->ITEMCOUNT() == 30; }))
        << dialog.OSEMUADATA->CHECKED() << " " << dialog.ODATALISTVIEW->ITEMCOUNT();
    dialog.name->SETFOCUS();
    testing::PumpFor(30);
    testing::PressKey('A');
    // Typing "A" starts a keyed walk, which lists 6 rows and unticks the all-data box.
    ASSERT_TRUE(testing::PumpUntil([&] { return dialog.ODATALISTVIEW->ITEMCOUNT() == 6; }))
        << dialog.ODATALISTVIEW->ITEMCOUNT();
    EXPECT_FALSE(dialog.OSEMUADATA->CHECKED());
    // With an only-list the clear empties the listed field alone.
    ::SetWindowTextA(::GetDlgItem(dialog.HANDLE(), ID_SEARCH_OTHER), "x");
    // Only the name field is on the only-list, so the clear empties it and leaves "x" in the other
    // field.
    dialog.ADDONLYOBJECT(ID_SEARCH_NAME);
    dialog.BUTTONHAPUSSLE();
    EXPECT_EQ(dialog.name->CAPTION(), "");
    EXPECT_EQ(testing::TextOf(dialog.HANDLE(), ID_SEARCH_OTHER), "x");
    dialog.ENDDIALOG(0);
}

TEST_F(SearchVariants, ThePopUpSearchListsAndStopsWhenItLosesTheFocus) {
    CreateTables();
    BROWSEHOST host;
    ASSERT_TRUE(host.Open());
    POPUPSEARCHTEST popup;
    popup.LWINCARI = true;  // stays open when it loses the activation, so the stop alone shows
    ASSERT_TRUE(popup.Open("SearchTest", host.edit));
    ::SetForegroundWindow(popup.HANDLE());
    testing::PumpFor(30);
    popup.name->CAPTION("AB");
    popup.DATASEARCH(Value(998L));
    // The first walk runs undisturbed and lists all 80 rows.
    EXPECT_EQ(popup.ODATALISTVIEW->ITEMCOUNT(), 80);
    popup.onRow = [&](int row) {
        // At row 3 the activation moves to the host window, and the walk stops before 80 rows.
        if (row == 3) ::SetForegroundWindow(host.HANDLE());
    };
    popup.DATASEARCH(Value(998L));
    EXPECT_LT(popup.ODATALISTVIEW->ITEMCOUNT(), 80);
    popup.onRow = nullptr;
    // The pop-up is detached from the host's edit before it is ended.
    host.edit->CHOICE(nullptr);
    popup.ENDDIALOG(0);
}

}  // namespace
}  // namespace brinsolate::test
