// The owner-drawn menu: which items it takes over, the sizes it asks for,
// the shortcut column its items share, and what a highlighted row shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gui/testing/memory_canvas.h"
#include "platform/win32/handles.h"
#include "windows/menus/owner_drawn_menu.h"

namespace brinsolate {
namespace {

constexpr UINT kSave = 100, kOpen = 101, kPrint = 102;

class OwnerDrawnMenu : public ::testing::Test {
protected:
    // The owner is a hidden popup window. The tests measure text on its DC and pass it as the
    // event's window.
    void SetUp() override {
        owner_ = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        auto file = std::make_shared<MENU>();
        file->APPENDITEM(kSave, "Save");
        file->APPENDITEM(-1);
        file->APPENDITEM(kOpen, "Open");
        auto recent = std::make_shared<MENU>();
        recent->APPENDITEM(kPrint, "Print");
        file->APPENDITEM(recent, "&Recent");
        menu_.APPENDITEM(file, "&File");
        // Save and Open get labels whose captions carry shortcuts. Print, inside the nested Recent
        // popup, gets no label.
        menu_.REGISTERITEM(kSave, HYPERLABEL("SAVE"_sym, "&Save\tCTRL+S"));
        menu_.REGISTERITEM(kOpen, HYPERLABEL("OPEN"_sym, "&Open\tCTRL+SHIFT+O"));
        menu_.OWNERWINDOW(owner_);
        menu_.SETOWNERDRAW();
    }
    void TearDown() override { ::DestroyWindow(owner_); }

    MEASUREITEMSTRUCT Measure(UINT itemId) {
        // Width and height start at 7, so a value left at 7 shows that the menu did not measure
        // the item.
        MEASUREITEMSTRUCT record{ODT_MENU, 0, itemId, 7, 7, 0};
        menu_.ODMEASUREITEM(EVENT(owner_, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&record)));
        return record;
    }
    // The caption's width in the system's menu font on the owner window.
    int MenuFontWidth(const std::string& text) {
        NONCLIENTMETRICSA metrics{};
        metrics.cbSize = sizeof metrics;
        ::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        HDC dc = ::GetDC(owner_);
        HFONT font = ::CreateFontIndirectA(&metrics.lfMenuFont);
        HGDIOBJ old = ::SelectObject(dc, font);
        SIZE size{};
        ::GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
        ::SelectObject(dc, old);
        ::DeleteObject(font);
        ::ReleaseDC(owner_, dc);
        return size.cx;
    }
    // Measures text in the DC's default font, the font the shortcut widths are compared against.
    int PlainWidth(const std::string& text) {
        HDC dc = ::GetDC(owner_);
        SIZE size{};
        ::GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
        ::ReleaseDC(owner_, dc);
        return size.cx;
    }
    // Reads an item's type flags by position.
    UINT Type(HMENU menu, UINT position) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        ::GetMenuItemInfoA(menu, position, TRUE, &info);
        return info.fType;
    }

    HWND owner_ = nullptr;
    _VOMENU menu_;
};

TEST_F(OwnerDrawnMenu, TakesOverPopupItemsButNotSeparatorsOrTheMenuBar) {
    HMENU file = menu_.GETSUBMENU(0);
    // The bar's own item is not owner-drawn.
    EXPECT_FALSE(Type(menu_.HANDLE(), 0) & MFT_OWNERDRAW);
    EXPECT_TRUE(Type(file, 0) & MFT_OWNERDRAW);
    EXPECT_FALSE(Type(file, 1) & MFT_OWNERDRAW) << "a separator";
    // Position 3 is the Recent popup item: Save, separator, Open, Recent.
    EXPECT_TRUE(Type(file, 3) & MFT_OWNERDRAW) << "a popup item";
    EXPECT_TRUE(Type(::GetSubMenu(file, 3), 0) & MFT_OWNERDRAW) << "an item of a nested popup";
}

