// The record buttons over a work area, with the dialog's filter hook.
#include <gtest/gtest.h>

#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "table_functions/table_driver.h"
#include "table_functions/vo_append.h"
#include "table_functions/vo_create.h"
#include "table_functions/vo_open.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {
namespace {

// Shows one record of MEMBER at a time; only records marked OK pass the filter.
class RECORDFORM : public _DIALOGWINDOW {
    DECLARE_CLASS(RECORDFORM, _DIALOGWINDOW)
    bool PBMOVERECORDPRE() override {
        // With reenter set, the filter itself asks for a top move on MEMBER; the second test
        // expects the outer PBGONEXT to show only record 3, so this nested move must neither move
        // the record nor refresh.
        if (reenter) PBMOVERECORD("PBGOTOP"_sym, Value("MEMBER"), false, Value(""));
        // Field 2 is the OK logical column, so its value is the filter's answer and records
        // appended with false are refused.
        return FieldValueOf(*CurrentTable(), 2).AsLogic();
    }
    // Each refresh adds one entry: 0 when the move ended at end of file, otherwise the current
    // record number.
    void REFRESHDATA() override { shown.push_back(CurrentTable()->Eof() ? 0 : CurrentTable()->RecNo()); }
    std::vector<uint32_t> shown;
    bool reenter = false;
};
DEFINE_CLASS(RECORDFORM)

class RecordButtons : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(VOCREATE(nullptr, dir_ + "MEMBER.DBF", Array{Array{"ID", "N", 4, 0}, Array{"OK", "L", 1, 0}}));
        ASSERT_TRUE(VOOPEN("MEMBER.DBF", "MEMBER", Array(), dir_, false));
        // Records 1 to 5 get these OK values in order, so only records 2 and 3 pass the filter,
        // and each record's ID equals its record number.
        for (bool ok : {false, true, true, false, false}) {
            ASSERT_TRUE(VOAPPEND(nullptr, true, false));
            CurrentTable()->Put(1, double(CurrentTable()->RecNo()));
            CurrentTable()->Put(2, ok);
        }
        ASSERT_TRUE(VOCREATE(nullptr, dir_ + "OTHER.DBF", Array{Array{"ID", "N", 4, 0}}));
        // OTHER is opened last and stays current, so the tests can check that a move on MEMBER
        // leaves the selection on OTHER.
        ASSERT_TRUE(VOOPEN("OTHER.DBF", "OTHER", Array(), dir_, false));  // the current area
        ASSERT_TRUE(form.INIT(nullptr, "PlainDialog", false));
    }
    void TearDown() override { TableAreas().CloseAll(); }
    void StartAt(uint32_t record) { TableAreas().Find("MEMBER")->GoTo(record); }

    RecordingServices seam_;
    const testing::ScratchFolder folder_{"record_buttons"};
    const std::string dir_ = folder_.Folder();
    RECORDFORM form;
};

TEST_F(RecordButtons, MoveToTheNextRecordTheFilterAccepts) {
    struct Case {
        uint32_t start;
        const char* button;
        bool newRecord;
        uint32_t shown;
    };
    // For example, {3, PBGOTOP}: the top is record 1, which is refused, so the move goes forward
    // to 2 and one refresh shows 2.
    const Case cases[] = {
        {3, "PBGOTOP", false, 2},  // 1 refused, forward to 2
        {2, "PBGONEXT", false, 3},
        {3, "PBGONEXT", false, 0},  // 4 and 5 refused: end of file
        {3, "PBGOPREVIOUS", false, 2},
        {2, "PBGOPREVIOUS", false, 2},  // 1 refused, nothing before: back where it started
        {2, "PBGOBOTTOM", false, 3},    // 5 and 4 refused, backward to 3
        {2, "PBGOPREVIOUS", true, 3},   // a new record: previous is the last accepted
    };
    for (const auto& c : cases) {
        form.shown.clear();
        StartAt(c.start);
        form.PBMOVERECORD(Symbol(c.button), Value("MEMBER"), c.newRecord, Value(""));
        // Every move in this table must refresh exactly once, whether it lands on an accepted
        // record or on end of file.
        ASSERT_EQ(form.shown.size(), 1u) << c.button << " from " << c.start;
        EXPECT_EQ(form.shown[0], c.shown) << c.button << " from " << c.start << (c.newRecord ? " (new)" : "");
        EXPECT_EQ(CurrentAlias(), "OTHER") << "the area is selected for the move only";
    }
}

TEST_F(RecordButtons, NothingFollowsANewRecordAndNoMoveStartsInsideAnother) {
    const struct {
        const char* button;
        bool newRecord;
    } idle[] = {{"PBGONEXT", true}, {"PBGOBOTTOM", true}, {"PBOTHER", false}};
    // Next or bottom from a new record, and a button name the move does not know, neither refresh
    // nor change the record.
    for (const auto& c : idle) {
        StartAt(2);
        form.PBMOVERECORD(Symbol(c.button), Value("MEMBER"), c.newRecord, Value(""));
        EXPECT_TRUE(form.shown.empty()) << c.button;
        EXPECT_EQ(TableAreas().Find("MEMBER")->RecNo(), 2u);
    }
    // From here on, every filter call starts a nested move before giving its answer.
    form.reenter = true;
    StartAt(2);
    form.PBMOVERECORD("PBGONEXT"_sym, Value("MEMBER"), false, Value(""));
    EXPECT_EQ(form.shown, std::vector<uint32_t>{3}) << "the move from inside the filter did nothing";
}

}  // namespace
}  // namespace brinsolate::test
