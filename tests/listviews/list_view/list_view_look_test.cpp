// The look of _LISTVIEW kept under its registry key, the scripted colour
// and font dialogs that change it, the stored column layout, and the
// colours its custom drawing paints.
#include <gtest/gtest.h>

#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"
#include "listviews/store/row_layout.h"
#include "platform/gui/font.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/gui/testing/memory_canvas.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/runtime/testing/recording_services.h"
#include "rows_dialog.h"

namespace brinsolate::test {
namespace {

using testing::PressKey;
using testing::PumpFor;

// This name forms the application's registry key under HKEY_CURRENT_USER. The key is deleted
// before and after every test, so no stored look carries from one test to the next.
constexpr char kApplication[] = "BrinsolateListViewsTest";
// The subkey, relative to the application's key, where the tests write and read the list's stored
// look.
constexpr char kRowsKey[] = "ROWSDIALOG\\ROWS";

class ListViewLook : public ::testing::Test {
protected:
    // Saves the current application name so TearDown can restore it. Makes a fresh OREGISTRYHKCU
    // for the test application.
    void SetUp() override {
        previousName_ = APPLICATIONNAMEGET();
        APPLICATIONNAMESET(kApplication);
        OREGISTRYHKCU = std::make_unique<CLASS_HKCU>();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, (std::string("Software\\Morvek\\") + kApplication).c_str());
    }
    // Undoes SetUp in reverse order: deletes the key, drops OREGISTRYHKCU, and only then restores
    // the old name.
    void TearDown() override {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, (std::string("Software\\Morvek\\") + kApplication).c_str());
        OREGISTRYHKCU.reset();
        APPLICATIONNAMESET(previousName_);
    }
    // Each call opens a new dialog, so a test can reopen and see what an earlier dialog stored. A
    // given prepare replaces AddColumns, which lets a test open with no columns. EXPECT is used
    // here because ASSERT cannot return a value from a function.
    std::unique_ptr<ROWSDIALOG> Open(const std::function<void(ROWSDIALOG&)>& prepare = {}) {
        auto dialog = std::make_unique<ROWSDIALOG>();
        ROWSDIALOG& shown = *dialog;
        EXPECT_TRUE(dialog->Open([&](_LISTVIEW&) {
            if (prepare) prepare(shown);
            else shown.AddColumns();
        }));
        return dialog;
    }

    RecordingServices seam;

private:
    std::string previousName_;
};

// The colour returned by the scripted colour dialog is stored as the mark colour. After reopening,
// Ctrl+M paints it into row 1's back-colour slot.
TEST_F(ListViewLook, TheMarkColourChosenIsUsedByCtrlMAfterReopening) {
    seam.colorDialogScript.push_back([](ColorDialogRequest& request) {
        request.color = RGB(0, 0, 255);
        return true;
    });
    // The first dialog is destroyed at the end of this statement, before the second one is opened.
    Open()->rows->USERSETMARKCOLOR();
    auto dialog = Open();
    dialog->AddRow("a", 1);
    ListView_SetItemState(dialog->rows->HANDLE(), 0, LVIS_SELECTED, LVIS_SELECTED);
    dialog->rows->SETFOCUS();
    PumpFor(20);
    PressKey('M', true);
    PumpFor(50);
    EXPECT_EQ(dialog->rows->ADATALV()[0].AsArray()[RowLayout{4}.BackColor()], Value(int64_t(RGB(0, 0, 255))));
}