// The expected width is 20 - check width + caption width + cell, where cell = max(check width,
// 20). With a 15-pixel check mark that is 25 + caption width.
TEST_F(OwnerDrawnMenu, AsksForTheCaptionWidthBesideThePictureColumn) {
    const MEASUREITEMSTRUCT save = Measure(kSave);
    const int checkWidth = ::GetSystemMetrics(SM_CXMENUCHECK);
    const int cell = std::max(checkWidth, 20);
    EXPECT_EQ(save.itemHeight, 22u);
    // The caption "&Save\tCTRL+S" is measured as "Save\tCtrl + S": the ampersand is dropped and
    // the shortcut spelled out.
    EXPECT_EQ(int(save.itemWidth), 20 - checkWidth + MenuFontWidth("Save\tCtrl + S") + cell);

    const HMENU recent = ::GetSubMenu(menu_.GETSUBMENU(0), 3);
    // A popup item is measured under its handle as id, and by the caption the menu recorded
    // ("&Recent" without its ampersand).
    const MEASUREITEMSTRUCT popup = Measure(UINT(reinterpret_cast<UINT_PTR>(recent)));
    EXPECT_EQ(int(popup.itemWidth), 20 - checkWidth + MenuFontWidth("Recent") + cell) << "by its recorded caption";

    // An unregistered item is left at its preset 7 by 7.
    const MEASUREITEMSTRUCT unknown = Measure(kPrint);  // never registered
    EXPECT_EQ(unknown.itemWidth, 7u);
    EXPECT_EQ(unknown.itemHeight, 7u);
}

TEST_F(OwnerDrawnMenu, ItemsOfOnePassShareTheWidestShortcut) {
    Measure(kSave);
    Measure(kOpen);
    // Measuring alone records no shortcut width.
    EXPECT_EQ(menu_.WIDTHSHORTCUT(kSave), 0) << "recorded once the pass is drawn";

    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 200, 22);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    // The row is 200 by 22 and drawn as selected.
    DRAWITEMSTRUCT record{ODT_MENU, 0, kSave, ODA_DRAWENTIRE, ODS_SELECTED, nullptr, dc, {0, 0, 200, 22}, 0};
    menu_.ODDRAWITEM(EVENT(owner_, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&record)));

    const int widest = std::max(PlainWidth("Ctrl + S"), PlainWidth("Ctrl + Shift + O"));
    // Drawing one item gives every registered item the widest shortcut in that pass. Print, with
    // no label, keeps 0.
    EXPECT_EQ(menu_.WIDTHSHORTCUT(kSave), widest);
    EXPECT_EQ(menu_.WIDTHSHORTCUT(kOpen), widest);
    EXPECT_EQ(menu_.WIDTHSHORTCUT(kPrint), 0);
    // The highlight colour reaches x 190, near the right edge, and the DC is left with the
    // highlight as its background.
    EXPECT_EQ(::GetPixel(dc, 190, 11), ::GetSysColor(COLOR_HIGHLIGHT)) << "a highlighted row";
    EXPECT_EQ(::GetBkColor(dc), ::GetSysColor(COLOR_HIGHLIGHT));

    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
}

TEST_F(OwnerDrawnMenu, ShowsTheCheckMarkOnlyForCheckedItems) {
    // An unchecked item without a picture has no bitmap; checking supplies a 16 by 15 mark and
    // leaves the caption as registered.
    EXPECT_EQ(menu_.GETITEMBITMAP(kSave), nullptr);
    menu_.CHECKITEM(kSave);
    const auto mark = menu_.GETITEMBITMAP(kSave);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->SIZE(), (DIMENSION{16, 15}));
    EXPECT_EQ(menu_.GETITEMCAPTION(kSave), "&Save\tCTRL+S");
}

