// ProgressLine: an info line of the progress window, which a loop rewrites
// on every pass. A change shows at once when the line has not changed for
// kRepaintMilliseconds, else when that time is up (a timer of the line's
// own), so a fast loop repaints it some 25 times a second instead of on
// every pass; an unchanged text is not written at all. CAPTION answers the
// text last given.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/edits/fixed_text.h"

namespace brinsolate {

class ProgressLine : public FIXEDTEXT {
public:
    static constexpr uint32_t kRepaintMilliseconds = 40;
    static constexpr UINT_PTR kShowLatestTimer = 1;  // on the line's own window

    ProgressLine(WINDOW* owner, int id);
    ~ProgressLine() override;

    std::string CAPTION() const { return latest_; }
    void CAPTION(const std::string& text) override;
    LRESULT DISPATCH(EVENT& e) override;

private:
    void Write();

    std::string shown_;   // what the window shows
    std::string latest_;  // what was given last
    uint32_t writtenAt_ = 0;
    bool timerOn_ = false;
};

}  // namespace brinsolate
