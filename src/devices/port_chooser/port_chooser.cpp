/*
 * Builds the modal port chooser and hands the choice back through public fields. INIT creates the
 * labels, lists and buttons, and POSTINIT then fills the lists. A change of port selection runs
 * CHECKSTATE, which enables the line settings only for COM ports. BUTTONOK copies the selections
 * into CPORT and the W fields and ends the dialog with 1.
 */
#include "devices/port_chooser/port_chooser.h"

#include <memory>

#include "choices/buttons/framework_push_button.h"
#include "choices/combo_box/framework_combo_box.h"
#include "devices/port_names.h"
#include "platform/gui/controls/group_box.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/runtime/held_fill.h"

namespace brinsolate {
namespace {

struct PortChooserEntry {
    const char* text;
    uint32_t value;
};

// 57600 and 115200 are not offered.
constexpr PortChooserEntry kPortChooserBaudRates[] = {
    {"110", 110},     {"300", 300},       {"600", 600},      {"1200", 1200},   {"2400", 2400},
    {"4800", 4800},   {"9600", 9600},     {"14400", 14400},  {"19200", 19200}, {"38400", 38400},
    {"56000", 56000}, {"128000", 128000}, {"256000", 256000}};
constexpr PortChooserEntry kPortChooserDataBits[] = {{"7", 7}, {"8", 8}};
// "None" has the value 0, the parity an unset BUTTONPORT passes in, even though it is listed last.
constexpr PortChooserEntry kPortChooserParities[] = {{"Odd", 1}, {"Even", 2}, {"Mark", 3}, {"Space", 4}, {"None", 0}};
constexpr PortChooserEntry kPortChooserStopBits[] = {{"1", 0}, {"2", 2}};

// The fill is held while all entries are added. Each entry's value is stored with its text.
template <size_t N>
void AddPortChooserEntries(_COMBOBOX& list, const PortChooserEntry (&entries)[N]) {
    HeldFill held(&list);
    for (const PortChooserEntry& entry : entries) list.ADDITEM(entry.text, 0, Value(entry.value));
}

// The dialog owns the label through OwnControl; the returned pointer only refers to it.
FIXEDTEXT* BindPortChooserLabel(WINPILIHPORT& dialog, int id, const char* name, const char* text) {
    auto* label = dialog.OwnControl(std::make_unique<FIXEDTEXT>(&dialog, id));
    label->HyperLabel(HYPERLABEL(Symbol(name), text));
    label->LUSEDRAWTEXT(false);
    label->CAPTION(text);
    return label;
}

_COMBOBOX* BindPortChooserList(WINPILIHPORT& dialog, int id, const char* name) {
    auto* list = dialog.OwnControl(std::make_unique<_COMBOBOX>(&dialog, id));
    list->HyperLabel(HYPERLABEL(Symbol(name)));
    return list;
}

}  // namespace

// The order matters: PREINIT, the base INIT, the controls, then POSTINIT. It answers false before
// creating any control if the base INIT fails. uExtra is not used.
bool WINPILIHPORT::INIT(const WindowOwner& oOwner, const Value& uExtra) {
    (void)uExtra;
    PREINIT();
    if (!DIALOGWINDOW::INIT(oOwner, "WinPilihPort", true)) return false;
    ODCGROUPBOX1 = OwnControl(std::make_unique<GROUPBOX>(this, kIdGroup));
    ODCGROUPBOX1->HyperLabel(HYPERLABEL("GROUPBOX1"_sym));
    ODCBAUDRATETEXT = BindPortChooserLabel(*this, kIdBaudText, "BAUDRATETEXT", "Baud Rate :");
    ODCDATABITSTEXT = BindPortChooserLabel(*this, kIdBaudText + 1, "DATABITSTEXT", "Data Bits :");
    ODCPARITYTEXT = BindPortChooserLabel(*this, kIdBaudText + 2, "PARITYTEXT", "Parity :");
    ODCSTOPBITSTEXT = BindPortChooserLabel(*this, kIdBaudText + 3, "STOPBITSTEXT", "Stop Bits :");
    ODCPORT = BindPortChooserList(*this, kIdPort, "PORT");
    ODCBAUDRATE = BindPortChooserList(*this, kIdBaudRate, "BAUDRATE");
    ODCDATABITS = BindPortChooserList(*this, kIdDataBits, "DATABITS");
    ODCPARITY = BindPortChooserList(*this, kIdParity, "PARITY");
    ODCSTOPBITS = BindPortChooserList(*this, kIdStopBits, "STOPBITS");
    OCCBUTTONOK = OwnControl(std::make_unique<_PUSHBUTTON>(this, kIdOk));
    OCCBUTTONOK->HyperLabel(HYPERLABEL("BUTTONOK"_sym, "&Ok"));
    OCCBUTTONTUTUP = OwnControl(std::make_unique<_PUSHBUTTON>(this, kIdClose));
    OCCBUTTONTUTUP->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("Port");
    HyperLabel(HYPERLABEL("WINPILIHPORT"_sym, "Port"));
    // The lists are filled only after every control exists.
    POSTINIT();
    return true;
}

void WINPILIHPORT::POSTINIT() {
    Array ports;
    for (const std::string& name : PORTAVAILABLE(true)) ports.Add(Value(name));
    ODCPORT->FILLUSING(ports);
    AddPortChooserEntries(*ODCBAUDRATE, kPortChooserBaudRates);
    AddPortChooserEntries(*ODCDATABITS, kPortChooserDataBits);
    AddPortChooserEntries(*ODCPARITY, kPortChooserParities);
    AddPortChooserEntries(*ODCSTOPBITS, kPortChooserStopBits);
    DIALOGWINDOW::POSTINIT();
}

// Only a selection change in the port list runs CHECKSTATE. The ODCPORT test covers messages that
// arrive before INIT has created it.
LRESULT WINPILIHPORT::DISPATCH(EVENT& oEvent) {
    if (oEvent.MESSAGE() == WM_COMMAND && HIWORD(oEvent.WPARAM()) == CBN_SELCHANGE &&
        LOWORD(oEvent.WPARAM()) == kIdPort && ODCPORT)
        CHECKSTATE();
    return DIALOGWINDOW::DISPATCH(oEvent);
}

void WINPILIHPORT::CHECKSTATE() {
    const Value port = ODCPORT->VALUE();
    // A port value that is not a string, such as no selection, disables the settings.
    const bool serial = port.IsString() && port.AsString().starts_with("COM");
    for (CONTROL* control : std::initializer_list<CONTROL*>{ODCBAUDRATETEXT, ODCBAUDRATE, ODCDATABITSTEXT, ODCDATABITS,
                                                            ODCPARITYTEXT, ODCPARITY, ODCSTOPBITSTEXT, ODCSTOPBITS})
        ::EnableWindow(control->HANDLE(), serial);
}

void WINPILIHPORT::BUTTONOK() {
    const Value port = ODCPORT->VALUE();
    // A port value that is not a string gives an empty CPORT, which BUTTONPORT's REFRESHCAPTION
    // then treats as a non-COM name.
    CPORT = port.IsString() ? port.AsString() : std::string();
    WBAUDRATE = ODCBAUDRATE->VALUE().AsDword();
    WDATABITS = ODCDATABITS->VALUE().AsWord();
    WPARITY = ODCPARITY->VALUE().AsWord();
    WSTOPBITS = ODCSTOPBITS->VALUE().AsWord();
    // Result 1 is what SELECTPORT checks before taking the fields.
    ENDDIALOG(1);
}

DEFINE_CLASS(WINPILIHPORT)
DECLARE_METHODS(WINPILIHPORT, BUTTONOK, BUTTONTUTUP, CHECKSTATE)

}  // namespace brinsolate
