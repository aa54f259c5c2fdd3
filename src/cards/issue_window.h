// WINISSUEACR120: waits for a card on the reader it is given and writes the
// member record into it: for an issue only onto a card that reads as blank,
// for a write-off onto any card with the session's key. A written card ends
// it with 1; every other card leaves it waiting for the next one. The close
// button and Esc end it with 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class ACR120;
class FIXEDBITMAP;
class FIXEDTEXT;
class _PBCLOSE1;

class WINISSUEACR120 : public _DIALOGWINDOW {
    DECLARE_CLASS(WINISSUEACR120, _DIALOGWINDOW)
    static constexpr int kIdStatus = 100;
    static constexpr int kIdPicture = 101;
    static constexpr int kIdInfoText = 102;
    static constexpr int kIdClose = 103;

    // Gives the reader back to this window's owner: its boxes must not name a window that is gone.
    ~WINISSUEACR120() override;

    // Creates the modal window, hidden, from the template "WinIssueACR120"
    // and takes the reader (opened by the caller, who also closes it).
    bool INIT(WINDOW* oParent, ACR120* oReader);
    // Makes the window the reader's owner, shows the reader's firmware text
    // and starts the card monitor; without a status only closing remains.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& uArg1, const Value& uArg2) override;
    // The card message: the card is read and written here.
    LRESULT DISPATCH(EVENT& oEvent) override;
    // Caption, banner and LCLEARCARD of writing a card off.
    void ForWritingOff();

    FIXEDTEXT* ODCACR120STATUS = nullptr;
    FIXEDBITMAP* ODCACR120 = nullptr;
    FIXEDTEXT* ODCINFOTEXT = nullptr;
    _PBCLOSE1* OCCBUTTONTUTUP = nullptr;
    std::uint8_t BWRITESECTOR = 10;
    std::string CWRITEDATA;  // the 16 bytes for block 1 of BWRITESECTOR
    bool LCLEARCARD = false;

private:
    void TakeCard();
    // An issue goes only onto a card whose record was read and holds id 0:
    // its serial. A card that could not be read is refused like one that
    // holds a member.
    std::optional<std::string> BlankCardSerial();

    ACR120* reader_ = nullptr;
};

}  // namespace brinsolate
