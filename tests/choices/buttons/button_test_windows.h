// The window the button tests place their buttons on, and the language of
// the user interface for the length of a test.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "buttons_test_ids.h"
#include "choices/buttons/ready_made_buttons.h"
#include "core/testing/test_scopes.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

// A dialog with an edit, two framework push buttons (ALPHA, BETA), an OK
// and a Close button from the catalogue, each given its caption through
// its hyperlabel as windows do; more buttons can be placed in code.
class BUTTONSWINDOW : public _DIALOGWINDOW {
    DECLARE_CLASS(BUTTONSWINDOW, _DIALOGWINDOW)
    // PREINIT, INIT from `resource`, the controls, POSTINIT.
    bool Create(const WindowOwner& owner = nullptr, const char* resource = "ButtonsWindow", bool modal = false);

    // A button made in code at the bottom left of the window.
    template <class T, class... Extra>
    T* Place(DIMENSION size, Extra&&... extra) {
        return OwnControl(
            std::make_unique<T>(this, ID_PLACED + int(++placed_), POINT{10, 10}, size, std::forward<Extra>(extra)...));
    }

    void BUTTONALPHA() { ++alphaCalls; }
    void BUTTONOK() { ++okCalls; }

    _PUSHBUTTON* alpha = nullptr;
    _PUSHBUTTON* beta = nullptr;
    _PBOK1* ok = nullptr;
    _PBCLOSE1* close = nullptr;
    int alphaCalls = 0;
    int okCalls = 0;

private:
    unsigned placed_ = 0;
};

using testing::Language;

constexpr unsigned short kIndonesian = 1;
constexpr unsigned short kEnglish = 2;

// What a button shows and offers as its tip.
struct Shown {
    std::string caption;
    std::string tip;
    bool operator==(const Shown&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << '"' << s.caption << "\" / \"" << s.tip << '"';
}

}  // namespace brinsolate::test
