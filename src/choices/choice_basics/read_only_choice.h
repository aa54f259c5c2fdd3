// The read-only mode the framework's choice controls share: the control
// keeps the focus but takes no key or left click, and leaves the tab order
// while read-only.
#pragma once

#include "platform/gui/control.h"

namespace brinsolate {

class ReadOnlyChoice {
public:
    bool On() const { return readOnly_; }
    // READONLY assign: switching on remembers whether the control had a tab
    // stop; it has one again exactly when it leaves read-only having had one.
    void Set(CONTROL& control, bool readOnly);
    // READONLYTABSTOP assign: as Set, then a tab stop exactly when not read-only.
    void SetWithTabStop(CONTROL& control, bool readOnly);

    // While on, the keys and left clicks that would change the choice only
    // give the control the focus: TRUE when `message` is one of them and was taken.
    bool Swallows(const CONTROL& control, UINT message) const;

private:
    bool readOnly_ = false;
    bool hadTabStop_ = false;
};

}  // namespace brinsolate
