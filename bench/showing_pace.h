#pragma once
// The pace at which a held fill shows its rows, read from the control's
// messages: what its showings cost and how long rows stay unseen.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "platform/win32/windows_api.h"

namespace brinsolate::bench {

// The redraw switches one control receives while the pace is watched, with
// their times: a fill's hold (off), its showings (on, then off) and its end
// (on). The control's window procedure is wrapped (a thread hook would cost
// every message a trip to the Wine server).
class ShowingPace {
public:
    explicit ShowingPace(HWND control)
        : control_(control), next_(WNDPROC(::SetWindowLongPtrA(control, GWLP_WNDPROC, LONG_PTR(&ShowingPace::Seen)))) {
        current_ = this;
    }
    ~ShowingPace() {
        ::SetWindowLongPtrA(control_, GWLP_WNDPROC, LONG_PTR(next_));
        current_ = nullptr;
    }
    int Showings() const { return int(switches_.size() / 2) - 1; }
    // Seconds with the redraw on between a hold and its end.
    double ShowingCost() const {
        double cost = 0;
        for (std::size_t i = 1; i + 1 < switches_.size(); i += 2) cost += Between(i, i + 1);
        return cost;
    }
    // The longest time the redraw stayed off.
    double LongestHeld() const {
        double longest = 0;
        for (std::size_t i = 0; i + 1 < switches_.size(); i += 2) longest = std::max(longest, Between(i, i + 1));
        return longest;
    }

private:
    static LRESULT CALLBACK Seen(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_SETREDRAW) current_->switches_.push_back(std::chrono::steady_clock::now());
        return ::CallWindowProcA(current_->next_, window, message, wParam, lParam);
    }
    double Between(std::size_t from, std::size_t to) const {
        return std::chrono::duration<double>(switches_[to] - switches_[from]).count();
    }

    static inline ShowingPace* current_ = nullptr;
    HWND control_;
    WNDPROC next_;
    std::vector<std::chrono::steady_clock::time_point> switches_;
};

}  // namespace brinsolate::bench
