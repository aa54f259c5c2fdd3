// The repair window over a folder of tables, driven with real clicks and keys.
#include "data/windows/repair_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/files/locked_file.h"
#include "core/settings/global_settings.h"
#include "core/system/program_path.h"
#include "data/repair/driver_values.h"
#include "data_windows_fixture.h"
#include "platform/gui/testing/drawing_watch.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/shown_pixels.h"
#include "platform/runtime/testing/recording_services.h"
#include "table_functions/table_driver.h"
#include "table_functions/vo_append.h"
#include "table_functions/vo_create.h"
#include "table_functions/vo_open.h"
#include "utility/busy_windows/process_window.h"

namespace brinsolate {
namespace {

using namespace testing;
using Rows = std::vector<std::string>;

class RepairWindow : public ::testing::Test {
protected:
    // Language 2 gives the texts this fixture's tests expect; the last test switches to language 1
    // for its second window.
    void SetUp() override { LANGUAGESET(2); }
    void TearDown() override { TableAreas().CloseAll(); }

    HWND Files() const { return ::GetDlgItem(window_.HANDLE(), WINREPAIRDB::kIdFiles); }
    HWND Fields() const { return ::GetDlgItem(window_.HANDLE(), WINREPAIRDB::kIdFields); }
    HWND Errors() const { return ::GetDlgItem(window_.HANDLE(), WINREPAIRDB::kIdErrors); }
    // The run is over: its progress window has gone and the first ticked row has its status.
    bool RunOver(int row = 0) const {
        return !ShownWindowWith(WINPROCESS::kIdCancel, "Button") && CellOf(Files(), row, 1) != " ";
    }
    // The script is made before SHOW so that its steps run inside the window's modal loop;
    // Finished then confirms that every step ran.
    void Show(std::vector<ModalScript::Step> steps, const std::string& folder) {
        ASSERT_TRUE(window_.INIT(nullptr, folder));
        ModalScript script(std::move(steps));
        window_.SHOW();
        EXPECT_TRUE(script.Finished());
    }

