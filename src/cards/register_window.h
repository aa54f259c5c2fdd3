// WINREGISTERACR120: prepares blank cards. After Start it writes the
// session's card key as key A into the trailers of sectors 6 to 10 of every
// card laid on the reader, logging in with the Old Code (the factory key
// when it is empty), until the operator closes the window. A sector that
// opens with the new key already is left as it is: a card taken away
// mid-way is finished when it is laid on again.
#pragma once

#include <memory>
#include <string>

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class ACR120;
class FIXEDTEXT;
class _PBCLOSE1;
class _PBSTART1;
class _SINGLELINEEDIT;

class WINREGISTERACR120 : public _DIALOGWINDOW {
    DECLARE_CLASS(WINREGISTERACR120, _DIALOGWINDOW)
    static constexpr int kIdGroup = 100;
    static constexpr int kIdOldKeyText = 101;
    static constexpr int kIdInfoText1 = 102;
    static constexpr int kIdInfoText2 = 103;
    static constexpr int kIdStatus = 104;
    static constexpr int kIdOldKey = 105;
    static constexpr int kIdKey = 106;
    static constexpr int kIdStart = 107;
    static constexpr int kIdClose = 108;
    static constexpr int kIdNewKeyText = 109;

    WINREGISTERACR120();
    ~WINREGISTERACR120() override;

    // Creates the modal window, hidden, from the template "WinRegisterACR120".
    bool INIT(WINDOW* oParent, const Value& uExtra = Value());
    // KEY := the session's card key, KEYOLD empty, the focus on KEYOLD.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& uArg1, const Value& uArg2) override;
    // Checks both codes, locks them and waits for cards; a reader that does
    // not open or answer unlocks them again.
    void BUTTONMULAI();
    void BUTTONTUTUP() { ENDDIALOG(0); }
    // The card message: the five trailers are written here.
    LRESULT DISPATCH(EVENT& oEvent) override;
    // Closes the reader, which stops the monitor.
    void CLOSE(EVENT& oEvent) override;

private:
    // TRUE when both codes can be written as keys; else one box and the focus on the code.
    bool CodesAccepted();
    void LockCodes(bool lLock);
    void RegisterCard();
    void ReleaseReader();

    _SINGLELINEEDIT* keyOld_ = nullptr;
    _SINGLELINEEDIT* key_ = nullptr;
    FIXEDTEXT* status_ = nullptr;
    _PBSTART1* start_ = nullptr;
    std::unique_ptr<ACR120> reader_;
};

}  // namespace brinsolate
