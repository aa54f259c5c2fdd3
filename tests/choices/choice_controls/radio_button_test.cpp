// The framework radio button: every button a click changes tells the owner
// with its own id; read-only buttons only take the focus; images wait while
// the button is disabled.
#include <gtest/gtest.h>

#include <algorithm>

#include "choice_test_windows.h"
#include "graphics/pictures/picture_classes.h"
#include "platform/gui/app.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {
namespace {

using Log = std::vector<std::string>;

class RadioButtons : public ShownChoicesWindow {
protected:
    static Log Posted(int id) {
        const std::string n = std::to_string(id);
        return {"0x9065 " + n, "EVENT_CHECKBOX " + n, "EVENT_RADIOBUTTON " + n};
    }
};

TEST_F(RadioButtons, AClickPostsFromEachButtonItChangesWithItsOwnId) {
    testing::ClickWindow(window.radios[0]->HANDLE());
    Settle();
    ASSERT_TRUE(window.radios[0]->PRESSED());
    window.log.clear();
    testing::ClickWindow(window.radios[1]->HANDLE());
    Settle();
    ASSERT_TRUE(window.radios[1]->PRESSED());
    EXPECT_FALSE(window.radios[0]->PRESSED());
    // The clicked one is set, the others of the group are released: each
    // button that gets BM_SETCHECK posts.
    for (int i = 0; i < 3; ++i) {
        const Log expected = Posted(ID_RADIO_FIRST + i);
        EXPECT_NE(std::search(window.log.begin(), window.log.end(), expected.begin(), expected.end()), window.log.end())
            << "button " << i;
    }
    EXPECT_TRUE(window.radios[1]->VALCHANGED);
    EXPECT_TRUE(window.radios[0]->VALCHANGED);
    EXPECT_FALSE(window.radios[2]->VALCHANGED) << "released before and after";
}

TEST_F(RadioButtons, ReadOnlyClickOnlyFocuses) {
    window.radios[2]->READONLY(true);
    testing::ClickWindow(window.radios[2]->HANDLE());
    Settle();
    EXPECT_EQ(::GetFocus(), window.radios[2]->HANDLE());
    EXPECT_FALSE(window.radios[2]->PRESSED());
    EXPECT_TRUE(window.log.empty());
}

TEST_F(RadioButtons, ImagesWaitWhileDisabledAndFollowTheState) {
    _RADIOBUTTON& button = *window.radios[0];
    auto pressed = std::make_shared<CHECKED>();
    auto released = std::make_shared<LIGHTBULB>();
    button.DISABLE();
    button.IMAGEPRESSED(pressed);
    button.IMAGEUNPRESSED(released);
    EXPECT_EQ(button.RADIOBUTTON::IMAGE(), nullptr) << "plain caption while disabled";
    button.PRESSED(true);
    EXPECT_EQ(button.RADIOBUTTON::IMAGE(), nullptr);
    button.ENABLE();
    EXPECT_EQ(button.RADIOBUTTON::IMAGE(), pressed) << "the image of the state it took while disabled";
    button.PRESSED(false);
    EXPECT_EQ(button.RADIOBUTTON::IMAGE(), released);
    button.DISABLE();
    EXPECT_EQ(button.RADIOBUTTON::IMAGE(), nullptr);
    EXPECT_FALSE(button.HASSTYLE(BS_BITMAP));
}

}  // namespace
}  // namespace brinsolate::test
