/*
 * Builds the dialog shared by top-up and deduct from its template and fills it read-only from one
 * member. On Save it books the typed amount through BookOnce. INIT creates every control and
 * passes the owner and the member as Values to POSTINIT, which loads the member's fields before
 * the base POSTINIT runs. Each subclass supplies its captions, booking page and receipt printer
 * through Kind. Save runs Book under a work-under-way guard: check the amount, read the entries
 * once, post them with input held behind a wait window, then show the outcome, keep the record and
 * print.
 */
#include "members/topup/topup_deduct_window.h"

#include "choices/buttons/ready_made_buttons.h"
#include "choices/combo_box/framework_combo_box.h"
#include "choices/radio_button/framework_radio_button.h"
#include "core/boxes/message_boxes.h"
#include "core/helpers/path_names.h"
#include "edits/single_line/single_line_edit.h"
#include "edits/typed/phone_edit.h"
#include "link/records/member_record.h"
#include "link/records/topup_deduct_record.h"
#include "platform/gui/app.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/edits/multi_line_edit.h"
#include "platform/gui/font.h"
#include "platform/gui/input_held.h"
#include "platform/gui/pointer.h"
#include "link/server/book_once.h"
#include "link/server/server_session.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {
namespace {

// Picture of the amount edit: at most nine digits with thousands separators. WINTOPUP passes it on
// to the display echo.
constexpr const char* kBookingAmountPicture = "999,999,999";

// Drops leading blanks here and trailing ones through WithoutTrailingBlanks, so "  paid  " gives
// "paid". An empty or all-blank remark returns early and gives an empty string, so npos never
// reaches substr.
std::string TrimmedRemark(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : WithoutTrailingBlanks(text.substr(first));
}

}  // namespace

_WINTOPUPDEDUCT::_WINTOPUPDEDUCT() = default;
_WINTOPUPDEDUCT::~_WINTOPUPDEDUCT() = default;

bool _WINTOPUPDEDUCT::INIT(const WindowOwner& oOwner, std::shared_ptr<DBMEMBER> oMember) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinTopUpDeduct", true)) return false;
    // Sets the hyper label (symbol and caption) and returns the same pointer with the type it came
    // in with, so each call assigns straight to its member.
    auto named = [](auto* control, const char* name, const char* caption = "") {
        control->HyperLabel(HYPERLABEL(Symbol(name), caption));
        return control;
    };
    // Every fixed text except the banner is built through label, which turns LUSEDRAWTEXT off.
    auto label = [&](int id, const char* name, const char* caption) {
        FIXEDTEXT* text = named(OwnControl(std::make_unique<FIXEDTEXT>(this, id)), name, caption);
        text->LUSEDRAWTEXT(false);
        return text;
    };
    // The banner keeps the platform's own painting, so its brush shows.
    ODCINFOTEXT = named(OwnControl(std::make_unique<FIXEDTEXT>(this, kIdInfoText)), "INFOTEXT", "TOP UP");
    ODCINFOTEXT->FONT(std::make_shared<class FONT>(18, "Tahoma", true));
    ODCINFOTEXT->BACKGROUND(std::make_shared<BRUSH>(COLOR(0)));
    ODCINFOTEXT->TEXTCOLOR(COLOR(2));
    ODCKODETEXT = label(103, "KODETEXT", "Code :");
    // One font object is shared by the two small labels and the amount edit.
    const auto smallBold = std::make_shared<class FONT>(8, "Tahoma", true);
    ODCTOPUPTEXT = label(112, "TOPUPTEXT", "TOP UP :");
    ODCCATATANTOPUPTEXT = label(113, "CATATANTOPUPTEXT", "Remarks :");
    for (FIXEDTEXT* text : {ODCTOPUPTEXT, ODCCATATANTOPUPTEXT}) {
        text->FONT(smallBold);
        text->TEXTCOLOR(COLOR(128, 0, 0));
    }
    // OwnControl takes the unique_ptr, and the members keep only the returned raw pointers.
    ODCKODE = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdKode)), "KODE");
    ODCNAMA = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdNama)), "NAMA");
    ODCALAMAT = named(OwnControl(std::make_unique<MULTILINEEDIT>(this, 116)), "ALAMAT");
    ODCTELEPON = named(OwnControl(std::make_unique<_SLEPHONE>(this, 117)), "TELEPON");
    ODCNOKTP = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, 118)), "NOKTP");
    ODCTGLLAHIR = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, 119)), "TGLLAHIR");
    OCCRBPRIA = named(OwnControl(std::make_unique<_RADIOBUTTON>(this, kIdPria)), "RBPRIA", "Male");
    OCCRBWANITA = named(OwnControl(std::make_unique<_RADIOBUTTON>(this, kIdWanita)), "RBWANITA", "Female");
    ODCEMAIL = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, 122)), "EMAIL");
    ODCCATATAN = named(OwnControl(std::make_unique<MULTILINEEDIT>(this, 123)), "CATATAN");
    ODCNONAKTIF = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, 124)), "NONAKTIF");
    ODCTOPUP = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdTopUp)), "TOPUP");
    ODCTOPUP->PICTURE(kBookingAmountPicture);
    ODCTOPUP->FONT(smallBold);
    ODCTIPEPEMBAYARAN = named(OwnControl(std::make_unique<_COMBOBOX>(this, kIdTipePembayaran)), "TIPEPEMBAYARAN");
    ODCCATATANTOPUP = named(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdCatatanTopUp)), "CATATANTOPUP");
    // Remarks are capped at 100 characters by the edit, and Book does not check their length
    // again.
    ODCCATATANTOPUP->TEXTLIMIT(100);
    OCCBUTTONSIMPAN = named(OwnControl(std::make_unique<_PBSAVE1>(this, kIdSave)), "BUTTONSIMPAN", "&Save");
    OCCBUTTONTUTUP = named(OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose)), "BUTTONTUTUP", "Clos&e");
    CAPTION("TopUp / Deduct");
    HyperLabel(HYPERLABEL("_WINTOPUPDEDUCT"_sym, "TopUp / Deduct"));
    // The member is upcast to VOBJECT to travel as a Value. POSTINIT gets it back with
    // dynamic_pointer_cast.
    POSTINIT(Value(RefTo(oOwner.Window())), Value(std::static_pointer_cast<VOBJECT>(oMember)));
    return true;
}

