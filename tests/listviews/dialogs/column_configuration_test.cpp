// The column configuration and its row dialog, opened from the list view's
// context menu: the listing, widths applied by Ok, the order and widths
// stored by Save and read back when the window opens again, Reset, the
// fixed layout, and a registry write that fails.
#include <gtest/gtest.h>

#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "dialogs_host.h"
#include "platform/gui/lists/list_view_column.h"
#include "platform/gui/testing/drawing_watch.h"

namespace brinsolate::test {
namespace {

using testing::ClickControl;
using testing::TextOf;

// The registry path the host's list stores its layout under; widths go in its LVColumn subkey and
// positions in LVColumnPosition, as the Save and Reset test reads them.
constexpr char kRowsKey[] = "LVDIALOGSHOST\\ROWS";

// The configuration list's rows as "caption width", "[x]" for a ticked row.
std::vector<std::string> ConfigurationRows(HWND dialog) {
    // Control 102 is the configuration list; sub-item 1 holds the caption and sub-item 2 the
    // width.
    const HWND list = ::GetDlgItem(dialog, 102);
    std::vector<std::string> rows;
    for (int row = 0; row < int(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); ++row) {
        std::string shown;
        for (int column : {1, 2}) {
            // Each text is read into a 64-byte buffer, so a longer caption would come back cut
            // short.
            char text[64] = {};
            LVITEMA item{};
            item.iSubItem = column;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            ::SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
            shown += (column == 1 ? "" : " ") + std::string(text);
#pragma GCC diagnostic pop
        }
        // A ticked row is one whose column is hidden, as the NAME tick in the Ok test shows.
        rows.push_back((ListView_GetCheckState(list, row) ? "[x] " : "") + shown);
    }
    return rows;
}

// Rows are counted from 1 here. Every row is first cleared of selection and focus (index -1) so
// that only the chosen one stays selected, and the list takes the focus so a key press reaches it.
// The function returns true so it can end a step.
bool SelectConfigurationRow(HWND dialog, int row) {
    const HWND list = ::GetDlgItem(dialog, 102);
    ::SetFocus(list);
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetItemState(list, row - 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return true;
}

// Rows are counted from 1, as in SelectConfigurationRow; it returns true so it can serve as a
// step.
bool TickConfigurationRow(HWND dialog, int row, bool ticked) {
    ListView_SetCheckState(::GetDlgItem(dialog, 102), row - 1, ticked);
    return true;
}

// GETCOLUMNID counts from 1, but the list-view message takes an index counted from 0.
int ColumnWidth(const _LISTVIEW& list, Symbol name) {
    return int(::SendMessageA(list.HANDLE(), LVM_GETCOLUMNWIDTH, WPARAM(list.GETCOLUMNID(name) - 1), 0));
}

// The names of the columns in their current order, from the first to COLUMNCOUNT.
std::vector<std::string> ColumnOrder(const _LISTVIEW& list) {
    std::vector<std::string> order;
    for (int n = 1; n <= list.COLUMNCOUNT(); ++n) order.push_back(list.GETCOLUMN(n)->NAMESYM().Name());
    return order;
}

// NAME, the caption-less GENDER, RECNO and NOTE (hidden, width 0) and
// SECRET, which the list always hides.
void FixedColumns(_LISTVIEW& list) {
    // Widths 10, 4, 5, 0 and 0. The listing below shows GENDER's empty caption in the language's
    // words and RECNO's and NOTE's as "#Recno" and "#NOTE".
    list.NEWLVCOLUMN("NAME"_sym, "Name", 10, Value(1));
    list.NEWLVCOLUMN("GENDER"_sym, "", 4, Value(1));
    list.NEWLVCOLUMN("RECNO"_sym, "", 5, Value(3));
    list.NEWLVCOLUMN("NOTE"_sym, "", 0, Value(1));
    list.NEWLVCOLUMN("SECRET"_sym, "Secret", 0, Value(1));
    list.ACOLUMNHIDE().push_back("SECRET"_sym);
}

// The same columns declared for the layout kept in the registry.
void SettableColumns(_LISTVIEW& list) {
    // The list is marked settable before the columns are declared, and LVSETABLECOLUMNSHOW follows
    // them; the reopening below reads the stored order and widths through this setup.
    list.SETABLECOLUMN(true);
    FixedColumns(list);
    list.LVSETABLECOLUMNSHOW();
}

using ColumnConfiguration = ListViewDialogsTest;

// Language(1) gives GENDER's empty caption the words "Jenis Kelamin". The steps run in order
// against the dialogs that menu command 8003 opens.
TEST_F(ColumnConfiguration, ListsTheColumnsAndOkAppliesTheWidths) {
    const Language indonesian(1);
    ASSERT_TRUE(host.Open(FixedColumns));
    host.AddRow({Value("a")});
    // NAME's width is read before the dialog opens, because the listing is expected to show it
    // unchanged.
    const int nameWidth = host.rows->GETCOLUMN("NAME"_sym)->WIDTHPIXEL();
    HWND dialog = nullptr, editor = nullptr;
    std::vector<std::string> listed;
    std::string buttons, editorStates;
    ASSERT_TRUE(RunFromMenu(8003, 1,
                            {
                                WaitForWindow("ListView Column Configuration", dialog),
                                [&] {
                                    listed = ConfigurationRows(dialog);
                                    // Controls 103 and 104 are up and down, 106 and 107 are save
                                    // and reset. Each gets "v" or "-" for visible and "e" or "-"
                                    // for enabled.
                                    for (int id : {103, 104, 106, 107})
                                        buttons += std::string(ControlVisible(dialog, id) ? "v" : "-") +
                                                   (ControlEnabled(dialog, id) ? "e" : "-");
                                    TickConfigurationRow(dialog, 1, true);     // hide NAME
                                    // Button 105 then opens the row dialog on the selected NOTE
                                    // row.
                                    return SelectConfigurationRow(dialog, 4);  // NOTE
                                },
                                [&] { return PostClick(dialog, 105); },
                                WaitForWindow("ListView Column", editor),
                                [&] {
                                    // Control 101 holds the row number, 106 the caption, 104 and
                                    // 105 step to the previous and next row. Row 4 of 5 can step
                                    // both ways. The width typed into 107 is taken over by 108.
                                    editorStates += TextOf(editor, 101) + " " + TextOf(editor, 106);
                                    editorStates += ControlEnabled(editor, 104) ? " previous" : "";
                                    editorStates += ControlEnabled(editor, 105) ? " next" : "";
                                    return TypeInto(editor, 107, "50");
                                },
                                [&] { return ClickControl(editor, 108); },
                                [&] { return TickConfigurationRow(dialog, 4, false); },
                                [&] { return ClickControl(dialog, 108); },
                            }));
    // SECRET is listed ticked with width 0 like NOTE. Unticking NOTE and pressing Ok gives it the
    // 50 typed, while NAME, ticked, drops to 0.
    EXPECT_EQ(listed,
              (std::vector<std::string>{
                  "Name " + std::to_string(nameWidth), "Jenis Kelamin " + std::to_string(host.rows->PixelWidth(4)),
                  "#Recno " + std::to_string(host.rows->PixelWidth(5)), "[x] #NOTE 0", "[x] Secret 0"}));
    EXPECT_EQ(buttons, "v-v--e-e") << "up, down greyed; save, reset hidden";
    EXPECT_EQ(editorStates, "Column no. 4 #NOTE previous next");
    EXPECT_EQ(ColumnWidth(*host.rows, "NAME"_sym), 0);
    EXPECT_EQ(ColumnWidth(*host.rows, "NOTE"_sym), 50);
    // Ok also closes the configuration window.
    EXPECT_EQ(OpenWindow("ListView Column Configuration"), nullptr);
}

// DrawingWatch counts the configuration rows added. None of the five is added while the list
// draws.
TEST_F(ColumnConfiguration, ListsTheColumnsWithTheListsDrawingHeld) {
    ASSERT_TRUE(host.Open(FixedColumns));
    host.AddRow({Value("a")});
    testing::DrawingWatch watch;
    HWND dialog = nullptr;
    ASSERT_TRUE(RunFromMenu(8003, 1,
                            {
                                WaitForWindow("ListView Column Configuration", dialog),
                                [&] { return ClickControl(dialog, 108); },
                            }));
    EXPECT_EQ(watch.RowsAdded(), 5);
    EXPECT_EQ(watch.RowsAddedWhileDrawing(), 0);
    EXPECT_TRUE(watch.AllDrawing());
}

// Backspace on a row opens the row dialog, as the Koreksi button does.
TEST_F(ColumnConfiguration, TheRowDialogStepsOverEveryRowAndStopsAtTheEnds) {
    // From row 1, previous is greyed; four steps on reach row 5, where next is greyed. The 77
    // typed there is dropped by stepping back to row 4, and 109 closes the row dialog.
    ASSERT_TRUE(host.Open(FixedColumns));
    host.AddRow({Value("a")});
    HWND dialog = nullptr, editor = nullptr;
    std::vector<std::string> seen;
    auto note = [&] {
        seen.push_back(TextOf(editor, 101) + (ControlEnabled(editor, 104) ? " <" : " -") +
                       (ControlEnabled(editor, 105) ? ">" : "-"));
    };
    ASSERT_TRUE(RunFromMenu(8003, 1,
                            {
                                WaitForWindow("ListView Column Configuration", dialog),
                                [&] { return SelectConfigurationRow(dialog, 1); },
                                [] { return testing::PressKey(VK_BACK); },  // the list's edit key
                                WaitForWindow("ListView Column", editor),
                                [&] {
                                    note();
                                    for (int i = 0; i < 4; ++i) ClickControl(editor, 105);
                                    note();
                                    TypeInto(editor, 107, "77");
                                    ClickControl(editor, 104);  // not taken over: dropped
                                    note();
                                    return ClickControl(editor, 109);
                                },
                                [&] {
                                    // Index 4 is the fifth row, SECRET, still at width 0 because
                                    // the 77 was never taken over.
                                    seen.push_back(ConfigurationRows(dialog)[4]);
                                    return ClickControl(dialog, 109);
                                },
                            }));
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Column no. 1 ->", "Column no. 5 <-", "Column no. 4 <>", "[x] Secret 0"}));
    EXPECT_EQ(ColumnWidth(*host.rows, "SECRET"_sym), 0) << "closing applies nothing";
}

// With settable columns, save and reset are shown. Moving row 3 (RECNO) up twice makes it first,
// so row 3 is then GENDER, which the tick hides. Save stores RECNO 1, NAME 2, GENDER 3 at width 0,
// NOTE 4 and SECRET 5.
TEST_F(ColumnConfiguration, SaveStoresOrderAndWidthsForTheNextOpeningAndResetForgetsThem) {
    const TestApplicationKey key;
    ASSERT_TRUE(host.Open(SettableColumns));
    host.AddRow({Value("a")});
    HWND dialog = nullptr;
    std::string buttons;
    ASSERT_TRUE(RunFromMenu(8003, 1,
                            {
                                WaitForWindow("ListView Column Configuration", dialog),
                                [&] {
                                    for (int id : {106, 107}) buttons += ControlVisible(dialog, id) ? "v" : "-";
                                    SelectConfigurationRow(dialog, 3);  // RECNO
                                    return ClickControl(dialog, 103);
                                },
                                [&] { return ClickControl(dialog, 103); },
                                [&] { return TickConfigurationRow(dialog, 3, true); },  // now GENDER
                                [&] { return ClickControl(dialog, 106); },
                                [&] { return ClickControl(dialog, 109); },
                            }));
    EXPECT_EQ(buttons, "vv");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"All of these setting are effected after you reopen this window !"});
    // Each column's width and position are stored as values named after the column in these two
    // subkeys.
    const std::string widths = std::string(kRowsKey) + "\\LVColumn",
                      positions = std::string(kRowsKey) + "\\LVColumnPosition";
    std::vector<std::string> stored;
    for (const char* name : {"NAME", "GENDER", "RECNO", "NOTE", "SECRET"}) {
        EXPECT_TRUE(RegistryValueIsDword(widths, name) && RegistryValueIsDword(positions, name)) << name;
        stored.push_back(std::string(name) + " " + std::to_string(QZREGGETINT(positions, name)) + " " +
                         std::to_string(QZREGGETINT(widths, name)));
    }
    const int recnoWidth = host.rows->PixelWidth(5), nameWidth = host.rows->GETCOLUMN("NAME"_sym)->WIDTHPIXEL();
    EXPECT_EQ(stored, (std::vector<std::string>{"NAME 2 " + std::to_string(nameWidth), "GENDER 3 0",
                                                "RECNO 1 " + std::to_string(recnoWidth), "NOTE 4 0", "SECRET 5 0"}));
    // Save writes only the registry, as the message box says; the list already open keeps its
    // order.
    EXPECT_EQ(ColumnOrder(*host.rows), (std::vector<std::string>{"NAME", "GENDER", "RECNO", "NOTE", "SECRET"}))
        << "the open list view is not changed";

