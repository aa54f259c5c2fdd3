#include "members/search/member_find.h"

#include "core/boxes/message_boxes.h"
#include "core/helpers/path_names.h"
#include "core/private_messages.h"
#include "edits/single_line/single_line_edit.h"
#include "choices/buttons/ready_made_buttons.h"
#include "link/records/member_record.h"
#include "members/search/find_member_table.h"
#include "members/search/member_pick.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/controls/fixed_bitmap.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/pointer.h"
#include "link/reader/acr120.h"
#include "cards/card_layout.h"
#include "cards/card_member.h"
#include "link/server/pages/member_search.h"
#include "link/server/server_session.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {
namespace {

constexpr const char* kDataNotFound = "Data not found !";
constexpr const char* kCardNotIssued = "This card is not issued to a member !";

// The firmware text up to its first zero byte.
std::string FirmwareText(const std::string& firmware) { return firmware.substr(0, firmware.find('\0')); }

}  // namespace

WINMEMBERFIND::WINMEMBERFIND() = default;
WINMEMBERFIND::~WINMEMBERFIND() = default;

bool WINMEMBERFIND::INIT(const WindowOwner& oOwner, bool lCardOnly) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinMemberFind", true)) return false;
    auto label = [this](int id, const char* name, const char* caption) {
        FIXEDTEXT* text = OwnControl(std::make_unique<FIXEDTEXT>(this, id));
        text->LUSEDRAWTEXT(false);
        text->HyperLabel(HYPERLABEL(Symbol(name), caption));
        return text;
    };
    kodeText_ = label(kIdKodeText, "KODETEXT", "Code :");
    namaText_ = label(102, "NAMATEXT", "Name :");
    alamatText_ = label(103, "ALAMATTEXT", "Address :");
    noKtpText_ = label(104, "NOKTPTEXT", "ID Card :");
    emailText_ = label(105, "EMAILTEXT", "Email :");
    readerStatus_ = label(kIdReaderStatus, "ACR120STATUS", "");
    readerStatus_->BACKGROUND(std::make_shared<BRUSH>(COLOR(0)));
    readerStatus_->TEXTCOLOR(COLOR(2));
    readerPicture_ = OwnControl(std::make_unique<FIXEDBITMAP>(this, kIdReaderPicture));
    readerPicture_->HyperLabel(HYPERLABEL("ACR120"_sym, ""));
    auto edit = [this](auto control, const char* name) {
        control->HyperLabel(HYPERLABEL(Symbol(name), ""));
        return control;
    };
    kode_ = edit(OwnControl(std::make_unique<SINGLELINEEDIT>(this, kIdKode)), "KODE");
    nama_ = edit(OwnControl(std::make_unique<SINGLELINEEDIT>(this, kIdNama)), "NAMA");
    alamat_ = edit(OwnControl(std::make_unique<SINGLELINEEDIT>(this, kIdAlamat)), "ALAMAT");
    noKtp_ = edit(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdNoKtp)), "NOKTP");
    email_ = edit(OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdEmail)), "EMAIL");
    OwnControl(std::make_unique<_PBOK1>(this, kIdOk))->HyperLabel(HYPERLABEL("BUTTONOK"_sym, "&Ok"));
    OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Clos&e"));
    CAPTION("Find Member");
    HyperLabel(HYPERLABEL("WINMEMBERFIND"_sym, "Find Member"));
    POSTINIT(Value(RefTo(oOwner.Window())), Value(lCardOnly));
    return true;
}

void WINMEMBERFIND::POSTINIT(const Value& oOwner, const Value& lCardOnly) {
    if (TheBranch().LVOUCHER) CAPTION("Find Voucher");
    _DIALOGWINDOW::POSTINIT(oOwner, lCardOnly);
    cardOnly_ = lCardOnly.AsLogic();
    for (SINGLELINEEDIT* field : {kode_, nama_, alamat_, noKtp_, email_}) field->TEXTVALUE("");
    kode_->SETFOCUS();
    if (!TheBranch().LUSEACR120) {
        // No reader: the status takes the picture's place and width.
        const DIMENSION picture = readerPicture_->SIZE();
        const DIMENSION status = readerStatus_->SIZE();
        readerPicture_->HIDE();
        readerStatus_->ORIGIN(readerPicture_->ORIGIN());
        readerStatus_->SIZE(DIMENSION{status.WIDTH + picture.WIDTH + 8, status.HEIGHT});
        return;
    }
    OACR120 = std::make_unique<ACR120>(this);
    std::shared_ptr<ACR120STATUS> status;
    if (OACR120->OPEN(0)) status = OACR120->GETSTATUS();
    if (status) {
        readerStatus_->CAPTION(FirmwareText(status->CFIRMVERSION));
        OACR120->STARTMONITOR();
    } else {
        // The reader has told the operator why.
        OACR120->CLOSE();
        OACR120.reset();
    }
    if (cardOnly_)
        for (CONTROL* control : std::initializer_list<CONTROL*>{kodeText_, namaText_, alamatText_, noKtpText_,
                                                                emailText_, kode_, nama_, alamat_, noKtp_, email_})
            control->DISABLE();
}

