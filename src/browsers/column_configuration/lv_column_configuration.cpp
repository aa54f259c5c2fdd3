/*
 * The column-configuration dialog of a list view lists each column of a source list with its
 * caption, pixel width and 1-based index, and lets the user tick columns to hide them, reorder,
 * edit, apply or store them. INIT creates and owns the controls, then calls POSTINIT, which reads
 * the source list and its column objects from the extra array, builds this list's four columns,
 * fills one row per column and arranges the buttons. A row's hidden LVCOLUMNINDEX ties it back to
 * its column object, so moving rows up or down never loses that link. OK writes the widths into
 * the column objects and closes; Save writes widths and row positions under the source list's
 * registry key; Reset deletes those keys. InstallColumnConfigurationDialog makes this dialog the
 * one shown for a list's column configuration.
 */
#include "browsers/column_configuration/lv_column_configuration.h"

#include <algorithm>

#include "choices/buttons/ready_made_buttons.h"
#include "core/boxes/message_boxes.h"
#include "core/list_look/list_look.h"
#include "core/registry/registry_functions.h"
#include "core/registry/window_registry.h"
#include "core/settings/global_settings.h"
#include "graphics/pictures/global_image_list.h"
#include "listviews/context_menu/column_configuration_dialog.h"
#include "listviews/dialogs/dialog_extra.h"
#include "listviews/list_view/owner_pointer.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/font.h"
#include "platform/gui/icon.h"
#include "platform/gui/lists/list_view_column.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/held_fill.h"
#include "windows/helpers/english_caption.h"
#include "windows/menus/ready_context_menus.h"

namespace brinsolate {
namespace {

// Subkeys appended to the source list's registry key: one holds each column's width, the other its
// row position, both keyed by column name.
constexpr char kWidthsKey[] = "\\LVColumn";
constexpr char kPositionsKey[] = "\\LVColumnPosition";

// The name a column is listed under.
std::string ConfigurationCaption(const LISTVIEWCOLUMN& column) {
    // An explicit caption wins; otherwise GENDER gets a label chosen by language (2 gives the
    // English one), RECNO a fixed label, and any other column its name behind a '#'.
    if (!column.CAPTION().empty()) return column.CAPTION();
    const Symbol name = column.NAMESYM();
    if (name == "GENDER"_sym) return LANGUAGEGET() == 2 ? "Gender" : "Jenis Kelamin";
    if (name == "RECNO"_sym) return "#Recno";
    return "#" + name.Name();
}

// Moves a control of `dialog` down by `pixels`.
void MoveControlDown(HWND dialog, int controlId, int pixels) {
    // GetWindowRect gives screen coordinates; MapWindowPoints turns both corners into the dialog's
    // client coordinates, which SetWindowPos needs for a child, and the size and z-order are kept.
    const HWND control = ::GetDlgItem(dialog, controlId);
    RECT rect;
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<::POINT*>(&rect), 2);
    ::SetWindowPos(control, nullptr, rect.left, rect.top + pixels, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

LVCOLUMNCONFIGURATION::LVCOLUMNCONFIGURATION() = default;
LVCOLUMNCONFIGURATION::~LVCOLUMNCONFIGURATION() = default;

bool LVCOLUMNCONFIGURATION::INIT(const WindowOwner& oOwner, const Array& aExtra) {
    PREINIT();
    if (!_DWBROWSER::INIT(oOwner, RESOURCEID("LVColumnConfiguration"), true)) return false;
    // One Symbol font is shared by the up and down buttons, whose one-character captions are drawn
    // in it.
    symbolFont_ = std::make_shared<class FONT>(12, "Symbol", true);
    infoBrush_ = std::make_shared<BRUSH>(COLOR(7));
    ODCINFOTEXT1 = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdInfo));
    ODCINFOTEXT1->HyperLabel(
        HYPERLABEL("INFOTEXT1"_sym, "Untuk menyembunyikan kolom, isi nilai 'Width' dengan nol (0)"));
    ODCINFOTEXT1->BACKGROUND(infoBrush_);
    ODCINFOTEXT1->TEXTCOLOR(COLOR(1));
    CAPENGLISH(*ODCINFOTEXT1, "To hide a column, just type field 'Width' with zero (0)");
    ODCLINE1 = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdLine));
    ODCLINE1->HyperLabel(HYPERLABEL("LINE1"_sym));
    ODCLVCOLUMN = OwnControl(std::make_unique<_LISTVIEW>(this, kIdList));
    ODCLVCOLUMN->HyperLabel(HYPERLABEL("LVCOLUMN"_sym));
    ODCLVCOLUMN->CONTEXTMENU(std::make_shared<LVMENUKOREKSI>());
    OCCBUTTONUP = OwnControl(std::make_unique<PUSHBUTTON>(this, kIdUp));
    OCCBUTTONUP->HyperLabel(HYPERLABEL("BUTTONUP"_sym, "\xDD"));
    OCCBUTTONUP->FONT(symbolFont_);
    OCCBUTTONDOWN = OwnControl(std::make_unique<PUSHBUTTON>(this, kIdDown));
    OCCBUTTONDOWN->HyperLabel(HYPERLABEL("BUTTONDOWN"_sym, "\xDF"));
    OCCBUTTONDOWN->FONT(symbolFont_);
    OCCBUTTONKOREKSI = OwnControl(std::make_unique<_PBEDIT1>(this, kIdKoreksi));
    OCCBUTTONKOREKSI->HyperLabel(HYPERLABEL("BUTTONKOREKSI"_sym, "&Koreksi"));
    OCCBUTTONSIMPAN = OwnControl(std::make_unique<_PBSAVE1>(this, kIdSimpan));
    OCCBUTTONSIMPAN->HyperLabel(HYPERLABEL("BUTTONSIMPAN"_sym, "&Simpan"));
    OCCBUTTONRESET = OwnControl(std::make_unique<_PBRESET1>(this, kIdReset));
    OCCBUTTONRESET->HyperLabel(HYPERLABEL("BUTTONRESET"_sym, "&Reset"));
    OCCBUTTONOK = OwnControl(std::make_unique<_PBOK1>(this, kIdOk));
    OCCBUTTONOK->HyperLabel(HYPERLABEL("BUTTONOK"_sym, "&Ok"));
    OCCBUTTONTUTUP = OwnControl(std::make_unique<_PBCLOSE1>(this, kIdTutup));
    OCCBUTTONTUTUP->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("ListView Column Configuration");
    HyperLabel(HYPERLABEL("LVCOLUMNCONFIGURATION"_sym, "ListView Column Configuration"));
    ICONSM(std::make_shared<class ICON>(RESOURCEID("ICON_WINDOWS"), DIMENSION{16, 16}));
    // INIT runs the post-initialisation itself, handing over the owner window and the extra array.
    POSTINIT(Value(RefTo(oOwner.Window())), Value(aExtra));
    return true;
}

