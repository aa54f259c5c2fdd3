/*
 * Shows collected messages as the rows of a list view in a modal dialog. INIT creates the list and
 * the Close button. POSTINIT styles the list for error or warning mode and adds its single message
 * column. ADDERRORMESSAGE adds one row per failed check. SHOWERRORMESSAGE copies every row to the
 * clipboard before showing the dialog. firstError_ keeps the first control handed in, which gets
 * the focus after the show.
 */
#include "windows/message_lists/error_message.h"

#include "core/list_look/list_look.h"
#include "core/system/clipboard.h"
#include "graphics/pictures/global_image_list.h"
#include "platform/gui/app.h"
#include "platform/gui/color.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/icon.h"
#include "windows/helpers/main_info_line.h"

namespace brinsolate {
namespace {

// Images of a row in the shared small image list: ICON_CANCEL for an
// error, ICON_BOOKOPEN for a warning.
constexpr int kErrorImage = 4;
constexpr int kWarningImage = 5;
const Symbol kMessageColumn = "ERRORMESSAGE"_sym;

// Turns each CR LF pair into two blanks so a message fits one row: "A\r\nB" becomes "A  B". The
// length is unchanged, so the search resumes two characters on; a lone CR or LF is left as it is.
std::string OneLine(std::string message) {
    for (std::size_t at = message.find("\r\n"); at != std::string::npos; at = message.find("\r\n", at + 2))
        message[at] = message[at + 1] = ' ';
    return message;
}

}  // namespace

bool ERRORMESSAGE::INIT(WINDOW* oOwner, bool lWarning) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "ErrorMessage", true)) return false;
    list_ = OwnControl(std::make_unique<LISTVIEW>(this, kIdList));
    list_->NAMESYM("LISTVIEW1"_sym);
    OwnControl(std::make_unique<PUSHBUTTON>(this, kIdClose))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("Error!!!");
    HyperLabel(HYPERLABEL("ERRORMESSAGE"_sym, "Error!!!"));
    ICONSM(std::make_shared<class ICON>("ICON_ERROR", DIMENSION{16, 16}));
    POSTINIT(Value(RefTo(oOwner)), Value(lWarning));
    return true;
}

void ERRORMESSAGE::POSTINIT(const Value& oOwner, const Value& lWarning) {
    // A value that is not a logic value counts as FALSE, just as a logic FALSE does.
    lWarning_ = lWarning.IsLogic() && lWarning.AsLogic();
    if (lWarning_) {
        list_->BACKGROUNDCOLOR(COLOR(3));
        TextBackgroundColor(*list_, COLOR(3));
    }
    CAPTION(lWarning_ ? "Warning..." : "Error!!!");
    ADD3IMAGES(*list_);
    FullRowSelect(*list_);
    // kMessageColumn is also the key under which ADDERRORMESSAGE stores each row's text and
    // SHOWERRORMESSAGE reads it back.
    list_->ADDCOLUMN(
        std::make_shared<LISTVIEWCOLUMN>(80, lWarning_ ? "Warning Message" : "Error Message", kMessageColumn));
    _DIALOGWINDOW::POSTINIT(oOwner, lWarning);
    list_->SETFOCUS();
}

bool ERRORMESSAGE::ADDERRORMESSAGE(const std::string& cMessage, bool lCondition, CONTROL* oControl) {
    if (!lCondition) return false;
    LISTVIEWITEM row;
    row.SETVALUE(Value(OneLine(cMessage)), kMessageColumn);
    row.IMAGEINDEX(lWarning_ ? kWarningImage : kErrorImage);
    list_->ADDITEM(row);
    ApplicationExec(1);  // paint the row while a long check goes on
    firstError_.Remember(oControl);
    return true;
}

bool ERRORMESSAGE::ERRORFOUND() const { return list_->ITEMCOUNT() > 0; }

Symbol ERRORMESSAGE::SHOWERRORMESSAGE() {
    if (!ERRORFOUND()) {
        ENDDIALOG(0);
        return Symbol();
    }
    std::string text;
    // Rows are 1-based here. The clipboard text joins them with CR LF, one message a line, while
    // the status line reports progress row by row.
    for (int row = 1; row <= list_->ITEMCOUNT(); ++row) {
        MAININFOSHOW("Copying error message #" + std::to_string(row) + " to clipboard...");
        text += (row > 1 ? "\r\n" : "") + list_->GETITEMATTRIBUTES(row)->GETTEXT(kMessageColumn);
    }
    VOCLIPBOARDCOPY(text);
    // Clears the progress text before the dialog takes over.
    MAININFOCLEAR();
    SHOW();
    return firstError_.TakeAfterShow();
}

DEFINE_CLASS(ERRORMESSAGE)
DECLARE_METHODS(ERRORMESSAGE, ERRORFOUND, SHOWERRORMESSAGE)
DECLARE_ACCESSES(ERRORMESSAGE, LWARNING)

}  // namespace brinsolate
