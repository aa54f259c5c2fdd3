#include "platform/gui/controls/tool_tip.h"

namespace brinsolate {

ToolTip::~ToolTip() {
    // Windows destroys the tip window with the control it belongs to; only
    // a tip window still owned by the live control is left to destroy.
    if (window_ && ::IsWindow(window_) && ::GetWindow(window_, GW_OWNER) == control_) ::DestroyWindow(window_);
}

TTTOOLINFOA ToolTip::Tool(UINT id) const {
    TTTOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = control_;
    tool.uId = id;
    return tool;
}

void ToolTip::SetText(HWND control, UINT id, const std::string& text, const RECT* area) {
    if (!control) return;
    if (!window_) {
        if (text.empty()) return;
        control_ = control;
        window_ = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, control, nullptr,
                                    ::GetModuleHandleA(nullptr), nullptr);
        if (!window_) return;
        // A width limit makes the tip honour the line breaks of its text;
        // this one is wide enough that only those break it.
        ::SendMessageA(window_, TTM_SETMAXTIPWIDTH, 0, 800);
    }
    TTTOOLINFOA tool = Tool(id);
    ::SendMessageA(window_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    texts_.erase(id);
    if (text.empty()) return;
    texts_[id] = text;
    if (area) tool.rect = *area;
    else ::GetClientRect(control_, &tool.rect);
    tool.lpszText = const_cast<char*>(text.c_str());  // the tip window keeps its own copy
    ::SendMessageA(window_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

std::string ToolTip::Text(UINT id) const {
    const auto found = texts_.find(id);
    return found == texts_.end() ? std::string() : found->second;
}

void ToolTip::MoveArea(UINT id, const RECT& area) {
    if (!window_) return;
    TTTOOLINFOA tool = Tool(id);
    tool.rect = area;
    ::SendMessageA(window_, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
}

void ToolTip::Relay(const EVENT& e) const {
    if (!window_ || e.MESSAGE() < WM_MOUSEFIRST || e.MESSAGE() > WM_MOUSELAST) return;
    MSG message{e.Handle(), e.MESSAGE(), e.WPARAM(), e.LPARAM(), DWORD(::GetMessageTime()), {}};
    ::SendMessageA(window_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}

}  // namespace brinsolate
