/*
 * Tests the list-view error dialog. Each counted message becomes one row of OLVMESSAGE, with a
 * CRLF inside it turned into two spaces. On close the rows are copied to the clipboard, each step
 * reported on the main information line, and that line is reset to a blank at the end.
 * OFIRSTERRORON holds the first control given with a counted message until the dialog has run,
 * then becomes null. SHOWERRORMESSAGE answers that control's name, or ERRORFOUND when none was
 * given. Warning mode changes the caption, the column heading, the list colour and the row image.
 */
#include "windows/message_lists/error_message.h"

#include <gtest/gtest.h>

#include "checked_form.h"
#include "core/system/clipboard.h"
#include "graphics/pictures/global_image_list.h"
#include "platform/gui/color.h"
#include "platform/gui/testing/modal_script.h"
#include "windows/helpers/main_info_line.h"

namespace brinsolate {
namespace {

// A main information line that keeps every text written to it.
class RECORDEDINFOLINE : public VOBJECT, public InfoLine {
    // Installed through MainInfoLineSet, so texts receives, in order, every text the dialog writes
    // to the main information line.
    DECLARE_CLASS(RECORDEDINFOLINE, VOBJECT)
    Value SETTEXT(const std::string& text, Symbol) override {
        texts.push_back(text);
        return Value();
    }
    std::vector<std::string> texts;
};
DEFINE_CLASS(RECORDEDINFOLINE)

using testing::ClickControl;
using testing::ModalScript;

TEST(ErrorMessage, ShowsEveryFailedCheckAndFocusesTheFirstNamedControl) {
    auto infoLine = std::make_shared<RECORDEDINFOLINE>();
    MainInfoLineSet(infoLine);
    testing::CheckedForm owner;
    ERRORMESSAGE errors;
    ASSERT_TRUE(errors.INIT(&owner.form));
    EXPECT_TRUE(errors.ADDERRORMESSAGE("Member code is missing", true));
    // Dropped because its condition is false, so the first counted control is owner.name from the
    // next message.
    EXPECT_FALSE(errors.ADDERRORMESSAGE("never shown", false, owner.amount));
    EXPECT_TRUE(errors.ADDERRORMESSAGE("Name is empty\r\nType the member's name", true, owner.name));
    EXPECT_TRUE(errors.ADDERRORMESSAGE("Amount is zero", true, owner.amount));
    EXPECT_EQ(errors.OFIRSTERRORON(), owner.name);

    int rows = 0;
    std::string secondRow;
    bool listFocused = false;
    ModalScript script({
        [&] {
            rows = errors.OLVMESSAGE().ITEMCOUNT();
            // Rows are 1-based: row 2 is the second counted message, with its CRLF shown as two
            // spaces.
            secondRow = errors.OLVMESSAGE().GETITEMATTRIBUTES(2)->GETTEXT("ERRORMESSAGE"_sym);
            // The list, not the Close button, is expected to hold the focus while the dialog is
            // open.
            listFocused = ::GetFocus() == ::GetDlgItem(errors.HANDLE(), ERRORMESSAGE::kIdList);
            return ClickControl(errors.HANDLE(), ERRORMESSAGE::kIdClose);
        },
    });
    EXPECT_EQ(errors.SHOWERRORMESSAGE(), "NAME"_sym);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(secondRow, "Name is empty  Type the member's name");  // a row is one line
    EXPECT_TRUE(listFocused);
    EXPECT_EQ(::GetFocus(), owner.name->HANDLE());
    EXPECT_EQ(VOCLIPBOARDGET(), "1Member code is missing\r\nName is empty  Type the member's name\r\nAmount is zero");
    // Cleared once the dialog has run.
    EXPECT_EQ(errors.OFIRSTERRORON(), nullptr);
    // One progress text for each row, numbered from 1, and then a single blank to clear the line.
    EXPECT_EQ(infoLine->texts, (std::vector<std::string>{"Copying error message #1 to clipboard...",
                                                         "Copying error message #2 to clipboard...",
                                                         "Copying error message #3 to clipboard...", " "}));
    // Removes the recorder so that later tests do not write into it.
    MainInfoLineSet(nullptr);
}

TEST(ErrorMessage, WithoutAControlAnswersErrorFound) {
    ERRORMESSAGE errors;
    ASSERT_TRUE(errors.INIT(nullptr));
    errors.ADDERRORMESSAGE("Server is offline", true);
    ModalScript script({[&] { return ClickControl(errors.HANDLE(), ERRORMESSAGE::kIdClose); }});
    EXPECT_EQ(errors.SHOWERRORMESSAGE(), "ERRORFOUND"_sym);
    EXPECT_TRUE(script.Finished());
}

TEST(ErrorMessage, WithoutMessagesEndsUnseen) {
    ERRORMESSAGE errors;
    ASSERT_TRUE(errors.INIT(nullptr));
    errors.ADDERRORMESSAGE("fine", false);
    EXPECT_FALSE(errors.ERRORFOUND());
    EXPECT_EQ(errors.SHOWERRORMESSAGE(), Symbol());
    EXPECT_EQ(errors.HANDLE(), nullptr);
}

TEST(ErrorMessage, WarningModeNamesWarningsAndColoursTheList) {
    ERRORMESSAGE warnings;
    ASSERT_TRUE(warnings.INIT(nullptr, true));
    warnings.ADDERRORMESSAGE("Balance is low", true);
    EXPECT_EQ(warnings.CAPTION(), "Warning...");
    HWND list = ::GetDlgItem(warnings.HANDLE(), ERRORMESSAGE::kIdList);
    EXPECT_EQ(ListView_GetBkColor(list), COLOR(3).Value());
    char caption[32] = {};
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT;
    column.pszText = caption;
    column.cchTextMax = sizeof caption;
    ::SendMessageA(list, LVM_GETCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    EXPECT_STREQ(caption, "Warning Message");
    // The shared small images: 5 the open book for a warning, 4 the cancel sign for an error.
    EXPECT_EQ(warnings.OLVMESSAGE().SMALLIMAGELIST(), GLOBALIMAGELIST());
    EXPECT_EQ(warnings.OLVMESSAGE().GETITEMATTRIBUTES(1)->IMAGEINDEX(), 5);

    ERRORMESSAGE errors;
    ASSERT_TRUE(errors.INIT(nullptr));
    errors.ADDERRORMESSAGE("Card is blocked", true);
    EXPECT_EQ(errors.CAPTION(), "Error!!!");
    // An error row uses a different image index from a warning row.
    EXPECT_EQ(errors.OLVMESSAGE().GETITEMATTRIBUTES(1)->IMAGEINDEX(), 4);
}

}  // namespace
}  // namespace brinsolate
