/*
 * Builds the fatal-error dialog and fills its two-column list. INIT creates the controls, caption
 * and small icon, then calls ListError. ListError sets the global error flag and adds rows through
 * LVADD: the error object's fields, the message, the current alias, the call stack and the retry
 * facts. SHOW calls VOQUIT once DIALOGWINDOW::SHOW returns, so the program ends whichever button
 * closed the dialog.
 */
#include "windows/error_report/error_dialog.h"

#include "core/errors/error_object_fields.h"
#include "core/errors/fatal_error_facts.h"
#include "core/errors/table_driver_link.h"
#include "core/list_look/list_look.h"
#include "core/settings/global_settings.h"
#include "core/system/program_end.h"
#include "platform/gui/controls/check_box.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/icon.h"
#include "platform/runtime/error.h"
#include "platform/runtime/error_texts.h"
#include "platform/runtime/frame_stack.h"
#include "platform/runtime/held_fill.h"

namespace brinsolate {
namespace {

// This is the image index of ICON_DOT in the small image list (ICON_ERROR is 1); it marks the call
// stack rows.
constexpr int kDotImage = 2;
const Symbol kDescriptionColumn = "DESCRIPTION"_sym;
const Symbol kValueColumn = "ERRORDESC"_sym;

std::string YesNo(bool value) { return value ? "Yes" : "No"; }

}  // namespace

bool ERRORDIALOG::INIT(WINDOW* oOwner, const ERROR* oError, const std::string& cMessage, int nLevel) {
    BRI_FRAME("ERRORDIALOG:INIT", "ErrorDialog");
    PREINIT();
    if (!DIALOGWINDOW::INIT(oOwner, "ErrorDialog", true)) return false;
    list_ = OwnControl(std::make_unique<LISTVIEW>(this, kIdList));
    list_->NAMESYM("LISTVIEW1"_sym);
    deleteLog_ = OwnControl(std::make_unique<CHECKBOX>(this, kIdDeleteLog));
    deleteLog_->HyperLabel(HYPERLABEL("DELETEERROR"_sym, "Once copied / mailed, delete error log file..."));
    const struct {
        int id;
        const char* name;
        const char* caption;
    } buttons[] = {
        {kIdOpenLog, "BUTTONOPENERROR", "Open &Error Log"},
        {kIdCopyLog, "BUTTONCOPYERROR", "C&opy Error to Disk A:"},
        {kIdMailLog, "BUTTONMAILERROR", "&Mail Error"},
        {kIdExit, "BUTTONEXIT", "&Close App."},
    };
    // The button names are the same as the methods listed in DECLARE_METHODS below.
    for (const auto& button : buttons)
        OwnControl(std::make_unique<PUSHBUTTON>(this, button.id))
            ->HyperLabel(HYPERLABEL(Symbol(button.name), button.caption));
    const std::string title = "Please report this error to this application's vendor";
    CAPTION(title);
    HyperLabel(HYPERLABEL("ERRORDIALOG"_sym, title));
    ICONSM(std::make_shared<class ICON>("ICON_ERROR", DIMENSION{16, 16}));
    // The list is filled only after POSTINIT, once the dialog and its controls exist.
    POSTINIT();
    ListError(oError, cMessage, nLevel);
    return true;
}

void ERRORDIALOG::ListError(const ERROR* oError, const std::string& cMessage, int nLevel) {
    BRI_FRAME("ERRORDIALOG:POSTINIT", "ErrorDialog");
    GLOBALERRORSET(true);
    FullRowSelect(*list_);
    list_->SMALLIMAGELIST(SmallIcons({"ICON_ERROR", "ICON_DOT"}));
    list_->ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(15, "Description", kDescriptionColumn));
    list_->ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(40, "Error Description", kValueColumn));
    // The HeldFill guard lasts until ListError returns and spans every LVADD below.
    HeldFill held(list_);
    if (oError) {
        for (const ErrorObjectField& field : ErrorObjectFields(*oError, OsErrorText(oError->OSCODE)))
            LVADD(std::string(field.label) + ":", field.value);
        LVADD("Opening File:", LASTOPENDBGET());
        LVADD("Remarks:", ERRORREMARKGET());
    }
    if (!cMessage.empty()) LVADD("Error:", cMessage);
    // The alias row and the call stack heading are added whether or not an error object was given.
    LVADD("Alias:", CurrentWorkArea().alias);
    LVADD("Call Stack:", " ");
    // With nLevel 1, the stack starts at level 2, which is INIT's caller; ListError and INIT are
    // left out.
    for (const Activation& activation : ActivationsFrom(static_cast<std::size_t>(nLevel + 1)))
        LVADD(activation.module + ":", activation.routine + " Line : " + std::to_string(activation.line), kDotImage);
    // The retry facts are added after the stack, so they end the list.
    if (oError) {
        LVADD("Can Default:", YesNo(oError->CANDEFAULT));
        LVADD("Can Retry:", YesNo(oError->CANRETRY));
        LVADD("System Tries:", std::to_string(oError->TRIES));
    }
}

// Each call appends one row at the end, so rows keep the order of the calls.
void ERRORDIALOG::LVADD(const std::string& cDescription, const std::string& uValue, int nImage) {
    LISTVIEWITEM row;
    row.SETVALUE(Value(cDescription), kDescriptionColumn);
    row.SETVALUE(Value(uValue), kValueColumn);
    row.IMAGEINDEX(nImage);
    list_->ADDITEM(row);
}

void ERRORDIALOG::SHOW(int showState) {
    DIALOGWINDOW::SHOW(showState);
    VOQUIT();
}

DEFINE_CLASS(ERRORDIALOG)
DECLARE_METHODS(ERRORDIALOG, BUTTONOPENERROR, BUTTONCOPYERROR, BUTTONMAILERROR, BUTTONEXIT)

}  // namespace brinsolate
