/*
 * Runs the payment-types dialog. Its grid asks the server page by page, and BROWSERHTTPLOADDATAEX
 * rebuilds the grid's table from each page answer, row by row through BROWSERHTTPUPDATEDATA. New,
 * Edit and Delete open the editor or ask the server; Edit and Delete can also be reached from the
 * grid's keys. The editor reports back through the two REFRESH methods, which write into the table
 * in place. Edit and Delete restore the arrow pointer on every path, since the requests leave it
 * busy.
 */
#include "members/payment_types/payment_types_window.h"

#include <memory>

#include "choices/buttons/framework_push_button.h"
#include "choices/buttons/ready_made_buttons.h"
#include "core/boxes/message_boxes.h"
#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "members/payment_types/payment_type_editor.h"
#include "members/payment_types/payment_type_grid.h"
#include "members/payment_types/payment_type_requests.h"
#include "platform/gui/pointer.h"
#include "link/server/pages/payment_types.h"
#include "link/server/server_session.h"

namespace brinsolate {

DEFINE_CLASS(WINTIPEPEMBAYARAN)
DECLARE_METHODS(WINTIPEPEMBAYARAN, BUTTONTAMBAH, BUTTONKOREKSI, BUTTONHAPUS)

namespace {

constexpr int kPaymentTypesAlignment = 1408;  // width and height follow the window

}  // namespace

bool WINTIPEPEMBAYARAN::INIT(WINDOW* oOwner) {
    PREINIT();
    // Returns false when the template cannot be loaded, before any control is made.
    if (!_DIALOGWINDOW::INIT(oOwner, "WinTipePembayaran", true)) return false;
    ODCBBROWSER1 = OwnControl(std::make_unique<BLISTTIPEPEMBAYARAN>(this, kIdList));
    ODCBBROWSER1->HyperLabel(HYPERLABEL("BBROWSER1"_sym));
    ODCBBROWSER1->OWNERALIGNMENT(kPaymentTypesAlignment);
    OwnControl(std::make_unique<_PUSHBUTTON>(this, kIdNew))->HyperLabel(HYPERLABEL("BUTTONTAMBAH"_sym, "New"));
    OwnControl(std::make_unique<_PUSHBUTTON>(this, kIdEdit))->HyperLabel(HYPERLABEL("BUTTONKOREKSI"_sym, "Edit"));
    OwnControl(std::make_unique<_PUSHBUTTON>(this, kIdDelete))->HyperLabel(HYPERLABEL("BUTTONHAPUS"_sym, "Delete"));
    OwnControl(std::make_unique<_PBOK1>(this, kIdOk))->HyperLabel(HYPERLABEL("BUTTONOK"_sym, "&Ok"));
    OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Clos&e"));
    CAPTION("Type of Payment");
    HyperLabel(HYPERLABEL("WINTIPEPEMBAYARAN"_sym, "Type of Payment"));
    POSTINIT(Value(RefTo(oOwner)), Value());
    return true;
}

void WINTIPEPEMBAYARAN::POSTINIT(const Value& uArg1, const Value& uArg2) {
    // Assigned before the base POSTINIT runs, so the paged grid is already in place when it does;
    // the address is set after.
    OHTTPBROWSER = ODCBBROWSER1;
    _DIALOGWINDOW::POSTINIT(uArg1, uArg2);
    ODCBBROWSER1->HTTPADDRESS("luntiplist.php");
}

void WINTIPEPEMBAYARAN::DOAFTERACTIVE() {
    ODCBBROWSER1->HTTPREFRESH();
    // The record pointer goes back to the top after the refresh, whatever record the reload
    // restored.
    ODCBBROWSER1->OBDATASERVER->GOTOP();
}

void WINTIPEPEMBAYARAN::BROWSERHTTPLOADDATAEX(const JSONOBJECT& oAnswer) {
    BASLISTTIPEPEMBAYARAN& table = *ODCBBROWSER1->OBDATASERVER;
    // Notifications stay off while the table is emptied and refilled, and the grid is refreshed
    // once at the end.
    table.SUSPENDNOTIFICATION();
    const uint32_t remembered = table.RECNO();
    table.ZAP();
    // Rows that are no array, or elements that are no object, leave no rows or
    // empty rows. A row whose id is unreadable leaves none: Edit or Delete
    // would reach another type. Nor does a user id that does not read whole.
    const JsonValueRef rows = oAnswer.GETJSONVALUE("rows");
    const std::shared_ptr<JSONARRAY> list = rows ? rows->VALASARRAY() : nullptr;
    std::string refusal;
    // A first pass checks every object row before any is appended, so one refused row leaves the
    // whole page empty rather than partly filled.
    if (list)
        for (const JsonValueRef& row : list->AVALUES())
            if (const auto record = row ? row->VALASOBJECT() : nullptr) {
                refusal = PaymentTypeRowRefusal(*record);
                if (!refusal.empty()) break;
            }
    // Non-object elements are appended as well and become empty rows whose ID is 0.
    if (list && refusal.empty())
        for (const JsonValueRef& row : list->AVALUES()) {
            table.APPEND();
            BROWSERHTTPUPDATEDATA(row ? row->VALASOBJECT().get() : nullptr);
        }
    // For example, on record 5 with a reloaded page of 3 rows, the pointer goes to the top; with 8
    // rows it stays on 5.
    if (remembered >= 1 && table.LASTREC() >= remembered) table.GOTO(remembered);
    else table.GOTOP();
    table.RESETNOTIFICATION();
    ODCBBROWSER1->REFRESH();
    // The refusal box comes after the refresh, when the grid already shows the emptied page.
    if (!refusal.empty()) BOXERROR(this, refusal);
}

void WINTIPEPEMBAYARAN::BROWSERHTTPUPDATEDATA(const JSONOBJECT* oRow) { ODCBBROWSER1->OBDATASERVER->TakeRow(oRow); }

void WINTIPEPEMBAYARAN::BUTTONTAMBAH() {
    WINTIPEPEMBAYARANE editor;
    if (editor.INIT(this, true)) editor.SHOW();
}

void WINTIPEPEMBAYARAN::BUTTONKOREKSI() {
    if (const uint32_t id = ODCBBROWSER1->ID(); id > 0)
        if (const std::shared_ptr<JSONOBJECT> record = GETRECORDLUNTIP(*this, id)) {
            WINTIPEPEMBAYARANE editor;
            if (editor.INIT(this, false)) {
                editor.LOADDATA(*record);
                editor.SHOW();
            }
        }
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
}

void WINTIPEPEMBAYARAN::BUTTONHAPUS() {
    const uint32_t id = ODCBBROWSER1->ID();
    // Nothing is asked or sent for ID 0. The page reloads only when the delete succeeds; otherwise
    // the server's text is shown.
    if (id > 0 && BOXASK(this, "Delete selected record ?", 2)) {
        Answer<Done> deleted;
        RunPaymentTypeRequest(*this, [&] { deleted = DeletePaymentType(Session(), id); });
        if (deleted.Ok()) ODCBBROWSER1->HTTPREFRESH();
        else BOXERROR(this, deleted.text);
    }
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
}

void WINTIPEPEMBAYARAN::BUTTONTAMBAHREFRESH(const JSONOBJECT& oRow) {
    ODCBBROWSER1->OBDATASERVER->APPEND();
    BROWSERHTTPUPDATEDATA(&oRow);
    ODCBBROWSER1->REFRESH();
}

void WINTIPEPEMBAYARAN::BUTTONKOREKSIREFRESH(const JSONOBJECT& oRow) {
    // Overwrites whichever record is current, so the edited row must still be current when the
    // editor reports.
    BROWSERHTTPUPDATEDATA(&oRow);
    ODCBBROWSER1->REFRESH();
}

}  // namespace brinsolate
