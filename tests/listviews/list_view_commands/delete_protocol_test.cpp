// The list-view delete protocol over a real table and a real _LISTVIEW:
// the questions with No as the default, protected rows, rows without a
// record, hooks from the bottom up, records marked deleted; and the
// combined form over a list view and a list box.
#include <gtest/gtest.h>

#include "commands_window.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "platform/tables/field_value.h"
#include "table_functions/table_driver.h"
#include "table_functions/vo_append.h"
#include "table_functions/vo_create.h"
#include "table_functions/vo_open.h"

namespace brinsolate::test {
namespace {

using HookLog = std::vector<std::string>;
using RowNames = std::vector<std::string>;

// Eight members, the sixth marked deleted; a list row per member whose
// RECNO is its record number, unless the case says otherwise.
template <class Dialog>
class DeleteProtocolBase : public CommandsTest<Dialog> {
protected:
    // Creates MEMBER.DBF in the scratch folder with NAMA (character, 10) and TGL_HAPUS (date, 8),
    // appends eight named records, then gives record 6 a TGL_HAPUS date. The tests below see that
    // record reported as already deleted.
    void SetUp() override {
        CommandsTest<Dialog>::SetUp();
        const Array structure{Value(Array{Value("NAMA"), Value("C"), Value(10), Value(0)}),
                              Value(Array{Value("TGL_HAPUS"), Value("D"), Value(8), Value(0)})};
        ASSERT_TRUE(VOCREATE(nullptr, dir_ + "MEMBER.DBF", structure));
        ASSERT_TRUE(VOOPEN("MEMBER.DBF", "MEMBER", Array(), dir_, false));
        for (int i = 1; i <= 8; ++i) {
            ASSERT_TRUE(VOAPPEND(nullptr, true, false));
            // Field 1 of the record just appended gets "Member 1" .. "Member 8".
            CurrentTable()->Put(1, "Member " + std::to_string(i));
        }
        CurrentTable()->GoTo(6);
        CurrentTable()->Put(2, tables::DbfDate::FromYmd(2024, 1, 2));
        // The list has NAME, RECNO and the protection column, so AddRow also sets LVNOTALLOWDELETE
        // on each row.
        ASSERT_TRUE(this->dialog.Open({}, [](_LISTVIEW& list) {
            list.NEWLVCOLUMN("NAME"_sym, "Name", 8, Value(1));
            list.NEWLVCOLUMN("RECNO"_sym, "", 4, Value(3));
            list.ADDLVNOTALLOWDELETECOLUMN();
        }));
    }
    // All table areas are closed and area 1 is reselected before the application object is
    // cleared, so the next test starts with no open tables.
    void TearDown() override {
        TableAreas().CloseAll();
        TableAreas().Select(1);
        CommandsTest<Dialog>::TearDown();
    }
    // Rows r1..r8; `noRecord` rows carry RECNO -1, `protectedRows` are protected.
    void Fill(std::initializer_list<int> noRecord = {}, std::initializer_list<int> protectedRows = {}) {
        // Row i is named "ri" and has RECNO i, or -1 when listed in noRecord. For example,
        // Fill({3}, {2, 5}) gives r3 RECNO -1 and protects r2 and r5.
        for (int i = 1; i <= 8; ++i) {
            const bool none = std::find(noRecord.begin(), noRecord.end(), i) != noRecord.end();
            const bool kept = std::find(protectedRows.begin(), protectedRows.end(), i) != protectedRows.end();
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
            this->dialog.AddRow("r" + std::to_string(i), Value(none ? -1 : i), kept);
#pragma GCC diagnostic pop
        }
        // Clearing the selection and the log means only the test's own actions show afterwards.
        this->dialog.rows->DESELECTALL();
        this->dialog.log.clear();
    }
    // Builds the expected names. Without({3}) is r1, r2, r4 .. r8.
    RowNames Without(std::initializer_list<int> removed) const {
        RowNames names;
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
        for (int i = 1; i <= 8; ++i)
            if (std::find(removed.begin(), removed.end(), i) == removed.end()) names.push_back("r" + std::to_string(i));
#pragma GCC diagnostic pop
        return names;
    }
    // A missing box yields "(no box)", so a comparison fails instead of indexing past the end.
    std::string Box(std::size_t i) const {
        return i < this->seam.messageBoxes.size() ? this->seam.messageBoxes[i].text : "(no box)";
    }