void LVCOLUMNCONFIGURATION::POSTINIT(const Value& oOwner, const Value& aExtra) {
    // The extra array carries the source list and its column objects; pointing ODATALISTVIEW at
    // this list makes the browse body's button rules and pick work on it.
    const ListViewDialogExtra extra = ReadListViewDialogExtra(aExtra);
    OLVSOURCE = extra.list;
    ALVCOLUMNOBJECTS = extra.columns;
    ODATALISTVIEW = ODCLVCOLUMN;
    ADD3IMAGES(*ODCLVCOLUMN);
    FullRowSelect(*ODCLVCOLUMN);
    ODCLVCOLUMN->CHECKBOXES(true);
    ODCLVCOLUMN->ENABLENUMBERING(true);
    ODCLVCOLUMN->NEWLVCOLUMN("LVCOLUMN"_sym, "Column", 18, Value(1));
    ODCLVCOLUMN->NEWLVCOLUMN("LVCOLUMNWIDTH"_sym, "Width", 6, Value(3));
    // A zero-width column keeps each row's 1-based column index out of sight.
    ODCLVCOLUMN->NEWLVCOLUMN("LVCOLUMNINDEX"_sym, "", 0, Value(3));
    ODCLVCOLUMN->NEWLVCOLUMN("EXTRA"_sym, "", 2, Value(1));
    ODCLVCOLUMN->DISABLECOLUMNCONFIG(true);
    FillRows();
    ArrangeButtons();
    ::SetFocus(ODCLVCOLUMN->HANDLE());
    // Runs last, so the browse body's button rules see the filled list.
    _DWBROWSER::POSTINIT(oOwner, aExtra);
}

