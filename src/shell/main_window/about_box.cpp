#include "shell/main_window/about_box.h"

#include <memory>

#include "choices/buttons/ready_made_buttons.h"
#include "core/settings/global_settings.h"
#include "edits/fixed_texts/hyperlink_text.h"
#include "platform/gui/bitmap.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/controls/fixed_bitmap.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/edits/hyperlink.h"
#include "members/pictures/program_pictures.h"
#include "windows/error_report/support_address.h"

namespace brinsolate {
namespace {

const COLOR kAboutMagenta(255, 43, 255);
constexpr int kAboutGreen = 2;
constexpr int kAboutYellow = 6;
constexpr int kAboutWhite = 7;

// One fixed text of the box: its control id, label symbol, caption and text colour.
struct AboutText {
    int id;
    Symbol name;
    const char* text;
    COLOR color;
};

// The credit lines: our own neutral texts.
const AboutText kPlainTexts[] = {
    {101, "DOT01"_sym, ":", kAboutMagenta},
    {102, "DOT02"_sym, ":", kAboutMagenta},
    {106, "PROGRAMMERTEXT"_sym, "Designer / Programmer", kAboutMagenta},
    {107, "PROGRAMMER"_sym, "Brinsolate Development Team", COLOR(kAboutGreen)},
    {108, "APPLICATIONTESTERTEXT"_sym, "Application Tester", kAboutMagenta},
    {109, "APPLICATIONTESTER1"_sym, "Brinsolate Quality Team", COLOR(kAboutGreen)},
};

}  // namespace

bool WINHELPABOUTQZ::INIT(WINDOW* oOwner) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinHelpAboutQZ", true)) return false;
    const auto dark = std::make_shared<BRUSH>(COLOR(65, 65, 65));
    BACKGROUND(dark);
    picture_ = OwnControl(std::make_unique<FIXEDBITMAP>(this, kIdPicture));
    picture_->HyperLabel(HYPERLABEL("ABOUTBITMAP"_sym, ""));
    // Gives each control its label, the shared dark brush as background and its text colour, and
    // returns the control's pointer so callers can keep it or set more on it.
    auto text = [&](auto control, Symbol name, const std::string& caption, const COLOR& color) {
        auto* made = OwnControl(std::move(control));
        made->HyperLabel(HYPERLABEL(name, caption));
        made->BACKGROUND(dark);
        made->TEXTCOLOR(color);
        return made;
    };
    // The credit lines are made here and not kept, since nothing below changes them.
    for (const AboutText& t : kPlainTexts) text(std::make_unique<FIXEDTEXT>(this, t.id), t.name, t.text, t.color);
    // The caption set here is replaced in POSTINIT by the name and release.
    version_ = text(std::make_unique<FIXEDTEXT>(this, kIdVersion), "INFOVERSI"_sym, "BRINSOLATE Release ...",
                    COLOR(kAboutYellow));
    copyright_ = text(std::make_unique<FIXEDTEXT>(this, kIdCopyright), "COPYRIGHT"_sym, "", COLOR(kAboutWhite));
    website_ = text(std::make_unique<HYPERLINK>(this, kIdWebsite), "WEBSITE"_sym, "", COLOR(149, 149, 255));
    auto* email = text(std::make_unique<HYPERLINK>(this, kIdEmail), "EMAIL"_sym, kSupportAddress, COLOR(128, 255, 128));
    // The e-mail link is the support address with mailto: in front.
    email->LINK = std::string("mailto:") + kSupportAddress;
    // The labels beside the links open the same links.
    const struct {
        int id;
        Symbol name;
        const char* caption;
        std::string link;
    } labels[] = {
        {103, "DOT05"_sym, ":", kWebsite},
        {104, "DOT06"_sym, ":", email->LINK},
        {111, "WEBSITETEXT"_sym, "Website", kWebsite},
        {113, "EMAILTEXT"_sym, "Email", email->LINK},
    };
    // Each label is a fixed text with a link, white in both its colours, and opens the website or
    // e-mail link of its row.
    for (const auto& l : labels) {
        auto* label = text(std::make_unique<FIXEDTEXTHYPERLINK>(this, l.id), l.name, l.caption, COLOR(kAboutWhite));
        label->STDTEXTCOLOR(COLOR(kAboutWhite));
        label->LINK = l.link;
    }
    OwnControl(std::make_unique<_PBOK1>(this, kIdOk))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Ok"));
    UseAppIcon(*this);
    POSTINIT(Value(RefTo(oOwner)), Value());
    return true;
}

void WINHELPABOUTQZ::POSTINIT(const Value& uArg1, const Value& uArg2) {
    CAPTION(APPLICATIONNAMEGET());
    // Example: a name X with release Y gives the line X, Release: Y, while the window caption
    // takes the name alone.
    version_->CAPTION(APPLICATIONNAMEGET() + ", Release: " + APPRELEASEGET());
    picture_->BITMAP(std::make_shared<class BITMAP>(RESOURCEID("ABOUT")));
    copyright_->CAPTION("Copyright (c) 2015-2024 Morvek. All rights reserved.");
    website_->CAPTION("www.morvek.co.id");
    website_->LINK = kWebsite;
    _DIALOGWINDOW::POSTINIT(uArg1, uArg2);
}

DEFINE_CLASS(WINHELPABOUTQZ)

}  // namespace brinsolate
