/*
 * Reads a JPEG file whole, decodes it to RGB pixels through DecodeJpegPixels, and copies them into
 * a new 24-bit DIB section. Any failure on the way answers null; a bitmap that is made belongs to
 * the caller.
 */
#include "graphics/pictures/jpeg_decoding.h"

#include <cstdint>
#include <optional>

#include "graphics/pictures/jpeg_pixels.h"
#include "graphics/pictures/jpeg_structure.h"
#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

// The whole file, or nothing when it cannot be read or is larger than any
// picture we take could be coded in.
std::optional<std::string> ReadPictureFile(const std::string& name) {
    // FILE_SHARE_WRITE lets the file be read while another process holds it open for writing.
    const FileHandle file(::CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file || !::GetFileSizeEx(file.get(), &size) || std::uint64_t(size.QuadPart) > kLargestDecodedPicture)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    // An empty file skips ReadFile and comes back as an empty string, which is left to
    // DecodeJpegPixels.
    if (!bytes.empty() &&
        (!::ReadFile(file.get(), bytes.data(), DWORD(bytes.size()), &read, nullptr) || read != bytes.size()))
        return std::nullopt;
    return bytes;
}

}  // namespace

HBITMAP VOJPEG2DIB(HDC, const std::string& cFileName) {
    const std::optional<std::string> bytes = ReadPictureFile(cFileName);
    if (!bytes) return nullptr;
    const std::optional<JpegPixels> pixels = DecodeJpegPixels(*bytes);
    if (!pixels) return nullptr;
    BITMAPINFO info{};
    // The negative height makes the DIB top-down, the same row order as the decoded pixels.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), pixels->width, -pixels->height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return nullptr;
    // A DIB's pixels are blue, green, red, and its rows end on 4-byte boundaries.
    const std::size_t width = std::size_t(pixels->width);
    // Rows round up to 4 bytes: width 5 gives 15 bytes and a stride of 16, while width 1920 gives
    // 5760, already aligned.
    const std::size_t stride = (width * 3 + 3) & ~std::size_t(3);
    const std::uint8_t* from = pixels->rgb.get();
    for (int y = 0; y < pixels->height; ++y) {
        std::uint8_t* to = static_cast<std::uint8_t*>(bits) + std::size_t(y) * stride;
        // The source has no padding, so from runs on across rows while to restarts at each row's
        // stride.
        for (std::size_t x = 0; x < width; ++x, from += 3, to += 3) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    return bitmap;
}

}  // namespace brinsolate
