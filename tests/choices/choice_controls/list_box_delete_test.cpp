// The list-box delete protocol on a real window: the question with No as
// the default, the hooks from the bottom up, and the record form on a real
// table that refuses a record marked deleted.
#include <gtest/gtest.h>

#include <functional>

#include "choice_test_windows.h"
#include "platform/gui/app.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "platform/tables/field_value.h"
#include "table_functions/table_driver.h"
#include "table_functions/vo_append.h"
#include "table_functions/vo_create.h"
#include "table_functions/vo_open.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {
namespace {

using Log = std::vector<std::string>;

// Each test starts with seven entries, "Entry i" with value i * 10, in both the multi-select and
// the single-select list.
class ListBoxDelete : public ::testing::Test {
protected:
    void SetUp() override {
        SetAppObject_(&app);
        ASSERT_TRUE(window.Create());
        window.SHOW();
        Array entries;
        for (int i = 1; i <= 7; ++i) entries.Add(Value(Array{Value("Entry " + std::to_string(i)), Value(i * 10)}));
        window.multi->FILLUSING(entries);
        window.list->FILLUSING(entries);
        // Clearing the log drops the fill's notifications, so only what a test causes is checked.
        window.log.clear();
    }
    void TearDown() override { SetAppObject_(nullptr); }

    // Keeps only entries beginning with LBHAPUS, the hook calls, and drops the owner
    // notifications.
    Log Hooks() const {
        Log hooks;
        for (const auto& entry : window.log)
            if (entry.rfind("LBHAPUS", 0) == 0) hooks.push_back(entry);
        return hooks;
    }

