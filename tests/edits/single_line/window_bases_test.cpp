// The dialog and data-window bases with the real edit in place of their
// tests' stand-in: the mandatory-field box when an emptied edit is left,
// and the last values brought back (the dialog's Ctrl+F4, the edit's F4).
#include <gtest/gtest.h>

#include "edits_test_windows.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate::test {
namespace {

TEST(WindowBases, DialogKeepsAnEmptiedMandatoryEditAndBringsBackTheLastValues) {
    RecordingServices seam;
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    _SINGLELINEEDIT& name = *dialog.first;
    _SINGLELINEEDIT& city = *dialog.second;
    name.VALUE(Value("Rita"));
    name.NOTALLOWEMPTY(true);
    city.VALUE(Value("Jambi"));
    bool focusKept = false;
    std::string nameEmptied, cityEmptied, nameBack, cityBack;
    RunShown(dialog, Joined({{FocusFresh(dialog, city)}, KeySteps("<"), {FocusFresh(dialog, name)}, KeySteps("<"),
                             {[] { return testing::PressKey(VK_TAB); },
                              [&] {
                                  focusKept = ::GetFocus() == name.HANDLE();
                                  nameEmptied = name.CURRENTTEXT();
                                  cityEmptied = city.CURRENTTEXT();
                                  dialog.SLELASTLOSTFOCUSVALUE();  // what the dialog's Ctrl+F4 runs
                                  nameBack = name.CURRENTTEXT();
                                  cityBack = city.CURRENTTEXT();
                                  return true;
                              }}}));
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "This field cannot be empty !");
    EXPECT_TRUE(focusKept);
    EXPECT_EQ(nameEmptied, "");
    EXPECT_EQ(cityEmptied, "");
    EXPECT_EQ(nameBack, "Rita") << "every edit of the dialog takes back its last value";
    EXPECT_EQ(cityBack, "Jambi");
}

TEST(WindowBases, DataWindowKeepsAnEmptiedMandatoryEditAndF4BringsBackItsValue) {
    RecordingServices seam;
    EDITSFORM form;
    ASSERT_TRUE(form.Create());
    form.SHOW();
    ::SetForegroundWindow(form.HANDLE());
    _SINGLELINEEDIT& code = *form.first;
    code.VALUE(Value("A17"));
    code.NOTALLOWEMPTY(true);
    ::SetFocus(form.second->HANDLE());  // the form gave the first edit the focus when it was shown
    ::SetFocus(code.HANDLE());
    ASSERT_TRUE(testing::PressKey(VK_BACK));  // the whole text was selected
    RunQueuedMessages();
    RunQueuedMessages();
    ASSERT_EQ(code.CURRENTTEXT(), "");
    ::SetFocus(form.second->HANDLE());
    RunQueuedMessages();
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "This field cannot be empty !");
    EXPECT_EQ(::GetFocus(), code.HANDLE());
    ASSERT_TRUE(testing::PressKey(VK_F4));
    RunQueuedMessages();
    EXPECT_EQ(code.CURRENTTEXT(), "A17");
}

}  // namespace
}  // namespace brinsolate::test
