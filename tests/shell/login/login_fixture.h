// What the login tests share: a scope of the test web server of the test's
// own (its database seeded with the demo data), the program's registry
// values on a test key, a fresh session, the boxes recorded, and the login
// windows driven with real keys and clicks.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gui/testing/modal_script.h"
#include "platform/runtime/testing/recording_services.h"
#include "test_app_key.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

using Step = testing::ModalScript::Step;
using testing::ModalScript;

class LoginTest : public ::testing::Test {
protected:
    void SetUp() override;

    // "login_" + the test's name (cut): the server scope of the test.
    static std::string Scope();
    // The scope's address, as the operator types it.
    static std::string Address();
    static std::string WebCode();
    // Sets the scope's settings and adds operators through the server's
    // test page (urlencoded `form`); answers its answer.
    static std::string Settings(const std::string& form);
    // Switches a fault on for `page` of the scope.
    static void Fault(const std::string& page, const std::string& kind, const std::string& arg = "");

    // Runs `dialog` modally with `steps`, which end it; answers its RESULT.
    static int RunModal(_DIALOGWINDOW& dialog, std::vector<ModalScript::Step> steps);
    // A step that clicks the button `id` of `window` through the queue, so
    // that a dialog the click opens runs the steps after it.
    static ModalScript::Step Click(HWND window, int id);
    static ModalScript::Step Click(_DIALOGWINDOW& dialog, int id);
    // A step that ends a window that stayed open with 0.
    static ModalScript::Step End(_DIALOGWINDOW& dialog);
    // A step that puts the focus on the control `id` of `window`.
    static ModalScript::Step Focus(HWND window, int id);
    // Steps that type `text` (letters, digits, "-") into the focused control.
    static std::vector<ModalScript::Step> Type(const std::string& text);
    // The web-code window, once it is shown.
    static HWND WebCodeWindow();
    // TRUE when `window` is shown, active, and neither it nor a control of
    // it has anything left to paint (asked from a script step: the script's
    // timer comes only after the paints that are due).
    static bool ActiveAndPainted(HWND window);

    // The texts of the boxes shown, in order.
    std::vector<std::string> BoxTexts() const;

    testing::TestAppKey appKey;
    RecordingServices seam;
};

}  // namespace brinsolate::test
