// The database and application information windows, opened as the operator
// opens them and read as shown.
#include "data/windows/info_windows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/system/clipboard.h"
#include "data_windows_fixture.h"
#include "platform/gui/testing/drawing_watch.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/runtime/testing/recording_services.h"
#include "table_functions/table_driver.h"
#include "windows/app/app_object.h"
#include "windows/app/database_info_key.h"

namespace brinsolate {
namespace {

using namespace testing;
using Rows = std::vector<std::string>;

// The focus goes to this control of the owner dialog before the key press, so the key reaches a
// window of the program.
constexpr int kOwnerEdit = 201;

class InfoWindows : public ::testing::Test {
protected:
    void SetUp() override { SetAppObject_(&app_); }
    // Select(1) leaves work area 1 current for the next test, and the info window and app object
    // are unregistered so no test sees another's.
    void TearDown() override {
        TableAreas().CloseAll();
        TableAreas().Select(1);
        SetDatabaseInfoWindow(nullptr);
        SetAppObject_(nullptr);
    }
    // Opens a table of the scratch folder in the lowest free work area.
    tables::WorkArea& Open(const std::string& file, const std::string& alias, bool shared) {
        // A table is only written when its file is missing, so opening it again keeps what an
        // earlier step wrote.
        if (!FileExists(folder_ / file)) WriteMemberTable(folder_ / file, 6);
        return TableAreas().Use(folder_ / file, alias, shared, false);
    }

    _APP app_;
    RecordingServices seam_;
    ScratchFolder folder_;
};

// Ctrl+Shift+F12 from a window of the program; `check` reads the window it opened.
void PressDatabaseInfoKey(const std::function<void(HWND)>& check) {
    // The script below runs its steps inside the owner's modal loop; SHOW returns only after the
    // last step calls ENDDIALOG.
    DIALOGWINDOW owner;
    ASSERT_TRUE(owner.INIT(nullptr, "DataWindowsOwner", true));
    HWND info = nullptr;
    ModalScript script({
        [&] {
            ::SetFocus(::GetDlgItem(owner.HANDLE(), kOwnerEdit));
            return PressKey(VK_F12, true, true);
        },
        WaitFor([&] { return (info = ShownWindowWith(WINDBINFO::kIdTables, "SysListView32")) != nullptr; },
                "the database information"),
        [&] {
            char caption[64] = {};
            ::GetWindowTextA(info, caption, sizeof caption);
            EXPECT_STREQ(caption, "Database Info");
            check(::GetDlgItem(info, WINDBINFO::kIdTables));
            // The owner ends only after the info window is gone, so the info window never outlives
            // the dialog that opened it.
            return ClickControl(info, WINDBINFO::kIdClose);
        },
        WaitFor([&] { return !::IsWindow(info); }, "the information to close"),
        [&] {
            owner.ENDDIALOG(0);
            return true;
        },
    });
    owner.SHOW();
    EXPECT_TRUE(script.Finished());
}

// With no tables open the list is empty and disabled. Three tables then take areas 1 to 3, areas 1
// and 2 are closed, and only R_PAYTOP is left, with area "3".
TEST_F(InfoWindows, CtrlShiftF12ListsTheOpenTablesWithTheirAreaAndPath) {
    InstallDatabaseInfoWindow();
    PressDatabaseInfoKey([](HWND tables) {
        EXPECT_EQ(RowsOf(tables), 0);
        EXPECT_FALSE(::IsWindowEnabled(tables));
    });

    Open("FIRST.MC2", "FIRST", true);
    Open("SECOND.MC2", "SECOND", true);
    Open("R_PAYTOP.MC2", "R_PAYTOP", true);
    TableAreas().Close(1);
    TableAreas().Close(2);
    // The watch starts after the first press, so it counts only the second window's single row.
    DrawingWatch watch;
    PressDatabaseInfoKey([&](HWND tables) {
        EXPECT_TRUE(::IsWindowEnabled(tables));
        ASSERT_EQ(RowsOf(tables), 1);
        EXPECT_EQ(CellOf(tables, 0, 0), "R_PAYTOP");
        EXPECT_EQ(CellOf(tables, 0, 1), "3");
        EXPECT_EQ(CellOf(tables, 0, 2), folder_ / "R_PAYTOP.MC2");
    });
    EXPECT_EQ(watch.RowsAdded(), 1);
    EXPECT_EQ(watch.RowsAddedWhileDrawing(), 0) << "the rows go in with the list's drawing held";
    EXPECT_TRUE(watch.AllDrawing());
}

// Three record locks on R_PAYTOP give three rows: the first is named "DB: R_PAYTOP" and the next
// two "...". NOLOCKS, which has no locks, gives no row. The emptied clipboard adds a last row with
// " ", so 4 rows are added in all.
TEST_F(InfoWindows, TheApplicationInformationListsEachAreasLocksAndTheClipboard) {
    Open("NOLOCKS.MC2", "NOLOCKS", true);
    tables::WorkArea& locked = Open("R_PAYTOP.MC2", "R_PAYTOP", true);
    for (uint32_t recno : {2u, 4u, 5u}) ASSERT_TRUE(locked.LockRecord(recno));
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::CloseClipboard();

    WINAPPINFO info;
    // The watch lives in an optional so it can end before SHOW, and it counts only the rows added
    // while INIT fills the lists.
    std::optional<DrawingWatch> watch(std::in_place);
    ASSERT_TRUE(info.INIT(nullptr));
    EXPECT_EQ(watch->RowsAdded(), 4);
    EXPECT_EQ(watch->RowsAddedWhileDrawing(), 0) << "the rows go in with the list's drawing held";
    EXPECT_TRUE(watch->AllDrawing());
    watch.reset();
    ModalScript script({[&] {
        HWND locks = ::GetDlgItem(info.HANDLE(), WINAPPINFO::kIdLocks);
        EXPECT_EQ(ColumnOf(locks, 0), (Rows{"DB: R_PAYTOP", "...", "...", "Clipboard"}));
        EXPECT_EQ(ColumnOf(locks, 1), (Rows{":", ":", ":", ":"}));
        EXPECT_EQ(ColumnOf(locks, 2), (Rows{"RLock: 2", "RLock: 4", "RLock: 5", " "}));
        HWND second = ::GetDlgItem(info.HANDLE(), WINAPPINFO::kIdSecond);
        EXPECT_EQ(RowsOf(second), 0);
        HWND header = reinterpret_cast<HWND>(::SendMessageA(second, LVM_GETHEADER, 0, 0));
        // The second list is empty but has its 8 columns.
        EXPECT_EQ(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 8);
        return ClickControl(info.HANDLE(), WINAPPINFO::kIdClose);
    }});
    info.SHOW();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(info.RESULT(), 0);
}

// No tables are open, so the only row is the clipboard's, and its third column holds the copied
// text as it is.
TEST_F(InfoWindows, TheClipboardsTextIsShownAsItIs) {
    ASSERT_TRUE(VOCLIPBOARDCOPY("0812 3456"));
    WINAPPINFO info;
    ASSERT_TRUE(info.INIT(nullptr));
    ModalScript script({[&] {
        HWND locks = ::GetDlgItem(info.HANDLE(), WINAPPINFO::kIdLocks);
        EXPECT_EQ(ColumnOf(locks, 0), (Rows{"Clipboard"}));
        EXPECT_EQ(ColumnOf(locks, 2), (Rows{"0812 3456"}));
        return ClickControl(info.HANDLE(), WINAPPINFO::kIdClose);
    }});
    info.SHOW();
    EXPECT_TRUE(script.Finished());
}

}  // namespace
}  // namespace brinsolate
