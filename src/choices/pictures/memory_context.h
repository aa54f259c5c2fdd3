// A memory device context with a bitmap selected into it, both let go when
// it goes, so no path of a drawing forgets the selection or the context.
#pragma once

#include "platform/win32/windows_api.h"

namespace brinsolate {

class MemoryContext {
public:
    MemoryContext(HDC compatibleWith, HBITMAP bitmap) : dc_(::CreateCompatibleDC(compatibleWith)) {
        if (dc_) previous_ = ::SelectObject(dc_, bitmap);
    }
    ~MemoryContext() {
        if (previous_) ::SelectObject(dc_, previous_);
        if (dc_) ::DeleteDC(dc_);
    }
    MemoryContext(const MemoryContext&) = delete;
    MemoryContext& operator=(const MemoryContext&) = delete;

    // TRUE when the bitmap is selected, so blitting from Get() copies it.
    bool Ready() const { return previous_ != nullptr; }
    HDC Get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace brinsolate
