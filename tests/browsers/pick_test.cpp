// The pick over a real table: ticked rows, several selected rows, one row,
// nothing selected under both flags, a pick that is not the class's to
// make, and a row whose record is marked deleted.
#include <gtest/gtest.h>

#include "browse_windows.h"
#include "core/settings/global_settings.h"
#include "platform/gui/testing/pointer_input.h"
#include "table_functions/table_driver.h"

namespace brinsolate::test {
namespace {

// The picked records are read back from LVMULTISELECTGET and converted to record numbers in the
// order they were stored.
std::vector<long> Picked() {
    std::vector<long> records;
    const Array picked = LVMULTISELECTGET();
    for (std::size_t i = 0; i < picked.Size(); ++i) records.push_back(picked[i].AsLong());
    return records;
}

using Pick = BrowseTest;

// The cases run from the strongest source to the weakest. Ticked rows win over a selection,
// several selected rows are all taken, and with nothing selected the first row is taken, unless
// the pick is allowed only on a selected row, in which case nothing is stored.
TEST_F(Pick, StoresTickedElseSelectedElseOneRowAndCloses) {
    CreateMembers(5);
    const struct {
        const char* name;
        bool tickBoxes;
        std::vector<int> ticked, selected;
        bool onSelectedOnly;
        std::vector<long> expected;
    } cases[] = {
        {"three ticked and another selected", true, {2, 4, 5}, {1}, false, {2, 4, 5}},
        {"several selected", false, {}, {1, 3}, false, {1, 3}},
        {"one selected", false, {}, {4}, false, {4}},
        {"nothing selected takes the first row", false, {}, {}, false, {1}},
        {"nothing selected on a selected row only", false, {}, {}, true, {}},
    };
    for (const auto& c : cases) {
        BROWSETEST dialog;
        OpenDialog(dialog);
        ASSERT_EQ(dialog.ODATALISTVIEW->ITEMCOUNT(), 5) << c.name;
        if (c.tickBoxes) dialog.ODATALISTVIEW->CHECKBOXES(true);
        // Rows in the cases are 1-based record numbers, while the list view's state macros take
        // 0-based indexes.
        for (int row : c.ticked) ListView_SetCheckState(dialog.ODATALISTVIEW->HANDLE(), row - 1, TRUE);
        for (int row : c.selected)
            ListView_SetItemState(dialog.ODATALISTVIEW->HANDLE(), row - 1, LVIS_SELECTED, LVIS_SELECTED);
        // With this flag set, BUTTONPILIH makes the pick itself: it stores the records and ends
        // the dialog.
        dialog.LPILIHCONTROLBYSUPERCLASS = true;
        dialog.LPILIHONSELECTEDITEM = c.onSelectedOnly;
        LVSINGLESELECTSET(-1);
        dialog.BUTTONPILIH();
        EXPECT_EQ(Picked(), c.expected) << c.name;
        EXPECT_TRUE(dialog.DIALOGENDED()) << c.name;
        // After every pick the dialog has ended with result 0, including the case that stored
        // nothing.
        EXPECT_EQ(dialog.RESULT(), 0) << c.name;
        testing::PumpFor(20);
    }
}

// When the flag is off, or when the flag is on but the alias is empty, BUTTONPILIH stores nothing
// and the dialog stays open and visible.
TEST_F(Pick, IsNoOpUnlessTheClassPicksForAnAlias) {
    CreateMembers(2);
    for (const bool byClass : {false, true}) {
        BROWSETEST dialog;
        OpenDialog(dialog);
        dialog.LPILIHCONTROLBYSUPERCLASS = byClass;
        if (byClass) dialog.CACTALIAS.clear();
        dialog.BUTTONPILIH();
        EXPECT_TRUE(Picked().empty()) << byClass;
        EXPECT_FALSE(dialog.DIALOGENDED()) << byClass;
        EXPECT_TRUE(::IsWindowVisible(dialog.HANDLE())) << byClass;
    }
}

TEST_F(Pick, OpeningABrowseEmptiesTheResultsOfTheLastOne) {
    CreateMembers(2);
    // A result left by an earlier browse must be cleared when the next one opens.
    LVMULTISELECTSET(Array{Value(7L)});
    BROWSETEST dialog;
    OpenDialog(dialog);
    EXPECT_TRUE(Picked().empty());
}

TEST_F(Pick, ARowOfARecordMarkedDeletedIsReportedAndPickedWhereTheAreaStands) {
    CreateMembers(3);
    BROWSETEST dialog;
    OpenDialog(dialog);
    auto& members = *TableAreas().Find("MEMBER");
    members.GoTo(2);
    // Field 2 is TGL_HAPUS, the deletion date. Filling it marks record 2 deleted.
    members.Put(2, tables::DbfDate::FromYmd(2026, 1, 2));
    // The work area is moved back to record 1. Index 1 is the second row, which is record 2, so
    // the row and the area point at different records.
    members.GoTo(1);
    ListView_SetItemState(dialog.ODATALISTVIEW->HANDLE(), 1, LVIS_SELECTED, LVIS_SELECTED);
    dialog.LPILIHCONTROLBYSUPERCLASS = true;
    dialog.BUTTONPILIH();
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    // The deleted record produces one message box, yet the pick still stores record 2 and ends the
    // dialog.
    EXPECT_EQ(seam.messageBoxes[0].text, "[VOGotoNoDelete] Record already deleted (2) !");
    EXPECT_EQ(Picked(), std::vector<long>{2});
    EXPECT_TRUE(dialog.DIALOGENDED());
}

TEST_F(Pick, TheListIsRefilledNotDoubledAndFindsTheCurrentRecordsRow) {
    CreateMembers(4);
    BROWSETEST dialog;
    OpenDialog(dialog);
    // The list is refilled after OpenDialog has already filled it, and still holds 4 rows, not 8.
    dialog.LVSHOWALLDATA("");
    EXPECT_EQ(dialog.ODATALISTVIEW->ITEMCOUNT(), 4);
    TableAreas().Find("MEMBER")->GoTo(3);
    const auto row = dialog.GETLVITEM();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GETVALUE("NAME"_sym).AsString(), "Member 3");
    // Once the current record's row is deleted, GETLVITEM finds no row for record 3.
    dialog.ODATALISTVIEW->DELETEITEM(3);
    EXPECT_FALSE(dialog.GETLVITEM());
}

TEST_F(Pick, TheDeleteWrappersFallBackToTheDialogsListAndAlias) {
    CreateMembers(3);
    BROWSETEST dialog;
    OpenDialog(dialog);
    ListView_SetItemState(dialog.ODATALISTVIEW->HANDLE(), 1, LVIS_SELECTED, LVIS_SELECTED);
    const struct {
        const char* name;
        Args args;
    } cases[] = {
        {"no list", {Value("X")}},
        {"a list box in the list's place", {Value("X"), Value(RefTo(dialog.ODATALISTBOX)), Value("OTHER")}},
    };
    // Whether no list is passed or a list box with another alias is passed, the wrapper uses the
    // dialog's list view and its alias MEMBER. That is why the log shows "DOEX MEMBER X".
    for (const auto& c : cases) {
        dialog.log.clear();
        // The confirmation box is answered with Yes for each case, so the wrapper goes on to the
        // record step.
        seam.AnswerMessageBoxes({IDYES});
        EXPECT_TRUE(dialog.Send("LVHAPUSRECORD"_sym, c.args).AsLogic()) << c.name;
        EXPECT_EQ(dialog.log, std::vector<std::string>{"DOEX MEMBER X"}) << c.name;
        EXPECT_EQ(seam.messageBoxes.back().text, "Delete current selected record ?") << c.name;
    }
}

}  // namespace
}  // namespace brinsolate::test