    RecordingServices seam_;
    ScratchFolder folder_;
    WINREPAIRDB window_;
};

// Record 2 of A_TRANS loses its stamp and A_TRANS gets a stray index. b_member is written in lower
// case but listed in upper case. C_BROKEN has header byte 10 overwritten, so its record-size
// column reads 7 instead of 25. D_SKIP gets unticked, and NOTES.TXT is not listed.
TEST_F(RepairWindow, RepairsTheTickedTablesAndShowsWhatItFound) {
    WriteMemberTable(folder_ / "A_TRANS.MC2", 3);
    SpoilRecord(folder_ / "A_TRANS.MC2", 2);
    folder_.Write("A_TRANS.CDX", "an index of the old records");
    WriteMemberTable(folder_ / "b_member.mc2", 2);
    WriteMemberTable(folder_ / "C_BROKEN.MC2", 1);
    {
        std::fstream(folder_ / "C_BROKEN.MC2", std::ios::binary | std::ios::in | std::ios::out)
            .seekp(10)
            .write("\x07", 1);
    }
    WriteMemberTable(folder_ / "D_SKIP.MC2", 1);
    folder_.Write("NOTES.TXT", "not a table");
    // The original bytes are kept so the test can check they come back whole as the .OLD backup.
    const std::string transBefore = FileBytes(folder_ / "A_TRANS.MC2");

    // The watch spans the whole window, so it counts the rows of the file list and of the lists
    // filled when a file is clicked.
    testing::DrawingWatch watch;
    Show({
             [&] {
                 EXPECT_EQ(ColumnOf(Files(), 0), (Rows{"A_TRANS.MC2", "B_MEMBER.MC2", "C_BROKEN.MC2", "D_SKIP.MC2"}));
                 EXPECT_EQ(ColumnOf(Files(), 1), (Rows{" ", " ", " ", " "}));
                 for (int row = 0; row < 4; ++row) {
                     EXPECT_TRUE(TickedRow(Files(), row)) << row;
                     EXPECT_EQ(ImageOf(Files(), row), 4) << row;  // picture 5 of the shared list
                 }
                 EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(window_.HANDLE(), WINREPAIRDB::kIdRepair)));
                 EXPECT_EQ(TextOf(window_.HANDLE(), WINREPAIRDB::kIdFolder), folder_.Path());
                 EXPECT_EQ(TextOf(window_.HANDLE(), WINREPAIRDB::kIdTitle), "R E P A I R   D A T A B A S E S");
                 EXPECT_FALSE(::IsWindowEnabled(Fields()));
                 // The click selects row 3 and the next step's space bar unticks it, so D_SKIP is
                 // not repaired.
                 ClickRow(Files(), 3);
                 return true;
             },
             [&] { return PressKey(VK_SPACE); },
             [&] {
                 EXPECT_FALSE(TickedRow(Files(), 3));
                 return ClickControl(window_.HANDLE(), WINREPAIRDB::kIdRepair);
             },
             WaitFor([&] { return RunOver(); }, "the run"),
             [&] {
                 // Ticked rows get a status and an image: 3 for a failure, 0 for Ok. D_SKIP keeps
                 // its blank status and its listed image.
                 EXPECT_EQ(ColumnOf(Files(), 1), (Rows{"Found 1 Bad Record(s)", "Ok...", "Validation failed...", " "}));
                 EXPECT_EQ(ImageOf(Files(), 0), 3);  // the error picture
                 EXPECT_EQ(ImageOf(Files(), 1), 0);
                 EXPECT_EQ(ImageOf(Files(), 2), 3);
                 EXPECT_EQ(ImageOf(Files(), 3), 4);  // unticked: as listed
                 // B_MEMBER's header, then the driver's values.
                 Rows member;
                 // Columns 2 to 10 hold the type, the date, then the record count, header size and
                 // record size from the header, the code page, then the same three values from the
                 // driver: 2, 129 and 25 for two members.
                 for (int column = 2; column <= 10; ++column) member.push_back(CellOf(Files(), 1, column));
                 EXPECT_EQ(member,
                           (Rows{"CDX/MDX-NoMemo", CellOf(Files(), 1, 3), "2", "129", "25", "ANSI", "2", "129", "25"}));
                 EXPECT_EQ(CellOf(Files(), 1, 3).size(), 8u);  // DD/MM/YY
                 EXPECT_EQ(CellOf(Files(), 2, 6), "7");        // C_BROKEN's header says 7 ...
                 EXPECT_EQ(CellOf(Files(), 2, 10), "");        // ... and the driver refused it
                 // At least one shown pixel must have this colour.
                 EXPECT_TRUE(ShownPixels(Files()).Has(RGB(255, 0, 128)));
                 // Clicking A_TRANS fills its field and error lists later, which is why the next
                 // step waits for them.
                 ClickRow(Files(), 0);
                 return true;
             },
             WaitFor([&] { return RowsOf(Fields()) > 0; }, "the fields"),
             [&] {
                 EXPECT_EQ(ColumnOf(Fields(), 0), (Rows{"ID", "NAMA", "DBF_VLD"}));
                 EXPECT_EQ(ColumnOf(Fields(), 1), (Rows{"N", "C", "C"}));
                 EXPECT_EQ(ColumnOf(Fields(), 2), (Rows{"8", "12", "4"}));
                 EXPECT_EQ(ColumnOf(Fields(), 3), (Rows{"0", "0", "0"}));
                 EXPECT_EQ(ColumnOf(Errors(), 0), (Rows{"Bad #Rec: 2 Not Validated"}));
                 EXPECT_TRUE(::IsWindowEnabled(Fields()));
                 EXPECT_TRUE(::IsWindowEnabled(Errors()));
                 // Selecting C_BROKEN, whose driver values are empty, clears both lists and
                 // disables them.
                 ClickRow(Files(), 2);
                 return true;
             },
             WaitFor([&] { return RowsOf(Fields()) == 0; }, "the fields to go"),
             [&] {
                 EXPECT_EQ(RowsOf(Errors()), 0);
                 EXPECT_FALSE(::IsWindowEnabled(Fields()));
                 EXPECT_FALSE(::IsWindowEnabled(Errors()));
                 return ClickControl(window_.HANDLE(), WINREPAIRDB::kIdClose);
             },
         },
         folder_.Path());

