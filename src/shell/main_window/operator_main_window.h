// WINSTARTING: the operator's main window: the title (a clickable text
// that opens the about box) and a column of operation buttons, enabled by
// the operator's rights. While the window is idle, timer 8888 rotates the
// idle texts on the customer display. Each button calls the method of its
// name; the handlers are in files of their own beside this one.
#pragma once

#include <cstdint>

#include "shell/main_window/main_window_base.h"

namespace brinsolate {

class FIXEDICON;
class FIXEDTEXTPB;
class _PUSHBUTTONBITMAP;

class WINSTARTING : public _WINSTARTING {
    DECLARE_CLASS(WINSTARTING, _WINSTARTING)
    static constexpr int kIdIcon = 101;
    static constexpr int kIdAbout = 102;
    static constexpr int kIdConfiguration = 104;
    static constexpr int kIdTypeOfPayment = 105;
    static constexpr int kIdNewMember = 106;
    static constexpr int kIdEditMember = 107;
    static constexpr int kIdTopUp = 108;
    static constexpr int kIdDeduct = 109;
    static constexpr int kIdPrintSetup = 110;
    static constexpr int kIdRegisterCard = 111;
    static constexpr int kIdIssueCard = 112;
    static constexpr int kIdWriteOffCard = 113;
    static constexpr int kIdCheckBalance = 114;
    static constexpr int kIdResetPin = 115;
    static constexpr int kIdExit = 116;

    // Builds the form "WinStarting" owned by `oWindow`, then POSTINIT;
    // FALSE when the window could not be made.
    bool INIT(const WindowOwner& oWindow);
    // Voucher captions, the PIN button, the common look, the title, the
    // rights (CHECKSTATE) and the customer display (CHECKPORT).
    void POSTINIT() override;
    // Enables each operation button by the session's level, modes and rights.
    void CHECKSTATE();
    // Prepares the customer display; a text display gets timer 8888.
    void CHECKPORT();
    // Timer 8888: the next idle text on the customer display.
    LRESULT DISPATCH(EVENT& oEvent) override;
    void CLOSE(EVENT& oEvent) override;
    // Stops timer 8888 and closes the customer display's port.
    void CLOSEEX();
    // The title's click: the about box.
    void BUTTONABOUT();
    // The display prepared again, the server's branch list, the
    // configuration window (configuration_button.cpp).
    void BUTTONKONFIGURASI();
    // Type of Payment and Print Setup: their windows (setup_buttons.cpp).
    void BUTTONTIPEPEMBAYARAN();
    void BUTTONCETAKSETUP();
    // Branch check; in voucher mode the payment types; "NEW MEMBER..." on
    // the display; the new member form (member_buttons.cpp).
    void BUTTONPELANGGANBARU();
    // Branch check; the member search; the member's form.
    void BUTTONPELANGGANEDIT();
    // Branch check; "TOP UP..." on the display; the member by card, the
    // payment types, the top-up dialog (booking_buttons.cpp).
    void BUTTONTAMBAHNILAI();
    // As the top-up, without a display title: the deduct dialog.
    void BUTTONKURANGNILAI();
    // Branch check; the card registration window (card_buttons.cpp).
    void BUTTONREGISTERACR120();
    // The member search; an active member's id onto a blank card; the
    // card's serial to the server.
    void BUTTONBUATACR120();
    // A card cleared; its serial to the server.
    void BUTTONHAPUSACR120();
    // Branch check; the member search; after a Yes the server resets the
    // member's PIN (reset_pin_button.cpp).
    void BUTTONRESETPIN();

private:
    _PUSHBUTTONBITMAP* button(int id) const;
    void MakeButtons();

    FIXEDTEXTPB* about_ = nullptr;
};

// One tick of the idle texts: the step goes on by one (six texts, then a
// blank tick) and the display is cleared and shows the step's text.
void ROTATEDISPLAYTEXTS();

}  // namespace brinsolate
