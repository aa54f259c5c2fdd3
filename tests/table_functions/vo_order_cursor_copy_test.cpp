// Index creation with progress, the record cursor and the record copy.
#include <cctype>
#include <memory>

#include "table_functions/db_rec_copy.h"
#include "table_functions/index_progress_ui.h"
#include "table_functions/record_table.h"
#include "table_functions/vo_append.h"
#include "table_functions/vo_create.h"
#include "table_functions/vo_create_order.h"
#include "table_functions/vo_open.h"
#include "table_functions_fixture.h"

namespace brinsolate::testing {
namespace {

// Controls stand in as plain objects; the recording UI notes what each one was told.
struct Control : VOBJECT {
    // This holds the caption and position last set through the recording UI; -1 means the position
    // was never set.
    std::string caption;
    int position = -1;
};

// The recording UI installs itself as the progress UI while it lives and puts the previous one
// back when destroyed. It must therefore outlive every index creation in the test. Windows it
// opens write their calls back into it, so a test reads everything from one object.
class RecordingProgressUi final : public IndexProgressUi {
public:
    struct RecordedWindow final : IndexProgressWindow {
        explicit RecordedWindow(RecordingProgressUi& ui) : ui(ui) {}
        // Destroying the window marks it closed, which lets tests check that the index creation
        // released its window.
        ~RecordedWindow() override { ui.windowClosed = true; }
        void SetCaption(const std::string& text) override { ui.windowCaption = text; }
        VOBJECT* Info1() override { return &ui.info1; }
        VOBJECT* Info2() override { return &ui.info2; }
        VOBJECT* ProgressBar() override { return &ui.bar; }
        VOBJECT* Window() override { return nullptr; }
        RecordingProgressUi& ui;
    };
    RecordingProgressUi() { previous = InstallProgressUi(this); }
    ~RecordingProgressUi() override { InstallProgressUi(previous); }
    void SetCaption(VOBJECT* control, const std::string& text) override {
        // This cast holds because every control handed in is a Control: Info1, Info2 and
        // ProgressBar return Control members, and the tests pass Control objects.
        static_cast<Control*>(control)->caption = text;
    }
    void SetPosition(VOBJECT* bar, int position) override {
        static_cast<Control*>(bar)->position = position;
        // Every position is kept in order, so tests can check the first step as well as the last.
        positions.push_back(position);
    }
    std::unique_ptr<IndexProgressWindow> OpenProgressWindow(VOBJECT* owner) override {
        windowOwner = owner;
        return std::make_unique<RecordedWindow>(*this);
    }
    void ProcessQueuedMessages() override { ++queueRuns; }
    // Reset clears only what the window and the steps recorded; the captions on info1, info2 and
    // bar are kept.
    void Reset() {
        windowOwner = nullptr;
        windowCaption.clear();
        windowClosed = false;
        positions.clear();
        queueRuns = 0;
    }