    // Question texts come out in English unless a test creates its own Language, as the one-entry
    // test does with Language(1).
    const Language english{2};
    RecordingServices seam;
    _APP app;
    CHOICESWINDOW window;
};

TEST_F(ListBoxDelete, SeveralEntriesGoToTheHookFromTheBottomUp) {
    // Items 1, 4 and 6 hold the values 10, 40 and 60.
    for (int item : {1, 4, 6}) window.multi->SELECTITEMNO(item);
    seam.AnswerMessageBoxes({IDYES});
    EXPECT_TRUE(window.LBHAPUSITEM(*window.multi));
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Delete all selected list-item ?");
    EXPECT_EQ(seam.messageBoxes[0].style & MB_DEFMASK, UINT(MB_DEFBUTTON2)) << "No is the default";
    // The hooks get the item positions 6, 4, 1 rather than the values; working from the bottom
    // leaves the positions of the rows above unchanged.
    EXPECT_EQ(Hooks(), (Log{"LBHAPUSITEMDOEX 6", "LBHAPUSITEMDOEX 4", "LBHAPUSITEMDOEX 1"}));
    // Seven entries less three leave four, from Entry 2 to Entry 7.
    EXPECT_EQ(window.multi->ITEMCOUNT(), 4);
    EXPECT_EQ(window.multi->GETITEM(1), "Entry 2");
    EXPECT_EQ(window.multi->GETITEM(4), "Entry 7");
}

TEST_F(ListBoxDelete, NoOrNothingWorthAskingRemovesNothing) {
    // Every case removes nothing; questions is the number of boxes shown, one when the answer is
    // No and none when there is nothing to ask.
    const struct {
        const char* name;
        std::function<void()> select;
        size_t questions;
    } cases[] = {
        {"answer No",
         [&] {
             // Value 30 selects Entry 3.
             window.list->VALUE(Value(30));
             seam.AnswerMessageBoxes({IDNO});
         },
         1},
        {"nothing selected", [&] { window.list->CURRENTITEMNO(0); }, 0},
        {"value 0",
         [&] {
             // An item whose value is 0 counts as nothing to delete, so no question is asked.
             window.list->ADDITEM("Zero", 0, Value(0));
             window.list->VALUE(Value(0));
         },
         0},
        {"value no number",
         [&] {
             // A value that is not a number likewise asks nothing.
             window.list->ADDITEM("Text", 0, Value("x"));
             window.list->VALUE(Value("x"));
         },
         0},
    };
    for (const auto& c : cases) {
        seam.messageBoxes.clear();
        window.log.clear();
        c.select();
        // Counted after the case's set-up, because two of the cases add an item.
        const int count = window.list->ITEMCOUNT();
        EXPECT_FALSE(window.LBHAPUSITEM(*window.list)) << c.name;
        EXPECT_EQ(seam.messageBoxes.size(), c.questions) << c.name;
        EXPECT_TRUE(Hooks().empty()) << c.name;
        EXPECT_EQ(window.list->ITEMCOUNT(), count) << c.name;
    }
}

TEST_F(ListBoxDelete, OneEntryAsksTheOneEntryQuestionInTheLanguage) {
    // Created inside the test, it gives the question in Indonesian.
    const Language indonesian(1);
    window.list->VALUE(Value(30));
    seam.AnswerMessageBoxes({IDYES});
    EXPECT_TRUE(window.LBHAPUSITEM(*window.list));
    EXPECT_EQ(seam.messageBoxes.at(0).text, "Apakah anda mau menghapus list-item ini ?");
    // Value 30 is item 3, so the hook receives 3.
    EXPECT_EQ(Hooks(), Log{"LBHAPUSITEMDOEX 3"});
    EXPECT_FALSE(window.list->ISVALUEEXIST(Value(30)));
}

class ListBoxDeleteRecords : public ListBoxDelete {
protected:
    // Adds the table MEMBER with three records; record 2 gets a TGL_HAPUS date, which is what
    // marks it deleted.
    void SetUp() override {
        ListBoxDelete::SetUp();
        // Two fields: NAMA as character width 10, TGL_HAPUS as date width 8.
        const Array structure{Value(Array{Value("NAMA"), Value("C"), Value(10), Value(0)}),
                              Value(Array{Value("TGL_HAPUS"), Value("D"), Value(8), Value(0)})};
        ASSERT_TRUE(VOCREATE(nullptr, dir_ + "MEMBER.DBF", structure));
        ASSERT_TRUE(VOOPEN("MEMBER.DBF", "MEMBER", Array(), dir_, false));
        for (int i = 1; i <= 3; ++i) {
            ASSERT_TRUE(VOAPPEND(nullptr, true, false));
            // Field 1 of the record just appended gets the member's name.
            CurrentTable()->Put(1, "Member " + std::to_string(i));
        }
        CurrentTable()->GoTo(2);
        CurrentTable()->Put(2, tables::DbfDate::FromYmd(2024, 1, 2));  // marked deleted
    }
    void TearDown() override {
        // Closes every table area and selects area 1 again before the base teardown clears the
        // application object.
        TableAreas().CloseAll();
        TableAreas().Select(1);
        ListBoxDelete::TearDown();
    }
    // Declared before dir_, so it exists when dir_ is initialised from it.
    const testing::ScratchFolder folder_{"choices_delete"};
    const std::string dir_ = folder_.Folder();
};

TEST_F(ListBoxDeleteRecords, SkipsARecordMarkedDeleted) {
    Array records;
    // Each item's value is its record number, 1 to 3.
    for (int i = 1; i <= 3; ++i) records.Add(Value(Array{Value("Member " + std::to_string(i)), Value(i)}));
    window.multi->FILLUSING(records);
    for (int item : {1, 2, 3}) window.multi->SELECTITEMNO(item);
    // Yes answers the question, OK closes the report about record 2.
    seam.AnswerMessageBoxes({IDYES, IDOK});
    EXPECT_TRUE(window.LBHAPUSRECORD(*window.multi, Value("MEMBER"), Value("x")));
    EXPECT_EQ(seam.messageBoxes.at(0).text, "Delete all selected record ?");
    ASSERT_EQ(seam.messageBoxes.size(), 2u);
    EXPECT_EQ(seam.messageBoxes[1].text, "[VOGotoNoDelete] Record already deleted (2) !");
    // Records 1 and 3 reach the hook; record 2 is refused, so its item is the one left.
    EXPECT_EQ(Hooks(), (Log{"LBHAPUSRECORDDOEX MEMBER x", "LBHAPUSRECORDDOEX MEMBER x"}));
    ASSERT_EQ(window.multi->ITEMCOUNT(), 1);
    EXPECT_EQ(window.multi->GETITEM(1), "Member 2");
}

}  // namespace
}  // namespace brinsolate::test