// A greyed item shows its picture's shape in grey, as the disabled bitmap
// buttons do; the plain disabled drawing of a colour picture is a grey block.
TEST_F(OwnerDrawnMenu, AGreyedItemShowsItsPicturesShapeInGrey) {
    // Counts the mark's shape: pixels that are neither its corner colour nor white.
    menu_.CHECKITEM(kSave);
    const auto mark = menu_.GETITEMBITMAP(kSave);
    ASSERT_NE(mark, nullptr);
    int shape = 0;
    {
        const MemoryContext pixels(nullptr, mark->HANDLE());
        const COLORREF background = ::GetPixel(pixels.get(), 0, 0);
        for (int y = 0; y < mark->SIZE().HEIGHT; ++y)
            for (int x = 0; x < mark->SIZE().WIDTH; ++x) {
                const COLORREF color = ::GetPixel(pixels.get(), x, y);
                shape += color != background && color != RGB(255, 255, 255);
            }
    }
    const testing::MemoryCanvas canvas(200, 22, ::GetSysColor(COLOR_MENU));
    DRAWITEMSTRUCT record{ODT_MENU, 0, kSave, ODA_DRAWENTIRE, ODS_GRAYED, nullptr, canvas.Dc(), {0, 0, 200, 22}, 0};
    menu_.ODDRAWITEM(EVENT(owner_, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&record)));

    // The picture column is the cell width (at least 20) plus 6 pixels.
    const int cell = std::max(::GetSystemMetrics(SM_CXMENUCHECK), 20) + 6;  // the picture column
    int grey = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < cell; ++x) grey += canvas.Pixel(x, y) == ::GetSysColor(COLOR_3DSHADOW);
    // The grey count must lie between half and one and a half times the shape. A shape of 40
    // pixels allows 20 to 60.
    EXPECT_GE(grey, shape / 2) << "the check mark in grey";
    EXPECT_LE(grey, shape * 3 / 2) << "not a grey block";
}

// A menu that gives its items pictures, as a subclass may.
class PICTUREMENU : public _VOMENU {
    // Picture appends to AITEMBITMAPS, so an id can be given several pictures in order.
    DECLARE_CLASS(PICTUREMENU, _VOMENU)
    void Picture(int itemId, std::shared_ptr<BITMAP> picture) { AITEMBITMAPS.emplace_back(std::move(picture), itemId); }
};
DEFINE_CLASS(PICTUREMENU)

TEST(OwnerDrawnMenuPictures, TheCheckMarkFirstThenTheFirstPictureOfTheItem) {
    // The first picture added for an id is returned. Checking puts a CHECKED mark ahead of it, and
    // DESTROY drops the mark and all pictures.
    PICTUREMENU menu;
    auto popup = std::make_shared<MENU>();
    for (const int id : {10, 11, 12}) popup->APPENDITEM(id, "Item");
    menu.APPENDITEM(popup, "&Items");
    const auto first = testing::MakePicture(16, 16, RGB(1, 1, 1));
    const auto second = testing::MakePicture(16, 16, RGB(2, 2, 2));
    const auto other = testing::MakePicture(16, 16, RGB(3, 3, 3));
    menu.Picture(10, first);
    menu.Picture(10, second);
    menu.Picture(11, other);

    EXPECT_EQ(menu.GETITEMBITMAP(10), first) << "first match wins";
    EXPECT_EQ(menu.GETITEMBITMAP(11), other);
    EXPECT_EQ(menu.GETITEMBITMAP(12), nullptr);
    menu.CHECKITEM(10);
    const auto mark = menu.GETITEMBITMAP(10);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->ClassName(), "CHECKED");

    HBITMAP markHandle = mark->HANDLE();
    const std::weak_ptr<BITMAP> otherKept = other;
    menu.DESTROY();
    EXPECT_EQ(menu.GETITEMBITMAP(10), nullptr) << "the check mark is gone";
    EXPECT_EQ(menu.GETITEMBITMAP(11), nullptr) << "the pictures are gone";
    // A count of 1 means only the local `other` still holds the picture; the menu has let go of
    // it.
    EXPECT_EQ(otherKept.use_count(), 1) << "only the test holds it now";
    // The test's own reference to the mark keeps its bitmap handle alive after DESTROY.
    EXPECT_NE(::GetObjectType(markHandle), 0u) << "the test still holds the mark";
}

// Without an owner window the menu measures nothing, so the preset width of 7 stays.
TEST(OwnerDrawnMenuWithoutOwner, MeasuresNothing) {
    _VOMENU menu;
    menu.APPENDITEM(1, HYPERLABEL("A"_sym, "A"));
    MEASUREITEMSTRUCT record{ODT_MENU, 0, 1, 7, 7, 0};
    menu.ODMEASUREITEM(EVENT(nullptr, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&record)));
    EXPECT_EQ(record.itemWidth, 7u);
}

}  // namespace
}  // namespace brinsolate