    IndexProgressUi* previous;
    Control info1, info2, bar;
    VOBJECT* windowOwner = nullptr;
    std::string windowCaption;
    bool windowClosed = false;
    std::vector<int> positions;
    int queueRuns = 0;
};

class OrderCursorCopy : public TableFunctionsTest {
protected:
    // Rows creates the table, opens it, and appends count rows. IDs run down from count-1 to 0,
    // and NAMA runs "N1" to "Ncount". For count 150, row 1 has ID 149 and row 150 has ID 0. The
    // table stays current.
    void Rows(const char* file, const char* alias, int count) {
        ASSERT_TRUE(VOCREATE(nullptr, Path(file),
                             Array{Field("ID", "N", 6, 0), Field("NAMA", "C", 10, 0), Field("TGL_HAPUS", "D", 8, 0)}));
        ASSERT_TRUE(VOOPEN(file, alias, Array(), dir_, false));
        for (int i = 1; i <= count; ++i) {
            ASSERT_TRUE(VOAPPEND(nullptr, true, false));
            CurrentTable()->Put(1, double(count - i));
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
            CurrentTable()->Put(2, "N" + std::to_string(i));
#pragma GCC diagnostic pop
        }
    }
    RecordingProgressUi ui_;
};

TEST_F(OrderCursorCopy, ProgressStepsDependOnTheRecordCount) {
    struct Case {
        int records;
        int steps;
    };
    // With 100 records there are no steps and no window. With 101 or 5000 records there are ten
    // steps, one per tenth. The counter shows the last whole tenth reached: 101 / 10 * 10 = 100
    // gives "Record : 100 / 101".
    for (const Case& c : {Case{100, 0}, Case{101, 10}, Case{5000, 10}}) {
        Rows("P.DBF", "P", c.records);
        Control owner;
        ui_.Reset();
        // With nullptr for the three controls, the function opens its own progress window owned by
        // &owner. The window caption shows the index path in lower case.
        ASSERT_TRUE(VOCREATEORDER(&owner, nullptr, nullptr, nullptr, "P", "ID", "ID", Path("P.CDX"), "", false));
        EXPECT_EQ(ui_.queueRuns, c.steps) << c.records;
        if (c.steps) {
            EXPECT_EQ(ui_.windowOwner, &owner);
            std::string lower = Path("P.CDX");
            for (char& ch : lower) ch = char(std::tolower(uint8_t(ch)));
            EXPECT_EQ(ui_.windowCaption, "Create file : " + lower);
            EXPECT_EQ(ui_.info1.caption, "ID,  ID");
            EXPECT_EQ(ui_.info2.caption,
                      "Record : " + std::to_string(c.records / 10 * 10) + " / " + std::to_string(c.records));
            EXPECT_TRUE(ui_.windowClosed);
        }
        TableAreas().CloseAll();
    }
}

TEST_F(OrderCursorCopy, CallerControlsShowTheProgress) {
    Rows("P.DBF", "P", 150);
    Control file, tag, counter, bar;
    // When the caller's controls are given, no window is opened and they receive the captions and
    // bar positions. The first position is 10 and the bar ends at 100. The condition "ID > 10"
    // keeps IDs 11 to 149, so 149 - 11 + 1 = 139 keys.
    ASSERT_TRUE(VOCREATEORDEREX(&file, &tag, &counter, &bar, "NAMA", "NAMA", Path("P.CDX"), "ID > 10", true));
    EXPECT_EQ(tag.caption, "NAMA,  NAMA");
    EXPECT_EQ(counter.caption, "Record : 150 / 150");
    EXPECT_EQ(ui_.positions.front(), 10);
    EXPECT_EQ(bar.position, 100);
    EXPECT_EQ(ui_.windowOwner, nullptr) << "no window of its own";
    EXPECT_EQ(CurrentTable()->KeyCount(), 139u);
    EXPECT_EQ(ERRORREMARKGET(), "");
}

// RECORDTABLE records the current record when it is built, and VALIDATERECORD moves back to it: 3
// returns to 2.
TEST_F(OrderCursorCopy, RecordCursorRemembersAndRestores) {
    Rows("P.DBF", "P", 3);
    CurrentTable()->GoTo(2);
    RECORDTABLE cursor;
    EXPECT_EQ(cursor.RECORDNUMBER(), 2u);
    EXPECT_FALSE(cursor.ISEOF());
    CurrentTable()->GoTo(3);
    cursor.VALIDATERECORD();
    EXPECT_EQ(CurrentTable()->RecNo(), 2u);

    Rows("Q.DBF", "Q", 1);  // another current work area
    // Built with true and alias P, it puts P on its end-of-file record 4, which is LastRec 3 plus
    // one, and stores that record. Q stays selected. An alias with no work area stores 0, and
    // VALIDATERECORD then leaves P where it is.
    RECORDTABLE failed(true, "P");
    EXPECT_TRUE(failed.ISEOF());
    EXPECT_EQ(failed.RECORDNUMBER(), 4u);
    EXPECT_EQ(TableAreas().Find("P")->RecNo(), 4u);
    EXPECT_EQ(CurrentAlias(), "Q") << "the selection comes back";
    RECORDTABLE nowhere(false, "NONE");  // no such work area: nothing stored
    EXPECT_EQ(nowhere.RECORDNUMBER(), 0u);
    TableAreas().Find("P")->GoTo(1);
    nowhere.VALIDATERECORD();
    EXPECT_EQ(TableAreas().Find("P")->RecNo(), 1u);
}

TEST_F(OrderCursorCopy, RecordCopyPairsFieldsByNameOrByList) {
    Rows("SRC.DBF", "SRC", 1);
    CurrentTable()->Put(3, tables::DbfDate::FromYmd(2024, 5, 6));
    ASSERT_TRUE(VOCREATE(nullptr, Path("DST.DBF"),
                         Array{Field("NAMA", "C", 10, 0), Field("TGL_HAPUS", "D", 8, 0), Field("KODE", "C", 10, 0)}));
    ASSERT_TRUE(VOOPEN("DST.DBF", "DST", Array(), dir_, false));
    ASSERT_TRUE(VOAPPEND(nullptr, true, false));

    // Fields are paired by name across the two tables. The common names are NAMA and TGL_HAPUS,
    // and with TGL_HAPUS excluded one pair remains. Each FIELDS entry is an array that begins with
    // the source name. DOCOPY writes into DST's current record, padding NAMA to 10 characters.
    DBRECCOPY byName("SRC", "DST", Value(Array{"TGL_HAPUS"}));
    ASSERT_EQ(byName.FIELDS().Size(), 1u);
    EXPECT_EQ(byName.FIELDS()[0].AsArray()[0].AsString(), "NAMA");
    byName.DOCOPY();
    EXPECT_EQ(std::get<std::string>(CurrentTable()->Get(1)), "N1        ");
    EXPECT_TRUE(std::get<tables::DbfDate>(CurrentTable()->Get(2)).Empty()) << "left out";

    // An explicit pair list copies SRC's NAMA into DST's KODE, field 3. The exclusion list is
    // written in lower case here.
    DBRECCOPY byList("SRC", "DST", Value(Array{"tgl_hapus"}), Value(Array{Array{"NAMA", "KODE"}}), Value(false));
    ASSERT_EQ(byList.FIELDS().Size(), 1u);
    byList.DOCOPY();
    EXPECT_EQ(std::get<std::string>(CurrentTable()->Get(3)), "N1        ");

    // Pairing the number ID with the text NAMA makes the write fail. The failure is reported once
    // through the error block instead of ending the program.
    DBRECCOPY mismatch("SRC", "DST", Value(), Value(Array{Array{"ID", "NAMA"}}), Value(false));
    mismatch.DOCOPY();
    ASSERT_EQ(errors_.size(), 1u) << "a number into a text field goes to the error block";
}

}  // namespace
}  // namespace brinsolate::testing
