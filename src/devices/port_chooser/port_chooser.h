// WINPILIHPORT: the modal port chooser. The operator picks a port and, for
// a serial port, baud rate, data bits, parity and stop bits; the choice is
// read from CPORT and the four settings after the dialog ended with 1.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/dialog_window.h"

namespace brinsolate {

class _COMBOBOX;
class _PUSHBUTTON;
class FIXEDTEXT;
class GROUPBOX;

class WINPILIHPORT : public DIALOGWINDOW {
    DECLARE_CLASS(WINPILIHPORT, DIALOGWINDOW)
    static constexpr int kIdGroup = 100;
    static constexpr int kIdBaudText = 102;
    static constexpr int kIdPort = 106;
    static constexpr int kIdBaudRate = 107;
    static constexpr int kIdDataBits = 108;
    static constexpr int kIdParity = 109;
    static constexpr int kIdStopBits = 110;
    static constexpr int kIdOk = 111;
    static constexpr int kIdClose = 112;

    // The modal dialog over oOwner, lists filled; FALSE when Windows refuses it.
    bool INIT(const WindowOwner& oOwner, const Value& uExtra = Value());
    void POSTINIT() override;
    // A new port selection enables the line settings only for a COM port.
    LRESULT DISPATCH(EVENT& oEvent) override;
    void CHECKSTATE();

    void BUTTONOK();
    void BUTTONTUTUP() { ENDDIALOG(0); }

    GROUPBOX* ODCGROUPBOX1 = nullptr;
    FIXEDTEXT* ODCBAUDRATETEXT = nullptr;
    FIXEDTEXT* ODCDATABITSTEXT = nullptr;
    FIXEDTEXT* ODCPARITYTEXT = nullptr;
    FIXEDTEXT* ODCSTOPBITSTEXT = nullptr;
    _COMBOBOX* ODCPORT = nullptr;
    _COMBOBOX* ODCBAUDRATE = nullptr;
    _COMBOBOX* ODCDATABITS = nullptr;
    _COMBOBOX* ODCPARITY = nullptr;
    _COMBOBOX* ODCSTOPBITS = nullptr;
    _PUSHBUTTON* OCCBUTTONOK = nullptr;
    _PUSHBUTTON* OCCBUTTONTUTUP = nullptr;

    // The choice, valid after RESULT 1. The baud rate is 32-bit so that
    // 128000 and 256000 arrive whole.
    std::string CPORT;
    uint32_t WBAUDRATE = 0;
    uint16_t WDATABITS = 0;
    uint16_t WPARITY = 0;
    uint16_t WSTOPBITS = 0;
};

}  // namespace brinsolate
