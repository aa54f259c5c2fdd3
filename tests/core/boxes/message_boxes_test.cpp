// The four boxes through the runtime's box seam: styles, owners and replies.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/boxes/message_boxes.h"
#include "core/settings/global_settings.h"
#include "platform/gui/window.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate {
namespace {

// A window object bound to a plain system window.
class BoundWindow : public WINDOW {
public:
    // Binds a small hidden STATIC popup window, so HANDLE() is not null.
    BoundWindow() {
        Bind(nullptr, ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    }
};

// Bits checked in the recorded box styles.
constexpr std::uint32_t kTopmost = 0x40000;
constexpr std::uint32_t kTaskModal = 0x2000;

TEST(MessageBoxes, QuestionStylesFollowButtonsAndDefault) {
    // Buttons 4 and 0 give the Yes/No style, 3 gives three buttons; default 2 adds 0x100, while
    // default 3 adds 0x200 only when there is a third button.
    const struct {
        int buttons;
        std::uint16_t defaultButton;
        std::uint32_t style;
    } cases[] = {
        {4, 1, 0x24},          // Yes/No, Yes is the default
        {4, 2, 0x24 | 0x100},  // No is the default
        {4, 3, 0x24},          // no third button: Yes stays the default
        {3, 3, 0x23 | 0x200},  // Cancel is the default
        {3, 2, 0x23 | 0x100}, {3, 1, 0x23}, {0, 1, 0x24},
    };
    for (const auto& c : cases) {
        // A fresh seam for each case keeps the recordings from piling up; every box beeps once,
        // with 0.
        RecordingServices seam;
        BOXASKEX(nullptr, "Caption", "Question ?", c.buttons, c.defaultButton);
        ASSERT_EQ(seam.messageBoxes.size(), 1u);
        EXPECT_EQ(seam.messageBoxes[0].style, c.style | kTaskModal) << c.buttons << "/" << c.defaultButton;
        EXPECT_EQ(seam.messageBoxes[0].caption, "Caption");
        EXPECT_EQ(seam.beeps, std::vector<std::uint32_t>{0});
    }
}

TEST(MessageBoxes, EveryAnswerMapsToItsReply) {
    const struct {
        int answer;
        std::uint16_t reply;
    } cases[] = {{6, box_reply::kYes},    {7, box_reply::kNo},    {1, box_reply::kOkay},
                 {2, box_reply::kCancel}, {3, box_reply::kAbort}, {4, box_reply::kRetry},
                 {5, box_reply::kIgnore}, {0, box_reply::kAbort}, {11, box_reply::kAbort}};
    for (const auto& c : cases) {
        RecordingServices seam;
        seam.AnswerMessageBoxes({c.answer});
        EXPECT_EQ(BOXASKEX(nullptr, "", "?", 3, 1), c.reply) << c.answer;
    }
}

TEST(MessageBoxes, AskIsTrueOnlyForYesUnderTheApplicationName) {
    APPLICATIONNAMESET("BOXTEST");
    for (const int answer : {6, 7, 2}) {
        RecordingServices seam;
        seam.AnswerMessageBoxes({answer});
        // Default 2 makes No the default, and only answer 6 makes BOXASK true.
        EXPECT_EQ(BOXASK(nullptr, "Delete ?", 2), answer == 6) << answer;
        // BOXASK takes no caption of its own; the box shows the application name.
        EXPECT_EQ(seam.messageBoxes.at(0).caption, "BOXTEST");
        EXPECT_EQ(seam.messageBoxes.at(0).style, 0x24u | 0x100u | kTaskModal);
    }
}

TEST(MessageBoxes, OnlyAWindowOwnsTheBox) {
    RecordingServices seam;
    BoundWindow window;
    ASSERT_NE(window.HANDLE(), nullptr);
    const auto handle = reinterpret_cast<std::uintptr_t>(window.HANDLE());
    // A plain VOBJECT is no window, so boxes for it get no owner.
    VOBJECT notAWindow;

    BOXASKEX(&window, "", "?", 4, 1);
    BOXASKEX(&notAWindow, "", "?", 4, 1);
    BOXERROR(&window, "Owned");
    BOXERROR(&notAWindow, "Owner-less");
    BOXINFO(nullptr, "Done", "Saved");

    ASSERT_EQ(seam.messageBoxes.size(), 5u);
    EXPECT_EQ(seam.messageBoxes[0].owner, handle);
    EXPECT_EQ(seam.messageBoxes[0].style & kTaskModal, 0u);  // the owner is disabled instead
    EXPECT_EQ(seam.messageBoxes[1].owner, 0u);
    // An owner-less box is task modal instead.
    EXPECT_NE(seam.messageBoxes[1].style & kTaskModal, 0u);
    EXPECT_EQ(seam.messageBoxes[2].owner, handle);
    EXPECT_EQ(seam.messageBoxes[3].owner, 0u);
    EXPECT_EQ(seam.messageBoxes[3].text, "Owner-less");
    // The error and information boxes are topmost, whether they have an owner or not.
    for (std::size_t i = 2; i < 5; ++i) EXPECT_NE(seam.messageBoxes[i].style & kTopmost, 0u) << i;
    EXPECT_EQ(seam.messageBoxes[4].caption, "Done");
    EXPECT_EQ(seam.messageBoxes[4].text, "Saved");
}

}  // namespace
}  // namespace brinsolate
