// The runtime's own texts (preview buttons, page line, box captions). They
// are English unless a language library is set whose string table has the
// text's number.
#pragma once

#include <string>

#include "platform/win32/handles.h"

namespace brinsolate::report {

enum class TextId {
    First = 1,
    Previous,
    Next,
    Last,
    ZoomOut,
    ZoomIn,
    Print,
    Close,
    PageOf,  // "Page %1 of %2"
    WholePage,
    ErrorCaption,
};

class RuntimeTexts {
public:
    // Loads the library for its resources only; FALSE (English stays) when it cannot be loaded.
    bool Load(const std::string& path);
    void Unload();

    std::string Text(TextId id) const;
    // "Page 2 of 5" in the current language.
    std::string PageLine(size_t page, size_t count) const;

private:
    ModuleHandle library_;
};

}  // namespace brinsolate::report
