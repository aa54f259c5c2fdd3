// The balance station's slide-show tick: decoding a 1920 x 1080 JPEG and
// painting it in a control of the station's size (424 x 82 dialog units,
// 636 x 133 pixels). Writes the picture with the program's JPEG writer,
// then prints the median and the slowest of the decodes alone and of whole
// ticks (decode plus paint), in milliseconds. run.sh builds and runs it.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "choices/jpeg/jpeg_slide_show.h"
#include "core/private_messages.h"
#include "graphics/pictures/jpeg_decoding.h"
#include "platform/gui/shell_window.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "platform/win32/handles.h"
#include "windows/capture/jpeg_file.h"

namespace {

using namespace brinsolate;

constexpr int kRounds = 30;

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

template <class Work>
std::vector<double> Times(Work work) {
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        LARGE_INTEGER start, end;
        ::QueryPerformanceCounter(&start);
        work();
        ::QueryPerformanceCounter(&end);
        times.push_back(Milliseconds(start, end));
    }
    std::sort(times.begin(), times.end());
    return times;
}

// A photo-like picture: smooth gradients with fine stripes, so the coder
// has detail to work on.
bool WriteTestPhoto(const std::string& path) {
    constexpr int kWidth = 1920, kHeight = 1080;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const BitmapHandle picture(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!picture) return false;
    auto* pixels = static_cast<DWORD*>(bits);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels[y * kWidth + x] = DWORD((x * 255 / kWidth) << 16 | (y * 255 / kHeight) << 8 | ((x ^ y) & 0xFF));
    return WriteJpegFile(picture.get(), path);
}

void Report(const char* what, const std::vector<double>& times) {
    std::printf("%-24s median %7.1f ms   slowest %7.1f ms\n", what, times[times.size() / 2], times.back());
}

}  // namespace

int main() {
    const testing::ScratchFolder scratch("slide_show_bench");
    const std::string stem = scratch / "slide";
    const std::string file = _BITMAPJPEGSLIDESHOW::PictureName(stem, 1);
    if (!WriteTestPhoto(file)) {
        std::puts("could not write the test picture");
        return 1;
    }
    SHELLWINDOW shell;
    if (!shell.INIT(nullptr)) return 1;
    shell.SHOW();
    _BITMAPJPEGSLIDESHOW show(&shell, 101, brinsolate::POINT{0, 0}, DIMENSION{636, 133});
    show.SHOW();
    show.PATH(stem);

    Report("decode", Times([&] { BitmapHandle(VOJPEG2DIB(nullptr, file)); }));
    Report("tick (decode + paint)", Times([&] {
               ::SendMessageA(show.HANDLE(), WM_TIMER, msg::kTimerSlideShow, 0);
               ::UpdateWindow(show.HANDLE());
           }));
    return 0;
}