    // folder_ is declared before dir_, so it is initialised first; dir_ reads its folder.
    const testing::ScratchFolder folder_{"lv_delete"};
    const std::string dir_ = folder_.Folder();
};

using DeleteProtocol = DeleteProtocolBase<COMMANDSDIALOG>;
using MarkingDeleteProtocol = DeleteProtocolBase<MARKINGDIALOG>;

// Of the selected rows, 2 and 5 are protected and 3 has no record. Yes answers the question and OK
// answers the rejection box. r3 goes without any DOEX hook, the protected rows stay, and the list
// gets the focus back.
TEST_F(DeleteProtocol, ProtectedRowsStayAndARowWithoutRecordGoesWithoutAHook) {
    Fill({3}, {2, 5});
    dialog.Select({2, 3, 5});
    seam.AnswerMessageBoxes({IDYES, IDOK});
    EXPECT_TRUE(dialog.LVHAPUSRECORD(*dialog.rows, Value("MEMBER"), Value("x")));
    EXPECT_EQ(Box(0), "Delete all selected record ?");
    // Masking the style with MB_DEFMASK isolates the default button, which must be the second one
    // (No).
    EXPECT_EQ(seam.messageBoxes[0].style & MB_DEFMASK, UINT(MB_DEFBUTTON2)) << "No is the default";
    EXPECT_EQ(Box(1),
              "There are 2 ListViewItems were rejected to be deleted !\r\nA protection was made to these items !");
    EXPECT_EQ(dialog.log, (HookLog{"LVHAPUSRECORDPRE", "LVHAPUSRECORDEX"}));
    EXPECT_EQ(dialog.Names(), Without({3}));
    EXPECT_TRUE(dialog.rows->ISGOTFOCUS());
}

// Row 5 is protected, so the singular message appears. Row 4 goes through DOEX with the alias and
// the extra value.
TEST_F(DeleteProtocol, OneProtectedRowIsReportedInTheSingular) {
    Fill({}, {5});
    dialog.Select({4, 5});
    seam.AnswerMessageBoxes({IDYES, IDOK});
    EXPECT_TRUE(dialog.LVHAPUSRECORD(*dialog.rows, Value("MEMBER"), Value("x")));
    EXPECT_EQ(Box(1), "There is 1 ListViewItem was rejected to be deleted !\r\nA protection was made to this item !");
    EXPECT_EQ(dialog.log, (HookLog{"LVHAPUSRECORDPRE", "LVHAPUSRECORDDOEX MEMBER x", "LVHAPUSRECORDEX"}));
    EXPECT_EQ(dialog.Names(), Without({4}));
}

// The item form calls DOEX for rows 7, 5 and 2 in that order, each with control id 101. The logged
// indices are the original ones.
TEST_F(DeleteProtocol, PlainRowsGoToTheHooksFromTheBottomUp) {
    Fill();
    dialog.Select({2, 5, 7});
    seam.AnswerMessageBoxes({IDYES});
    EXPECT_TRUE(dialog.LVHAPUSITEM(*dialog.rows));
    EXPECT_EQ(Box(0), "Delete all selected list-item ?");
    EXPECT_EQ(dialog.log, (HookLog{"LVHAPUSITEMPRE 101", "LVHAPUSITEMDOEX 7 101", "LVHAPUSITEMDOEX 5 101",
                                   "LVHAPUSITEMDOEX 2 101", "LVHAPUSITEMEX 101"}));
    EXPECT_EQ(dialog.Names(), Without({2, 5, 7}));
}

// With nothing selected, the record form asks about the current record and runs only the PRE and
// EX hooks, and all eight rows remain.
TEST_F(DeleteProtocol, WithNothingSelectedOnlyTheRecordFormAsks) {
    Fill();
    seam.AnswerMessageBoxes({IDYES});
    EXPECT_TRUE(dialog.LVHAPUSRECORD(*dialog.rows, Value("MEMBER"), Value()));
    EXPECT_EQ(Box(0), "Delete current selected record ?");
    EXPECT_EQ(dialog.log, (HookLog{"LVHAPUSRECORDPRE", "LVHAPUSRECORDEX"}));
    EXPECT_EQ(dialog.rows->ITEMCOUNT(), 8);

    seam.messageBoxes.clear();
    dialog.log.clear();
    dialog.rows->DESELECTALL();  // the run ended with the focus on row 1, selected
    EXPECT_FALSE(dialog.LVHAPUSITEM(*dialog.rows));
    EXPECT_TRUE(seam.messageBoxes.empty());
    EXPECT_TRUE(dialog.log.empty());
}

// Under the Indonesian scope the question is in Indonesian. No returns false, runs no hook and
// keeps all eight rows.
TEST_F(DeleteProtocol, NoRemovesNothingInEitherLanguage) {
    Fill();
    dialog.Select({4});
    const Language indonesian(1);
    seam.AnswerMessageBoxes({IDNO});
    EXPECT_FALSE(dialog.LVHAPUSRECORD(*dialog.rows, Value("MEMBER"), Value()));
    EXPECT_EQ(Box(0), "Apakah anda mau menghapus record ini ?");
    EXPECT_TRUE(dialog.log.empty());
    EXPECT_EQ(dialog.rows->ITEMCOUNT(), 8);
}

// Record 6 is already marked deleted, so r6 stays and OK answers its box. r5 goes after one DOEX
// call.
TEST_F(DeleteProtocol, ARecordMarkedDeletedStaysWithItsBox) {
    Fill();
    dialog.Select({5, 6});
    seam.AnswerMessageBoxes({IDYES, IDOK});
    EXPECT_TRUE(dialog.LVHAPUSRECORD(*dialog.rows, Value("MEMBER"), Value("x")));
    EXPECT_EQ(Box(1), "[VOGotoNoDelete] Record already deleted (6) !");
    EXPECT_EQ(dialog.log, (HookLog{"LVHAPUSRECORDPRE", "LVHAPUSRECORDDOEX MEMBER x", "LVHAPUSRECORDEX"}));
    EXPECT_EQ(dialog.Names(), Without({5}));
}

// With the third argument false and an empty alias, the call fails with an error box before any
// question, and no row goes.
TEST_F(DeleteProtocol, TheCombinedFormRefusesATableStepWithoutAlias) {
    Fill();
    dialog.Select({4});
    EXPECT_FALSE(dialog.LVMULAIHAPUS(*dialog.rows, Value(""), Value(false), Value()));
    ASSERT_EQ(seam.messageBoxes.size(), 1u) << "no question";
    // rfind(..., 0) == 0 checks only that the box text starts with this message.
    EXPECT_EQ(Box(0).rfind("Invalid Paremeter/Argument on Window:LVMulaiHapus !", 0), 0u) << Box(0);
    EXPECT_EQ(dialog.rows->ITEMCOUNT(), 8);
}

// The plain dialog has no DBTANDAHAPUS, so even after Yes every row stays.
TEST_F(DeleteProtocol, TheCombinedFormKeepsRecordsTheWindowCannotMark) {
    Fill();
    dialog.Select({4, 5});
    seam.AnswerMessageBoxes({IDYES});
    EXPECT_TRUE(dialog.LVMULAIHAPUS(*dialog.rows, Value("MEMBER"), Value(false), Value("x")));
    EXPECT_EQ(dialog.rows->ITEMCOUNT(), 8) << "no DBTANDAHAPUS: nothing goes";
}

// r3 has no record. Selected rows 3, 4 and 6 are checked from the bottom up: r6 holds a deleted
// record and stays with its box; r4 is marked through DBTANDAHAPUS; r3 goes without that hook.
TEST_F(MarkingDeleteProtocol, TheCombinedFormMarksRecordsAndAsksTheCheckMethodFirst) {
    Fill({3});
    dialog.Select({3, 4, 6});
    seam.AnswerMessageBoxes({IDYES, IDOK});
    EXPECT_TRUE(dialog.LVMULAIHAPUS(*dialog.rows, Value("MEMBER"), Value(false), Value("x"), "CHECKROW"_sym));
    EXPECT_EQ(Box(0), "Delete all selected record ?");
    EXPECT_EQ(Box(1), "[VOGotoNoDelete] Record already deleted (6) !");
    EXPECT_EQ(dialog.log, (HookLog{"CHECKROW 6", "CHECKROW 4", "DBTANDAHAPUS MEMBER x", "CHECKROW 3"}));
    EXPECT_EQ(dialog.Names(), Without({3, 4}));

    dialog.log.clear();
    // In the second run the check refuses. The third argument is true and no alias is given, and
    // only r1 is checked; the six rows left from the first run remain.
    dialog.checkAnswer = false;
    dialog.rows->DESELECTALL();
    dialog.Select({1});
    seam.AnswerMessageBoxes({IDYES});
    EXPECT_TRUE(dialog.LVMULAIHAPUS(*dialog.rows, Value(), Value(true), Value(), "CHECKROW"_sym));
    EXPECT_EQ(dialog.log, HookLog{"CHECKROW 1"});
    EXPECT_EQ(dialog.rows->ITEMCOUNT(), 6) << "the check method said no";
}

TEST_F(MarkingDeleteProtocol, TheCombinedFormServesAListBoxToo) {
    Array entries;
    // Each entry is {text, record number}, with records 1, 6, -1 and 3.
    for (int record : {1, 6, -1, 3}) entries.Add(Value(Array{Value("Entry " + std::to_string(record)), Value(record)}));
    dialog.box->FILLUSING(entries);
    for (int item = 1; item <= 4; ++item) dialog.box->SELECTITEMNO(item);
    seam.AnswerMessageBoxes({IDYES, IDOK});
    EXPECT_TRUE(dialog.LVMULAIHAPUS(*dialog.box, Value("MEMBER"), Value(false), Value("x")));
    EXPECT_EQ(Box(0), "Delete all selected record ?");
    EXPECT_EQ(Box(1), "[VOGotoNoDelete] Record already deleted (6) !");
    // DBTANDAHAPUS runs twice, for records 1 and 3. Record 6 is already deleted and stays with its
    // box, and the -1 entry goes without a hook.
    EXPECT_EQ(dialog.log, (HookLog{"DBTANDAHAPUS MEMBER x", "DBTANDAHAPUS MEMBER x"}));
    ASSERT_EQ(dialog.box->ITEMCOUNT(), 1);
    EXPECT_EQ(dialog.box->GETITEM(1), "Entry 6");
}

// The combined form lets the queue run between rows it counted before:
// the window takes no keys or clicks meanwhile, so a second command cannot
// remove other rows under it; the window and the list's focus come back.
TEST_F(DeleteProtocol, TheCombinedFormHoldsTheWindowsInputWhileRowsGo) {
    // duringCheck notes, for each of the two checked rows, whether the dialog takes input. Both
    // notes must be false, and afterwards the dialog is enabled again and the focus is back on the
    // list.
    Fill();
    dialog.Select({2, 5});
    std::vector<bool> enabled;
    dialog.duringCheck = [&] { enabled.push_back(::IsWindowEnabled(dialog.HANDLE()) != 0); };
    seam.AnswerMessageBoxes({IDYES});
    EXPECT_TRUE(dialog.LVMULAIHAPUS(*dialog.rows, Value(), Value(true), Value(), "CHECKROW"_sym));
    EXPECT_EQ(enabled, (std::vector<bool>{false, false}));
    EXPECT_TRUE(::IsWindowEnabled(dialog.HANDLE()));
    EXPECT_EQ(::GetFocus(), dialog.rows->HANDLE());
    EXPECT_EQ(dialog.Names(), Without({2, 5}));
}

}  // namespace
}  // namespace brinsolate::test
