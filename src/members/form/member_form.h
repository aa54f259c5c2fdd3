// WINMEMBER: the form in which the operator registers a new member, edits
// one, or (in voucher mode) registers a range of numbered vouchers in one
// step. WINMEMBERBARU is the new form, WINMEMBEREDIT the edit of a found
// member; a new form stays open for the next member after each save, an
// edit ends with RESULT 1 once saved.
//
//   WINMEMBEREDIT form;
//   if (form.INIT(this, member)) form.SHOW();
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "link/records/member_record.h"
#include "platform/runtime/value.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _COMBOBOX;
class _SINGLELINEEDIT;
class _SLEDATEENTRY;
class _SLEPHONE;
class CHECKBOX;
class FIXEDTEXT;
class MULTILINEEDIT;
class RADIOBUTTON;
class WINDOW;

// The member form as Save reads it, once, when it is clicked: the whole
// Save (every code of a range and each first top-up) sends this, whatever
// is typed or clicked in the form while it runs.
struct MemberEntries {
    std::string code;     // the code, or a range's first code
    std::string endCode;  // a range's last code
    bool issueCard = false;
    DBMEMBER member;  // the fields the member is saved with, but its id and code
    // A voucher's first top-up.
    Value topUp;
    Value paymentType;
    std::string paymentTypeName;
};

class WINMEMBER : public _DIALOGWINDOW {
    DECLARE_CLASS(WINMEMBER, _DIALOGWINDOW)
    static constexpr int kIdKodeText = 101;
    static constexpr int kIdTopUpText = 110;
    static constexpr int kIdVoucherText = 111;
    static constexpr int kIdAcr120 = 112;
    static constexpr int kIdKode = 113;
    static constexpr int kIdKode2 = 114;
    static constexpr int kIdNama = 115;
    static constexpr int kIdAlamat = 116;
    static constexpr int kIdTelepon = 117;
    static constexpr int kIdNoKtp = 118;
    static constexpr int kIdTglLahir = 119;
    static constexpr int kIdPria = 120;
    static constexpr int kIdWanita = 121;
    static constexpr int kIdEmail = 122;
    static constexpr int kIdCatatan = 123;
    static constexpr int kIdNonAktif = 124;
    static constexpr int kIdTopUp = 125;
    static constexpr int kIdTipePembayaran = 126;
    static constexpr int kIdSave = 127;
    static constexpr int kIdClose = 128;

    // The layout by the session's modes (voucher banner and range fields,
    // codes from the server, the card box), then BUTTONRESET.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& uArg) override;
    // An empty form: birth date 31/01/1990, "Male", the voucher's default
    // top-up in voucher mode; the focus on the first field.
    void BUTTONRESET();
    // The focus on the code, or on the name when codes come from the server.
    void SETCONTROL1FOCUS();
    // The first code copied into a shown second code; the top-up amount on
    // the customer display.
    LRESULT DISPATCH(EVENT& oEvent) override;
    // The customer display's rotating texts come back.
    void CLOSE(EVENT& oEvent) override;

    // Saving (member_saving.cpp): the checks, one member or every voucher of
    // a range, the card of a new member, the form ready for the next.
    void BUTTONSIMPAN();
    // Saves one record with `code` and the `entries` read when Save was
    // clicked, with a voucher's first top-up; answers the member id, 0 on
    // failure (after a box owned by `wait`).
    virtual int32_t BUTTONSIMPANEX(DBMEMBER& oMember, WINDOW& wait, const MemberEntries& entries,
                                   const std::string& code);

    FIXEDTEXT* ODCKODETEXT = nullptr;
    FIXEDTEXT* ODCALAMATTEXT = nullptr;
    FIXEDTEXT* ODCTELEPONTEXT = nullptr;
    FIXEDTEXT* ODCNOKTPTEXT = nullptr;
    FIXEDTEXT* ODCTANGGALLAHIRTEXT = nullptr;
    FIXEDTEXT* ODCEMAILTEXT = nullptr;
    FIXEDTEXT* ODCTOPUPTEXT = nullptr;
    FIXEDTEXT* ODCVOUCHERTEXT = nullptr;
    CHECKBOX* ODCACR120 = nullptr;
    _SINGLELINEEDIT* ODCKODE = nullptr;
    _SINGLELINEEDIT* ODCKODE2 = nullptr;
    _SINGLELINEEDIT* ODCNAMA = nullptr;
    MULTILINEEDIT* ODCALAMAT = nullptr;
    _SLEPHONE* ODCTELEPON = nullptr;
    _SINGLELINEEDIT* ODCNOKTP = nullptr;
    _SLEDATEENTRY* ODCTGLLAHIR = nullptr;
    RADIOBUTTON* OCCRBPRIA = nullptr;
    RADIOBUTTON* OCCRBWANITA = nullptr;
    _SINGLELINEEDIT* ODCEMAIL = nullptr;
    MULTILINEEDIT* ODCCATATAN = nullptr;
    _SLEDATEENTRY* ODCNONAKTIF = nullptr;
    _SINGLELINEEDIT* ODCTOPUP = nullptr;
    _COMBOBOX* ODCTIPEPEMBAYARAN = nullptr;
    CONTROL* OCCBUTTONSIMPAN = nullptr;
    CONTROL* OCCBUTTONTUTUP = nullptr;

protected:
    // Creates the modal window, hidden, from the template "WinMember" with
    // its controls; the subclass runs POSTINIT.
    bool MakeForm(const WindowOwner& oOwner);

    bool LNEW = false;
    int32_t LIMEMBERID = 0;

private:
    // The Save while its work is under way, so that nothing ends the form
    // (WorkUnderWay): the checks, the member or the range with their boxes,
    // the card and the first top-up. TRUE once saved.
    bool Save();
    // The form's entries as they are now.
    MemberEntries Entries() const;
    // A new voucher range (voucher mode, new form): every code of the
    // entries' range saved in turn under the progress window; TRUE when the
    // last one was saved and the range was not cancelled. `saved` is the
    // last record saved.
    bool SaveVoucherRange(const MemberEntries& entries, std::shared_ptr<DBMEMBER>& saved);
    // Writes the member's id onto a blank card and tells the server its serial.
    void IssueCard(DBMEMBER& oMember);
};

class WINMEMBERBARU : public WINMEMBER {
    DECLARE_CLASS(WINMEMBERBARU, WINMEMBER)
    bool INIT(const WindowOwner& oOwner);
    void PREINIT() override;
};

class WINMEMBEREDIT : public WINMEMBER {
    DECLARE_CLASS(WINMEMBEREDIT, WINMEMBER)
    bool INIT(const WindowOwner& oOwner, std::shared_ptr<DBMEMBER> oMember);
    void PREINIT() override;
    // No card box; the form filled from the member.
    void POSTINIT(const Value& oOwner, const Value& oMember) override;
};

}  // namespace brinsolate
