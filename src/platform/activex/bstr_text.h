// A BSTR made from a code page 1252 text, freed with its holder.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate {

class BstrText {
public:
    explicit BstrText(const std::string& text) {
        const int length = ::MultiByteToWideChar(1252, 0, text.data(), int(text.size()), nullptr, 0);
        text_ = ::SysAllocStringLen(nullptr, UINT(length));
        if (text_) ::MultiByteToWideChar(1252, 0, text.data(), int(text.size()), text_, length);
    }
    ~BstrText() { ::SysFreeString(text_); }
    BstrText(const BstrText&) = delete;
    BstrText& operator=(const BstrText&) = delete;
    BSTR get() const { return text_; }

private:
    BSTR text_ = nullptr;
};

}  // namespace brinsolate
