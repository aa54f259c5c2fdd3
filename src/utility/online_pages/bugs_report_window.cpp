/*
 * Opens the bug-report page as a modal browser dialog, with an Indonesian caption and an English
 * one set through CAPENGLISH.
 */
#include "utility/online_pages/bugs_report_window.h"

#include "utility/online_pages/support_pages.h"
#include "windows/helpers/english_caption.h"

namespace brinsolate {

bool WINBUGSREPORT::INIT(WINDOW* oOwner, const Value& uExtra, const CLSID& browserClass) {
    if (!CreatePage(oOwner, "WinBugsReport", true, browserClass)) return false;
    CAPTION("Lapor Bugs / Beri Masukan");
    HyperLabel(HYPERLABEL("WINBUGSREPORT"_sym, "Lapor Bugs / Beri Masukan"));
    CAPENGLISH(*this, "Bugs Report / Send Suggestions");
    POSTINIT(Value(RefTo(oOwner)), uExtra);
    return true;
}

// The address comes from BugReportAddress(), and the shared base navigates to it on first
// activation.
std::string WINBUGSREPORT::PageAddress() const { return BugReportAddress(); }

DEFINE_CLASS(WINBUGSREPORT)

}  // namespace brinsolate
