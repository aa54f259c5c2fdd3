// Every road into the amount of the real top-up window (typed, pasted, the
// calculator, assigned) against the test web server: what the screen shows
// is what the server books and what the receipt prints. A number the amount
// cannot show is refused and the amount shown before is booked.
#include <functional>

#include "booking_fixture.h"
#include "core/system/clipboard.h"
#include "edits/single_line/edit_key_windows.h"
#include "edits/single_line/single_line_edit.h"
#include "members/reports/receipt_windows.h"
#include "members/topup/topup_deduct_window.h"
#include "platform/gui/testing/input_events.h"
#include "platform/runtime/national_format.h"
#include "printed_pages.h"
#include "utility/edit_key_windows/install_edit_key_windows.h"

namespace brinsolate::test {
namespace {

// The calculator behind "c" in the amount, as the start-up installs it.
class TopUpAmountRoads : public BookingTest {
protected:
    void SetUp() override {
        BookingTest::SetUp();
        // The start-up's calculator is installed for these tests and removed in TearDown, so it
        // does not reach later tests.
        InstallEditKeyWindows();
    }
    void TearDown() override {
        SetEditKeyWindows(nullptr);
        BookingTest::TearDown();
    }
};

// Steps that press `keys` in the calculator: digits, "/", "*", "=", and
// "I" for Ins.
std::vector<Step> CalculatorKeys(const std::string& keys) {
    std::vector<Step> steps;
    for (const char key : keys) {
        // Digits and capital letters have virtual-key codes equal to their character codes, so
        // most keys need no mapping.
        WORD virtualKey = WORD(key);
        if (key == '/') virtualKey = VK_DIVIDE;
        else if (key == '*') virtualKey = VK_MULTIPLY;
        else if (key == '=') virtualKey = VK_OEM_PLUS;
        else if (key == 'I') virtualKey = VK_INSERT;
        steps.push_back([virtualKey] { return testing::PressKey(virtualKey); });
    }
    return steps;
}

TEST_F(TopUpAmountRoads, TheAmountShownIsTheAmountBookedAndPrinted) {
    // Builds a step that puts focus in the amount and succeeds only once it is there.
    const auto amountHasFocus = [](const WINDOW& dialog) {
        return [&dialog] {
            HWND amount = ::GetDlgItem(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdTopUp);
            ::SetFocus(amount);
            return ::GetFocus() == amount;
        };
    };
    const auto typed = [&](const std::string& digits) {
        return [&, digits](WINTOPUP& dialog) {
            // Delete is pressed before the digits are typed.
            return Then({amountHasFocus(dialog), [] { return testing::PressKey(VK_DELETE); }}, TypeSteps(digits));
        };
    };
    HWND calculator = nullptr;
    const auto calculated = [&](const std::string& keys) {
        return [&, keys](WINTOPUP& dialog) {
            // "C" in the amount opens the calculator. The step waits for its window, presses the
            // keys, then waits until the dialog is active again.
            std::vector<Step> steps{amountHasFocus(dialog), [] { return testing::PressKey('C'); },
                                    ActiveTitled("Calculator", calculator)};
            steps = Then(std::move(steps), CalculatorKeys(keys));
            steps.push_back([&dialog] { return ::GetActiveWindow() == dialog.HANDLE(); });
            return steps;
        };
    };
    const struct {
        const char* road;
        std::function<std::vector<Step>(WINTOPUP&)> enter;
        const char* shown;
        size_t beeps;
    } roads[] = {
        {"typed", typed("150000"), "    150.000", 0},
        {"pasted with decimals",
         [&](WINTOPUP& dialog) {
             return std::vector<Step>{amountHasFocus(dialog), [] {
                                          VOCLIPBOARDCOPY("Rp 12.345,6");
                                          return testing::PressKey('V', true);
                                      }};
         },
         "     12.346", 0},
        {"pasted beyond the picture",
         [&](WINTOPUP& dialog) {
             return Then(typed("4000")(dialog), {[] {
                             VOCLIPBOARDCOPY("1.500.000.000");
                             return testing::PressKey('V', true);
                         }});
         },
         "      4.000", 1},
        {"calculated with a remainder", calculated("100000/3=I"), "     33.333", 0},
        {"calculated as the picture cannot show",
         [&](WINTOPUP& dialog) { return Then(typed("5000")(dialog), calculated("999999*999999=I")(dialog)); },
         "      5.000", 1},
        {"assigned with decimals",
         [](WINTOPUP& dialog) {
             // The value is set straight on the control, so no steps are needed.
             dialog.ODCTOPUP->VALUE(Value::Float(2500.75, 2));
             return std::vector<Step>{};
         },
         "      2.501", 0},
    };
    int n = 0;
    for (const auto& road : roads) {
        // Each road gets its own member, so each history holds only that road's booking.
        const int32_t id = AddMember("A-" + std::to_string(++n), "Amount");
        WINTOPUP dialog;
        ASSERT_TRUE(dialog.INIT(nullptr, ServerMember("A-" + std::to_string(n)))) << road.road;
        seam.messageBoxes.clear();
        // The queued answers are used in order.
        seam.AnswerMessageBoxes({IDOK, IDNO});  // the success box, then "Preview?" No: print
        report::testing::ForgetPrintedJobs();
        std::string shown;
        size_t beeps = 0;  // while the amount was entered; the booking's boxes have their own sounds
        HWND receipt = nullptr;
        seam.beeps.clear();
        std::vector<Step> steps = road.enter(dialog);
        steps.push_back([&] {
            // The amount text is read just before Save, so it is what the screen showed when the
            // booking started.
            shown = dialog.ODCTOPUP->TEXTVALUE();
            beeps = seam.beeps.size();
            return true;
        });
        steps.push_back([&] {
            return ::PostMessageA(::GetDlgItem(dialog.HANDLE(), _WINTOPUPDEDUCT::kIdSave), BM_CLICK, 0, 0) != FALSE;
        });
        steps.push_back(ActiveTitled("Print", receipt));
        steps.push_back([&] { return testing::ClickControl(receipt, WINCETAK::kIdPrint); });
        steps.push_back([&] { return testing::ClickControl(receipt, WINCETAK::kIdClose); });
        EXPECT_EQ(RunModal(dialog, std::move(steps)), 1) << road.road;
        EXPECT_EQ(shown, road.shown) << road.road;
        EXPECT_EQ(beeps, road.beeps) << road.road;

        // The expected booking is derived from the shown text. For example, "     33.333" read
        // with the picture gives 33333, so the history must hold "debet":33333.
        const Value amount = NumberFromPictureText(road.shown, "999,999,999");
        const std::string history = HistoryAnswer(id);
        EXPECT_NE(history.find("\"debet\":" + NumberText(amount) + ","), std::string::npos)
            << road.road << ": " << history;
        ASSERT_NE(dialog.RecordedOperation(), nullptr) << road.road;
        EXPECT_DOUBLE_EQ(dialog.RecordedOperation()->FNILAI, amount.AsFloat()) << road.road;
        const std::vector<std::string> pages = report::testing::PrintedPages(1);
        ASSERT_EQ(pages.size(), 1u) << road.road;
        const std::string printed = FormatPicture(amount, "999,999,999.99");
        // The receipt prints two decimals, and the picture's leading blanks are cut off before the
        // text is searched for in the page.
        EXPECT_NE(pages[0].find(printed.substr(printed.find_first_not_of(' '))), std::string::npos)
            << road.road << " in:\n"
            << pages[0];
    }
}

}  // namespace
}  // namespace brinsolate::test