    {
        // A second host opened in its own scope reads the stored layout, and is gone before Reset
        // is tried.
        LVDIALOGSHOST reopened;
        ASSERT_TRUE(reopened.Open(SettableColumns));
        EXPECT_EQ(ColumnOrder(*reopened.rows), (std::vector<std::string>{"RECNO", "NAME", "GENDER", "NOTE", "SECRET"}));
        EXPECT_EQ(reopened.rows->GETCOLUMN("GENDER"_sym)->WIDTHPIXEL(), 0);
    }

    // The earlier box is cleared so that BoxTexts shows only what Reset brings up.
    seam.messageBoxes.clear();
    ASSERT_TRUE(RunFromMenu(8003, 1,
                            {
                                WaitForWindow("ListView Column Configuration", dialog),
                                [&] { return ClickControl(dialog, 107); },
                                [&] { return ClickControl(dialog, 109); },
                            }));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"All of these setting are effected after you reopen this window !"});
    // Reset deletes both subkeys, so opening either under the test application's key must fail.
    for (const std::string& subkey : {widths, positions}) {
        HKEY opened = nullptr;
        EXPECT_NE(::RegOpenKeyExA(HKEY_CURRENT_USER, ("Software\\Morvek\\BrinsolateTest\\" + subkey).c_str(), 0,
                                  KEY_READ, &opened),
                  ERROR_SUCCESS)
            << subkey << " is gone";
        if (opened) ::RegCloseKey(opened);
    }
}

