/*
 * Gives tests a 32-bit top-down DIB, selected into a memory device context, to paint into and read
 * back. MakePicture copies such a painting into a fresh bitmap that no device context holds.
 */
#include "platform/gui/testing/memory_canvas.h"

namespace brinsolate::testing {
namespace {

HBITMAP NewBitmap(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

}  // namespace

MemoryCanvas::MemoryCanvas(int width, int height, COLORREF fill)
    : bitmap_(NewBitmap(width, height)), memory_(nullptr, bitmap_.get()) {
    Fill({0, 0, width, height}, fill);
}

void MemoryCanvas::Fill(const RECT& area, COLORREF color) const {
    // A new brush for each call, released when the handle leaves scope after FillRect.
    const BrushHandle brush(::CreateSolidBrush(color));
    ::FillRect(Dc(), &area, brush.get());
}

std::shared_ptr<BITMAP> MakePicture(int width, int height, COLORREF fill,
                                    const std::function<void(const MemoryCanvas&)>& paint) {
    const MemoryCanvas canvas(width, height, fill);
    if (paint) paint(canvas);
    auto picture = std::make_shared<BITMAP>(NewBitmap(width, height));
    // This context lasts only until the function returns, so the picture is handed back selected
    // nowhere; the canvas pixels are copied 1:1 from (0, 0).
    const MemoryContext target(nullptr, picture->HANDLE());
    ::BitBlt(target.get(), 0, 0, width, height, canvas.Dc(), 0, 0, SRCCOPY);
    return picture;
}

}  // namespace brinsolate::testing
