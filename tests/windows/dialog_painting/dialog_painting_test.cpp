// The dialog base tiles its background bitmap and paints a centred bitmap
// and a bitmap object for its subclasses; read back from the window.
#include <gtest/gtest.h>

#include <memory>

#include "graphics/pictures/framework_bitmap_object.h"
#include "platform/gui/testing/memory_canvas.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 160, 0);

// A picture whose top-left pixel is red and the rest `fill`.
std::shared_ptr<BITMAP> Marked(int width, int height, COLORREF fill) {
    return testing::MakePicture(width, height, fill, [](const testing::MemoryCanvas& canvas) {
        canvas.Fill({0, 0, 1, 1}, kRed);
    });
}

// A subclass that paints its pictures with the base's PAINTBITMAP.
class PAINTEDDIALOG : public _DIALOGWINDOW {
    DECLARE_CLASS(PAINTEDDIALOG, _DIALOGWINDOW)
    bool Open() {
        PREINIT();
        if (!INIT(nullptr, "PaintedDialog", false)) return false;
        POSTINIT();
        SHOW();
        return true;
    }
    LRESULT DISPATCH(EVENT& oEvent) override {
        if (oEvent.MESSAGE() == WM_PAINT && (picture || object)) return PAINTBITMAP(picture.get(), object.get());
        return _DIALOGWINDOW::DISPATCH(oEvent);
    }
    // What the window shows at a point of its client area, painted afresh.
    COLORREF Shown(int x, int y) const {
        ::InvalidateRect(HANDLE(), nullptr, TRUE);
        ::UpdateWindow(HANDLE());
        HDC dc = ::GetDC(HANDLE());
        const COLORREF color = ::GetPixel(dc, x, y);
        ::ReleaseDC(HANDLE(), dc);
        return color;
    }
    RECT Client() const {
        RECT client{};
        ::GetClientRect(HANDLE(), &client);
        return client;
    }

    std::shared_ptr<BITMAP> picture;
    std::shared_ptr<_BITMAPOBJECT> object;
};
DEFINE_CLASS(PAINTEDDIALOG)

TEST(DialogPainting, TilesTheBackgroundBitmapAndDeletesItOnClose) {
    PAINTEDDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    // The dialog takes the handle over: a copy of the test's picture.
    const auto tile = Marked(40, 30, kBlue);
    auto background = static_cast<HBITMAP>(::CopyImage(tile->HANDLE(), IMAGE_BITMAP, 0, 0, 0));
    dialog.HBACKGROUND(background);
    for (const auto& [x, y] : {std::pair{0, 0}, {40, 0}, {80, 30}, {0, 60}})
        EXPECT_EQ(dialog.Shown(x, y), kRed) << x << "," << y;
    EXPECT_EQ(dialog.Shown(39, 29), kBlue);

    dialog.ENDDIALOG(0);
    EXPECT_EQ(dialog.HBACKGROUND(), nullptr);
    EXPECT_EQ(::GetObjectType(background), 0u) << "deleted on close";
}

TEST(DialogPainting, PaintsACentredBitmapAndABitmapObjectAtItsOrigin) {
    PAINTEDDIALOG dialog;
    ASSERT_TRUE(dialog.Open());
    dialog.picture = Marked(20, 20, kBlue);
    dialog.object = std::make_shared<_BITMAPOBJECT>(POINT{3, 4}, Marked(10, 10, kGreen));
    const RECT client = dialog.Client();
    const int left = (client.right - 20) / 2, top = (client.bottom - 20) / 2;
    EXPECT_EQ(dialog.Shown(left, top), kRed) << "the picture's top left, centred";
    EXPECT_EQ(dialog.Shown(left + 19, top + 19), kBlue);
    // The object's origin is its bottom-left corner, counted from the bottom left.
    EXPECT_EQ(dialog.Shown(3, client.bottom - 14), kRed);
    EXPECT_EQ(dialog.Shown(12, client.bottom - 5), kGreen);
    EXPECT_NE(dialog.Shown(12, client.bottom - 4), kGreen);
    EXPECT_NE(dialog.Shown(13, client.bottom - 5), kGreen);
    dialog.ENDDIALOG(0);
}

}  // namespace
}  // namespace brinsolate
