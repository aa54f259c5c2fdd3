// WINSALDO: the balance station. It loops by itself: it waits for the next
// member (a card on the reader, or the member search without one), checks
// the PIN when members have PINs, loads the history, shows name, address
// and balance (also on the customer display), and ten seconds later clears
// itself and waits again. From a shown member the operator opens the
// history (F5) or lets the member change the PIN (F9).
//
//   WINSALDO station;
//   if (station.INIT(this)) station.SHOW();   // until Close, or a cancelled card scan
#pragma once

#include <cstdint>
#include <memory>

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _BITMAPJPEGSLIDESHOW;
class _MULTILINEEDIT;
class _PUSHBUTTONBITMAP;
class _SINGLELINEEDIT;
class ACR120;
class BASMUTATION;
class DBMEMBER;
class FIXEDTEXTSETFONT2;

class WINSALDO : public _DIALOGWINDOW {
    DECLARE_CLASS(WINSALDO, _DIALOGWINDOW)
    static constexpr int kIdSaldo = 100;
    static constexpr int kIdAnimation = 101;
    static constexpr int kIdNama = 102;
    static constexpr int kIdAlamat = 103;
    static constexpr int kIdScanMember = 104;
    static constexpr int kIdGantiPin = 105;
    static constexpr int kIdCekMutasi = 106;
    static constexpr int kIdClose = 107;
    static constexpr unsigned kClearPeriod = 10000;  // ms a member stays on screen

    WINSALDO();
    ~WINSALDO() override;

    // Creates the modal window, hidden, from the template "WinSaldo".
    bool INIT(const WindowOwner& oOwner);
    // The slide show of "DidOzov\Background NN.jpg" beside the program, the
    // history table, the balance's default look.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& uArg) override;
    // Once on screen: the first wait for a member.
    void POSTSHOWDIALOG();
    void DOAFTERACTIVE() override { POSTSHOWDIALOG(); }

    void BUTTONSCANMEMBER();
    void SCANMUTASI();
    bool CHECKPIN();
    void BUTTONGANTIPIN();
    void BUTTONCEKMUTASI();
    void CLEAR();
    void CLEARSETTIMER();
    void CLEARKILLTIMER();

    // The timer clears the screen for the next member.
    LRESULT DISPATCH(EVENT& oEvent) override;
    // Home, F5 and F9 without Ctrl or Shift, each only for an enabled button.
    bool CHECKKEYEVENT(int nMsg, int64_t nKey, int64_t lParam) override;
    // The timer stops and the display's rotating texts come back.
    void CLOSE(EVENT& oEvent) override;

    const std::shared_ptr<BASMUTATION>& History() const { return history_; }

private:
    void ShowBalanceOnDisplay(const std::string& balance);
    bool IsUsable(const CONTROL* button) const;

    std::shared_ptr<DBMEMBER> member_;
    std::shared_ptr<BASMUTATION> history_;
    // The card reader, opened for each scan and closed after it. One object
    // for the station's life: the card just shown is taken again only once
    // it has left the reader, not at every scan while it lies there.
    std::unique_ptr<ACR120> reader_;
    FIXEDTEXTSETFONT2* saldo_ = nullptr;
    _BITMAPJPEGSLIDESHOW* animation_ = nullptr;
    _SINGLELINEEDIT* nama_ = nullptr;
    _MULTILINEEDIT* alamat_ = nullptr;
    _PUSHBUTTONBITMAP* scanMember_ = nullptr;
    _PUSHBUTTONBITMAP* gantiPin_ = nullptr;
    _PUSHBUTTONBITMAP* cekMutasi_ = nullptr;
};

}  // namespace brinsolate
