// The go-to-page dialog of a server-paged grid's page button and Ctrl+F9:
// an edit limited to the pages that exist.
#pragma once

#include <cstdint>

#include "platform/gui/dialog_window.h"

namespace brinsolate {

class FIXEDTEXT;
class _SINGLELINEEDIT;
class _PUSHBUTTON;

class WINGOTOPAGE : public DIALOGWINDOW {
    DECLARE_CLASS(WINGOTOPAGE, DIALOGWINDOW)
    static constexpr int kIdGotoText = 101;
    static constexpr int kIdGoto = 102;
    static constexpr int kIdOk = 103;
    static constexpr int kIdTutup = 104;

    // Creates the modal dialog, hidden, from the template "WinGotoPage";
    // FALSE when Windows refuses it.
    bool INIT(WINDOW* oOwner);

    // The focus in the edit.
    void POSTINIT() override;
    // The page in the edit, then the dialog's end with 1.
    void BUTTONOK();
    void BUTTONTUTUP();

    FIXEDTEXT* ODCGOTOTEXT = nullptr;
    _SINGLELINEEDIT* ODCGOTO = nullptr;
    _PUSHBUTTON* OCCBUTTONOK = nullptr;
    _PUSHBUTTON* OCCBUTTONTUTUP = nullptr;
    uint32_t DWNEWPAGE = 0;
};

// The page the operator confirms, kept between 1 and dwTotalPage; the
// current page when the dialog is closed otherwise.
uint32_t GOTOPAGE(WINDOW* oOwner, uint32_t dwCurrentPage, uint32_t dwTotalPage);

}  // namespace brinsolate
