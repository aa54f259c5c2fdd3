// BKEYCOMMAND: a key of the grid bound to a method of a target object, by
// the method's name, or to an action of the grid's own class, which calls
// its member through the type. The four flags, in order: Shift, Ctrl and Alt
// must be held (each FALSE: must not be held), and the command also runs
// while an in-place edit is open.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/object.h"

namespace brinsolate {

class BKEYCOMMAND : public VOBJECT {
    DECLARE_CLASS(BKEYCOMMAND, VOBJECT)
    BKEYCOMMAND(int key, bool shift, bool ctrl, bool alt, bool inEdit, ObjectRef target, Symbol method)
        : KEY(key), SHIFT(shift), CTRL(ctrl), ALT(alt), INEDIT(inEdit), TARGET(std::move(target)), METHOD(method) {}
    BKEYCOMMAND(int key, bool shift, bool ctrl, bool alt, bool inEdit, std::function<void()> action)
        : KEY(key), SHIFT(shift), CTRL(ctrl), ALT(alt), INEDIT(inEdit), action_(std::move(action)) {}

    int KEY;
    bool SHIFT, CTRL, ALT, INEDIT;
    ObjectRef TARGET;
    Symbol METHOD;

    bool Matches(int key, bool shift, bool ctrl, bool alt) const {
        return key == KEY && shift == SHIFT && ctrl == CTRL && alt == ALT;
    }
    // TRUE when the command has an action or a target to call.
    bool Runnable() const { return action_ || TARGET; }
    void Run() const {
        if (action_) action_();
        else TARGET->Send(METHOD);
    }

private:
    std::function<void()> action_;
};

// The grid's key commands.
class BKEYCOMMANDLIST : public VOBJECT {
    DECLARE_CLASS(BKEYCOMMANDLIST, VOBJECT)
    void ADD(std::shared_ptr<BKEYCOMMAND> command) { commands_.push_back(std::move(command)); }
    const std::vector<std::shared_ptr<BKEYCOMMAND>>& Commands() const { return commands_; }

private:
    std::vector<std::shared_ptr<BKEYCOMMAND>> commands_;
};

}  // namespace brinsolate
