// What the member-window tests share: the application object with the
// framework's key routing, the boxes recorded, and small steps for scripts.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gui/testing/modal_script.h"
#include "core/testing/test_scopes.h"
#include "platform/gui/dialog_window.h"
#include "platform/runtime/testing/recording_services.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {

using Step = testing::ModalScript::Step;

class MembersTest : public ::testing::Test {
protected:
    MembersTest();
    ~MembersTest() override;

    // Runs `dialog` modally with `steps`; answers its RESULT.
    static int RunModal(DIALOGWINDOW& dialog, std::vector<Step> steps);
    // Steps that type `text` (letters, digits, blanks) into the focused window.
    static std::vector<Step> TypeSteps(const std::string& text);
    // `steps` followed by `more`.
    static std::vector<Step> Then(std::vector<Step> steps, std::vector<Step> more);

    // The texts of the boxes shown, in order.
    std::vector<std::string> BoxTexts() const;

    testing::TestApplicationKey appKey{"BrinsolateMembersTest"};
    RecordingServices seam;

private:
    _APP app_;
};

}  // namespace brinsolate::test
