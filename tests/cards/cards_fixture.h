// What the card window tests share: a fresh card folder for the simulated
// reader (copied beside the test program) with the cards a test lays on it,
// a session logged in to a server scope of the test's own with the card
// reader on and the demo card key, the boxes recorded, the application
// object, and the windows driven by a scripted modal step.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/testing/modal_script.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "reader/card_folder.h"
#include "test_app_key.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {

using testing::ModalScript;
using Step = ModalScript::Step;

// The demo company's card key (tests/server/demo.ini).
constexpr const char* kDemoCardKey = "A0B1C2";
constexpr reader_sim::Uid kBlankCardUid = {0x0A, 0xB1, 0x2C, 0xD3};
constexpr reader_sim::Uid kMemberCardUid = {0x5E, 0x11, 0x0C, 0xA7};
constexpr const char* kBlankCardSerial = "0AB12CD3";
constexpr const char* kMemberCardSerial = "5E110CA7";

class CardWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // "cards_" + the test's name (cut): the server scope of the test.
    static std::string Scope();

    // A card (made anew) whose sectors 6 to 10 carry `key` as key A and whose member
    // record holds `memberId` and twelve filler letters; 0 leaves the record empty.
    void MakeCard(const std::string& name, const reader_sim::Uid& uid, const std::string& key, int32_t memberId) const;
    void Present(const std::string& name) const;
    // Switches every injected fault off. Windows does not delete a file that
    // is open, and the monitor thread's library reads the fault file at every
    // poll, so the removal is tried again until the file is gone.
    void ClearFaults() const;
    // Block `block` of the card as it is now.
    std::string CardBlock(const std::string& name, int block) const;
    // Library calls logged so far whose line starts with `entryPoint`.
    int CallsOf(const std::string& entryPoint) const;

    std::vector<std::string> BoxTexts() const;
    // A step that waits until `count` boxes have been shown; after 10 s it
    // reports the wait as failed and goes on, so a test never hangs.
    Step BoxesShown(size_t count) const;
    // A step that waits until the reader has been polled `count` times more
    // than when the step first ran: time for a card lying there to be taken
    // again, were it taken again.
    Step PolledAgain(int count) const;
    // A step that waits for the window with that caption.
    static Step WindowShown(const char* caption);
    // A step that clicks button `id` of the active window's dialog through the queue.
    static Step ClickInWindow(const char* caption, int id);
    // The visible top-level window with that caption, or null.
    static HWND WindowCaptioned(const char* caption);

    const testing::ScratchFolder scratch_{"cards"};
    const std::string folderPath_ = scratch_.Path();
    const reader_sim::CardFolder folder_{folderPath_};
    testing::TestAppKey appKey_;
    _APP app_;  // the program's loop: its key routing ends a window on Esc
    RecordingServices seam_;
};

}  // namespace brinsolate::test
