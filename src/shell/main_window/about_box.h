// WINHELPABOUTQZ: the about box: the picture "ABOUT", the application name
// and release, the credit lines, a copyright line and the website and
// support e-mail links, on a dark background. OK ends it with 0.
#pragma once

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class FIXEDBITMAP;
class FIXEDTEXT;
class HYPERLINK;

class WINHELPABOUTQZ : public _DIALOGWINDOW {
    DECLARE_CLASS(WINHELPABOUTQZ, _DIALOGWINDOW)
    static constexpr int kIdPicture = 100;
    static constexpr int kIdVersion = 105;
    static constexpr int kIdCopyright = 110;
    static constexpr int kIdWebsite = 112;
    static constexpr int kIdEmail = 114;
    static constexpr int kIdOk = 115;

    static constexpr const char* kWebsite = "https://www.morvek.co.id";

    // Creates the modal box, hidden, from the template "WinHelpAboutQZ".
    bool INIT(WINDOW* oOwner);
    // The caption, the release line, the picture, the copyright and the links.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& uArg1, const Value& uArg2) override;

private:
    FIXEDBITMAP* picture_ = nullptr;
    FIXEDTEXT* version_ = nullptr;
    FIXEDTEXT* copyright_ = nullptr;
    HYPERLINK* website_ = nullptr;
};

}  // namespace brinsolate
