/*
 * Builds the balance station's window and runs its clearing cycle. INIT creates the controls in
 * code on the "WinSaldo" template and calls POSTINIT, which makes the history table and gives the
 * balance its default look. Activation starts a scan. A Windows timer, set after each shown
 * member, fires into DISPATCH, which rescans; CLEAR kills that timer at the start of each scan, so
 * one tick clears one member. Home, F5 and F9 reach the same handlers as the buttons.
 */
#include "members/balance/balance_window.h"

#include "choices/buttons/bitmap_button.h"
#include "choices/buttons/ready_made_buttons.h"
#include "choices/jpeg/jpeg_slide_show.h"
#include "core/private_messages.h"
#include "core/system/key_state.h"
#include "core/system/program_path.h"
#include "devices/display_forwarders.h"
#include "edits/fixed_texts/font_setting_text.h"
#include "edits/multi_line/multi_line_edits.h"
#include "edits/single_line/single_line_edit.h"
#include "graphics/pictures/picture_classes.h"
#include "link/records/history_table.h"
#include "link/reader/acr120.h"
#include "link/records/member_record.h"
#include "platform/gui/brush.h"
#include "platform/gui/canvas_coordinates.h"
#include "platform/gui/color.h"
#include "platform/gui/font.h"
#include "members/pictures/program_pictures.h"

namespace brinsolate {
namespace {

// The slide show has no template item: it is made in code on this rectangle (dialog units).
constexpr RECT kSlideShowArea{2, 4, 2 + 424, 4 + 82};

}  // namespace

WINSALDO::WINSALDO() = default;
WINSALDO::~WINSALDO() = default;

// The black brush and the two fonts are each one object shared by several controls.
bool WINSALDO::INIT(const WindowOwner& oOwner) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinSaldo", true)) return false;
    const auto black = std::make_shared<BRUSH>(COLOR(0));
    const auto bigBold = std::make_shared<class FONT>(18, "Tahoma", true);
    const auto buttonFont = std::make_shared<class FONT>(10, "Tahoma", true);
    saldo_ = OwnControl(std::make_unique<FIXEDTEXTSETFONT2>(this, kIdSaldo));
    saldo_->HyperLabel(HYPERLABEL("SALDO"_sym, "..."));
    saldo_->OWNERALIGNMENT(14208);

    // The slide show's area is converted from dialog units to pixels, and OriginFromTopDown
    // derives its origin from the client's bottom edge. Its size is the converted width and
    // height.
    RECT area = kSlideShowArea;
    ::MapDialogRect(HANDLE(), &area);
    RECT client{};
    ::GetClientRect(HANDLE(), &client);
    animation_ =
        OwnControl(std::make_unique<_BITMAPJPEGSLIDESHOW>(this, kIdAnimation, OriginFromTopDown(client.bottom, area),
                                                          DIMENSION{area.right - area.left, area.bottom - area.top}));
    animation_->HyperLabel(HYPERLABEL("ANIMATION"_sym, ""));
    animation_->BACKGROUND(black);
    animation_->OWNERALIGNMENT(1920);
    animation_->SHOW();

    nama_ = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdNama));
    nama_->HyperLabel(HYPERLABEL("NAMA"_sym, ""));
    alamat_ = OwnControl(std::make_unique<_MULTILINEEDIT>(this, kIdAlamat));
    alamat_->HyperLabel(HYPERLABEL("ALAMAT"_sym, ""));
    // Name and address share one look: read-only, black background, text colour 2 and the big bold
    // font.
    for (EDIT* edit : std::initializer_list<EDIT*>{nama_, alamat_}) {
        edit->READONLY(true);
        edit->BACKGROUND(black);
        edit->TEXTCOLOR(COLOR(2));
        edit->FONT(bigBold);
        edit->OWNERALIGNMENT(14208);
    }
    scanMember_ = OwnControl(std::make_unique<_PUSHBUTTONBITMAP>(this, kIdScanMember));
    scanMember_->HyperLabel(HYPERLABEL("BUTTONSCANMEMBER"_sym, "NEW SCAN/FIND [Home]"));
    scanMember_->BACKGROUND(std::make_shared<BRUSH>(COLOR(255, 128, 255)));
    scanMember_->FONT(bigBold);
    scanMember_->OWNERALIGNMENT(14208);
    gantiPin_ = OwnControl(std::make_unique<_PUSHBUTTONBITMAP>(this, kIdGantiPin));
    gantiPin_->HyperLabel(HYPERLABEL("BUTTONGANTIPIN"_sym, "Change PIN [F9]"));
    gantiPin_->BITMAP(std::make_shared<BMPUSER>());
    gantiPin_->BITMAPDISABLED(std::make_shared<BMPUSERDISABLE>());
    gantiPin_->OWNERALIGNMENT(16256);
    cekMutasi_ = OwnControl(std::make_unique<_PUSHBUTTONBITMAP>(this, kIdCekMutasi));
    cekMutasi_->HyperLabel(HYPERLABEL("BUTTONCEKMUTASI"_sym, "Check Mutation [F5]"));
    cekMutasi_->BITMAP(std::make_shared<BMPDOCUMENT>());
    cekMutasi_->BITMAPDISABLED(std::make_shared<BMPDOCUMENTDISABLE>());
    cekMutasi_->OWNERALIGNMENT(65408);
    // Only the PIN and history buttons get the smaller font; the scan button keeps the big one.
    for (_PUSHBUTTONBITMAP* button : {gantiPin_, cekMutasi_}) button->FONT(buttonFont);
    auto* close = OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose));
    close->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Clos&e [ESC]"));
    close->OWNERALIGNMENT(65408);

    CAPTION("Balance");
    HyperLabel(HYPERLABEL("WINSALDO"_sym, "Balance"));
    UseAppIcon(*this);
    BACKGROUND(black);
    // INIT ends by running POSTINIT itself, with the owner's window as the first argument.
    POSTINIT(Value(RefTo(oOwner.Window())), Value());
    return true;
}