void _WINTOPUPDEDUCT::POSTINIT(const Value& oOwner, const Value& oMember) {
    // A non-object Value, or an object that is not a DBMEMBER, leaves member_ null. The fields
    // then stay empty and memberId_ stays 0.
    member_ = oMember.IsObject() ? std::dynamic_pointer_cast<DBMEMBER>(oMember.AsObject()) : nullptr;
    if (member_) {
        memberId_ = member_->LIID;
        // Each edit is paired with the member text it shows, and the text is shown without its
        // trailing blanks.
        const std::pair<EDIT*, const std::string*> texts[] = {
            {ODCKODE, &member_->CKODE},       {ODCNAMA, &member_->CNAMA},   {ODCALAMAT, &member_->CALAMAT},
            {ODCTELEPON, &member_->CTELEPON}, {ODCNOKTP, &member_->CNOKTP}, {ODCEMAIL, &member_->CEMAIL},
            {ODCCATATAN, &member_->CCATATAN}};
        for (const auto& [edit, text] : texts) edit->VALUE(Value(WithoutTrailingBlanks(*text)));
        ODCTGLLAHIR->VALUE(Value(member_->DTGLLAHIR));
        ODCNONAKTIF->VALUE(Value(member_->DNONAKTIF));
        // WJENISKEL 1 selects Male. Any other value, 0 included, shows Female.
        OCCRBPRIA->VALUE(Value(member_->WJENISKEL == 1));
        OCCRBWANITA->VALUE(Value(member_->WJENISKEL != 1));
    }
    // These fields become read-only whether or not a member came, so only the amount, payment type
    // and remark can be entered.
    for (EDIT* edit : std::initializer_list<EDIT*>{ODCKODE, ODCNAMA, ODCALAMAT, ODCTELEPON, ODCNOKTP, ODCTGLLAHIR,
                                                   ODCEMAIL, ODCCATATAN, ODCNONAKTIF})
        edit->READONLY(true);
    OCCRBPRIA->READONLY(true);
    OCCRBWANITA->READONLY(true);
    ODCTOPUP->VALUE(Value(0));
    ODCCATATANTOPUP->VALUE(Value(std::string()));
    // The focus moves to the amount only after the base POSTINIT has run.
    _DIALOGWINDOW::POSTINIT(oOwner, oMember);
    ODCTOPUP->SETFOCUS();
}

void _WINTOPUPDEDUCT::ShowKind() {
    // Kind is virtual, so this is called once the subclass is fully built. WINTOPUP calls it first
    // in its POSTINIT.
    const BookingKind& kind = Kind();
    CAPTION(kind.caption);
    ODCINFOTEXT->CAPTION(kind.banner);
    ODCINFOTEXT->TEXTCOLOR(COLOR(kind.bannerColor));
    ODCTOPUPTEXT->CAPTION(kind.amountLabel);
}

void _WINTOPUPDEDUCT::BUTTONSIMPAN() {
    // One Save at a time: the boxes and the receipt let the queue run, and a
    // click sent straight to Save (by an automation tool: the dialog is
    // disabled under them) would book a second time.
    if (IsWorkUnderWay()) return;
    // The dialog ends with 1 only after a booking went through. A refused, failed or declined
    // booking leaves it open.
    if (Book()) ENDDIALOG(1);
}

