// A window that waits for cards as the card windows do, and counts the card
// messages its DISPATCH sees.
#pragma once

#include "platform/gui/window.h"

namespace brinsolate::testing_support {

class CARDTESTWINDOW : public WINDOW {
    DECLARE_CLASS(CARDTESTWINDOW, WINDOW)
    CARDTESTWINDOW();

    LRESULT DISPATCH(EVENT& e) override;

    int CardMessages() const { return cardMessages_; }
    // Runs the message loop until `count` card messages have come in all, or
    // the time is up; answers TRUE when they came. Returns the moment the
    // last one is in, as a window would act on it.
    bool WaitForCardMessages(int count, DWORD milliseconds);
    // Runs the message loop for the given time.
    void Pump(DWORD milliseconds);

private:
    int cardMessages_ = 0;
};

}  // namespace brinsolate::testing_support