// BackgroundBlue 200 on its own gives RGB(0, 0, 200). A FontBold of 5 reads as bold. A usable face
// and size set LSETFONTFROMREGISTRY.
TEST_F(ListViewLook, StoredValuesApplyAndBadOnesLeaveTheSettingAsItWas) {
    QZREGWRITEINT(kRowsKey, "BackgroundBlue", 200);
    QZREGWRITESTRING(kRowsKey, "FontName", "Liberation Sans");
    QZREGWRITEINT(kRowsKey, "FontSize", 12);
    QZREGWRITEINT(kRowsKey, "FontBold", 5);
    auto dialog = Open();
    EXPECT_EQ(dialog->rows->BACKGROUNDCOLOR().Value(), RGB(0, 0, 200)) << "red and green read as 0";
    ASSERT_TRUE(dialog->rows->FONT());
    EXPECT_TRUE(dialog->rows->FONT()->BOLD());
    EXPECT_TRUE(dialog->rows->LSETFONTFROMREGISTRY);
    dialog.reset();

    ::SHDeleteKeyA(HKEY_CURRENT_USER, (std::string("Software\\Morvek\\") + kApplication).c_str());
    // This mark colour uses bits above the 24-bit RGB range, and the test expects the RGB(187,
    // 255, 187) default in its place.
    QZREGWRITEDWORD(kRowsKey, "LVMarkColor", 0x1000000);
    // Red 300 is out of the 0–255 range. The test checks only that the background does not become
    // RGB(255, 0, 10).
    QZREGWRITEINT(kRowsKey, "BackgroundRed", 300);
    QZREGWRITEINT(kRowsKey, "BackgroundBlue", 10);
    QZREGWRITESTRING(kRowsKey, "FontName", "No Such Face At All");
    QZREGWRITEINT(kRowsKey, "FontSize", 12);
    dialog = Open();
    EXPECT_EQ(dialog->rows->DWMARKCOLOR(), RGB(187, 255, 187));
    EXPECT_NE(dialog->rows->BACKGROUNDCOLOR().Value(), RGB(255, 0, 10));
    EXPECT_FALSE(dialog->rows->LSETFONTFROMREGISTRY);
    dialog.reset();

    QZREGWRITESTRING(kRowsKey, "FontName", "Liberation Sans");
    QZREGWRITEINT(kRowsKey, "FontSize", 0);
    // A font size of 0 is rejected even with a usable face, so the flag stays false.
    EXPECT_FALSE(Open()->rows->LSETFONTFROMREGISTRY) << "font size 0";
}

// The user dialogs, answered by scripts, store their results under the rows key: green 20, the
// face name, and FW_BOLD as FontBold 1. A reopened dialog applies the stored background and face.
TEST_F(ListViewLook, TheUsersBackgroundAndFontAreStored) {
    seam.colorDialogScript.push_back([](ColorDialogRequest& request) {
        request.color = RGB(10, 20, 30);
        return true;
    });
    seam.fontDialogScript.push_back([](FontDialogRequest& request) {
        request.faceName = "Liberation Sans";
        request.pointSize = 140;
        request.height = -19;
        request.weight = FW_BOLD;
        return true;
    });
    auto dialog = Open();
    dialog->rows->USERSETBACKGROUND();
    dialog->rows->USERSETFONT();
    EXPECT_EQ(QZREGGETINT(kRowsKey, "BackgroundGreen"), 20);
    EXPECT_EQ(QZREGGETSTRING(kRowsKey, "FontName"), "Liberation Sans");
    EXPECT_EQ(QZREGGETINT(kRowsKey, "FontBold"), 1);
    dialog.reset();
    dialog = Open();
    EXPECT_EQ(dialog->rows->BACKGROUNDCOLOR().Value(), RGB(10, 20, 30));
    ASSERT_TRUE(dialog->rows->FONT());
    EXPECT_EQ(dialog->rows->FONT()->FONTFACENAME_(), "Liberation Sans");
}