// A registry that refuses the positions.
class PositionsRefused : public CLASS_HKCU {
public:
    // Only writes to the positions subkey are refused, with ERROR_ACCESS_DENIED; widths pass
    // through to the real registry.
    LONG WRITEWORD(std::string_view subkey, std::string_view valueName, DWORD value) override {
        if (subkey.ends_with("LVColumnPosition")) return LASTERROR(ERROR_ACCESS_DENIED);
        return CLASS_HKCU::WRITEWORD(subkey, valueName, value);
    }
};

// The registry object is replaced before the host opens, so Save meets the refusal. The box names
// the subkey whose write failed.
TEST_F(ColumnConfiguration, AFailedRegistryWriteIsReportedWithItsKey) {
    const TestApplicationKey key;
    OREGISTRYHKCU = std::make_unique<PositionsRefused>();
    ASSERT_TRUE(host.Open(SettableColumns));
    host.AddRow({Value("a")});
    HWND dialog = nullptr;
    ASSERT_TRUE(RunFromMenu(8003, 1,
                            {
                                WaitForWindow("ListView Column Configuration", dialog),
                                [&] { return ClickControl(dialog, 106); },
                                [&] { return ClickControl(dialog, 109); },
                            }));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The column configuration could not be written to the registry !\r\n"
                                                   "Key: LVDIALOGSHOST\\ROWS\\LVColumnPosition"});
}

}  // namespace
}  // namespace brinsolate::test