void LVCOLUMNCONFIGURATION::FillRows() {
    // Columns the source list reports as hidden get disabled rows, which BUTTONKOREKSI refuses to
    // edit.
    const std::vector<Symbol> hidden = OLVSOURCE ? OLVSOURCE->ACOLUMNHIDE() : std::vector<Symbol>();
    HeldFill held(ODCLVCOLUMN);
    for (std::size_t i = 0; i < ALVCOLUMNOBJECTS.Size(); ++i) {
        const auto* column = dynamic_cast<const LISTVIEWCOLUMN*>(ALVCOLUMNOBJECTS[i].AsObject().get());
        if (!column) continue;
        LISTVIEWITEM row;
        row.SETVALUE(Value(ConfigurationCaption(*column)), "LVCOLUMN"_sym);
        row.SETVALUE(Value(column->WIDTHPIXEL()), "LVCOLUMNWIDTH"_sym);
        // Stored 1-based, matching the range ColumnOfRow accepts.
        row.SETVALUE(Value(int(i + 1)), "LVCOLUMNINDEX"_sym);
        ODCLVCOLUMN->ADDITEM(row);
        // A list with check boxes inserts every row unticked, and a disabled
        // row takes no tick: ticked first, disabled after.
        if (column->WIDTHPIXEL() == 0) {
            // A zero-width column starts ticked (state image 2), which RowWidth reads back as
            // width 0.
            row.STATEIMAGEINDEX(2);
            ODCLVCOLUMN->SETITEMATTRIBUTES(row);
        }
        if (std::find(hidden.begin(), hidden.end(), column->NAMESYM()) != hidden.end()) {
            row.DISABLED(true);
            ODCLVCOLUMN->SETITEMATTRIBUTES(row);
        }
    }
}

