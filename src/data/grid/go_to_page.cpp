/*
 * A modal page-number dialog. INIT builds the label, a nine-digit edit with a range, and OK and
 * close buttons. GOTOPAGE narrows the range to the real page count, preselects the current page
 * and shows the dialog. OK stores the parsed number in DWNEWPAGE and ends with 1; close ends with
 * 0, and the page then stays as it was.
 */
#include "data/grid/go_to_page.h"

#include <algorithm>
#include <charconv>

#include "choices/buttons/ready_made_buttons.h"
#include "core/objects/value_range.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/font.h"

namespace brinsolate {

DEFINE_CLASS(WINGOTOPAGE)
DECLARE_METHODS(WINGOTOPAGE, BUTTONOK, BUTTONTUTUP)

namespace {

constexpr uint32_t kLastPageNumber = 999999999;

// The edit's value as a page number: its number, or the digits of its text.
uint32_t GotoPageNumber(const Value& value) {
    // Non-string values are converted directly. For text, leading spaces are skipped and digits
    // are read up to the first non-digit, so "  42ab" gives 42; blank or digitless text gives 0.
    if (!value.IsString()) return value.AsDword();
    uint32_t number = 0;
    const std::string& text = value.AsString();
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    std::from_chars(text.data() + first, text.data() + text.size(), number);
    return number;
}

}  // namespace

bool WINGOTOPAGE::INIT(WINDOW* oOwner) {
    PREINIT();
    if (!DIALOGWINDOW::INIT(oOwner, "WinGotoPage", true)) return false;
    const auto font = std::make_shared<class FONT>(12, "Microsoft Sans Serif", true);
    ODCGOTOTEXT = OwnControl(std::make_unique<FIXEDTEXT>(this, kIdGotoText));
    ODCGOTOTEXT->HyperLabel(HYPERLABEL("GOTOTEXT"_sym, "Goto Page :"));
    ODCGOTOTEXT->FONT(font);
    ODCGOTO = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, kIdGoto));
    ODCGOTO->HyperLabel(HYPERLABEL("GOTO"_sym));
    ODCGOTO->FONT(font);
    ODCGOTO->PICTURE("999999999");
    ODCGOTO->SLERANGE(std::make_shared<_RANGE>(Value(1), Value(kLastPageNumber)));
    OCCBUTTONOK = OwnControl(std::make_unique<_PBOK1>(this, kIdOk));
    OCCBUTTONOK->HyperLabel(HYPERLABEL("BUTTONOK"_sym, "&Ok"));
    OCCBUTTONTUTUP = OwnControl(std::make_unique<_PBCLOSE1>(this, kIdTutup));
    OCCBUTTONTUTUP->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("Goto Page");
    HyperLabel(HYPERLABEL("WINGOTOPAGE"_sym, "Goto Page"));
    POSTINIT();
    return true;
}

void WINGOTOPAGE::POSTINIT() {
    DIALOGWINDOW::POSTINIT();
    ODCGOTO->SETFOCUS();
}

void WINGOTOPAGE::BUTTONOK() {
    DWNEWPAGE = GotoPageNumber(ODCGOTO->VALUE());
    ENDDIALOG(1);
}

void WINGOTOPAGE::BUTTONTUTUP() { ENDDIALOG(0); }

uint32_t GOTOPAGE(WINDOW* oOwner, uint32_t dwCurrentPage, uint32_t dwTotalPage) {
    WINGOTOPAGE dialog;
    if (!dialog.INIT(oOwner)) return dwCurrentPage;
    // A total of 0 counts as one page, and a current page outside 1 to last shows 1.
    const uint32_t last = std::max<uint32_t>(dwTotalPage, 1);
    dialog.ODCGOTO->SLERANGE(std::make_shared<_RANGE>(Value(1), Value(last)));
    dialog.ODCGOTO->VALUE(Value(dwCurrentPage >= 1 && dwCurrentPage <= last ? dwCurrentPage : 1u));
    dialog.SHOW();
    if (dialog.RESULT() != 1) return dwCurrentPage;
    // The clamp turns 0 from empty text into page 1 and caps a typed page above the total at last.
    return std::clamp<uint32_t>(dialog.DWNEWPAGE, 1, last);
}

}  // namespace brinsolate