    EXPECT_EQ(watch.RowsAdded(), 4 + 3 + 1) << "the tables, then A_TRANS's fields and its error";
    EXPECT_EQ(watch.RowsAddedWhileDrawing(), 0) << "every list fills with its drawing held";
    EXPECT_TRUE(watch.AllDrawing());
    // A_TRANS keeps its old bytes as .OLD and loses its index. Its new file holds only the two
    // good records: 129 + 2 × 25 + 1 = 180 bytes. B_MEMBER, found Ok, gets no backup, and the
    // unticked D_SKIP gets no .NEW.
    EXPECT_TRUE(window_.ISREPAIRED());
    EXPECT_TRUE(FileBytes(folder_ / "A_TRANS.OLD") == transBefore);
    EXPECT_FALSE(FileExists(folder_ / "A_TRANS.CDX"));
    EXPECT_EQ(FileBytes(folder_ / "A_TRANS.MC2").size(), kMemberHeader + 2 * kMemberRecord + 1);
    EXPECT_FALSE(FileExists(folder_ / "B_MEMBER.OLD"));
    EXPECT_FALSE(FileExists(folder_ / "D_SKIP.NEW"));
    EXPECT_TRUE(seam_.messageBoxes.empty());
}

// A million records, with the last one spoiled, keep the run checking long enough for Cancel to
// land during it. The cancel must take effect within a second, and the table must be left as it
// was.
TEST_F(RepairWindow, TheProgressWindowsCancelStopsTheRunAndKeepsTheTable) {
    WriteMemberTable(folder_ / "BIG.MC2", 1000000);
    SpoilRecord(folder_ / "BIG.MC2", 1000000);
    const std::string before = FileBytes(folder_ / "BIG.MC2");
    DWORD clicked = 0, stopped = 0;
    Show({
             // A click through the input queue: the run starts after this step, so the next ones run during it.
             [&] {
                 ClickWindow(::GetDlgItem(window_.HANDLE(), WINREPAIRDB::kIdRepair));
                 return true;
             },
             WaitFor(
                 [&] {
                     // The run may be quick: click as soon as the record line shows.
                     HWND progress = ShownWindowWith(WINPROCESS::kIdCancel, "Button");
                     // The waiting step does nothing until the progress window shows a "Check
                     // Record" line, so the cancel comes during the record check.
                     if (!progress || TextOf(progress, WINPROCESS::kIdInfo2).find("Check Record") == std::string::npos)
                         return false;
                     // The run lets the queue through: a second run or the dialog's end must not start under it.
                     EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(window_.HANDLE(), WINREPAIRDB::kIdRepair)));
                     EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(window_.HANDLE(), WINREPAIRDB::kIdClose)));
                     clicked = ::GetTickCount();
                     return ClickControl(progress, WINPROCESS::kIdCancel);
                 },
                 "the record line"),
             WaitFor([&] { return RunOver(); }, "the run"),
             [&] {
                 stopped = ::GetTickCount();
                 // A cancelled row gets "Cancel..." with image 0. Repair and Close are enabled
                 // again once the run is over.
                 EXPECT_EQ(CellOf(Files(), 0, 1), "Cancel...");
                 EXPECT_EQ(ImageOf(Files(), 0), 0);
                 EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(window_.HANDLE(), WINREPAIRDB::kIdRepair)));
                 EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(window_.HANDLE(), WINREPAIRDB::kIdClose)));
                 return ClickControl(window_.HANDLE(), WINREPAIRDB::kIdClose);
             },
         },
         folder_.Path());
    std::printf("cancel honoured after %lu ms\n", static_cast<unsigned long>(stopped - clicked));
    EXPECT_LT(stopped - clicked, 1000u);
    EXPECT_FALSE(window_.ISREPAIRED());
    // The table is unchanged and has no backup, and the .NEW left behind is shorter than the
    // table.
    EXPECT_TRUE(FileBytes(folder_ / "BIG.MC2") == before);
    EXPECT_FALSE(FileExists(folder_ / "BIG.OLD"));
    EXPECT_LT(FileBytes(folder_ / "BIG.NEW").size(), before.size());
}

// A file already named A_TRANS.OLD is held open, so the backup cannot take its place. The row
// reports the copy error with image 3, the table keeps its bytes, and the first message box names
// the file that could not be deleted.
TEST_F(RepairWindow, ACopyThatKeepsFailingLeavesTheTableAndSaysSo) {
    WriteMemberTable(folder_ / "A_TRANS.MC2", 2);
    SpoilRecord(folder_ / "A_TRANS.MC2", 1);
    const std::string before = FileBytes(folder_ / "A_TRANS.MC2");
    folder_.Write("A_TRANS.OLD", "an older backup, held open elsewhere");
    LockedFile held(folder_ / "A_TRANS.OLD");
    Show({
             [&] { return ClickControl(window_.HANDLE(), WINREPAIRDB::kIdRepair); },
             WaitFor([&] { return RunOver(); }, "the run"),
             [&] {
                 EXPECT_EQ(CellOf(Files(), 0, 1), "Backup Copy Error: A_TRANS.OLD");
                 EXPECT_EQ(ImageOf(Files(), 0), 3);
                 return ClickControl(window_.HANDLE(), WINREPAIRDB::kIdClose);
             },
         },
         folder_.Path());
    EXPECT_FALSE(window_.ISREPAIRED());
    EXPECT_TRUE(FileBytes(folder_ / "A_TRANS.MC2") == before);
    ASSERT_FALSE(seam_.messageBoxes.empty());
    EXPECT_NE(seam_.messageBoxes[0].text.find("Cannot delete file : " + (folder_ / "A_TRANS.OLD")), std::string::npos)
        << seam_.messageBoxes[0].text;
}

