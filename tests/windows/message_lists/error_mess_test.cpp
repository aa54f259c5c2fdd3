/*
 * Tests the message-box variant. Counted messages are joined by single CRLFs into one box, and the
 * box request is captured by the recording services. The caption comes from the application name
 * and the icon from error or warning mode. The owner is the form handed to the constructor. As in
 * the dialog variants, the first control given gets the focus, its name is answered, and the text
 * goes to the clipboard after a "1".
 */
#include "windows/message_lists/error_mess.h"

#include <gtest/gtest.h>

#include "checked_form.h"
#include "core/settings/global_settings.h"
#include "core/system/clipboard.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate {
namespace {

TEST(ErrorMess, ShowsTheMessagesInOneBoxAndFocusesTheFirstNamedControl) {
    // Collects each message box request into seam.messageBoxes for the checks below.
    RecordingServices seam;
    APPLICATIONNAMESET("Message List Test");
    testing::CheckedForm owner;
    ERRORMESS errors(&owner.form);
    EXPECT_TRUE(errors.ADDMESSAGE("Card is blocked", true));
    EXPECT_FALSE(errors.ADDMESSAGE("never shown", false, owner.name));
    EXPECT_TRUE(errors.ADDMESSAGE("Amount is zero", true, owner.amount));
    EXPECT_TRUE(errors.ADDMESSAGE("Name is empty", true, owner.name));

    EXPECT_EQ(errors.SHOWMESSAGE(), "AMOUNT"_sym);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    const MessageBoxRequest& box = seam.messageBoxes[0];
    EXPECT_EQ(box.text, "Card is blocked\r\nAmount is zero\r\nName is empty");
    EXPECT_EQ(box.caption, "Message List Test");
    EXPECT_EQ(box.style, static_cast<uint32_t>(MB_ICONHAND));
    EXPECT_EQ(box.owner, reinterpret_cast<uintptr_t>(owner.form.HANDLE()));
    EXPECT_EQ(::GetFocus(), owner.amount->HANDLE());
    EXPECT_EQ(VOCLIPBOARDGET(), "1" + box.text);
}

TEST(ErrorMess, WarningsUseTheExclamationBox) {
    RecordingServices seam;
    ERRORMESS warnings(nullptr, true);
    warnings.ADDMESSAGE("Balance is low", true);
    // No control was given with the message, so the answer is ERRORFOUND.
    EXPECT_EQ(warnings.SHOWMESSAGE(), "ERRORFOUND"_sym);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].style, static_cast<uint32_t>(MB_ICONEXCLAMATION));
    EXPECT_TRUE(warnings.WARNING(true));
}

TEST(ErrorMess, WithoutMessagesShowsNothing) {
    RecordingServices seam;
    ERRORMESS errors(nullptr);
    errors.ADDMESSAGE("fine", false);
    // Only a false condition was added: no box is requested and an empty Symbol is answered.
    EXPECT_EQ(errors.SHOWMESSAGE(), Symbol());
    EXPECT_TRUE(seam.messageBoxes.empty());
}

}  // namespace
}  // namespace brinsolate
