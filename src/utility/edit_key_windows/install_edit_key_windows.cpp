/*
 * Hands the edit framework one object that opens the key help and the calculator, each running in
 * place until it is closed.
 */
#include "utility/edit_key_windows/install_edit_key_windows.h"

#include "edits/single_line/edit_key_windows.h"
#include "edits/single_line/single_line_edit.h"
#include "utility/calculator/calculator_window.h"
#include "utility/key_help/key_help.h"

namespace brinsolate {
namespace {

class UtilityEditKeyWindows : public EditKeyWindows {
public:
    void ShowKeyHelp(WINDOW* oOwner, const std::vector<std::pair<std::string, std::string>>& aKeys) override {
        KEYHELP help;
        if (help.INIT(oOwner, aKeys)) help.SHOW();
    }
    void OpenCalculator(WINDOW* oOwner, _SINGLELINEEDIT* oEdit) override {
        WINCALCULATOR calculator;
        if (calculator.INIT(oOwner, oEdit)) calculator.SHOW();
    }
};

}  // namespace

void InstallEditKeyWindows() {
    // Static, so the object passed to SetEditKeyWindows lives for the whole program.
    static UtilityEditKeyWindows windows;
    SetEditKeyWindows(&windows);
}

}  // namespace brinsolate