// Stored positions place B first, then C, then A. H has no stored position and is always hidden,
// and it ends up last. Stored widths: A's 0 hides it, B's 5 is ignored in favour of the declared
// width of 6, and C gets 120 pixels.
TEST_F(ListViewLook, SettableColumnsFollowTheStoredLayout) {
    QZREGWRITEINT(std::string(kRowsKey) + "\\LVColumnPosition", "A", 3);
    QZREGWRITEINT(std::string(kRowsKey) + "\\LVColumnPosition", "B", 1);
    QZREGWRITEINT(std::string(kRowsKey) + "\\LVColumnPosition", "C", 2);
    QZREGWRITEINT(std::string(kRowsKey) + "\\LVColumn", "A", 0);
    QZREGWRITEINT(std::string(kRowsKey) + "\\LVColumn", "B", 5);
    QZREGWRITEINT(std::string(kRowsKey) + "\\LVColumn", "C", 120);
    auto dialog = Open([](ROWSDIALOG&) {});
    // With SETABLECOLUMN on, NEWLVCOLUMN only declares a column, and the control gets none until
    // LVSETABLECOLUMNSHOW.
    dialog->rows->SETABLECOLUMN(true);
    for (const char* name : {"A", "B", "C", "H"}) dialog->rows->NEWLVCOLUMN(Symbol(name), name, 6, Value(1));
    dialog->rows->NEWLVCOLUMN("Z"_sym, "Z", 0, Value(1));
    dialog->rows->ACOLUMNHIDE().push_back("H"_sym);
    // Z has no stored width, so the given 80 comes back. Q was never declared and gives 0.
    EXPECT_EQ(dialog->rows->LVSETABLECOLUMNWIDTH("Z"_sym, 80), 80);
    EXPECT_EQ(dialog->rows->LVSETABLECOLUMNWIDTH("Q"_sym, 80), 0);
    EXPECT_EQ(dialog->rows->COLUMNCOUNT(), 0) << "declared, not made";
    dialog->rows->SETABLECOLUMN(true);  // the switch empties the declarations
    for (const char* name : {"A", "B", "C", "H"}) dialog->rows->NEWLVCOLUMN(Symbol(name), name, 6, Value(1));
    dialog->rows->LVSETABLECOLUMNSHOW();
    std::vector<std::string> order;
    for (int n = 1; n <= dialog->rows->COLUMNCOUNT(); ++n)
        order.push_back(dialog->rows->GETCOLUMN(n)->NAMESYM().Name());
    EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "A", "H"}));
    EXPECT_EQ(dialog->rows->GETCOLUMN("A"_sym)->WIDTHPIXEL(), 0) << "stored width 0 hides";
    EXPECT_EQ(dialog->rows->GETCOLUMN("B"_sym)->WIDTHPIXEL(), dialog->rows->PixelWidth(6)) << "5 is ignored";
    EXPECT_EQ(dialog->rows->GETCOLUMN("C"_sym)->WIDTHPIXEL(), 120);
    EXPECT_EQ(dialog->rows->GETCOLUMN("H"_sym)->WIDTHPIXEL(), 0) << "always hidden";
}

// The colour near the right end of a cell as painted on the screen, where
// the cell's background shows beside its short text.
COLORREF PaintedCell(const _LISTVIEW& rows, int row, int column) {
    ::RedrawWindow(rows.HANDLE(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    RECT cell{};
    // LVM_GETSUBITEMRECT takes the 0-based subitem in top and the part to measure in left.
    cell.top = column - 1;
    cell.left = column == 1 ? LVIR_LABEL : LVIR_BOUNDS;  // the bounds of the first cell are the whole row's
    ::SendMessageA(rows.HANDLE(), LVM_GETSUBITEMRECT, WPARAM(row - 1), LPARAM(&cell));
    const WindowDc dc(rows.HANDLE());
    return ::GetPixel(dc.get(), cell.right - 3, cell.top + 2);
}

// A column's own background beats a row's background, which beats the list's background. Disabling
// the list stops the row colour from being painted.
TEST_F(ListViewLook, CustomDrawPaintsColumnOverRowOverBackground) {
    auto dialog = Open([](ROWSDIALOG& d) {
        d.rows->NEWLVCOLUMN("TEXT"_sym, "Text", 8, Value(1));
        // The last argument gives the NUM column a blue background.
        d.rows->NEWLVCOLUMNEX("NUM"_sym, "Number", 6, Value(3), std::nullopt, Value(), Value(int64_t(RGB(0, 0, 255))));
    });
    dialog->rows->BACKGROUNDCOLOR(COLOR(255, 255, 0));
    LISTVIEWITEM plain, red;
    plain.SETVALUE(Value("p"), "TEXT"_sym);
    red.SETVALUE(Value("r"), "TEXT"_sym);
    dialog->rows->ADDITEM(plain);
    // The fourth argument gives this row a red background.
    dialog->rows->ADDITEM(red, Value(), Value(), Value(int64_t(RGB(255, 0, 0))));
    PumpFor(50);
    EXPECT_EQ(PaintedCell(*dialog->rows, 1, 1), RGB(255, 255, 0)) << "the list's background";
    EXPECT_EQ(PaintedCell(*dialog->rows, 2, 1), RGB(255, 0, 0)) << "the row's background";
    EXPECT_EQ(PaintedCell(*dialog->rows, 2, 2), RGB(0, 0, 255)) << "the column's background wins";
    dialog->rows->DISABLE();
    PumpFor(50);
    EXPECT_NE(PaintedCell(*dialog->rows, 2, 1), RGB(255, 0, 0)) << "disabled: the control's own colours";
}

}  // namespace
}  // namespace brinsolate::test
