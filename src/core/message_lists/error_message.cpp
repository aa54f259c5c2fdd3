/*
 * Implements a dialog that lists messages one per row in a report list view. INIT builds the list
 * and the close button and then runs POSTINIT, which sets colours, icons and the single column.
 * ADDERRORMESSAGE flattens each message to one line, stores it and adds its row at once.
 * SHOWERRORMESSAGE joins the stored lines for the clipboard and then shows the dialog, answering
 * the control of the first error.
 */
#include "core/message_lists/error_message.h"

#include "core/system/clipboard.h"
#include "platform/gui/app.h"
#include "platform/gui/color.h"
#include "platform/gui/icon.h"
#include "windows/helpers/main_info_line.h"

namespace brinsolate {
namespace {

// Images of a row: ICON_CANCEL for an error, ICON_BOOKOPEN for a warning.
constexpr int kErrorImage = 1;
// These are 1-based positions in the image list set up in POSTINIT.
constexpr int kWarningImage = 2;

// Turns each CRLF into two spaces, keeping the length. Example: "a\r\nb\r\nc" becomes "a  b  c".
// The search resumes after the replaced pair.
std::string OneLine(std::string message) {
    for (std::size_t at = message.find("\r\n"); at != std::string::npos; at = message.find("\r\n", at + 2))
        message.replace(at, 2, "  ");
    return message;
}

}  // namespace

bool ERRORMESSAGE::INIT(WINDOW* oOwner, bool lWarning) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "ErrorMessage", true)) return false;
    list_ = OwnControl(std::make_unique<CONTROL>(this, kIdList));
    list_->NAMESYM("LISTVIEW1"_sym);
    rows_ = ReportList(list_);
    OwnControl(std::make_unique<CONTROL>(this, kIdClose))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("Error!!!");
    HyperLabel(HYPERLABEL("ERRORMESSAGE"_sym, "Error!!!"));
    ICONSM(std::make_shared<class ICON>("ICON_ERROR", DIMENSION{16, 16}));
    POSTINIT(Value(RefTo(oOwner)), Value(lWarning));
    return true;
}

void ERRORMESSAGE::POSTINIT(const Value& oOwner, const Value& lWarning) {
    // A flag that is not a logic value counts as an error.
    lWarning_ = lWarning.IsLogic() && lWarning.AsLogic();
    if (lWarning_) rows_.Colors(COLOR(3).Value(), COLOR(3).Value());
    CAPTION(lWarning_ ? "Warning..." : "Error!!!");
    rows_.SmallImages({"ICON_CANCEL", "ICON_BOOKOPEN"});
    rows_.FullRowSelect();
    // A single column, whose header follows the warning flag.
    rows_.AddColumn(lWarning_ ? "Warning Message" : "Error Message", 80);
    _DIALOGWINDOW::POSTINIT(oOwner, lWarning);
    list_->SETFOCUS();
}

bool ERRORMESSAGE::ADDERRORMESSAGE(const std::string& cMessage, bool lCondition, CONTROL* oControl) {
    if (!lCondition) return false;
    // The flattened text is kept, so the clipboard later gets exactly the shown rows.
    messages_.push_back(OneLine(cMessage));
    rows_.AddRow({messages_.back()}, lWarning_ ? kWarningImage : kErrorImage);
    ApplicationExec(1);  // paint the row while a long check goes on
    firstError_.Remember(oControl);
    return true;
}

Symbol ERRORMESSAGE::SHOWERRORMESSAGE() {
    // When ERRORFOUND answers false, the dialog ends with 0 unshown and an empty symbol is
    // answered.
    if (!ERRORFOUND()) {
        ENDDIALOG(0);
        return Symbol();
    }
    std::string text;
    for (std::size_t i = 0; i < messages_.size(); ++i) {
        // Shows progress in the main info line for each message, numbered from 1.
        MAININFOSHOW("Copying error message #" + std::to_string(i + 1) + " to clipboard...");
        text += (i ? "\r\n" : "") + messages_[i];
    }
    VOCLIPBOARDCOPY(text);
    // The info line is cleared before the dialog appears.
    MAININFOCLEAR();
    SHOW();
    return firstError_.TakeAfterShow();
}

}  // namespace brinsolate