// Runs before the base POSTINIT. The balance gets its 28-point font, colour and black background
// only when its look was not set from the registry.
void WINSALDO::POSTINIT(const Value& oOwner, const Value& uArg) {
    animation_->PATH(ProgramFolder() + "DidOzov\\Background");
    history_ = std::make_shared<BASMUTATION>();
    if (!saldo_->LSETFROMREGISTRY) {
        saldo_->FONT(std::make_shared<class FONT>(28, "", true));
        saldo_->TEXTCOLOR(COLOR(2));
        saldo_->BACKGROUND(std::make_shared<BRUSH>(COLOR(0)));
    }
    _DIALOGWINDOW::POSTINIT(oOwner, uArg);
}

void WINSALDO::POSTSHOWDIALOG() { BUTTONSCANMEMBER(); }

// Kills the timer first, then drops the member and empties every shown value. The PIN and history
// buttons stay disabled until SCANMUTASI enables them.
void WINSALDO::CLEAR() {
    CLEARKILLTIMER();
    member_.reset();
    nama_->VALUE(Value(std::string()));
    alamat_->VALUE(Value(std::string()));
    saldo_->CAPTION("");
    gantiPin_->DISABLE();
    cekMutasi_->DISABLE();
    if (ISPORTDISPLAYOK()) PORTDISPLAYCLEAR();
}

// Setting the timer again with the same id restarts its period, so each shown member gets a full
// kClearPeriod.
void WINSALDO::CLEARSETTIMER() { ::SetTimer(HANDLE(), msg::kTimerBalanceStation, kClearPeriod, nullptr); }

void WINSALDO::CLEARKILLTIMER() { ::KillTimer(HANDLE(), msg::kTimerBalanceStation); }

// A clear tick starts the next scan; every message, that tick included, still goes on to the base
// dispatch.
LRESULT WINSALDO::DISPATCH(EVENT& oEvent) {
    if (oEvent.MESSAGE() == WM_TIMER && oEvent.WPARAM() == msg::kTimerBalanceStation) BUTTONSCANMEMBER();
    return _DIALOGWINDOW::DISPATCH(oEvent);
}

bool WINSALDO::IsUsable(const CONTROL* button) const {
    return ::IsWindowVisible(button->HANDLE()) && ::IsWindowEnabled(button->HANDLE());
}

// Home also needs the scan button to be visible. After any action, every key still reaches the
// base handler.
bool WINSALDO::CHECKKEYEVENT(int nMsg, int64_t nKey, int64_t lParam) {
    if (nMsg == WM_KEYDOWN && ISKEYPUREPRESS()) {
        if (nKey == VK_HOME && IsUsable(scanMember_)) BUTTONSCANMEMBER();
        else if (nKey == VK_F5 && ::IsWindowEnabled(cekMutasi_->HANDLE())) BUTTONCEKMUTASI();
        else if (nKey == VK_F9 && ::IsWindowEnabled(gantiPin_->HANDLE())) BUTTONGANTIPIN();
    }
    return _DIALOGWINDOW::CHECKKEYEVENT(nMsg, nKey, lParam);
}

// The timer is killed before the base close, so no tick rescans while the window closes.
void WINSALDO::CLOSE(EVENT& oEvent) {
    CLEARKILLTIMER();
    PORTDISPLAYMESSON();
    _DIALOGWINDOW::CLOSE(oEvent);
}

DEFINE_CLASS(WINSALDO)
DECLARE_METHODS(WINSALDO, BUTTONSCANMEMBER, BUTTONGANTIPIN, BUTTONCEKMUTASI, BUTTONTUTUP)

}  // namespace brinsolate
