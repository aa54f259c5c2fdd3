/*
 * Makes the picture files the picture tests read, and gives small checks on bitmaps and colours.
 * WriteJpeg draws a memory picture and passes its bitmap handle to the program's JPEG writer.
 * WriteEncoded turns the same kind of picture into a GDI+ bitmap and saves it with the encoder
 * whose MIME type matches. WriteBytes and ReadBytes move raw bytes, for files of any content.
 */
#include "test_pictures.h"

#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/win32/gdiplus_session.h"
#include "windows/capture/jpeg_file.h"

namespace brinsolate::test {
namespace {

namespace gp = Gdiplus::DllExports;

bool FindEncoder(const wchar_t* mimeType, CLSID* encoder) {
    UINT count = 0, bytes = 0;
    // The first call only sizes the list; a zero size means no encoders.
    if (gp::GdipGetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0) return false;
    std::vector<BYTE> buffer(bytes);
    // The buffer holds the codec array plus the strings its entries point to, so it is sized in
    // bytes, not entries.
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (gp::GdipGetImageEncoders(count, bytes, codecs) != Gdiplus::Ok) return false;
    // The first exact match wins; no match returns false.
    for (UINT i = 0; i < count; ++i)
        if (std::wcscmp(codecs[i].MimeType, mimeType) == 0) {
            *encoder = codecs[i].Clsid;
            return true;
        }
    return false;
}

}  // namespace

bool WriteJpeg(const std::string& path, int width, int height, COLORREF fill, const Painter& paint) {
    const auto picture = testing::MakePicture(width, height, fill, paint);
    return WriteJpegFile(picture->HANDLE(), path);
}

bool WriteEncoded(const std::string& path, int width, int height, COLORREF fill, const wchar_t* mimeType) {
    const auto picture = testing::MakePicture(width, height, fill);
    const GdiplusSession session;
    CLSID encoder{};
    Gdiplus::GpBitmap* image = nullptr;
    if (!session.started() || !FindEncoder(mimeType, &encoder) ||
        gp::GdipCreateBitmapFromHBITMAP(picture->HANDLE(), nullptr, &image) != Gdiplus::Ok)
        return false;
    // Each char becomes one wchar_t, which keeps ASCII paths as they are.
    const std::wstring wide(path.begin(), path.end());
    const bool saved = gp::GdipSaveImageToFile(image, wide.c_str(), &encoder, nullptr) == Gdiplus::Ok;
    gp::GdipDisposeImage(image);
    return saved;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

SIZE BitmapSize(HBITMAP bitmap) {
    ::BITMAP info{};
    if (!bitmap || !::GetObjectA(bitmap, sizeof info, &info)) return {0, 0};
    return {info.bmWidth, info.bmHeight};
}

// Each channel is checked on its own: (230, 20, 10) is near (255, 0, 0) at the default 40.
bool Near(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

}  // namespace brinsolate::test
