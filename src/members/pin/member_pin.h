// WINMEMBERPIN: the PIN pad. A member types six digits on the keyboard or
// on the touch keys; the window shows one star per digit and never the
// digits. The caller sets ODCPINTEXT's caption, shows the window and, on
// RESULT 1, reads the six digits from CPIN.
#pragma once

#include <cstdint>
#include <string>

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class FIXEDTEXT;
class KEYTOUCH;

class WINMEMBERPIN : public _DIALOGWINDOW {
    DECLARE_CLASS(WINMEMBERPIN, _DIALOGWINDOW)
    static constexpr int kIdPinText = 100;
    static constexpr int kIdPin = 101;
    static constexpr size_t kPinLength = 6;

    // Creates the modal window, hidden, from the template "WinMemberPIN".
    bool INIT(const WindowOwner& oOwner);
    // An empty PIN, the keys' strokes, and the focus on the window itself
    // (the dialog manager passes it on to a key, which takes no input), so
    // the physical and the touch keys both arrive at CHECKKEYEVENT.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& uArg1, const Value& uArg2) override;
    // Digits, Delete, Backspace and Enter; everything else goes to the dialog base.
    bool CHECKKEYEVENT(int nMsg, int64_t nKey, int64_t lParam) override;
    void SHOWPIN();

    FIXEDTEXT* ODCPINTEXT = nullptr;
    FIXEDTEXT* ODCPIN = nullptr;
    KEYTOUCH* ODCKEY7 = nullptr;
    KEYTOUCH* ODCKEY8 = nullptr;
    KEYTOUCH* ODCKEY9 = nullptr;
    KEYTOUCH* ODCKEY4 = nullptr;
    KEYTOUCH* ODCKEY5 = nullptr;
    KEYTOUCH* ODCKEY6 = nullptr;
    KEYTOUCH* ODCKEY1 = nullptr;
    KEYTOUCH* ODCKEY2 = nullptr;
    KEYTOUCH* ODCKEY3 = nullptr;
    KEYTOUCH* ODCKEY0 = nullptr;
    KEYTOUCH* ODCKEYDELETE = nullptr;
    KEYTOUCH* ODCKEYBACKSPACE = nullptr;
    KEYTOUCH* ODCKEYENTER = nullptr;
    std::string CPIN;
};

}  // namespace brinsolate
