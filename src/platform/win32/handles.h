// The guards for every kind of Windows handle the program owns, in one place.
//
// The rule: a handle that is ours is held by one of these guards from the
// call that makes it, and no path closes a handle by hand. Where an API or an
// object takes a handle over, release() hands it on, with a comment there
// saying who frees it from then on.
#pragma once

#include <utility>

#include "platform/win32/windows_api.h"
#include "platform/win32/wininet_functions.h"

namespace brinsolate {

// The close call of each kind, answering TRUE when it succeeded (the Win32
// calls disagree on how they say so).
namespace handle_close {
inline bool Kernel(HANDLE handle) { return ::CloseHandle(handle) != FALSE; }
inline bool Search(HANDLE handle) { return ::FindClose(handle) != FALSE; }
// Only a handle WinINet made is closed, so WinINet is bound by then.
inline bool Internet(HINTERNET handle) { return WinInet().closeHandle(handle) != FALSE; }
inline bool Module(HMODULE module) { return ::FreeLibrary(module) != FALSE; }
inline bool RegistryKey(HKEY key) { return ::RegCloseKey(key) == ERROR_SUCCESS; }
inline bool Global(HGLOBAL memory) { return ::GlobalFree(memory) == nullptr; }
inline bool Local(HLOCAL memory) { return ::LocalFree(memory) == nullptr; }
template <class GdiObject>
bool Gdi(GdiObject object) {
    return ::DeleteObject(object) != FALSE;
}
inline bool Icon(HICON icon) { return ::DestroyIcon(icon) != FALSE; }
inline bool Menu(HMENU menu) { return ::DestroyMenu(menu) != FALSE; }
inline bool ImageList(HIMAGELIST list) { return ::ImageList_Destroy(list) != FALSE; }
inline bool CreatedDc(HDC dc) { return ::DeleteDC(dc) != FALSE; }
}  // namespace handle_close

// What a guard knows of a kind: the handle type, the value an empty guard
// holds, which values are handles to close, and the close call.
template <class H, bool (*CloseFn)(H)>
struct NullIsNone {
    using Handle = H;
    static Handle None() { return nullptr; }
    static bool Owns(Handle handle) { return handle != nullptr; }
    static bool Close(Handle handle) { return CloseFn(handle); }
};

// Kernel objects: CreateFile and FindFirstFile answer INVALID_HANDLE_VALUE
// when they fail, the other calls null. An empty guard holds the failure
// value of its own kind; neither value is ever closed.
template <bool (*CloseFn)(HANDLE), bool FailsWithInvalid>
struct KernelTraits {
    using Handle = HANDLE;
    static Handle None() { return FailsWithInvalid ? INVALID_HANDLE_VALUE : nullptr; }
    static bool Owns(Handle handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
    static bool Close(Handle handle) { return CloseFn(handle); }
};

// Owns one handle and closes it when it goes. Move-only.
template <class Traits>
class ScopedHandle {
public:
    using Handle = typename Traits::Handle;

    ScopedHandle() = default;
    explicit ScopedHandle(Handle handle) noexcept : handle_(handle) {}
    ScopedHandle(ScopedHandle&& other) noexcept : handle_(other.release()) {}
    ScopedHandle& operator=(ScopedHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;
    ~ScopedHandle() { reset(); }

    Handle get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return Traits::Owns(handle_); }

