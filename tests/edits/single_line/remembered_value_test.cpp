// The value an edit remembers in the registry ("ValueStr"), across two
// windows of one class: a text is written when the edit goes and read by
// the next one; numbers, dates and passwords are never kept.
#include <gtest/gtest.h>

#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "core/registry/window_registry.h"
#include "core/settings/global_settings.h"
#include "edits_test_windows.h"

namespace brinsolate::test {
namespace {

constexpr const char* kAppName = "BrinsolateEditsTest";
constexpr const char* kAppKey = "Software\\Morvek\\BrinsolateEditsTest";

class RememberedValue : public ::testing::Test {
protected:
    // The previous application name is saved before it is replaced, so the destructor can put it
    // back; the HKCU registry object is then made anew under the test's name.
    RememberedValue() : previousName_(APPLICATIONNAMEGET()) {
        APPLICATIONNAMESET(kAppName);
        OREGISTRYHKCU = std::make_unique<CLASS_HKCU>();
    }
    // The test's registry key is deleted first, so stored values never carry over to the next
    // test, then the registry object is dropped and the saved name restored.
    ~RememberedValue() override {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, kAppKey);
        OREGISTRYHKCU.reset();
        APPLICATIONNAMESET(previousName_);
    }
    static std::string Stored(const char* edit) {
        // The default "none" lets a test tell a value that was never written from an empty text
        // that was.
        return QZREGGETSTRINGEX(std::string("EDITSDIALOG\\") + edit, "ValueStr", "none");
    }

private:
    std::string previousName_;
};

TEST_F(RememberedValue, TextIsKeptForTheNextWindowNumbersAndPasswordsNever) {
    // This value is planted before any window exists: the first window's password edit must
    // neither read it nor overwrite it when it goes.
    QZREGWRITESTRING("EDITSDIALOG\\PASSWORD", "ValueStr", "planted");
    {
        EDITSDIALOG first;
        ASSERT_TRUE(first.Create(false));
        // The control's key is the window class and the control name joined by a backslash, the
        // same path Stored builds.
        EXPECT_EQ(ControlRegistryKey(*first.first), "EDITSDIALOG\\FIRST");
        // For the text edit the flag comes before the value; in every case the value held when the
        // window goes is the one that counts.
        first.first->REGSAVEDVALUE(true);
        first.first->VALUE(Value("Jalan Merdeka 17"));
        first.second->VALUE(Value(42));
        first.second->REGSAVEDVALUE(true);
        first.third->VALUE(Value(Date::FromYMD(2024, 4, 4)));
        first.third->REGSAVEDVALUE(true);
        first.password->VALUE(Value("secret"));
        first.password->REGSAVEDVALUE(true);
        EXPECT_EQ(first.password->VALUE(), Value("secret")) << "the planted text is not read";
    }  // the window goes: the edits write what they keep
    EXPECT_EQ(Stored("FIRST"), "Jalan Merdeka 17");
    EXPECT_EQ(Stored("SECOND"), "none");
    EXPECT_EQ(Stored("THIRD"), "none");
    EXPECT_EQ(Stored("PASSWORD"), "planted") << "the password is not written";

    // This is a second window of the same class: turning REGSAVEDVALUE on is what reads the stored
    // text back into the edit.
    EDITSDIALOG second;
    ASSERT_TRUE(second.Create(false));
    second.first->REGSAVEDVALUE(true);
    EXPECT_EQ(second.first->VALUE(), Value("Jalan Merdeka 17"));
    second.second->VALUE(Value(7));
    second.second->REGSAVEDVALUE(true);
    // SECOND has nothing stored, so turning the flag on leaves the assigned 7 untouched.
    EXPECT_EQ(second.second->VALUE(), Value(7)) << "nothing stored: the value stays";
}

TEST_F(RememberedValue, StoredTextLongerThanTheEditIsCut) {
    // The stored texts are longer than the edits allow: ten letters against a limit of four, and
    // seven digits against a three-digit picture.
    QZREGWRITESTRING("EDITSDIALOG\\FIRST", "ValueStr", "ABCDEFGHIJ");
    QZREGWRITESTRING("EDITSDIALOG\\SECOND", "ValueStr", "1234567");
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create(false));
    dialog.first->TEXTLIMIT(4);
    dialog.first->REGSAVEDVALUE(true);
    EXPECT_EQ(dialog.first->VALUE(), Value("ABCD"));
    // The empty text set first keeps this a text edit, so "1234567" is cut to the picture's three
    // places as text, giving "123".
    dialog.second->VALUE(Value(""));
    dialog.second->PICTURE("999");
    dialog.second->REGSAVEDVALUE(true);
    EXPECT_EQ(dialog.second->VALUE(), Value("123"));
}

TEST_F(RememberedValue, EditMadeInCodeWritesWhenItGoesBeforeItsWindow) {
    EDITSDIALOG dialog;
    ASSERT_TRUE(dialog.Create(false));
    {
        // This edit is made in code with id 300 and its own name, and leaves scope before the
        // dialog does; it still writes under the dialog's key.
        _SINGLELINEEDIT made(&dialog, 300, {10, 10}, {100, 20});
        made.NAMESYM("MADE"_sym);
        made.REGSAVEDVALUE(true);
        made.VALUE(Value("typed"));
    }
    EXPECT_EQ(Stored("MADE"), "typed");
}

}  // namespace
}  // namespace brinsolate::test
