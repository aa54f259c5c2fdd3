// The support layouts without behaviour of their own: WINCHECKUPDATE (the
// versions and a download button) and WINCHECKUPDATE2 (the "Online" form:
// the messenger contact, an information page and three buttons). Their
// buttons have no methods: a click does nothing but on Close.
#pragma once

#include "platform/activex/web_browser.h"
#include "platform/gui/controls/fixed_bitmap.h"
#include "windows/data_window/data_window.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _FIXEDTEXT;
class _PUSHBUTTONBITMAP;

class WINCHECKUPDATE : public _DIALOGWINDOW {
    DECLARE_CLASS(WINCHECKUPDATE, _DIALOGWINDOW)
    static constexpr int kIdInfo = 105;
    static constexpr int kIdDownload = 106;
    static constexpr int kIdClose = 107;

    // Creates the modal dialog, hidden; the extra argument is not looked at.
    bool INIT(WINDOW* oOwner, const Value& uExtra = Value());
};

class WINCHECKUPDATE2 : public _DATAWINDOW {
    DECLARE_CLASS(WINCHECKUPDATE2, _DATAWINDOW)
    static constexpr int kIdBrowser = 105;

    // Creates the form, as a child of the owner's surface when given a
    // control id; the extra argument is not looked at.
    bool INIT(WINDOW* oOwner, int nCtlID = 0, const Value& uExtra = Value(),
              const CLSID& browserClass = CLSID_WebBrowser);
    // Esc-exit off; the browser goes to the application-information page.
    void POSTINIT();

    FIXEDBITMAP* ODCFIXEDBITMAP1 = nullptr;
    FIXEDBITMAP* ODCFIXEDBITMAP2 = nullptr;
    _FIXEDTEXT* ODCINFOTEXT1 = nullptr;
    _FIXEDTEXT* ODCINFOTEXT2 = nullptr;
    _FIXEDTEXT* ODCINFOTEXT3 = nullptr;
    MSWEBBROWSER* ODCWEBBROWSER = nullptr;
    _PUSHBUTTONBITMAP* OCCBUTTONCHAT = nullptr;
    _PUSHBUTTONBITMAP* OCCBUTTONBUGS = nullptr;
    _PUSHBUTTONBITMAP* OCCBUTTONCEKVERSI = nullptr;
};

}  // namespace brinsolate
