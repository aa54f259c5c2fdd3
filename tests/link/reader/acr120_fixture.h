// A reader driver test: a fresh card folder for the simulated reader library
// with the factory-new card "member" lying on the reader, the recording
// service seam for the error boxes, a session card key the test sets, and a
// window for the card message.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "card_test_window.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "reader/card_folder.h"
#include "reader/card_folder_setting.h"
#include "link/reader/acr120.h"
#include "link/reader/session_card_key.h"

namespace brinsolate::testing_support {

constexpr reader_sim::Uid kMemberCardUid = {0x0A, 0xB1, 0x2C, 0xD3};

class Acr120Test : public ::testing::Test {
protected:
    void SetUp() override {
        ::SetEnvironmentVariableA(reader_sim::kCardFolderVariable, folderPath_.c_str());
        ASSERT_EQ(folder_.CreateFactoryCard("member", kMemberCardUid), "");
        ASSERT_EQ(folder_.PresentCard("member"), "");
        SetSessionCardKeyProvider([this] { return sessionCardKey_; });
    }
    void TearDown() override { SetSessionCardKeyProvider({}); }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : seam_.messageBoxes) texts.push_back(box.text);
        return texts;
    }
    // The library calls logged so far whose line starts with `entryPoint`.
    int CallsOf(const std::string& entryPoint) const {
        const std::vector<std::string> calls = folder_.Calls();
        return static_cast<int>(std::count_if(
            calls.begin(), calls.end(), [&](const std::string& call) { return call.rfind(entryPoint + " ", 0) == 0; }));
    }
    reader_sim::Block CardBlock(int block) const { return folder_.LoadCard("member")->ReadBlock(block); }

    const brinsolate::testing::ScratchFolder scratch_{"acr120"};
    const std::string folderPath_ = scratch_.Path();
    const reader_sim::CardFolder folder_{folderPath_};
    std::string sessionCardKey_;
    RecordingServices seam_;
    CARDTESTWINDOW window_;
};

}  // namespace brinsolate::testing_support