// An empty folder makes the window show the program's folder. Then, under language 1, an empty
// scratch folder lists no files, leaves Repair disabled, and shows that language's caption and
// title.
TEST_F(RepairWindow, WithoutAFolderItShowsTheProgramsAndAnEmptyFolderCannotBeRepaired) {
    Show({[&] {
             EXPECT_EQ(TextOf(window_.HANDLE(), WINREPAIRDB::kIdFolder), ProgramFolder());
             return ClickControl(window_.HANDLE(), WINREPAIRDB::kIdClose);
         }},
         "");
    LANGUAGESET(1);
    WINREPAIRDB empty;
    ASSERT_TRUE(empty.INIT(nullptr, folder_.Path()));
    ModalScript script({[&] {
        EXPECT_EQ(RowsOf(::GetDlgItem(empty.HANDLE(), WINREPAIRDB::kIdFiles)), 0);
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(empty.HANDLE(), WINREPAIRDB::kIdRepair)));
        char caption[64] = {};
        ::GetWindowTextA(empty.HANDLE(), caption, sizeof caption);
        EXPECT_STREQ(caption, "Perbaiki Database");
        EXPECT_EQ(TextOf(empty.HANDLE(), WINREPAIRDB::kIdTitle), "M E M P E R B A I K I   D A T A B A S E");
        return ClickControl(empty.HANDLE(), WINREPAIRDB::kIdClose);
    }});
    empty.SHOW();
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(empty.ISREPAIRED());
}

// The report work tables, written by the table functions with their
// validation stamps, are what a clean table looks like to the repair.
TEST(RepairOfWorkTables, AStatementTableWrittenByTheTableFunctionsIsOk) {
    RecordingServices seam;
    ScratchFolder folder;
    const std::string path = folder / "R_PAYMEX.MC2";
    // The table has six fields, and the last one is DBF_VLD; the loop below fills only fields 1,
    // 3, 4 and 5 of each appended record.
    ASSERT_TRUE(
        VOCREATE(nullptr, path,
                 Array{Array{"PELANG_ID", "C", 10, 0}, Array{"TANGGAL", "D", 8, 0}, Array{"DEBET", "N", 15, 2},
                       Array{"LUNAS", "L", 1, 0}, Array{"KETERANGAN", "C", 40, 0}, Array{"DBF_VLD", "C", 4, 0}}));
    ASSERT_TRUE(VOOPEN("R_PAYMEX.MC2", "R_PAYMEX", Array(), folder.Path() + "\\", false));
    for (int i = 1; i <= 20; ++i) {
        ASSERT_TRUE(VOAPPEND(nullptr, true, false));
        CurrentTable()->Put(1, "M" + std::to_string(1000 + i));
        CurrentTable()->Put(3, i * 1250.5);
        CurrentTable()->Put(4, i % 2 == 0);
        CurrentTable()->Put(5, "Top up " + std::to_string(i));
    }
    TableAreas().CloseAll();

    // The progress never asks to stop, and the files object answers Erase with true and Copy with
    // false. Even so, the result must be Ok with 20 good records, and the .NEW file must match the
    // table byte for byte.
    struct : RepairProgress {
        bool Record(uint32_t, uint32_t) override { return true; }
    } progress;
    struct : RepairFiles {
        bool Erase(const std::string&, int) override { return true; }
        bool Copy(const std::string&, const std::string&) override { return false; }
    } files;
    const TableRepairResult result = RepairTable(
        {folder.Path() + "\\", "R_PAYMEX.MC2", ReadDriverValues(TableAreas(), path), true}, progress, files);
    EXPECT_EQ(result.status, "Ok...");
    EXPECT_EQ(result.goodRecords, 20u);
    EXPECT_TRUE(FileBytes(folder / "R_PAYMEX.NEW") == FileBytes(path));
}

}  // namespace
}  // namespace brinsolate
