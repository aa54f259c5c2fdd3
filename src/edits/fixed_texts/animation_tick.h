// The tick of the animated fixed texts: a WM_TIMER of the text's own timer
// counts only while no other tick of that text is under way (painting may
// run the message loop) and no runtime error is being reported, so the
// texts stand still behind an error report.
#pragma once

#include "core/settings/global_settings.h"
#include "platform/gui/event.h"

namespace brinsolate::fixed_texts {

// Every animated text runs its timer under this id on its own window.
inline constexpr UINT_PTR kAnimationTimer = 2001;
inline constexpr UINT kAnimationMilliseconds = 250;

inline bool IsAnimationTick(const EVENT& e, bool busy) {
    return e.MESSAGE() == WM_TIMER && e.WPARAM() == kAnimationTimer && !busy && !GLOBALERRORGET();
}

}  // namespace brinsolate::fixed_texts
