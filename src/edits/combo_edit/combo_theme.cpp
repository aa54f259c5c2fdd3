/*
 * Loads the visual-style functions of uxtheme.dll by name on first use and wraps one theme handle
 * for drawing the combo edit's drop button. Theme() fills a table of function pointers once per
 * process. ComboTheme's Open, Close and DrawButton all go through that table, and each first
 * checks that the table is complete or the handle is set, so without the library or one of its
 * entries nothing opens and nothing is drawn. VisualStylesInEffect also requires common controls
 * of major version 6 or more.
 */
#include "edits/combo_edit/combo_theme.h"

namespace brinsolate {
namespace {

using OpenThemeDataFn = HANDLE(WINAPI*)(HWND, LPCWSTR);
using CloseThemeDataFn = HRESULT(WINAPI*)(HANDLE);
using DrawThemeBackgroundFn = HRESULT(WINAPI*)(HANDLE, HDC, int, int, const RECT*, const RECT*);
using ThemeQueryFn = BOOL(WINAPI*)();

struct ThemeFunctions {
    OpenThemeDataFn open = nullptr;
    CloseThemeDataFn close = nullptr;
    DrawThemeBackgroundFn draw = nullptr;
    ThemeQueryFn isAppThemed = nullptr;
    ThemeQueryFn isThemeActive = nullptr;
    bool Complete() const { return open && close && draw && isAppThemed && isThemeActive; }
};

template <class Fn>
Fn Entry(HMODULE module, const char* name) {
    // Converting through void* turns the generic GetProcAddress result into the typed pointer; a
    // missing entry gives null.
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// Loaded once for the process and kept: theme handles outlive any one window.
const ThemeFunctions& Theme() {
    // A function-local static is initialised once, even with several threads, and the library is
    // never freed, so the pointers stay valid.
    static const ThemeFunctions functions = [] {
        ThemeFunctions f;
        if (HMODULE module = ::LoadLibraryA("uxtheme.dll")) {
            f.open = Entry<OpenThemeDataFn>(module, "OpenThemeData");
            f.close = Entry<CloseThemeDataFn>(module, "CloseThemeData");
            f.draw = Entry<DrawThemeBackgroundFn>(module, "DrawThemeBackground");
            f.isAppThemed = Entry<ThemeQueryFn>(module, "IsAppThemed");
            f.isThemeActive = Entry<ThemeQueryFn>(module, "IsThemeActive");
        }
        return f;
    }();
    return functions;
}

// The major version of the common controls the process uses; only version 6
// draws with visual styles.
DWORD CommonControlsVersion() {
    HMODULE module = ::GetModuleHandleA("comctl32.dll");
    if (!module) return 0;
    using DllGetVersionFn = HRESULT(CALLBACK*)(DLLVERSIONINFO*);
    auto getVersion = Entry<DllGetVersionFn>(module, "DllGetVersion");
    DLLVERSIONINFO info{};
    info.cbSize = sizeof info;
    // A missing DllGetVersion or a failed call gives 0, which counts as below version 6.
    return getVersion && SUCCEEDED(getVersion(&info)) ? info.dwMajorVersion : 0;
}

}  // namespace

bool VisualStylesInEffect() {
    const ThemeFunctions& f = Theme();
    return f.Complete() && f.isAppThemed() && f.isThemeActive() && CommonControlsVersion() >= 6;
}

void ComboTheme::Open(HWND window) {
    // Closing first means a reopen, such as after a theme change, releases the previous handle.
    Close();
    // OpenThemeData can return null, for example when no theme applies; IsOpen is then false and
    // the edit paints with DrawFrameControl instead.
    if (Theme().Complete()) theme_ = Theme().open(window, L"ComboBox");
}

void ComboTheme::Close() {
    if (theme_) Theme().close(theme_);
    theme_ = nullptr;
}

void ComboTheme::DrawButton(HDC dc, int state, const RECT& area) const {
    constexpr int kDropDownButton = 1;  // CP_DROPDOWNBUTTON
    if (theme_) Theme().draw(theme_, dc, kDropDownButton, state, &area, nullptr);
}

}  // namespace brinsolate
