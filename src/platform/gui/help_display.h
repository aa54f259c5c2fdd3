// HELPDISPLAY: the help file a window shows its help from. F1 in a
// framework window asks it for a topic: the window's help context, or a
// general topic when the window has none.
#pragma once

#include <string>
#include <utility>

#include "platform/runtime/object.h"

namespace brinsolate {

class HELPDISPLAY : public VOBJECT {
    DECLARE_CLASS(HELPDISPLAY, VOBJECT)
    explicit HELPDISPLAY(std::string cFileName) : fileName_(std::move(cFileName)) {}

    const std::string& FILENAME() const { return fileName_; }
    // Opens the help file at the topic with the keyword `cKeyword` (WinHelp's
    // keyword lookup). FALSE when the file does not exist, the keyword is
    // empty or the help viewer refused.
    virtual bool SHOW(const std::string& cKeyword);

private:
    std::string fileName_;
};

}  // namespace brinsolate
