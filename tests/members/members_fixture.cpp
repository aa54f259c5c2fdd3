/*
 * Holds what the member-window tests share: the constructor installs the fixture's own application
 * object and the destructor clears it again. The static helpers build script steps and run a modal
 * dialog under them.
 */
#include "members_fixture.h"

#include <cctype>

#include "platform/gui/app.h"

namespace brinsolate::test {

MembersTest::MembersTest() { SetAppObject_(&app_); }

MembersTest::~MembersTest() { SetAppObject_(nullptr); }

int MembersTest::RunModal(DIALOGWINDOW& dialog, std::vector<Step> steps) {
    // The script exists before SHOW so its steps run inside the modal loop.
    testing::ModalScript script(std::move(steps));
    dialog.SHOW();
    EXPECT_TRUE(script.Finished());
    return dialog.RESULT();
}

std::vector<Step> MembersTest::TypeSteps(const std::string& text) {
    std::vector<Step> steps;
    for (const char c : text) {
        const bool upper = c >= 'A' && c <= 'Z';
        // Letters go as their upper-case key, with Shift only for capitals; digits pass unchanged.
        const WORD key = c == ' ' ? VK_SPACE : WORD(std::toupper(static_cast<unsigned char>(c)));
        steps.push_back([key, upper] { return testing::PressKey(key, false, upper); });
    }
    return steps;
}

std::vector<Step> MembersTest::Then(std::vector<Step> steps, std::vector<Step> more) {
    for (Step& step : more) steps.push_back(std::move(step));
    return steps;
}

std::vector<std::string> MembersTest::BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : seam.messageBoxes) texts.push_back(box.text);
    return texts;
}

}  // namespace brinsolate::test
