// Rows added one by one to something that shows them (a list view, a
// grid's data): while a fill holds the display it shows nothing of the
// rows coming in, which would cost a repaint per row, except at intervals
// (FillClock), so that rows keep appearing, and once at the end.
// Every loop that adds rows holds its display with a HeldFill; holds nest.
#pragma once

#include <algorithm>
#include <chrono>

namespace brinsolate {

class FillDisplay {
public:
    // The first hold stops the showing; the last release shows every row.
    virtual void HOLDROWS() = 0;
    virtual void RELEASEROWS() = 0;

protected:
    ~FillDisplay() = default;
};

// Holds a display for its life; nullptr holds nothing.
class HeldFill {
public:
    explicit HeldFill(FillDisplay* display) : display_(display) {
        if (display_) display_->HOLDROWS();
    }
    ~HeldFill() {
        if (display_) display_->RELEASEROWS();
    }
    HeldFill(const HeldFill&) = delete;
    HeldFill& operator=(const HeldFill&) = delete;

private:
    FillDisplay* display_;
};

// A held display's hold count and the pace at which it lets the held rows
// through: every kInterval, or, where showing them costs more than a tenth
// of that (a display on a slow screen), ten times what the last showing
// cost, so that showing takes at most a tenth of the fill.
class FillClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kInterval{100};

    // TRUE for the first hold.
    bool Hold() {
        if (depth_++ > 0) return false;
        due_ = Clock::now() + kInterval;
        return true;
    }
    // TRUE when the last hold ends.
    bool Release() { return depth_ > 0 && --depth_ == 0; }
    bool Held() const { return depth_ > 0; }
    // Asked per row added: while held and once the pace allows, runs `show`,
    // which shows the rows so far.
    template <class Show>
    void LetThroughWhenDue(Show show) {
        if (depth_ == 0) return;
        const auto start = Clock::now();
        if (start < due_) return;
        show();
        const auto end = Clock::now();
        due_ = end + std::max<Clock::duration>(kInterval, 10 * (end - start));
    }

private:
    int depth_ = 0;
    Clock::time_point due_{};
};

}  // namespace brinsolate
