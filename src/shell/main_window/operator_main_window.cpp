/*
 * Builds the operator's main window and keeps it in step with the session. INIT adds the icon, the
 * clickable title and one bitmap button per kOperationButtons entry. POSTINIT then sets the
 * voucher captions and applies the shared look, and CHECKSTATE enables the buttons by rights while
 * CHECKPORT prepares the customer display. A window timer drives the idle texts through DISPATCH
 * until CLOSE stops it and closes the ports. Buttons are found again by control id, not through
 * stored pointers.
 */
#include "shell/main_window/operator_main_window.h"

#include <memory>

#include "choices/buttons/bitmap_button.h"
#include "core/private_messages.h"
#include "devices/display_forwarders.h"
#include "devices/port_display.h"
#include "edits/fixed_texts/clickable_text.h"
#include "graphics/pictures/picture_classes.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/controls/fixed_icon.h"
#include "platform/gui/font.h"
#include "platform/gui/handle_registry.h"
#include "shell/main_window/about_box.h"
#include "members/pictures/program_pictures.h"
#include "link/server/server_session.h"

namespace brinsolate {
namespace {

constexpr int kTitleWhite = 7;
constexpr int kTitleYellow = 6;
// With a 1500 ms period, each idle text stays for about a second and a half.
constexpr UINT kDisplayTextsPeriod = 1500;  // ms

enum class Glyph { Start, Document, User, Close };

// One row of the button table: the control id, the handler name its hyperlabel carries, the
// caption and the glyph pair.
struct OperationButton {
    int id;
    Symbol name;
    const char* caption;
    Glyph glyph;
};

// The ampersand in "Print Set&up" makes u the button's Windows access key.
const OperationButton kOperationButtons[] = {
    {WINSTARTING::kIdConfiguration, "BUTTONKONFIGURASI"_sym, "Configuration", Glyph::Start},
    {WINSTARTING::kIdTypeOfPayment, "BUTTONTIPEPEMBAYARAN"_sym, "Type of Payment", Glyph::Start},
    {WINSTARTING::kIdNewMember, "BUTTONPELANGGANBARU"_sym, "New Member", Glyph::Document},
    {WINSTARTING::kIdEditMember, "BUTTONPELANGGANEDIT"_sym, "Edit Member", Glyph::Document},
    {WINSTARTING::kIdTopUp, "BUTTONTAMBAHNILAI"_sym, "Top Up", Glyph::Document},
    {WINSTARTING::kIdDeduct, "BUTTONKURANGNILAI"_sym, "Deduct", Glyph::Document},
    {WINSTARTING::kIdPrintSetup, "BUTTONCETAKSETUP"_sym, "Print Set&up", Glyph::Start},
    {WINSTARTING::kIdRegisterCard, "BUTTONREGISTERACR120"_sym, "Register ACR120 Card", Glyph::Document},
    {WINSTARTING::kIdIssueCard, "BUTTONBUATACR120"_sym, "Issue ACR120 Card", Glyph::Document},
    {WINSTARTING::kIdWriteOffCard, "BUTTONHAPUSACR120"_sym, "Write Off ACR120 Card", Glyph::Document},
    {WINSTARTING::kIdCheckBalance, "BUTTONCEKSALDO"_sym, "Check Balance", Glyph::Document},
    {WINSTARTING::kIdResetPin, "BUTTONRESETPIN"_sym, "Reset Member PIN", Glyph::User},
    {WINSTARTING::kIdExit, "BUTTONTUTUP"_sym, "Exit", Glyph::Close},
};

// Each glyph sets a normal and a disabled bitmap, so the picture follows the enable state that
// CHECKSTATE sets.
void GiveGlyphs(_PUSHBUTTONBITMAP& button, Glyph glyph) {
    switch (glyph) {
        case Glyph::Start:
            button.BITMAP(std::make_shared<BMPSTART>());
            button.BITMAPDISABLED(std::make_shared<BMPSTARTDISABLE>());
            break;
        case Glyph::Document:
            button.BITMAP(std::make_shared<BMPDOCUMENT>());
            button.BITMAPDISABLED(std::make_shared<BMPDOCUMENTDISABLE>());
            break;
        case Glyph::User:
            button.BITMAP(std::make_shared<BMPUSER>());
            button.BITMAPDISABLED(std::make_shared<BMPUSERDISABLE>());
            break;
        case Glyph::Close:
            button.BITMAP(std::make_shared<BMPCLOSE>());
            button.BITMAPDISABLED(std::make_shared<BMPCLOSEDISABLE>());
            break;
    }
}

// Enabling goes to the button's window: its look follows.
void EnableButton(CONTROL* button, bool enable) {
    if (button) ::EnableWindow(button->HANDLE(), enable);
}

}  // namespace

bool WINSTARTING::INIT(const WindowOwner& oWindow) {
    if (!InitMainWindow(oWindow, "WinStarting")) return false;
    // The icon, title and buttons are handed to the window through OwnControl; only the title is
    // kept, as about_, for the caption POSTINIT gives it.
    auto* icon = OwnControl(std::make_unique<FIXEDICON>(this, kIdIcon, std::make_shared<APP_ICON>(DIMENSION{32, 32})));
    icon->HyperLabel(HYPERLABEL("FIXEDICON1"_sym, ""));
    icon->BACKGROUND(DarkGrey());
    about_ = OwnControl(std::make_unique<FIXEDTEXTPB>(this, kIdAbout));
    about_->HyperLabel(HYPERLABEL("BUTTONABOUT"_sym, ""));
    about_->FONT(std::make_shared<class FONT>(12, "Tahoma", true, true));
    about_->BACKGROUND(DarkGrey());
    about_->TEXTCOLOR(COLOR(kTitleWhite));
    about_->STDTEXTCOLOR(COLOR(kTitleWhite));
    about_->SELTEXTCOLOR(COLOR(kTitleYellow));
    // The buttons must exist before POSTINIT, which finds them by id to change captions and enable
    // them.
    MakeButtons();
    POSTINIT();
    return true;
}

void WINSTARTING::MakeButtons() {
    const auto font = std::make_shared<class FONT>(10, "Tahoma", true);
    for (const OperationButton& b : kOperationButtons) {
        auto* button = OwnControl(std::make_unique<_PUSHBUTTONBITMAP>(this, b.id));
        button->HyperLabel(HYPERLABEL(b.name, b.caption));
        button->FONT(font);
        GiveGlyphs(*button, b.glyph);
    }
}

_PUSHBUTTONBITMAP* WINSTARTING::button(int id) const {
    // The control is looked up by dialog id on the form's surface; dynamic_cast gives nullptr for
    // a control that is not a bitmap button, and EnableButton skips nullptr.
    return dynamic_cast<_PUSHBUTTONBITMAP*>(GetControlByHandle(::GetDlgItem(SurfaceHandle(), id)));
}

void WINSTARTING::POSTINIT() {
    if (TheBranch().LVOUCHER) {
        button(kIdNewMember)->CAPTION("New Voucher Register");
        button(kIdEditMember)->CAPTION("Edit Voucher Register");
    }
    // The PIN button is shown only when the branch uses member PINs; CHECKSTATE still decides
    // whether it is enabled.
    if (TheBranch().LMEMBERPIN) button(kIdResetPin)->SHOW();
    // The base step sets the window caption and the fixed size; the title copies that caption
    // afterwards, so the copy must follow this call.
    _WINSTARTING::POSTINIT();
    about_->CAPTION(CAPTION());
    CHECKSTATE();
    CHECKPORT();
}

void WINSTARTING::CHECKSTATE() {
    // Level 1 counts as administrator, and level 3 may issue cards but not register or write them
    // off. For example, level 3 with ACR120 on and voucher mode off enables Issue but disables
    // Register and Write Off.
    const bool administrator = TheOperator().LIUSERLEVEL == 1;
    const bool cards = TheBranch().LUSEACR120 && !TheBranch().LVOUCHER;
    const bool mayRegister = cards && TheOperator().LIUSERLEVEL != 3;
    EnableButton(button(kIdConfiguration), administrator);
    EnableButton(button(kIdTypeOfPayment), administrator);
    EnableButton(button(kIdPrintSetup), administrator);
    EnableButton(button(kIdRegisterCard), mayRegister);
    EnableButton(button(kIdIssueCard), cards);
    EnableButton(button(kIdWriteOffCard), mayRegister);
    EnableButton(button(kIdNewMember), TheOperator().LNEWMEMBER);
    EnableButton(button(kIdEditMember), TheOperator().LEDITMEMBER);
    // Voucher mode disables Top Up, Deduct and Reset PIN whatever the operator's rights.
    EnableButton(button(kIdTopUp), !TheBranch().LVOUCHER && TheOperator().LTOPUP);
    EnableButton(button(kIdDeduct), !TheBranch().LVOUCHER && TheOperator().LDEDUCT);
    EnableButton(button(kIdResetPin), !TheBranch().LVOUCHER && TheOperator().LRESETPIN && TheBranch().LMEMBERPIN);
}

void WINSTARTING::CHECKPORT() {
    SYSTEMPREPAREPORTS();
    if (!ISPORTDISPLAYOK()) return;
    // A calculator display gets no idle texts, so its timer is killed. SetTimer with the same id
    // replaces a running timer, so repeated calls keep only one.
    if (ISPORTDISPLAYCALCULATOR()) ::KillTimer(HANDLE(), msg::kTimerDisplayTexts);
    else ::SetTimer(HANDLE(), msg::kTimerDisplayTexts, kDisplayTextsPeriod, nullptr);
}

LRESULT WINSTARTING::DISPATCH(EVENT& oEvent) {
    // Only this timer's ticks advance the idle texts, and only with rotation on and a text
    // display; every message, ticks included, still goes on to the base.
    if (oEvent.MESSAGE() == WM_TIMER && oEvent.WPARAM() == msg::kTimerDisplayTexts && PORTDISPLAY::RotationOn &&
        !ISPORTDISPLAYCALCULATOR())
        ROTATEDISPLAYTEXTS();
    return _WINSTARTING::DISPATCH(oEvent);
}

void WINSTARTING::CLOSE(EVENT& oEvent) {
    // The timer and ports are released before the base close, while HANDLE() still names this
    // window.
    CLOSEEX();
    _WINSTARTING::CLOSE(oEvent);
}

void WINSTARTING::CLOSEEX() {
    ::KillTimer(HANDLE(), msg::kTimerDisplayTexts);
    SYSTEMCLOSEPORTS();
}

void WINSTARTING::BUTTONABOUT() {
    WINHELPABOUTQZ about;
    if (about.INIT(this)) about.SHOW();
}

DEFINE_CLASS(WINSTARTING)
DECLARE_METHODS(WINSTARTING, CHECKSTATE, CHECKPORT, CLOSEEX, BUTTONABOUT, BUTTONKONFIGURASI, BUTTONTIPEPEMBAYARAN,
                BUTTONCETAKSETUP, BUTTONPELANGGANBARU, BUTTONPELANGGANEDIT, BUTTONREGISTERACR120, BUTTONBUATACR120,
                BUTTONHAPUSACR120, BUTTONRESETPIN, BUTTONTAMBAHNILAI, BUTTONKURANGNILAI)

}  // namespace brinsolate
