/*
 * Tests the multi-line error dialog. Messages added with a true condition are collected and shown
 * in its text control, separated by a blank line. A ModalScript step reads the text and the focus
 * while the dialog runs modally, then clicks Close. On return, the first control given with a
 * counted message has the focus, its name is answered, and the clipboard holds the text after a
 * leading "1". The colour test asks the dialog directly for the colours each mode sets.
 */
#include "windows/message_lists/error_mess_mle.h"

#include <gtest/gtest.h>

#include "checked_form.h"
#include "core/system/clipboard.h"
#include "platform/gui/testing/modal_script.h"

namespace brinsolate {
namespace {

using testing::ClickControl;
using testing::ModalScript;
using testing::TextOf;

struct TextColors {
    COLORREF background, text;
};

// Sends the dialog the message its text control would send before painting, then reads back the
// colours the handler put into the device context.
TextColors ColorsOf(const ERRORMESSMLE& dialog) {
    HWND edit = ::GetDlgItem(dialog.HANDLE(), ERRORMESSMLE::kIdText);
    HDC dc = ::GetDC(edit);
    ::SendMessageA(dialog.HANDLE(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit));
    const TextColors colors{::GetBkColor(dc), ::GetTextColor(dc)};
    ::ReleaseDC(edit, dc);
    return colors;
}

TEST(ErrorMessMle, ShowsTheMessagesAsParagraphsAndFocusesTheFirstNamedControl) {
    testing::CheckedForm owner;
    ERRORMESSMLE errors;
    ASSERT_TRUE(errors.INIT(&owner.form));
    // A false condition adds nothing and answers false, so owner.name here does not become the
    // first control.
    EXPECT_FALSE(errors.ADDMESSAGE("never shown", false, owner.name));
    EXPECT_TRUE(errors.ADDMESSAGE("Amount is zero\r\nType an amount", true, owner.amount));
    EXPECT_TRUE(errors.ADDMESSAGE("Name is empty", true, owner.name));

    std::string shown;
    bool closeFocused = false;
    ModalScript script({
        [&] {
            shown = TextOf(errors.HANDLE(), ERRORMESSMLE::kIdText);
            closeFocused = ::GetFocus() == ::GetDlgItem(errors.HANDLE(), ERRORMESSMLE::kIdClose);
            return ClickControl(errors.HANDLE(), ERRORMESSMLE::kIdClose);
        },
    });
    // Blocks until the script clicks Close, then answers the name of the first counted control,
    // AMOUNT.
    EXPECT_EQ(errors.SHOWMESSAGE(), "AMOUNT"_sym);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(shown, "Amount is zero\r\nType an amount\r\n\r\nName is empty");
    EXPECT_TRUE(closeFocused);
    EXPECT_EQ(::GetFocus(), owner.amount->HANDLE());
    EXPECT_EQ(VOCLIPBOARDGET(), "1" + shown);
}

TEST(ErrorMessMle, WithoutMessagesEndsUnseen) {
    ERRORMESSMLE errors;
    ASSERT_TRUE(errors.INIT(nullptr));
    EXPECT_FALSE(errors.ERRORFOUND());
    // With no counted messages the dialog is never created: an empty Symbol and a null handle.
    EXPECT_EQ(errors.SHOWMESSAGE(), Symbol());
    EXPECT_EQ(errors.HANDLE(), nullptr);
}

TEST(ErrorMessMle, ErrorsAreRedAndWarningsCyan) {
    const struct {
        bool warning;
        const char* caption;
        COLORREF background;
    } cases[] = {
        {false, "Error!!!", RGB(255, 128, 128)},
        {true, "Warning...", RGB(128, 255, 255)},
    };
    for (const auto& c : cases) {
        ERRORMESSMLE dialog;
        ASSERT_TRUE(dialog.INIT(nullptr, c.warning));
        EXPECT_EQ(dialog.CAPTION(), c.caption);
        const TextColors colors = ColorsOf(dialog);
        EXPECT_EQ(colors.background, c.background) << c.caption;
        EXPECT_EQ(colors.text, RGB(0, 0, 0)) << c.caption;
    }
}

}  // namespace
}  // namespace brinsolate
