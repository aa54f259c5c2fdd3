// LVCOLUMNCONFIGURATION: "ListView Column Configuration": a list view's
// columns as ticked rows of a second list view (ticked: hidden) with their
// widths. Ok applies the widths; for a list view that keeps its column
// layout in the registry the rows can also be moved, and Save stores (Reset
// forgets) widths and order for the next time the window opens.
//
// LVCOLUMNCONFIGURATIONEX: "ListView Column": the width of one row, with
// steps to the previous and next row.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "browsers/browse/browsers.h"
#include "listviews/list_view/list_view.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _PBADD2LIST1;
class _PBCLOSE1;
class _PBEDIT1;
class _PBGONEXT2;
class _PBGOPREVIOUS2;
class _PBOK1;
class _PBRESET1;
class _PBSAVE1;
class _SINGLELINEEDIT;
class FIXEDTEXT;
class GROUPBOX;
class LISTVIEWITEM;

class LVCOLUMNCONFIGURATION : public _DWBROWSER {
    DECLARE_CLASS(LVCOLUMNCONFIGURATION, _DWBROWSER)
    static constexpr int kIdInfo = 100;
    static constexpr int kIdLine = 101;
    static constexpr int kIdList = 102;
    static constexpr int kIdUp = 103;
    static constexpr int kIdDown = 104;
    static constexpr int kIdKoreksi = 105;
    static constexpr int kIdSimpan = 106;
    static constexpr int kIdReset = 107;
    static constexpr int kIdOk = 108;
    static constexpr int kIdTutup = 109;

    LVCOLUMNCONFIGURATION();
    ~LVCOLUMNCONFIGURATION() override;

    // Modal over oOwner; aExtra: {the list view, its column objects}.
    bool INIT(const WindowOwner& oOwner, const Array& aExtra);
    using _DWBROWSER::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& aExtra) override;

    _LISTVIEW* LVCOLUMN() const { return ODCLVCOLUMN; }
    void BUTTONUP();
    void BUTTONDOWN();
    // The edit dialog for the selected row, unless the row is disabled.
    void BUTTONKOREKSI(const Value& uControl = Value()) override;
    void BUTTONOK();
    void BUTTONSIMPAN();
    void BUTTONRESET();
    // The widths into the columns, then closes; nothing is stored.
    void BUTTONOKEX();
    // Every column's width and position under the list view's key.
    void BUTTONSIMPANEX();
    // Removes the stored widths and positions.
    void BUTTONRESETEX();
    // The arrows (for a stored layout) and Koreksi follow the selection:
    // when the list is enabled, disabled, emptied or filled, and on every
    // change of its selection, so a row chosen after the dialog opened
    // can be moved and edited.
    void CHECKLVSTATE(std::uint32_t nControlId) override;
    bool LVITEMCHECK(std::uint32_t nControlID, std::uint32_t nItem) override;

private:
    // The width a row gives its column: 0 when ticked, else its Width cell.
    static std::uint16_t RowWidth(const LISTVIEWITEM& row);
    class LISTVIEWCOLUMN* ColumnOfRow(const LISTVIEWITEM& row) const;
    void FillRows();
    void ArrangeButtons();
    // The confirmation, or an error box naming the key a registry step failed on.
    void Confirm(const std::string& failedKey);

    std::shared_ptr<class FONT> symbolFont_;
    std::shared_ptr<class BRUSH> infoBrush_;
    FIXEDTEXT* ODCINFOTEXT1 = nullptr;
    FIXEDTEXT* ODCLINE1 = nullptr;
    _LISTVIEW* ODCLVCOLUMN = nullptr;
    PUSHBUTTON* OCCBUTTONUP = nullptr;
    PUSHBUTTON* OCCBUTTONDOWN = nullptr;
    _PBEDIT1* OCCBUTTONKOREKSI = nullptr;
    _PBSAVE1* OCCBUTTONSIMPAN = nullptr;
    _PBRESET1* OCCBUTTONRESET = nullptr;
    _PBOK1* OCCBUTTONOK = nullptr;
    _PBCLOSE1* OCCBUTTONTUTUP = nullptr;
    Array ALVCOLUMNOBJECTS;
    _LISTVIEW* OLVSOURCE = nullptr;
};

class LVCOLUMNCONFIGURATIONEX : public _DIALOGWINDOW {
    DECLARE_CLASS(LVCOLUMNCONFIGURATIONEX, _DIALOGWINDOW)
    static constexpr int kIdGroup = 100;
    static constexpr int kIdNumber = 101;
    static constexpr int kIdPrevious = 104;
    static constexpr int kIdNext = 105;
    static constexpr int kIdColumn = 106;
    static constexpr int kIdWidth = 107;
    static constexpr int kIdMasukList = 108;
    static constexpr int kIdTutup = 109;

    LVCOLUMNCONFIGURATIONEX();
    ~LVCOLUMNCONFIGURATIONEX() override;

    // Modal over the configuration dialog, for its selected row.
    bool INIT(LVCOLUMNCONFIGURATION* oOwner, const Value& uExtra = Value());
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& uExtra) override;
    // Shows OLVITEM.
    void BUTTONRESET();
    void PBGOPREVIOUS();
    void PBGONEXT();
    void CHECKSTATE();
    // The width into the row of the configuration list, then closes.
    void BUTTONMASUKLIST();

    std::shared_ptr<LISTVIEWITEM> OLVITEM;

private:
    _LISTVIEW& ConfigurationList() const { return *configuration_->LVCOLUMN(); }
    void StepTo(int nRow);

    LVCOLUMNCONFIGURATION* configuration_ = nullptr;
    std::shared_ptr<class BRUSH> brush_;
    GROUPBOX* ODCGROUPBOX1 = nullptr;
    FIXEDTEXT* ODCCOLUMNNO = nullptr;
    _PBGOPREVIOUS2* OCCPBGOPREVIOUS = nullptr;
    _PBGONEXT2* OCCPBGONEXT = nullptr;
    _SINGLELINEEDIT* ODCCOLUMN = nullptr;
    _SINGLELINEEDIT* ODCWIDTH = nullptr;
    _PBADD2LIST1* OCCBUTTONMASUKLIST = nullptr;
    _PBCLOSE1* OCCBUTTONTUTUP = nullptr;
};

// Puts LVCOLUMNCONFIGURATION behind the list views' "Column Configuration...".
// The start-up calls it once.
void InstallColumnConfigurationDialog();

}  // namespace brinsolate
