// ANIMATIONCONTROL: a Win32 animation control playing a clip from a file.
// A clip that is missing or cannot be read leaves the control empty.
#pragma once

#include <string>

#include "platform/gui/control.h"

namespace brinsolate {

class ANIMATIONCONTROL : public CONTROL {
    DECLARE_CLASS(ANIMATIONCONTROL, CONTROL)
    ANIMATIONCONTROL(WINDOW* owner, int id) : CONTROL(owner, id) {}

    // The clip's file; a relative name is taken from the current folder.
    const std::string& FILESPEC() const { return fileSpec_; }
    void FILESPEC(std::string fileSpec) { fileSpec_ = std::move(fileSpec); }
    // Opens the clip, which a control made to play by itself starts at once.
    // FALSE, and an empty control, when the clip cannot be opened.
    bool OPEN();

private:
    std::string fileSpec_;
};

}  // namespace brinsolate
