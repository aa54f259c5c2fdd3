/*
 * Edits one payment type in a dialog that the list window opens to add a type or to change one.
 * LOADDATA fills the form from a server record, and BUTTONRESET clears it; id_ 0 stands for a new
 * type. Save first checks the name and asks for confirmation. It then posts the type through
 * RunPaymentTypeRequest and, when the server accepts it, passes the returned record to the owner
 * list. If the type was new, the form is cleared for the next one; if it was changed, the form
 * closes.
 */
#include "members/payment_types/payment_type_editor.h"

#include <memory>

#include "choices/buttons/ready_made_buttons.h"
#include "choices/check_box/framework_check_box.h"
#include "core/boxes/message_boxes.h"
#include "core/json/json_object.h"
#include "core/settings/global_settings.h"
#include "edits/single_line/single_line_edit.h"
#include "members/payment_types/payment_type_requests.h"
#include "members/payment_types/payment_types_window.h"
#include "platform/gui/pointer.h"
#include "link/server/pages/payment_types.h"
#include "link/server/server_session.h"

namespace brinsolate {

DEFINE_CLASS(WINTIPEPEMBAYARANE)
DECLARE_METHODS(WINTIPEPEMBAYARANE, BUTTONRESET, BUTTONSIMPAN, BUTTONTUTUP)

namespace {

std::string PaymentTypeNameWithoutTrailingBlanks(std::string name) {
    // For "Cash  " the last non-blank is at 3, so the text is cut after it. For an all-blank or
    // empty name the search answers npos, npos + 1 is 0, and the whole name is erased, leaving "".
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

}  // namespace

bool WINTIPEPEMBAYARANE::INIT(WINDOW* oOwner, bool lNew) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinTipePembayaranE", true)) return false;
    hide_ = OwnControl(std::make_unique<_CHECKBOX>(this, kIdHide));
    hide_->HyperLabel(HYPERLABEL("HIDE"_sym, "Hide"));
    name_ = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdName));
    name_->HyperLabel(HYPERLABEL("TIPELUNAS"_sym, ""));
    OwnControl(std::make_unique<_PBSAVE1>(this, kIdSave))->HyperLabel(HYPERLABEL("BUTTONSIMPAN"_sym, "&Save"));
    OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Clos&e"));
    CAPTION("Type of Payment");
    HyperLabel(HYPERLABEL("WINTIPEPEMBAYARANE"_sym, "Type of Payment"));
    // The flag sent to POSTINIT is lNew, which the base keeps as NEWDATA().
    POSTINIT(Value(RefTo(oOwner)), Value(lNew));
    return true;
}

void WINTIPEPEMBAYARANE::POSTINIT(const Value& oOwner, const Value& lNew) {
    // The limit is set before the base POSTINIT, which runs BUTTONRESET and puts the focus on the
    // name.
    name_->TEXTLIMIT(kNameLimit);
    _DWEDIT::POSTINIT(oOwner, lNew);
}

void WINTIPEPEMBAYARANE::BUTTONRESET() {
    id_ = 0;
    hide_->CHECKED(false);
    name_->VALUE(Value(std::string()));
    name_->SETFOCUS();
}

bool WINTIPEPEMBAYARANE::LOADDATA(const JSONOBJECT& oRecord) {
    id_ = oRecord.GETDWORD("id");
    hide_->CHECKED(oRecord.GETLOGIC("hide"));
    name_->VALUE(Value(PaymentTypeNameWithoutTrailingBlanks(oRecord.GETSTRING("lunastipe"))));
    name_->SETFOCUS();
    return true;
}

void WINTIPEPEMBAYARANE::BUTTONSIMPAN() {
    const std::string name = PaymentTypeNameWithoutTrailingBlanks(name_->TEXTVALUE());
    // A blank name is refused before the question is asked, so an empty type is never posted.
    if (name.empty()) {
        BOXERROR(this, "Empty field Type of Payment !");
        name_->SETFOCUS();
        return;
    }
    if (!BOXASK(this, LANGUAGEGET() == 2 ? "Save your data ?" : "Data sudah benar ?", 1)) {
        name_->SETFOCUS();
        return;
    }
    const bool saved = Save(name);
    // The arrow pointer comes back whether Save succeeded or not.
    POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
    if (!saved) name_->SETFOCUS();
}

bool WINTIPEPEMBAYARANE::Save(const std::string& name) {
    Answer<std::shared_ptr<JSONOBJECT>> saved;
    RunPaymentTypeRequest(*this, [&] { saved = SavePaymentType(Session(), NEWDATA(), id_, hide_->CHECKED(), name); });
    // A refusal says so, or the operator takes the type for saved.
    if (!saved.Ok()) {
        BOXERROR(this, saved.text);
        return false;
    }
    const JSONOBJECT& record = *saved.value;
    // An owner that is not the list window gets no refresh, but the form still resets or closes.
    auto* list = dynamic_cast<WINTIPEPEMBAYARAN*>(OWNER());
    if (NEWDATA()) {
        if (list) list->BUTTONTAMBAHREFRESH(record);
        BUTTONRESET();
    } else {
        if (list) list->BUTTONKOREKSIREFRESH(record);
        ENDDIALOG(1);
    }
    return true;
}

}  // namespace brinsolate
