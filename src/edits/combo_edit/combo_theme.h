// The visual-style theme of the combo edit's drop button: the Windows
// theme functions of uxtheme.dll, loaded when first asked for (a Windows
// without them simply has no visual styles).
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate {

// TRUE when visual styles are in effect for this program's controls: the
// system themes applications and the common controls of version 6 are loaded.
bool VisualStylesInEffect();

// The theme data of the window class "ComboBox" for one window; closed
// with the object or on Reopen.
class ComboTheme {
public:
    ComboTheme() = default;
    ComboTheme(const ComboTheme&) = delete;
    ComboTheme& operator=(const ComboTheme&) = delete;
    ~ComboTheme() { Close(); }

    void Open(HWND window);
    void Close();
    bool IsOpen() const { return theme_ != nullptr; }
    // Draws the drop-down button part in `state` (1 normal, 3 pressed, 4 disabled).
    void DrawButton(HDC dc, int state, const RECT& area) const;

private:
    HANDLE theme_ = nullptr;
};

}  // namespace brinsolate
