// WINMEMBERSCANACR120: the balance station's card-only member look-up. It
// waits for a card on the reader its caller opened, reads the member id
// from the card, asks the server for that member and ends with 1 and the
// member in OSELECTMEMBER. Blank and unreadable cards, and answers that give
// no single member, leave it waiting for the next card. Close and Esc end it
// with 0; the caller closes the reader.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class ACR120;
class DBMEMBER;
class FIXEDBITMAP;
class FIXEDTEXT;
class _PBCLOSE1;

class WINMEMBERSCANACR120 : public _DIALOGWINDOW {
    DECLARE_CLASS(WINMEMBERSCANACR120, _DIALOGWINDOW)
    static constexpr int kIdInfoText = 100;
    static constexpr int kIdStatus = 101;
    static constexpr int kIdPicture = 102;
    static constexpr int kIdClose = 103;

    // Gives the reader back to this window's owner: its boxes must not name a window that is gone.
    ~WINMEMBERSCANACR120() override;

    // Creates the modal window, hidden, from the template "WinMemberScanACR120".
    bool INIT(WINDOW* oParent, ACR120* oReader);
    // Makes the window the reader's owner, shows its firmware text and
    // starts the card monitor.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& uArg1, const Value& uArg2) override;
    // The card message: the card is read here.
    LRESULT DISPATCH(EVENT& oEvent) override;
    // Looks up the member of a card; one member ends the window with 1.
    void BUTTONOK(std::int32_t nId, const std::string& cSerial);
    void BUTTONTUTUP() { ENDDIALOG(0); }

    std::shared_ptr<DBMEMBER> OSELECTMEMBER;  // set only when the window ends with 1

private:
    void TakeCard();

    ACR120* reader_ = nullptr;
    FIXEDTEXT* status_ = nullptr;
};

}  // namespace brinsolate
