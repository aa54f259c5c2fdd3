// WINMEMBERFIND: the member search. The operator types code, name, address,
// ID card or e-mail, or holds the member's card on the reader; the window
// asks the server. One hit ends it with RESULT 1 and the member in
// OSELECTMEMBER; several open the pick list WINMEMBERFINDEX.
//
//   WINMEMBERFIND find;
//   if (find.INIT(this, lCardOnly)) find.SHOW();
//   if (find.RESULT() == 1) use(find.OSELECTMEMBER);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "link/server/pages/member_search.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class ACR120;
class DBMEMBER;
class FIXEDBITMAP;
class FIXEDTEXT;
class SINGLELINEEDIT;

class WINMEMBERFIND : public _DIALOGWINDOW {
    DECLARE_CLASS(WINMEMBERFIND, _DIALOGWINDOW)
    static constexpr int kIdKodeText = 101;
    static constexpr int kIdReaderStatus = 106;
    static constexpr int kIdReaderPicture = 107;
    static constexpr int kIdKode = 108;
    static constexpr int kIdNama = 109;
    static constexpr int kIdAlamat = 110;
    static constexpr int kIdNoKtp = 111;
    static constexpr int kIdEmail = 112;
    static constexpr int kIdOk = 113;
    static constexpr int kIdClose = 114;

    WINMEMBERFIND();
    ~WINMEMBERFIND() override;

    // Creates the modal window, hidden, from the template "WinMemberFind".
    // lCardOnly: with the card reader only a card may identify the member.
    bool INIT(const WindowOwner& oOwner, bool lCardOnly);
    // Empty fields, the focus on the code; the reader opened and watched.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& lCardOnly) override;
    // The search: without nId (the OK button) by the typed fields, else by
    // the member id and serial of the card on the reader.
    void BUTTONOK(int32_t nId = 0, std::string cSerial = {});
    // A card on the reader.
    LRESULT DISPATCH(EVENT& oEvent) override;
    // Closes the reader with the window.
    void CLOSE(EVENT& oEvent) override;

    std::shared_ptr<DBMEMBER> OSELECTMEMBER;

private:
    void CardPresent();
    // Ends the window with the member found, or tells why not.
    void ShowFound(const Answer<MemberSearch>& found, int32_t nId, const std::string& cSerial);
    void FailWith(const std::string& text);

    std::unique_ptr<ACR120> OACR120;
    FIXEDTEXT* kodeText_ = nullptr;
    FIXEDTEXT* namaText_ = nullptr;
    FIXEDTEXT* alamatText_ = nullptr;
    FIXEDTEXT* noKtpText_ = nullptr;
    FIXEDTEXT* emailText_ = nullptr;
    FIXEDTEXT* readerStatus_ = nullptr;
    FIXEDBITMAP* readerPicture_ = nullptr;
    SINGLELINEEDIT* kode_ = nullptr;
    SINGLELINEEDIT* nama_ = nullptr;
    SINGLELINEEDIT* alamat_ = nullptr;
    SINGLELINEEDIT* noKtp_ = nullptr;
    SINGLELINEEDIT* email_ = nullptr;
    bool cardOnly_ = false;
    bool searching_ = false;
};

}  // namespace brinsolate
