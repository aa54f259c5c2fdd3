// Two diagnostic windows for support staff. WINDBINFO lists the tables open
// in the program's work areas (alias, area, full path); Ctrl+Shift+F12
// opens it from anywhere once InstallDatabaseInfoWindow ran. WINAPPINFO
// lists the record locks held in the work areas and the clipboard's text.
// Both are modal and filled once while they open.
#pragma once

#include "platform/gui/controls/push_button.h"
#include "platform/gui/dialog_window.h"
#include "platform/gui/lists/list_view.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _LISTVIEW;
class _PBCLOSE1;

class WINDBINFO : public _DIALOGWINDOW {
    DECLARE_CLASS(WINDBINFO, _DIALOGWINDOW)
    static constexpr int kIdClose = 100;
    static constexpr int kIdTables = 101;

    // The modal dialog, hidden, over oOwner (or none); FALSE when Windows refuses it.
    bool INIT(WINDOW* oOwner);
    // A row per work area 1 to 250 that holds a table, under the searching window.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& uExtra) override;

protected:
    _PBCLOSE1* oCCBUTTONTUTUP = nullptr;
    _LISTVIEW* oDCLVINFO = nullptr;
};

class WINAPPINFO : public DIALOGWINDOW {
    DECLARE_CLASS(WINAPPINFO, DIALOGWINDOW)
    static constexpr int kIdLocks = 100;
    static constexpr int kIdClose = 101;
    static constexpr int kIdSecond = 102;

    bool INIT(WINDOW* oOwner);
    // The record locks of work areas 1 to 128, then the clipboard's row.
    void POSTINIT() override;
    void BUTTONTUTUP() { ENDDIALOG(0); }

protected:
    LISTVIEW* oDCLVINFO1 = nullptr;
    PUSHBUTTON* oCCBUTTONTUTUP = nullptr;
    LISTVIEW* oDCLVINFO2 = nullptr;
};

// Makes Ctrl+Shift+F12 open WINDBINFO without an owner; the start-up calls it once.
void InstallDatabaseInfoWindow();

}  // namespace brinsolate
