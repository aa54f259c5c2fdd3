// When another program's window is painted, as seen from outside: its client
// area read off the screen until the picture stays. A window counts as
// painted at the first moment the screen showed the picture it then keeps
// for a while (a blinking caret or a few changed pixels aside), a picture
// that is not what the screen showed there before the program started.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/win32/windows_api.h"

namespace brinsolate::bench {

// The whole screen as it is now, kept to compare windows with.
class ScreenPicture {
public:
    ScreenPicture();
    // The part of the screen `area` covers, one 0x00RRGGBB value per pixel.
    static std::vector<uint32_t> Read(const RECT& area);
    std::vector<uint32_t> Part(const RECT& area) const;

private:
    std::vector<uint32_t> pixels_;
    int width_ = 0;
    int height_ = 0;
};

class PictureWatch {
public:
    using Clock = std::chrono::steady_clock;

    // `background`: the screen before the program started.
    explicit PictureWatch(const ScreenPicture& background) : background_(background) {}

    // Follows `window` from now on (visible, of another program).
    void Follow(HWND window);
    HWND Window() const { return window_; }
    // Reads the window's picture once; TRUE once it is painted.
    bool Look();
    bool Painted() const { return painted_; }
    // When the painted picture first showed.
    Clock::time_point PaintedAt() const { return since_; }

private:
    const ScreenPicture& background_;
    HWND window_ = nullptr;
    RECT area_{};
    std::vector<uint32_t> picture_;
    Clock::time_point since_{};
    bool painted_ = false;
};

}  // namespace brinsolate::bench
