// The calculator and the key help as an operator reaches them: "c" and F1
// typed into a real single-line edit, the calculator worked with real keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edits/single_line/single_line_edit.h"
#include "owner_form.h"
#include "platform/gui/app.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "utility/calculator/calculator_window.h"
#include "utility/key_help/key_help.h"
#include "windows/app/app_object.h"

namespace brinsolate {
namespace {

using testing::ModalScript;
using testing::OwnerForm;
using testing::PressKey;
using testing::TextOf;

// The application's loop with the framework's key routing.
class FrameworkApp {
public:
    FrameworkApp() { SetAppObject_(&app_); }
    ~FrameworkApp() { SetAppObject_(nullptr); }

private:
    _APP app_;
};

// The shown dialog of this thread with the caption, or nullptr.
HWND ShownDialog(const std::string& caption) {
    HWND active = ::GetActiveWindow();
    char text[64] = {};
    if (active) ::GetWindowTextA(active, text, sizeof text);
    return active && caption == text ? active : nullptr;
}

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// One key of the calculator: its characters as typed, and
// B Backspace, D Delete, H Home, E End, R Enter, I Insert, X Esc,
// F the focus to the "+" button.
bool Key(HWND calculator, char key) {
    switch (key) {
        case 'B': return PressKey(VK_BACK);
        case 'D': return PressKey(VK_DELETE);
        case 'H': return PressKey(VK_HOME);
        case 'E': return PressKey(VK_END);
        case 'R': return PressKey(VK_RETURN);
        case 'I': return PressKey(VK_INSERT);
        case 'X': return PressKey(VK_ESCAPE);
        case 'F': ::SetFocus(::GetDlgItem(calculator, WINCALCULATOR::kIdPlus)); return true;
        case '.': return PressKey(VK_DECIMAL);
        case '+': return PressKey(VK_ADD);
        case '-': return PressKey(VK_SUBTRACT);
        case '*': return PressKey(VK_MULTIPLY);
        case '/': return PressKey(VK_DIVIDE);
        case '=': return PressKey(VK_OEM_PLUS);
        default: return PressKey(WORD(key));
    }
}

struct Worked {
    std::string display, history;
    Value amount;
};

// Types "c" into an amount edit holding 42, works the calculator with
// `keys`, reads its texts, then closes it with `close` (I or X).
Worked WorkCalculator(const std::string& keys, char close) {
    FrameworkApp app;
    OwnerForm owner;
    _SINGLELINEEDIT amount(&owner.form, OwnerForm::kIdEdit);
    amount.PICTURE("999,999.99");
    amount.VALUE(Value(42));
    amount.SETFOCUS();

    Worked worked;
    HWND calculator = nullptr;
    std::vector<ModalScript::Step> steps{[&] { return (calculator = ShownDialog("Calculator")) != nullptr; }};
    for (char key : keys) steps.push_back([&, key] { return Key(calculator, key); });
    steps.push_back([&] {
        worked.display = Trimmed(TextOf(calculator, WINCALCULATOR::kIdDisplay));
        worked.history = TextOf(calculator, WINCALCULATOR::kIdHistory);
        return true;
    });
    steps.push_back([&] { return Key(calculator, close); });
    ModalScript script(steps);
    PressKey('C');
    testing::PumpUntil([&] { return script.Finished() && !ShownDialog("Calculator"); }, 5000);
    EXPECT_TRUE(script.Finished()) << keys;
    EXPECT_EQ(amount.CURRENTTEXT().find('c'), std::string::npos) << keys << ": the c is used up";
    worked.amount = amount.VALUE();
    return worked;
}

TEST(CalculatorWindow, KeySequencesTypedIntoTheCalculatorOfAnAmount) {
    const struct {
        const char* keys;
        char close;  // I Ins, X Esc
        const char* display;
        const char* history;
        double amount;  // what the edit holds afterwards (42 before)
    } cases[] = {
        {"5+3*2=", 'X', "16", "5 + 3 * 2", 42},
        {"1.5+2=", 'I', "3,5", "1.5 + 2", 3.5},
        {"8/0=", 'X', "### DIVIDE ERROR ###", "", 42},
        {"5+-2=", 'X', "3", "5 - 2", 42},
        {"9D", 'X', "0", "", 42},
        {"5+9D2=", 'X', "7", "5 + 2", 42},
        {"12B", 'X', "1", "", 42},
        {"5+3H", 'X', "0", "", 42},
        {"5+3E", 'X', "0", "", 42},
        // Enter on a focused "+" is "=" alone: the "+" is not pressed as well.
        {"5+3FR2=", 'X', "2", "2", 42},
        // Ins evaluates a number still being typed first.
        {"7", 'I', "7", "", 7},
        {"5+3", 'I', "3", "5", 8},
        {"5+3", 'X', "3", "5", 42},
        // The edit takes the result as its picture shows it, and refuses
        // one it cannot show.
        {"10/3=", 'I', "3,333333", "10 / 3", 3.33},
        {"2000000000", 'I', "2.000.000.000", "", 42},
        // After a division by zero Ins writes nothing and the error stays.
        {"8/0I", 'X', "### DIVIDE ERROR ###", "", 42},
        {"8/0=I", 'X', "### DIVIDE ERROR ###", "", 42},
    };
    for (const auto& c : cases) {
        const Worked worked = WorkCalculator(c.keys, c.close);
        EXPECT_EQ(worked.display, c.display) << c.keys;
        EXPECT_EQ(worked.history, c.history) << c.keys;
        EXPECT_DOUBLE_EQ(worked.amount.AsFloat(), c.amount) << c.keys << c.close;
    }
}

// The first row of the key help that F1 opens over the edit.
std::vector<std::string> KeyHelpRowOfF1(bool readOnly) {
    FrameworkApp app;
    OwnerForm owner;
    _SINGLELINEEDIT amount(&owner.form, OwnerForm::kIdEdit);
    amount.VALUE(Value(0));
    amount.READONLY(readOnly);
    amount.SETFOCUS();
    std::vector<std::string> row;
    HWND help = nullptr;
    ModalScript script({
        [&] { return (help = ShownDialog("Key List")) != nullptr; },
        [&] {
            HWND list = ::GetDlgItem(help, KEYHELP::kIdList);
            for (int column = 0; column < 3; ++column) {
                char text[128] = {};
                LVITEMA item{};
                item.iSubItem = column;
                item.pszText = text;
                item.cchTextMax = sizeof text;
                ::SendMessageA(list, LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
                row.push_back(text);
            }
            return true;
        },
        [&] { return testing::ClickControl(help, KEYHELP::kIdClose); },
    });
    PressKey(VK_F1);
    testing::PumpUntil([&] { return script.Finished() && !ShownDialog("Key List"); }, 5000);
    EXPECT_TRUE(script.Finished());
    return row;
}

TEST(KeyHelpOfAnEdit, F1ListsTheEditsKeysAlsoWhenItIsReadOnly) {
    const std::vector<std::string> first{"Key F1", "=", "Show Single Line Edit Set Key list"};
    EXPECT_EQ(KeyHelpRowOfF1(false), first);
    EXPECT_EQ(KeyHelpRowOfF1(true), first);
}

}  // namespace
}  // namespace brinsolate
