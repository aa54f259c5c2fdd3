// The keys of a text value: the allowed characters, the sign picker on
// Ctrl+F8, and the completion of words.
#include <algorithm>
#include <cctype>

#include "core/system/key_state.h"
#include "edits/character_picker/character_picker.h"
#include "edits/single_line/single_line_edit.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {
namespace {

unsigned char UpperByte(unsigned char c) { return static_cast<unsigned char>(std::toupper(c)); }

// TRUE when `word` begins with `typed`, letter case aside.
bool BeginsWithIgnoringCase(const std::string& word, const std::string& typed) {
    return word.size() >= typed.size() &&
           std::equal(typed.begin(), typed.end(), word.begin(), [](char a, char b) {
               return UpperByte(static_cast<unsigned char>(a)) == UpperByte(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool _SINGLELINEEDIT::DISPATCHSTRING(EVENT& e) {
    if (READONLY()) return true;
    if (e.MESSAGE() == WM_KEYDOWN && e.WPARAM() == VK_F8 && ISKEYCONTROLPRESS() && !ISKEYSHIFTPRESS()) {
        SLECHARACTER picker;
        if (picker.INIT(OWNER(), this)) picker.SHOW();
        SELECTFULL();
        return false;
    }
    if (e.MESSAGE() == WM_CHAR && e.WPARAM() != '\b' && !allowedChars_.empty()) {
        unsigned char typed = static_cast<unsigned char>(e.WPARAM());
        if (HASSTYLE(ES_UPPERCASE)) typed = UpperByte(typed);
        return std::ranges::any_of(allowedChars_, [typed](const std::string& allowed) {
            return !allowed.empty() && static_cast<unsigned char>(allowed[0]) == typed;
        });
    }
    return true;
}

void _SINGLELINEEDIT::ALLOWEDCHR(std::vector<std::string> aChars) {
    VALUE(Value(aChars.empty() ? std::string() : aChars.front()));
    allowedChars_ = std::move(aChars);
}

void _SINGLELINEEDIT::CHECKAUTOWORDS() {
    if (autoWords_.empty()) return;
    const std::string typed = CURRENTTEXT();
    if (typed.empty() || ISKEYBACKSPACEPRESS() || ISKEYDELETEPRESS()) return;
    const auto word = std::ranges::find_if(autoWords_, [&](const std::string& w) { return BeginsWithIgnoringCase(w, typed); });
    if (word == autoWords_.end()) return;
    // The text set here is a change too; it must not start another completion.
    auto* dialog = dynamic_cast<_DIALOGWINDOW*>(OWNER());
    if (dialog) dialog->EDITCHANGEEVENT = false;
    const int caret = SELECTION().START();
    CAPTION(*word);
    MODIFIED(true);
    SELECTION({caret, -1});
    if (dialog) dialog->EDITCHANGEEVENT = true;
}

}  // namespace brinsolate
