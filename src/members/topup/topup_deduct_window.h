// The top-up and deduct dialogs: one member shown read-only, the amount, the
// payment type and a remark booked on the server, then the receipt. WINTOPUP
// credits the card and echoes the amount on the customer display; WINDEDUCT
// debits it and leaves the display alone.
//
//   WINTOPUP dialog;
//   if (dialog.INIT(this, member)) {
//       FillPaymentTypes(*dialog.ODCTIPEPEMBAYARAN, paymentTypes);  // optional: hidden without
//       dialog.SHOW();                           // RESULT 1 once a booking was recorded
//   }
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "link/server/pages/booking.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _COMBOBOX;
class _RADIOBUTTON;
class _SINGLELINEEDIT;
class _SLEPHONE;
class DBMEMBER;
class DBTOPUPDEDUCT;
class FIXEDTEXT;
class MULTILINEEDIT;

// What a top-up and a deduct do differently.
struct BookingKind {
    const char* caption;
    const char* banner;
    int bannerColor;  // colour code of the banner's text
    const char* amountLabel;
    const char* zeroAmountText;
    BookingPage page;
    bool (*receipt)(WINDOW*, const std::shared_ptr<DBMEMBER>&, const std::shared_ptr<DBTOPUPDEDUCT>&);
};

class _WINTOPUPDEDUCT : public _DIALOGWINDOW {
    DECLARE_CLASS(_WINTOPUPDEDUCT, _DIALOGWINDOW)
    static constexpr int kIdInfoText = 102;
    static constexpr int kIdKode = 114;
    static constexpr int kIdNama = 115;
    static constexpr int kIdPria = 120;
    static constexpr int kIdWanita = 121;
    static constexpr int kIdTopUp = 125;
    static constexpr int kIdTipePembayaran = 126;
    static constexpr int kIdCatatanTopUp = 127;
    static constexpr int kIdSave = 128;
    static constexpr int kIdClose = 129;

    _WINTOPUPDEDUCT();
    ~_WINTOPUPDEDUCT() override;

    // Creates the modal dialog, hidden, from the template "WinTopUpDeduct"
    // and fills it with the member.
    bool INIT(const WindowOwner& oOwner, std::shared_ptr<DBMEMBER> oMember);
    // The member shown read-only, amount 0, an empty remark, the focus on the amount.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& oMember) override;
    // Books the amount; on success the receipt, then RESULT 1.
    void BUTTONSIMPAN();

    // The operation recorded by the last successful save.
    const std::shared_ptr<DBTOPUPDEDUCT>& RecordedOperation() const { return operation_; }

    FIXEDTEXT* ODCINFOTEXT = nullptr;
    FIXEDTEXT* ODCKODETEXT = nullptr;
    FIXEDTEXT* ODCTOPUPTEXT = nullptr;
    FIXEDTEXT* ODCCATATANTOPUPTEXT = nullptr;
    _SINGLELINEEDIT* ODCKODE = nullptr;
    _SINGLELINEEDIT* ODCNAMA = nullptr;
    MULTILINEEDIT* ODCALAMAT = nullptr;
    _SLEPHONE* ODCTELEPON = nullptr;
    _SINGLELINEEDIT* ODCNOKTP = nullptr;
    _SINGLELINEEDIT* ODCTGLLAHIR = nullptr;
    _RADIOBUTTON* OCCRBPRIA = nullptr;
    _RADIOBUTTON* OCCRBWANITA = nullptr;
    _SINGLELINEEDIT* ODCEMAIL = nullptr;
    MULTILINEEDIT* ODCCATATAN = nullptr;
    _SINGLELINEEDIT* ODCNONAKTIF = nullptr;
    _SINGLELINEEDIT* ODCTOPUP = nullptr;
    _COMBOBOX* ODCTIPEPEMBAYARAN = nullptr;
    _SINGLELINEEDIT* ODCCATATANTOPUP = nullptr;
    CONTROL* OCCBUTTONSIMPAN = nullptr;
    CONTROL* OCCBUTTONTUTUP = nullptr;

protected:
    virtual const BookingKind& Kind() const = 0;
    // Between the success box and the end of the dialog; nothing by default.
    virtual void AfterBooking() {}
    // The caption and banner of the kind.
    void ShowKind();

private:
    // The Save while its work is under way, so that nothing ends the dialog
    // (WorkUnderWay): the booking, its box and the receipt. TRUE once booked.
    bool Book();
    // The booking the dialog's entries make as Save reads them.
    BookingForm Entries() const;
    // `form` sent once (link/server/book_once.h); nothing when the operator
    // chose not to send it.
    std::optional<Answer<Booking>> PostBooking(const BookingForm& form);
    // The booked record with the entries it was sent with.
    static std::shared_ptr<DBTOPUPDEDUCT> RecordOf(const Booking& booking, const BookingForm& form);

    std::int32_t memberId_ = 0;
    std::shared_ptr<DBMEMBER> member_;
    std::shared_ptr<DBTOPUPDEDUCT> operation_;
};

class WINTOPUP : public _WINTOPUPDEDUCT {
    DECLARE_CLASS(WINTOPUP, _WINTOPUPDEDUCT)
    void POSTINIT(const Value& oOwner, const Value& oMember) override;
    // The amount on the customer display while it is typed.
    LRESULT DISPATCH(EVENT& oEvent) override;
    // The display's rotating texts come back.
    void CLOSE(EVENT& oEvent) override;

protected:
    const BookingKind& Kind() const override;
    // The display cleared with its rotating texts on.
    void AfterBooking() override;
};

class WINDEDUCT : public _WINTOPUPDEDUCT {
    DECLARE_CLASS(WINDEDUCT, _WINTOPUPDEDUCT)
    void POSTINIT(const Value& oOwner, const Value& oMember) override;

protected:
    const BookingKind& Kind() const override;
};

// Shows a payment-type box (the dialog's, or the voucher form's) filled with
// {name, id} pairs, the first selected and then the remembered default; an
// empty list leaves it hidden.
void FillPaymentTypes(_COMBOBOX& box, const Array& aPaymentTypes);

}  // namespace brinsolate
