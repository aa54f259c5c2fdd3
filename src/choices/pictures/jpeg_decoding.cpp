/*
 * Turns a JPEG file into a GDI bitmap in three stages. The whole file is read into memory, then
 * its frame header is checked so that a picture whose decoded size does not fit is refused. Only
 * after that does GDI+ decode the bytes from a memory stream. A failed stage gives a null bitmap,
 * and a bitmap that is returned is the caller's to delete.
 */
#include "choices/pictures/jpeg_decoding.h"

#include <memory>
#include <optional>

#include "choices/pictures/jpeg_structure.h"
#include "platform/win32/gdiplus_session.h"
#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

namespace gp = Gdiplus::DllExports;

// The whole file, or nothing when it cannot be read or is larger than any
// picture we take could be coded in.
std::optional<std::string> ReadPictureFile(const std::string& name) {
    const FileHandle file(::CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    // The size is checked before the buffer is allocated, so an oversized file is never read into
    // memory.
    if (!file || !::GetFileSizeEx(file.get(), &size) || std::uint64_t(size.QuadPart) > kLargestDecodedPicture)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    // An empty file skips ReadFile and yields an empty string; a read that returns fewer bytes
    // than the file size counts as failure.
    if (!bytes.empty() && (!::ReadFile(file.get(), bytes.data(), DWORD(bytes.size()), &read, nullptr) ||
                           read != bytes.size()))
        return std::nullopt;
    return bytes;
}

// Releases a COM stream when it goes.
struct StreamRelease {
    void operator()(IStream* stream) const { stream->Release(); }
};

HBITMAP DecodeWithGdiplus(const std::string& bytes) {
    const std::unique_ptr<IStream, StreamRelease> stream(
        ::SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), UINT(bytes.size())));
    GdiplusSession session;
    // Both the stream and a started GDI+ session are needed; without either the result is null.
    if (!stream || !session.started()) return nullptr;
    Gdiplus::GpBitmap* image = nullptr;
    if (gp::GdipCreateBitmapFromStream(stream.get(), &image) != Gdiplus::Ok) return nullptr;
    HBITMAP bitmap = nullptr;
    if (gp::GdipCreateHBITMAPFromBitmap(image, &bitmap, 0xFF000000) != Gdiplus::Ok) bitmap = nullptr;
    // The GDI+ image is disposed whether or not the conversion worked, so only the HBITMAP
    // outlives the call.
    gp::GdipDisposeImage(image);
    return bitmap;
}

}  // namespace

HBITMAP VOJPEG2DIB(HDC, const std::string& cFileName) {
    const std::optional<std::string> bytes = ReadPictureFile(cFileName);
    if (!bytes) return nullptr;
    const std::optional<JpegFrame> frame = ReadCompleteJpegFrame(*bytes);
    // GDI+ is reached only once ReadCompleteJpegFrame has found a frame and DecodedSizeFits
    // accepts it.
    if (!frame || !DecodedSizeFits(*frame)) return nullptr;
    return DecodeWithGdiplus(*bytes);
}

}  // namespace brinsolate