LRESULT WINMEMBERFIND::DISPATCH(EVENT& oEvent) {
    if (oEvent.MESSAGE() == msg::kCardPresent) {
        CardPresent();
        return 0;
    }
    return _DIALOGWINDOW::DISPATCH(oEvent);
}

void WINMEMBERFIND::CardPresent() {
    // A card message that waited in the queue behind a search, or one for a
    // reader already closed: the search restarts the monitor when it ends.
    if (!OACR120 || searching_) return;
    const std::shared_ptr<ACR120READ> read = OACR120->READ(card_layout::kMemberSector, card_layout::kMemberBlock);
    const int32_t id = read ? card_layout::MemberIdOf(read->CDATA) : 0;
    if (id != 0) {
        BUTTONOK(id, OACR120->SERIALNUMBERTRIM());
        return;
    }
    // Where only a card may name the member, a blank card is told about; in
    // the other searches it may be the very card about to be issued. An
    // unreadable card the driver has told about.
    if (cardOnly_ && read && !read->CDATA.empty()) FailWith(kCardNotIssued);
    OACR120->STARTMONITOR();
}

void WINMEMBERFIND::BUTTONOK(int32_t nId, std::string cSerial) {
    if (searching_) return;
    const std::string kode = WithoutTrailingBlanks(kode_->TEXTVALUE());
    const std::string nama = WithoutTrailingBlanks(nama_->TEXTVALUE());
    const std::string alamat = WithoutTrailingBlanks(alamat_->TEXTVALUE());
    const std::string noKtp = WithoutTrailingBlanks(noKtp_->TEXTVALUE());
    const std::string email = WithoutTrailingBlanks(email_->TEXTVALUE());
    if (nId == 0 && kode.empty() && nama.empty() && alamat.empty() && noKtp.empty() && email.empty()) {
        FailWith("You must scan card or type member code or name or ID Card or Email !");
        return;
    }
    searching_ = true;
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
    Answer<MemberSearch> found;
    {
        WINTUNGGU wait;
        if (wait.INIT(this)) wait.SHOW();
        QZHTTP& session = Session();
        found = FindMembers(session, {nId, kode, nama, alamat, noKtp, email,
                                      TheBranch().LUSEACR120 && !cSerial.empty() ? CARDSERIALVALIDASI(cSerial) : ""});
        wait.ENDDIALOG();
    }
    ShowFound(found, nId, cSerial);
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
    searching_ = false;
    // The window stays open (no hit, the pick list closed): it notices the
    // next card. The card just looked up counts again only once it has left
    // the reader, so a failed look-up is not repeated while it lies there.
    if (OACR120 && !DIALOGENDED()) OACR120->STARTMONITOR();
}

void WINMEMBERFIND::ShowFound(const Answer<MemberSearch>& found, int32_t nId, const std::string& cSerial) {
    // An answer with nothing to say (an empty page) is no hit either.
    if (!found.Ok() && !found.text.empty()) {
        FailWith(found.text);
        return;
    }
    if (nId != 0) {
        // A card names its own member, with the card's serial, or none.
        std::shared_ptr<DBMEMBER> member = MemberOfCard(found.value, nId, cSerial);
        if (!member) {
            FailWith(kDataNotFound);
            return;
        }
        OSELECTMEMBER = std::move(member);
        ENDDIALOG(1);
        return;
    }
    const std::vector<std::shared_ptr<DBMEMBER>>& members = found.value.members;
    // No usable row is no hit.
    if (members.empty()) {
        FailWith(kDataNotFound);
        return;
    }
    if (found.value.records > 1) {
        auto table = std::make_shared<BASFINDMEMBER>();
        table->AppendMembers(members);
        WINMEMBERFINDEX pick;
        if (!pick.INIT(this, table)) return;
        pick.SHOW();
        if (pick.RESULT() != 1) return;
        OSELECTMEMBER = table->CurrentMember();
        ENDDIALOG(1);
        return;
    }
    OSELECTMEMBER = members.front();
    ENDDIALOG(1);
}

void WINMEMBERFIND::FailWith(const std::string& text) {
    BOXERROR(this, text);
    kode_->SETFOCUS();
}

void WINMEMBERFIND::CLOSE(EVENT& oEvent) {
    if (OACR120) {
        OACR120->CLOSE();
        OACR120.reset();
    }
    _DIALOGWINDOW::CLOSE(oEvent);
}

DEFINE_CLASS(WINMEMBERFIND)
DECLARE_METHODS(WINMEMBERFIND, BUTTONOK, BUTTONTUTUP)

}  // namespace brinsolate
