// Owns one GDI or USER handle and frees it with its deleter when it goes, so
// that no path of the drawing objects forgets to.
#pragma once

#include <utility>

#include "platform/win32/windows_api.h"

namespace brinsolate {

template <class Handle, auto Deleter>
class GdiHandle {
public:
    GdiHandle() = default;
    explicit GdiHandle(Handle handle) : handle_(handle) {}
    GdiHandle(const GdiHandle&) = delete;
    GdiHandle& operator=(const GdiHandle&) = delete;
    GdiHandle(GdiHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiHandle& operator=(GdiHandle&& other) noexcept {
        Reset(std::exchange(other.handle_, nullptr));
        return *this;
    }
    ~GdiHandle() { Reset(); }

    Handle Get() const { return handle_; }
    void Reset(Handle handle = nullptr) {
        if (handle_) Deleter(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = nullptr;
};

template <class Handle>
void DeleteGdiObject(Handle handle) {
    ::DeleteObject(handle);
}
inline void DestroyIconHandle(HICON handle) { ::DestroyIcon(handle); }

using BrushHandle = GdiHandle<HBRUSH, DeleteGdiObject<HBRUSH>>;
using FontHandle = GdiHandle<HFONT, DeleteGdiObject<HFONT>>;
using BitmapHandle = GdiHandle<HBITMAP, DeleteGdiObject<HBITMAP>>;
using IconHandle = GdiHandle<HICON, DestroyIconHandle>;

}  // namespace brinsolate
