// A tool-tip window for one control: one tip for the whole control, or one
// per area of it (the tabs of a tab control). The window is made on the
// first tip and destroyed with the object; the control relays its mouse
// messages, so the control's window procedure stays untouched.
#pragma once

#include <map>
#include <string>

#include "platform/gui/event.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

class ToolTip {
public:
    ToolTip() = default;
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;
    ~ToolTip();

    // Sets the tip of area `id` of `control`: `area` in the control's client
    // coordinates, or the whole control when null. An empty text removes the tip.
    void SetText(HWND control, UINT id, const std::string& text, const RECT* area = nullptr);
    std::string Text(UINT id) const;
    // Moves the area of a tip set before.
    void MoveArea(UINT id, const RECT& area);
    // Passes a mouse message of the control on, so the tip shows and hides.
    void Relay(const EVENT& e) const;

private:
    TTTOOLINFOA Tool(UINT id) const;

    HWND control_ = nullptr;
    HWND window_ = nullptr;
    // The tips as set: the tip window answers at most 80 characters of one.
    std::map<UINT, std::string> texts_;
};

}  // namespace brinsolate
