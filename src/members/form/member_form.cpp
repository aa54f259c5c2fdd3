/*
 * Builds the member form and fills it. MakeForm creates the controls on the "WinMember" template,
 * names them and sets their text limits. The new or edit subclass's INIT runs PREINIT, which sets
 * LNEW, then MakeForm, then POSTINIT. POSTINIT shapes the layout by the branch's modes and resets
 * the fields; the edit form then fills them from the member. While the form is shown, DISPATCH
 * mirrors the code into the second code and echoes the top-up on the customer display.
 */
#include "members/form/member_form.h"

#include "choices/buttons/ready_made_buttons.h"
#include "choices/combo_box/framework_combo_box.h"
#include "core/helpers/number_helpers.h"
#include "core/helpers/path_names.h"
#include "devices/display_forwarders.h"
#include "edits/date_edits/date_entry.h"
#include "edits/single_line/single_line_edit.h"
#include "edits/typed/phone_edit.h"
#include "link/records/member_record.h"
#include "members/topup/top_up_echo.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/controls/check_box.h"
#include "platform/gui/controls/radio_button.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/edits/multi_line_edit.h"
#include "platform/gui/font.h"
#include "platform/runtime/national_format.h"
#include "link/server/server_session.h"

namespace brinsolate {
namespace {

// The top-up edit's picture; DISPATCH hands the same picture to the display echo.
constexpr const char* kTopUpPicture = "999,999,999";

}  // namespace

bool WINMEMBER::MakeForm(const WindowOwner& oOwner) {
    if (!_DIALOGWINDOW::INIT(oOwner, "WinMember", true)) return false;
    auto label = [this](int id, const char* name, const char* caption) {
        FIXEDTEXT* text = OwnControl(std::make_unique<FIXEDTEXT>(this, id));
        text->LUSEDRAWTEXT(false);
        text->HyperLabel(HYPERLABEL(Symbol(name), caption));
        return text;
    };
    // Generic over the control type, so each call returns the control with its own type for the
    // typed fields below.
    auto named = [](auto* control, const char* name, const char* caption = "") {
        control->HyperLabel(HYPERLABEL(Symbol(name), caption));
        return control;
    };
    ODCKODETEXT = label(kIdKodeText, "KODETEXT", "Code :");
    ODCALAMATTEXT = label(103, "ALAMATTEXT", "Address :");
    ODCTELEPONTEXT = label(104, "TELEPONTEXT", "Phone :");
    ODCNOKTPTEXT = label(105, "NOKTPTEXT", "ID Card :");
    ODCTANGGALLAHIRTEXT = label(106, "TANGGALLAHIRTEXT", "Born :");
    ODCEMAILTEXT = label(107, "EMAILTEXT", "Email :");
    ODCTOPUPTEXT = label(kIdTopUpText, "TOPUPTEXT", "TOP UP :");
    ODCTOPUPTEXT->TEXTCOLOR(COLOR(128, 0, 0));
    ODCTOPUPTEXT->FONT(std::make_shared<class FONT>(8, "Tahoma", true));
    // The banner keeps the platform's own painting.
    ODCVOUCHERTEXT = named(OwnControl(std::make_unique<FIXEDTEXT>(this, kIdVoucherText)), "VOUCHERTEXT", "VOUCHER");
    ODCVOUCHERTEXT->BACKGROUND(std::make_shared<BRUSH>(COLOR(0)));
    ODCVOUCHERTEXT->TEXTCOLOR(COLOR(128, 0, 255));
    ODCVOUCHERTEXT->FONT(std::make_shared<class FONT>(18, "Microsoft Sans Serif", true));
    ODCACR120 = named(OwnControl(std::make_unique<CHECKBOX>(this, kIdAcr120)), "ACR120", "Issue ACR120 Card");
    ODCKODE = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdKode)), "KODE");
    ODCKODE2 = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdKode2)), "KODE2");
    ODCNAMA = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdNama)), "NAMA");
    ODCALAMAT = named(OwnControl(std::make_unique<MULTILINEEDIT>(this, kIdAlamat)), "ALAMAT");
    ODCTELEPON = named(OwnControl(std::make_unique<_SLEPHONE>(this, kIdTelepon)), "TELEPON");
    ODCNOKTP = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdNoKtp)), "NOKTP");
    ODCTGLLAHIR = named(OwnControl(std::make_unique<_SLEDATEENTRY>(this, kIdTglLahir)), "TGLLAHIR");
    OCCRBPRIA = named(OwnControl(std::make_unique<RADIOBUTTON>(this, kIdPria)), "RBPRIA", "Male");
    OCCRBWANITA = named(OwnControl(std::make_unique<RADIOBUTTON>(this, kIdWanita)), "RBWANITA", "Female");
    ODCEMAIL = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdEmail)), "EMAIL");
    ODCCATATAN = named(OwnControl(std::make_unique<MULTILINEEDIT>(this, kIdCatatan)), "CATATAN");
    ODCNONAKTIF = named(OwnControl(std::make_unique<_SLEDATEENTRY>(this, kIdNonAktif)), "NONAKTIF");
    ODCTOPUP = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdTopUp)), "TOPUP");
    ODCTOPUP->PICTURE(kTopUpPicture);
    ODCTOPUP->FONT(std::make_shared<class FONT>(8, "Tahoma", true));
    ODCTIPEPEMBAYARAN = named(OwnControl(std::make_unique<_COMBOBOX>(this, kIdTipePembayaran)), "TIPEPEMBAYARAN");
    OCCBUTTONSIMPAN = named(OwnControl(std::make_unique<_PBSAVE1>(this, kIdSave)), "BUTTONSIMPAN", "&Save");
    OCCBUTTONTUTUP = named(OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose)), "BUTTONTUTUP", "Clos&e");
    // Text limits in characters: 30 for the codes and ID card, 80 for name and phone, 50 for
    // e-mail. Address and notes are multi-line edits of another type, so they are limited apart.
    const std::pair<_SINGLELINEEDIT*, int> limits[] = {{ODCKODE, 30},    {ODCKODE2, 30}, {ODCNAMA, 80},
                                                       {ODCTELEPON, 80}, {ODCNOKTP, 30}, {ODCEMAIL, 50}};
    for (const auto& [edit, limit] : limits) edit->TEXTLIMIT(limit);
    ODCALAMAT->TEXTLIMIT(150);
    ODCCATATAN->TEXTLIMIT(500);
    CAPTION("Member");
    HyperLabel(HYPERLABEL("WINMEMBER"_sym, "Member"));
    return true;
}

