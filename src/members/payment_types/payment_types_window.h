// WINTIPEPEMBAYARAN: the payment types, one server page at a time in a
// paged grid (the Ctrl page keys reach it from anywhere in the window),
// with New, Edit and Delete. An added or changed type is put into the page
// from the server's answer, without a reload; a delete reloads the page.
#pragma once

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class BLISTTIPEPEMBAYARAN;
class JSONOBJECT;

class WINTIPEPEMBAYARAN : public _DIALOGWINDOW, public PagedListOwner {
    DECLARE_CLASS(WINTIPEPEMBAYARAN, _DIALOGWINDOW)
    static constexpr int kIdList = 100;
    static constexpr int kIdNew = 101;
    static constexpr int kIdEdit = 102;
    static constexpr int kIdDelete = 103;
    static constexpr int kIdOk = 104;
    static constexpr int kIdClose = 105;

    // Creates the modal window, hidden, from the template "WinTipePembayaran".
    bool INIT(WINDOW* oOwner);
    // The grid becomes the dialog's paged grid and asks "luntiplist.php".
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& uArg1, const Value& uArg2) override;
    // The first page, on its first record.
    void DOAFTERACTIVE() override;

    // Fills the table from one page answer (its "rows"), back on the record
    // number it was on when the page has one, else on the first.
    void BROWSERHTTPLOADDATAEX(const JSONOBJECT& oAnswer) override;
    // Writes the table's current record from one server row.
    void BROWSERHTTPUPDATEDATA(const JSONOBJECT* oRow);

    void BUTTONTAMBAH();
    void BUTTONKOREKSI();
    void BUTTONHAPUS();
    // The editor's report of an added type: a new last row.
    void BUTTONTAMBAHREFRESH(const JSONOBJECT& oRow);
    // The editor's report of a changed type: the current row anew.
    void BUTTONKOREKSIREFRESH(const JSONOBJECT& oRow);

    BLISTTIPEPEMBAYARAN* ODCBBROWSER1 = nullptr;
};

}  // namespace brinsolate
