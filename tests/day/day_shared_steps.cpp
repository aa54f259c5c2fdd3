/*
 * Holds the helpers that several of the day's steps share. GroupedAmount and PrintedAmount format
 * amounts the way the program shows them. PickComboItem chooses a list item with keys.
 * PrintFromReceiptWindow and CloseReceiptWindow drive the "Print" window through its numbered
 * buttons. ServeCard and AsOperator work as in the afternoon steps.
 */
#include "day_shared_steps.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "printed_pages.h"
#include "screen.h"
#include "unix_command.h"

namespace brinsolate::day {
namespace {

// The receipt window's picture buttons, as its template numbers them.
constexpr int kReceiptWindowPrint = 101, kReceiptWindowClose = 102;

bool HasShownEnabled(const Program& app, const std::string& caption) {
    for (HWND shown : TopWindows(app.Id()))
        if (::IsWindowEnabled(shown) && TextOf(shown) == caption) return true;
    return false;
}

}  // namespace

bool ServeCard(const Program& app, const reader_sim::CardFolder& cards, const std::string& card,
               const std::string& caption) {
    if (cards.PresentCardName() != card && !cards.PresentCard(card).empty()) return false;
    // A card already lying there is read at once: the window may come and go
    // before it is seen.
    WaitFor([&] { return HasShownEnabled(app, caption); }, 2000);
    return WaitFor([&] { return !HasShownEnabled(app, caption); });
}

std::string GroupedAmount(long long whole) {
    std::string text = std::to_string(whole);
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    // Dots go in from the right so that earlier positions stay valid: "1234567" (size 7) gets one
    // at 4, giving "1234.567", then one at 1, giving "1.234.567"; "150000" gets only the one at 3.
    for (int at = int(text.size()) - 3; at > 0; at -= 3) text.insert(size_t(at), ".");
#pragma GCC diagnostic pop
    return text;
}

// 150000 becomes "150.000,00".
std::string PrintedAmount(long long whole) { return GroupedAmount(whole) + ",00"; }

void PickComboItem(HWND combo, const std::string& item) {
    const std::vector<std::string> items = ComboItems(combo);
    const auto found = std::find(items.begin(), items.end(), item);
    std::string all;
    for (const std::string& each : items) all += "[" + each + "]";
    // ASSERT_NE returns from this void function on a miss, and the message lists every item in
    // brackets.
    ASSERT_NE(found, items.end()) << "no \"" << item << "\" in the list " << all;
    Click(combo);
    Press(VK_HOME);
    // Down is pressed once per item before the first match, so with items [A][B][C] and item "C"
    // it is pressed twice.
    for (auto i = items.begin(); i != found; ++i) Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return TextOf(combo) == item; }, 5000)) << TextOf(combo);
}

std::vector<std::string> PrintFromReceiptWindow(const Program& app) {
    report::testing::ForgetPrintedJobs();
    HWND receipt = app.Window("Print");
    if (!receipt) {
        ADD_FAILURE() << "no receipt window";
        return {};
    }
    Click(Child(receipt, kReceiptWindowPrint));
    // The box's text must match this English question exactly; any other text fails the check even
    // though No has been clicked.
    EXPECT_EQ(app.AnswerBox("No"), "Do you want to preview the report ?");
    std::vector<std::string> pages = report::testing::PrintedPages(1);
    EXPECT_TRUE(CloseReceiptWindow(app)) << "the receipt window did not close after printing";
    return pages;
}

bool CloseReceiptWindow(const Program& app) {
    HWND receipt = app.Window("Print");
    if (!receipt) return false;
    Click(Child(receipt, kReceiptWindowClose));
    // The window counts as closed only once its handle is gone, checked for up to 5 seconds.
    return WaitFor([&] { return !::IsWindow(receipt); }, 5000);
}

std::optional<std::string> AsOperator(const std::string& address, const std::string& operatorId,
                                      const std::string& commands) {
    return RunUnix("export SERVER=" + ShellWord(address) + " USERID=" + ShellWord(operatorId) +
                       " CABANG=1 COMPUTER=COUNTERDAY; source " + ShellWord(BRI_DAY_SERVER_CLIENT) + "; " + commands,
                   120);
}

}  // namespace brinsolate::day