bool _WINTOPUPDEDUCT::Book() {
    // The guard lasts the whole of Book, so IsWorkUnderWay turns away a second Save during any box
    // or the receipt.
    const WorkUnderWay saving(*this);
    const BookingKind& kind = Kind();
    // A negative amount would book the opposite operation under this one's right.
    if (ODCTOPUP->VALUE().AsFloat() <= 0) {
        BOXERROR(this, kind.zeroAmountText);
        ODCTOPUP->SETFOCUS();
        return false;
    }
    // The entries are read once here. This same form is sent, recorded and named in the boxes,
    // whatever is typed meanwhile.
    const BookingForm form = Entries();
    std::optional<Answer<Booking>> booked;
    {
        // The dialog takes no input while it books: the please-wait window lets the queue run.
        InputHeld held(this);
        POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
        WINTUNGGU wait;
        // If the wait window cannot be created, the booking goes ahead without it, and shown
        // guards both its SHOW and its ENDDIALOG.
        const bool shown = wait.INIT(this);
        if (shown) wait.SHOW();
        // An empty result means the operator declined the question. Nothing was sent, and
        // afterwards only the focus returns to the amount.
        booked = PostBooking(form);
        // operation_ changes only on success, so after a failure RecordedOperation still gives the
        // previous save's record.
        if (booked && booked->Ok()) operation_ = RecordOf(booked->value, form);
        if (shown) wait.ENDDIALOG();
        POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
    }
    // The boxes name the booking sent: the amount's text may have changed since.
    const double amount = form.amount.AsFloat();
    if (!booked || !booked->Ok()) {
        // A lost answer is explained by LostBookingText with the page and the amount sent. Any
        // other failure shows the answer's own text.
        if (booked)
            BOXERROR(this, booked->kind == AnswerKind::Lost ? LostBookingText(kind.page, amount, booked->text)
                                                            : booked->text);
        ODCTOPUP->SETFOCUS();
        return false;
    }
    // This runs before the success box, and WINTOPUP resets the customer display here.
    AfterBooking();
    // A booking the server already had is reported with its earlier details instead of the plain
    // success box.
    if (const std::optional<EarlierBooking>& earlier = booked->value.earlier)
        BOXINFO(this, "Booked before", EarlierBookingText(kind.page, amount, *earlier));
    else BOXINFO(this, "Successfully", "Data successfully recorded !");
    // The program's end cuts the box short: the operator saw nothing, and the next booking alike finds this one.
    if (!ProgramEnding()) BookingShown(Session(), booked->value);
    // Without the new balance the receipt would print a wrong one.
    if (booked->value.complete) kind.receipt(this, member_, operation_);
    return true;
}

BookingForm _WINTOPUPDEDUCT::Entries() const {
    // The id comes from memberId_, which stays 0 without a member. The member's VALIDASI text is
    // empty in that case.
    return {memberId_,
            ODCTIPEPEMBAYARAN->VALUE(),
            ODCTOPUP->VALUE(),
            ODCCATATANTOPUP->CURRENTTEXT(),
            member_ ? member_->VALIDASI() : std::string(),
            ODCTIPEPEMBAYARAN->CURRENTTEXT()};
}

std::optional<Answer<Booking>> _WINTOPUPDEDUCT::PostBooking(const BookingForm& form) {
    // The kind's page decides which booking is sent. The operator's question is a BOXASK over this
    // dialog, and TRUE sends the booking anyway.
    return BookOnce(Session(), Kind().page, form,
                    [this](const std::string& question) { return BOXASK(this, question, 2); });
}

std::shared_ptr<DBTOPUPDEDUCT> _WINTOPUPDEDUCT::RecordOf(const Booking& booking, const BookingForm& form) {
    // The record carried by the answer is changed in place and returned, so the booking and
    // operation_ share it.
    const std::shared_ptr<DBTOPUPDEDUCT>& record = booking.record;
    // A booking sent before is printed with the payment type it went with.
    record->DWLUNTIPID = booking.earlier ? booking.earlier->paymentTypeId : form.paymentType.AsDword();
    record->CLUNTIPE = booking.earlier ? booking.earlier->paymentTypeName : form.paymentTypeName;
    // The amount and remark are those sent, with the remark trimmed at both ends.
    record->FNILAI = form.amount.AsFloat();
    record->CREMARKS = TrimmedRemark(form.remark);
    return record;
}

void FillPaymentTypes(_COMBOBOX& box, const Array& aPaymentTypes) {
    // An empty list touches nothing, not even the current selection.
    if (aPaymentTypes.Size() == 0) return;
    box.SHOW();
    box.FILLUSING(aPaymentTypes);
    box.CURRENTITEMNO(1);
    box.INITREGVALUE();
}

// DECLARE_METHODS lists BUTTONSIMPAN and BUTTONTUTUP, the same names the two buttons' hyper labels
// carry.
DEFINE_CLASS(_WINTOPUPDEDUCT)
DECLARE_METHODS(_WINTOPUPDEDUCT, BUTTONSIMPAN, BUTTONTUTUP)

}  // namespace brinsolate