// The base POSTINIT runs first, then the modes shape the layout. BUTTONRESET comes last, so
// SETCONTROL1FOCUS sees the code field's final enabled state.
void WINMEMBER::POSTINIT(const Value& oOwner, const Value& uArg) {
    _DIALOGWINDOW::POSTINIT(oOwner, uArg);
    if (TheBranch().LVOUCHER) {
        CAPTION("Voucher Register");
        // The second code and the top-up fields appear only on a new form in voucher mode, the
        // top-up starting at the branch's voucher value.
        if (LNEW) {
            ODCKODE2->SHOW();
            ODCTOPUPTEXT->CAPTION("TOP UP :");
            ODCTOPUPTEXT->SHOW();
            ODCTOPUP->SHOW();
            ODCTOPUP->VALUE(Value(TheBranch().FVOUCHERVALUE));
        }
        // The banner covers the address-to-e-mail area.
        ODCVOUCHERTEXT->SHOW();
        // Voucher mode hides the address, phone, ID card, birth date, e-mail and gender controls
        // together with their labels.
        for (CONTROL* control : std::initializer_list<CONTROL*>{
                 ODCALAMATTEXT, ODCALAMAT, ODCTELEPONTEXT, ODCTELEPON, ODCNOKTPTEXT, ODCNOKTP, ODCTANGGALLAHIRTEXT,
                 ODCTGLLAHIR, ODCEMAILTEXT, ODCEMAIL, OCCRBPRIA, OCCRBWANITA})
            control->HIDE();
    }
    // When codes are not typed by the operator, the code field and its label are disabled, which
    // moves the first focus to the name.
    if (TheBranch().LMEMBERNOKODE) {
        ODCKODETEXT->DISABLE();
        ODCKODE->DISABLE();
    }
    // The card box stays only when the branch uses the ACR120 reader; the edit form hides it in
    // any case.
    if (!TheBranch().LUSEACR120) ODCACR120->HIDE();
    BUTTONRESET();
}

// Empties the listed text fields; the second code is not among them. The top-up gets the voucher
// value in voucher mode, otherwise 0, and ODCNONAKTIF gets a default-constructed Date.
void WINMEMBER::BUTTONRESET() {
    for (EDIT* text :
         std::initializer_list<EDIT*>{ODCKODE, ODCNAMA, ODCALAMAT, ODCTELEPON, ODCNOKTP, ODCEMAIL, ODCCATATAN})
        text->VALUE(Value(std::string()));
    ODCTGLLAHIR->VALUE(Value(Date::FromYMD(1990, 1, 31)));
    OCCRBPRIA->VALUE(Value(true));
    OCCRBWANITA->VALUE(Value(false));
    ODCTOPUP->VALUE(TheBranch().LVOUCHER ? Value(TheBranch().FVOUCHERVALUE) : Value(0));
    ODCNONAKTIF->VALUE(Value(Date()));
    SETCONTROL1FOCUS();
}

