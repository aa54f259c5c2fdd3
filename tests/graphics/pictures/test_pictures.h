// Picture files the picture tests write for themselves: JPEGs through the
// program's own JPEG writer, a PNG through GDI+, and raw bytes.
#pragma once

#include <functional>
#include <string>

#include "platform/gui/testing/memory_canvas.h"
#include "platform/runtime/testing/scratch_folder.h"

namespace brinsolate::test {

constexpr COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);

using Painter = std::function<void(const testing::MemoryCanvas&)>;

// Writes a width x height picture, filled with `fill` and then painted, as a
// JPEG file through the program's writer; FALSE when nothing was written.
bool WriteJpeg(const std::string& path, int width, int height, COLORREF fill, const Painter& paint = {});
// The same in one colour through GDI+'s encoder of the MIME type ("image/png", "image/bmp").
bool WriteEncoded(const std::string& path, int width, int height, COLORREF fill, const wchar_t* mimeType);
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

// The size of a bitmap (GetObject), {0, 0} for a null handle.
SIZE BitmapSize(HBITMAP bitmap);

// TRUE when the colours differ by at most `tolerance` in each of red, green and blue.
bool Near(COLORREF a, COLORREF b, int tolerance = 40);

}  // namespace brinsolate::test