    // Closes the handle held (if any) and holds `handle`; FALSE when the
    // close failed (the old handle is let go of all the same).
    bool reset(Handle handle = Traits::None()) noexcept {
        const Handle old = std::exchange(handle_, handle);
        return !Traits::Owns(old) || Traits::Close(old);
    }
    // Gives the handle up without closing it: whoever takes it frees it.
    [[nodiscard]] Handle release() noexcept { return std::exchange(handle_, Traits::None()); }
    // For a call that answers a new handle through a pointer: closes the
    // handle held and answers where the new one goes.
    Handle* put() noexcept {
        reset();
        return &handle_;
    }

private:
    Handle handle_ = Traits::None();
};

// Events, threads, access tokens: null is none.
using KernelHandle = ScopedHandle<KernelTraits<handle_close::Kernel, false>>;
// CreateFile's files and devices: INVALID_HANDLE_VALUE is none.
using FileHandle = ScopedHandle<KernelTraits<handle_close::Kernel, true>>;
// FindFirstFile's searches, ended with FindClose.
using FindHandle = ScopedHandle<KernelTraits<handle_close::Search, true>>;
using WinInetHandle = ScopedHandle<NullIsNone<HINTERNET, handle_close::Internet>>;
// A module loaded (or pinned with GetModuleHandleEx) by us.
using ModuleHandle = ScopedHandle<NullIsNone<HMODULE, handle_close::Module>>;
// A key opened or created by us; never a predefined root.
using RegistryKey = ScopedHandle<NullIsNone<HKEY, handle_close::RegistryKey>>;
using GlobalMemory = ScopedHandle<NullIsNone<HGLOBAL, handle_close::Global>>;
using LocalMemory = ScopedHandle<NullIsNone<HLOCAL, handle_close::Local>>;
template <class GdiObject>
using GdiHandle = ScopedHandle<NullIsNone<GdiObject, handle_close::Gdi<GdiObject>>>;
using BrushHandle = GdiHandle<HBRUSH>;
using FontHandle = GdiHandle<HFONT>;
using PenHandle = GdiHandle<HPEN>;
using BitmapHandle = GdiHandle<HBITMAP>;
using IconHandle = ScopedHandle<NullIsNone<HICON, handle_close::Icon>>;
using MenuHandle = ScopedHandle<NullIsNone<HMENU, handle_close::Menu>>;
using ImageListHandle = ScopedHandle<NullIsNone<HIMAGELIST, handle_close::ImageList>>;
// A device context of CreateDC or CreateCompatibleDC, deleted with DeleteDC.
using CreatedDc = ScopedHandle<NullIsNone<HDC, handle_close::CreatedDc>>;

// A window's paint cycle for the length of a scope: BeginPaint .. EndPaint.
class PaintCycle {
public:
    explicit PaintCycle(HWND window) : window_(window), dc_(::BeginPaint(window, &paint_)) {}
    ~PaintCycle() { ::EndPaint(window_, &paint_); }
    PaintCycle(const PaintCycle&) = delete;
    PaintCycle& operator=(const PaintCycle&) = delete;

    HDC get() const { return dc_; }
    // The part of the window to paint.
    const RECT& area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// A window's own device context (the screen's for a null window) for the
// length of a scope: GetDC (or, for the whole window with its frame,
// GetWindowDC) .. ReleaseDC.
class WindowDc {
public:
    enum class Area { Client, Whole };
    explicit WindowDc(HWND window, Area area = Area::Client)
        : window_(window), dc_(area == Area::Whole ? ::GetWindowDC(window) : ::GetDC(window)) {}
    ~WindowDc() {
        if (dc_) ::ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HWND window_;
    HDC dc_;
};

// An object selected into a device context for the length of a scope; the
// object it replaced is selected again when the guard goes, so the object
// can be deleted afterwards. A null context or object selects nothing. Not
// for regions, for which SelectObject answers no object.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(dc && object ? ::SelectObject(dc, object) : nullptr) {}
    ~SelectedObject() {
        if (previous_) ::SelectObject(dc_, previous_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

    // TRUE when the object is selected.
    explicit operator bool() const { return previous_ != nullptr; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A memory device context compatible with `compatibleWith` (the screen for
// null) with `bitmap` selected into it, both let go of when it goes.
class MemoryContext {
public:
    MemoryContext(HDC compatibleWith, HBITMAP bitmap)
        : dc_(::CreateCompatibleDC(compatibleWith)), selected_(dc_.get(), bitmap) {}

    HDC get() const { return dc_.get(); }
    // TRUE when the bitmap is selected, so blitting from get() copies it.
    explicit operator bool() const { return static_cast<bool>(selected_); }

private:
    CreatedDc dc_;
    SelectedObject selected_;
};

}  // namespace brinsolate