void LVCOLUMNCONFIGURATION::ArrangeButtons() {
    // With settable columns the dialog grows by the Save button's height plus 2 pixels (a 23-pixel
    // button gives 25) and the line, OK and Close move down to make room for Save and Reset;
    // otherwise rows cannot be moved and up and down stay disabled.
    if (OLVSOURCE && OLVSOURCE->SETABLECOLUMN()) {
        RECT save;
        ::GetWindowRect(OCCBUTTONSIMPAN->HANDLE(), &save);
        const int grow = save.bottom - save.top + 2;
        RECT frame;
        ::GetWindowRect(HANDLE(), &frame);
        ::SetWindowPos(HANDLE(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + grow,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        for (int id : {kIdLine, kIdOk, kIdTutup}) MoveControlDown(HANDLE(), id, grow);
        OCCBUTTONSIMPAN->SHOW();
        OCCBUTTONRESET->SHOW();
    } else {
        ODCLVCOLUMN->ALLOWMOVINGITEM(false);
        ::EnableWindow(OCCBUTTONUP->HANDLE(), false);
        ::EnableWindow(OCCBUTTONDOWN->HANDLE(), false);
    }
}

void LVCOLUMNCONFIGURATION::BUTTONUP() { ODCLVCOLUMN->MOVINGITEMUP(); }

void LVCOLUMNCONFIGURATION::BUTTONDOWN() { ODCLVCOLUMN->MOVINGITEMDOWN(); }

// Only a selected, enabled row opens the editor, which is given this dialog and false.
void LVCOLUMNCONFIGURATION::BUTTONKOREKSI(const Value&) {
    const auto selected = ODCLVCOLUMN->GETSELECTEDITEM();
    if (!selected || selected->DISABLED()) return;
    LVCOLUMNCONFIGURATIONEX editor;
    if (editor.INIT(this, Value(false))) editor.SHOW();
}

void LVCOLUMNCONFIGURATION::BUTTONOK() {
    const OwnerPointer busy(this);
    BUTTONOKEX();
}

void LVCOLUMNCONFIGURATION::BUTTONSIMPAN() {
    const OwnerPointer busy(this);
    BUTTONSIMPANEX();
}

void LVCOLUMNCONFIGURATION::BUTTONRESET() {
    const OwnerPointer busy(this);
    BUTTONRESETEX();
}

// A ticked row yields 0 whatever its Width cell says; otherwise the Width cell as a 16-bit word.
std::uint16_t LVCOLUMNCONFIGURATION::RowWidth(const LISTVIEWITEM& row) {
    return row.STATEIMAGEINDEX() == 2 ? 0 : row.GETVALUE("LVCOLUMNWIDTH"_sym).AsWord();
}

LISTVIEWCOLUMN* LVCOLUMNCONFIGURATION::ColumnOfRow(const LISTVIEWITEM& row) const {
    // An index outside 1..Size, such as 0 on a row without one, gives nullptr so the callers skip
    // that row.
    const std::int32_t index = row.GETVALUE("LVCOLUMNINDEX"_sym).AsLong();
    if (index < 1 || std::size_t(index) > ALVCOLUMNOBJECTS.Size()) return nullptr;
    return dynamic_cast<LISTVIEWCOLUMN*>(ALVCOLUMNOBJECTS[std::size_t(index - 1)].AsObject().get());
}

void LVCOLUMNCONFIGURATION::BUTTONOKEX() {
    // OK changes only the column objects in memory, nothing in the registry, then closes.
    for (int i = 1; i <= ODCLVCOLUMN->ITEMCOUNT(); ++i)
        if (const auto row = ODCLVCOLUMN->GETITEMATTRIBUTES(i))
            if (LISTVIEWCOLUMN* column = ColumnOfRow(*row)) column->WIDTHPIXEL(RowWidth(*row));
    BUTTONTUTUP();
}

void LVCOLUMNCONFIGURATION::BUTTONSIMPANEX() {
    if (!OLVSOURCE) return;
    const std::string widths = ControlRegistryKey(*OLVSOURCE) + kWidthsKey;
    const std::string positions = ControlRegistryKey(*OLVSOURCE) + kPositionsKey;
    // Each step is checked: a layout stored in part would be read back as
    // if it were whole.
    for (const std::string& key : {widths, positions}) {
        // Both keys are created before any value is written; the first failure reports its key and
        // stops.
        QZREGCREATEKEY(key);
        if (!QZREGSUCCESS()) return Confirm(key);
    }
    for (int i = 1; i <= ODCLVCOLUMN->ITEMCOUNT(); ++i) {
        const auto row = ODCLVCOLUMN->GETITEMATTRIBUTES(i);
        const LISTVIEWCOLUMN* column = row ? ColumnOfRow(*row) : nullptr;
        if (!column) continue;
        const std::string name = column->NAMESYM().Name();
        QZREGWRITEWORD(widths, name, RowWidth(*row));
        if (!QZREGSUCCESS()) return Confirm(widths);
        // The position is the row's current place in the list, so an order set with up and down is
        // what gets stored.
        QZREGWRITEDWORD(positions, name, std::uint32_t(i));
        if (!QZREGSUCCESS()) return Confirm(positions);
    }
    Confirm("");
}

void LVCOLUMNCONFIGURATION::BUTTONRESETEX() {
    if (!OLVSOURCE) return;
    for (const char* subkey : {kWidthsKey, kPositionsKey}) {
        const std::string key = ControlRegistryKey(*OLVSOURCE) + subkey;
        // Both the widths and the positions key are removed; the first real failure is reported
        // with its key.
        QZREGDELETEKEY(key);
        // A layout never stored is forgotten already.
        if (!QZREGSUCCESS() && QZREGLASTERROR() != ERROR_FILE_NOT_FOUND) return Confirm(key);
    }
    Confirm("");
}

// An empty key means every step succeeded; anything else names the key that failed.
void LVCOLUMNCONFIGURATION::Confirm(const std::string& failedKey) {
    if (failedKey.empty())
        BOXINFO(this, "Configuration", "All of these setting are effected after you reopen this window !");
    else BOXERROR(this, "The column configuration could not be written to the registry !\r\nKey: " + failedKey);
}

void LVCOLUMNCONFIGURATION::CHECKLVSTATE(std::uint32_t nControlId) {
    // Replaces the browse body's rule: other controls and a closing dialog are ignored, up and
    // down follow the selection only when columns are settable, and the edit button always follows
    // it.
    if (int(nControlId) != ODCLVCOLUMN->CONTROLID() || DIALOGENDED()) return;
    const bool selected = ODCLVCOLUMN->SELECTEDCOUNT() > 0;
    if (OLVSOURCE && OLVSOURCE->SETABLECOLUMN()) {
        ::EnableWindow(OCCBUTTONUP->HANDLE(), selected);
        ::EnableWindow(OCCBUTTONDOWN->HANDLE(), selected);
    }
    ::EnableWindow(OCCBUTTONKOREKSI->HANDLE(), selected);
}

// The base's answer is taken first, then the buttons are refreshed, and that answer is returned
// unchanged.
bool LVCOLUMNCONFIGURATION::LVITEMCHECK(std::uint32_t nControlID, std::uint32_t nItem) {
    const bool answer = _DWBROWSER::LVITEMCHECK(nControlID, nItem);
    CHECKLVSTATE(nControlID);
    return answer;
}

void InstallColumnConfigurationDialog() {
    // The registered callback builds and shows this dialog for whichever list asks for its column
    // configuration.
    SetColumnConfigurationDialog([](_LISTVIEW& list) { ShowListViewDialog<LVCOLUMNCONFIGURATION>(list); });
}

// The methods named below are the ones this class makes reachable by name, as its buttons' calls
// need.
DEFINE_CLASS(LVCOLUMNCONFIGURATION)
DECLARE_METHODS(LVCOLUMNCONFIGURATION, BUTTONUP, BUTTONDOWN, BUTTONOK, BUTTONSIMPAN, BUTTONRESET, BUTTONOKEX,
                BUTTONSIMPANEX, BUTTONRESETEX, CHECKLVSTATE, LVITEMCHECK)
DECLARE_ACCESSES(LVCOLUMNCONFIGURATION, LVCOLUMN)

}  // namespace brinsolate