void WINMEMBER::SETCONTROL1FOCUS() {
    if (::IsWindowEnabled(ODCKODE->HANDLE())) ODCKODE->SETFOCUS();
    else ODCNAMA->SETFOCUS();
}

// Only text changes made while the form is visible count, so values set before it is shown copy
// and echo nothing. The second code is refreshed only while shown, with the code's trailing blanks
// cut.
LRESULT WINMEMBER::DISPATCH(EVENT& oEvent) {
    if (oEvent.MESSAGE() == WM_COMMAND && HIWORD(oEvent.WPARAM()) == EN_CHANGE && ::IsWindowVisible(HANDLE())) {
        const int id = LOWORD(oEvent.WPARAM());
        if (id == kIdKode && ODCKODE2 && ODCKODE2->ISVISIBLE())
            ODCKODE2->TEXTVALUE(WithoutTrailingBlanks(ODCKODE->CURRENTTEXT()));
        // Each change of a shown top-up echoes the typed text with the edit's picture, only when
        // the customer display works.
        if (id == kIdTopUp && ODCTOPUP->ISVISIBLE() && ISPORTDISPLAYOK())
            EchoTopUpAmount(ODCTOPUP->CURRENTTEXT(), ODCTOPUP->PICTURE());
    }
    return _DIALOGWINDOW::DISPATCH(oEvent);
}

void WINMEMBER::CLOSE(EVENT& oEvent) {
    PORTDISPLAYMESSON();
    _DIALOGWINDOW::CLOSE(oEvent);
}

// PREINIT runs before MakeForm, so LNEW is already set when POSTINIT shapes the layout.
bool WINMEMBERBARU::INIT(const WindowOwner& oOwner) {
    PREINIT();
    if (!MakeForm(oOwner)) return false;
    POSTINIT(Value(RefTo(oOwner.Window())), Value());
    return true;
}

void WINMEMBERBARU::PREINIT() {
    LNEW = true;
    WINMEMBER::PREINIT();
}

// The member reaches POSTINIT wrapped as a VOBJECT value, which POSTINIT casts back.
bool WINMEMBEREDIT::INIT(const WindowOwner& oOwner, std::shared_ptr<DBMEMBER> oMember) {
    PREINIT();
    if (!MakeForm(oOwner)) return false;
    POSTINIT(Value(RefTo(oOwner.Window())), Value(std::static_pointer_cast<VOBJECT>(oMember)));
    return true;
}

void WINMEMBEREDIT::PREINIT() {
    LNEW = false;
    WINMEMBER::PREINIT();
}

// The card box is hidden before the base POSTINIT, which also resets the fields; the member's
// values then overwrite the reset ones.
void WINMEMBEREDIT::POSTINIT(const Value& oOwner, const Value& oMember) {
    ODCACR120->HIDE();
    WINMEMBER::POSTINIT(oOwner, oMember);
    // An argument that is not a DBMEMBER leaves the reset form, with LIMEMBERID unchanged.
    const auto member = oMember.IsObject() ? std::dynamic_pointer_cast<DBMEMBER>(oMember.AsObject()) : nullptr;
    if (!member) return;
    LIMEMBERID = member->LIID;
    const std::pair<EDIT*, const std::string*> texts[] = {
        {ODCKODE, &member->CKODE},       {ODCNAMA, &member->CNAMA},   {ODCALAMAT, &member->CALAMAT},
        {ODCTELEPON, &member->CTELEPON}, {ODCNOKTP, &member->CNOKTP}, {ODCEMAIL, &member->CEMAIL},
        {ODCCATATAN, &member->CCATATAN}};
    // Stored texts are shown without their trailing blanks.
    for (const auto& [edit, text] : texts) edit->VALUE(Value(WithoutTrailingBlanks(*text)));
    ODCTGLLAHIR->VALUE(Value(member->DTGLLAHIR));
    // WJENISKEL 1 selects Male; any other value selects Female.
    OCCRBPRIA->VALUE(Value(member->WJENISKEL == 1));
    OCCRBWANITA->VALUE(Value(member->WJENISKEL != 1));
    ODCNONAKTIF->VALUE(Value(member->DNONAKTIF));
}

DEFINE_CLASS(WINMEMBER)
DECLARE_METHODS(WINMEMBER, BUTTONSIMPAN, BUTTONTUTUP, BUTTONRESET)
DEFINE_CLASS(WINMEMBERBARU)
DEFINE_CLASS(WINMEMBEREDIT)

}  // namespace brinsolate
