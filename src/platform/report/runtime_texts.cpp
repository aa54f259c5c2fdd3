/*
 * Supplies the runtime's texts from a language library's string table, and falls back to built-in
 * English for each text the library lacks.
 */
#include "platform/report/runtime_texts.h"

namespace brinsolate::report {

namespace {

const char* English(TextId id) {
    switch (id) {
        case TextId::First: return "First";
        case TextId::Previous: return "Previous";
        case TextId::Next: return "Next";
        case TextId::Last: return "Last";
        case TextId::ZoomOut: return "Zoom out";
        case TextId::ZoomIn: return "Zoom in";
        case TextId::Print: return "Print";
        case TextId::Close: return "Close";
        case TextId::PageOf: return "Page %1 of %2";
        case TextId::WholePage: return "Whole page";
        case TextId::ErrorCaption: return "Report";
    }
    return "";
}

void Replace(std::string& text, const std::string& mark, const std::string& by) {
    // Only the first occurrence of the mark is replaced.
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), by);
}

}  // namespace

bool RuntimeTexts::Load(const std::string& path) {
    // The previous library is released first, so a failed load leaves the texts English.
    Unload();
    library_.reset(::LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    return static_cast<bool>(library_);
}

void RuntimeTexts::Unload() { library_.reset(); }

std::string RuntimeTexts::Text(TextId id) const {
    char text[256];
    // LoadStringA returns 0 when the library has no string with that number, and English is used
    // then. A longer string is cut to the 255 characters the buffer holds.
    if (library_ && ::LoadStringA(library_.get(), UINT(id), text, sizeof text) > 0) return text;
    return English(id);
}

std::string RuntimeTexts::PageLine(size_t page, size_t count) const {
    std::string line = Text(TextId::PageOf);
    // Each mark is replaced wherever it stands, so a translation may put %2 before %1. Page 2 of 5
    // fills in 2 and 5.
    Replace(line, "%1", std::to_string(page));
    Replace(line, "%2", std::to_string(count));
    return line;
}

}  // namespace brinsolate::report
