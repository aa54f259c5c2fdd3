// The member form's layouts per mode, its reset and focus, the copy of the
// first voucher code and the top-up amount on the customer display.
#include "members/form/member_form.h"

#include "devices/display_forwarders.h"
#include "devices/port_display.h"
#include "edits/date_edits/date_entry.h"
#include "edits/single_line/single_line_edit.h"
#include "linked_port.h"
#include "live_members.h"
#include "link/records/member_record.h"
#include "link/server/server_session.h"

namespace brinsolate::test {
namespace {

using testing::TextOf;

// IsWindowVisible also needs the form itself to be shown, so this helper works only inside
// RunModal. Checks made before it read the WS_VISIBLE style instead.
bool Shown(const WINMEMBER& form, int id) { return ::IsWindowVisible(::GetDlgItem(form.HANDLE(), id)) != FALSE; }
bool Checked(const WINMEMBER& form, int id) { return ::IsDlgButtonChecked(form.HANDLE(), id) == BST_CHECKED; }
HWND Item(const WINMEMBER& form, int id) { return ::GetDlgItem(form.HANDLE(), id); }

// Sets the focus and holds only once it actually landed on the control.
Step FocusOn(const WINMEMBER& form, int id) {
    return [&form, id] {
        ::SetFocus(Item(form, id));
        return ::GetFocus() == Item(form, id);
    };
}

// Ends the form with 0, the result each RunModal below expects.
Step EndForm(WINMEMBER& form) {
    return [&form] {
        form.ENDDIALOG(0);
        return true;
    };
}

using MemberForm = LiveMembersTest;

TEST_F(MemberForm, AFreshFormShowsTheDefaultsWithTheFocusOnTheCode) {
    TheBranch().LUSEACR120 = true;
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    // A fresh form's birth date and its empty inactive date are the defaults.
    EXPECT_EQ(TextOf(form.HANDLE(), WINMEMBER::kIdTglLahir), "31/01/1990");
    EXPECT_EQ(form.ODCNONAKTIF->VALUE().AsDate(), Date());
    EXPECT_TRUE(Checked(form, WINMEMBER::kIdPria));
    EXPECT_FALSE(Checked(form, WINMEMBER::kIdWanita));
    // These voucher fields are hidden in a form outside voucher mode. The form is not shown yet,
    // so the style is read instead of IsWindowVisible.
    for (int id : {WINMEMBER::kIdKode2, WINMEMBER::kIdTopUp, WINMEMBER::kIdTipePembayaran, WINMEMBER::kIdVoucherText})
        EXPECT_FALSE(::GetWindowLongPtrA(Item(form, id), GWL_STYLE) & WS_VISIBLE) << id;
    EXPECT_TRUE(::GetWindowLongPtrA(Item(form, WINMEMBER::kIdAcr120), GWL_STYLE) & WS_VISIBLE);
    // The check box is no tab stop (Windows itself makes the checked radio button one).
    EXPECT_FALSE(::GetWindowLongPtrA(Item(form, WINMEMBER::kIdAcr120), GWL_STYLE) & WS_TABSTOP);
    // The focus starts on the code, and Tab must move it to the name.
    EXPECT_EQ(
        RunModal(form,
                 {WaitUntil([&] { return ::GetFocus() == Item(form, WINMEMBER::kIdKode); }, "the focus on the code"),
                  [] { return testing::PressKey(VK_TAB); },
                  WaitUntil([&] { return ::GetFocus() == Item(form, WINMEMBER::kIdNama); }, "the focus on the name"),
                  EndForm(form)}),
        0);
}

TEST_F(MemberForm, CodesFromTheServerPutTheFocusOnTheNameAndNoReaderNoCardBox) {
    // With codes left to the server, the code fields are disabled and the focus starts on the
    // name. The reader is not switched on here, so the card box stays hidden.
    TheBranch().LMEMBERNOKODE = true;
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    EXPECT_FALSE(::IsWindowEnabled(Item(form, WINMEMBER::kIdKode)));
    EXPECT_FALSE(::IsWindowEnabled(Item(form, WINMEMBER::kIdKodeText)));
    EXPECT_FALSE(::GetWindowLongPtrA(Item(form, WINMEMBER::kIdAcr120), GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(RunModal(form, {WaitUntil([&] { return ::GetFocus() == Item(form, WINMEMBER::kIdNama); },
                                        "the focus on the name"),
                              EndForm(form)}),
              0);
}

TEST_F(MemberForm, VoucherModeCopiesTheFirstCodeIntoTheSecondOnly) {
    TheBranch().LVOUCHER = true;
    TheBranch().FVOUCHERVALUE = 25000;
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    std::vector<Step> steps{
        FocusOn(form, WINMEMBER::kIdKode), [&] {
            EXPECT_EQ(form.CAPTION(), "Voucher Register");
            EXPECT_TRUE(Shown(form, WINMEMBER::kIdKode2));
            EXPECT_TRUE(Shown(form, WINMEMBER::kIdTopUp));
            EXPECT_TRUE(Shown(form, WINMEMBER::kIdVoucherText));
            for (int id : {WINMEMBER::kIdAlamat, WINMEMBER::kIdTelepon, WINMEMBER::kIdNoKtp, WINMEMBER::kIdTglLahir,
                           WINMEMBER::kIdEmail, WINMEMBER::kIdPria, WINMEMBER::kIdWanita})
                EXPECT_FALSE(Shown(form, id)) << id;
            // The top-up amount starts at the branch's voucher value.
            EXPECT_EQ(form.ODCTOPUP->VALUE().AsFloat(), 25000);
            return true;
        }};
    steps = Then(std::move(steps), TypeSteps("VC0001"));
    steps.push_back([&] {
        // Typing into the first code copies it into the second.
        EXPECT_EQ(TextOf(form.HANDLE(), WINMEMBER::kIdKode2), "VC0001");
        return true;
    });
    steps.push_back(FocusOn(form, WINMEMBER::kIdKode2));
    // End, Backspace and "9" change the last character, so "VC0001" becomes "VC0009" in the second
    // code only.
    steps.push_back([] { return testing::PressKey(VK_END); });
    steps.push_back([] { return testing::PressKey(VK_BACK); });
    steps = Then(std::move(steps), TypeSteps("9"));
    steps.push_back([&] {
        EXPECT_EQ(TextOf(form.HANDLE(), WINMEMBER::kIdKode2), "VC0009");
        EXPECT_EQ(TextOf(form.HANDLE(), WINMEMBER::kIdKode), "VC0001");
        return true;
    });
    steps.push_back(EndForm(form));
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
}

TEST_F(MemberForm, AnEditShowsTheMembersValuesFemaleForSexTwoAndNoCardBox) {
    TheBranch().LUSEACR120 = true;
    auto member = std::make_shared<DBMEMBER>();
    member->LIID = 57;
    // The trailing spaces of code and name must be trimmed in the form, while the note keeps its
    // line break.
    member->CKODE = "M-57   ";
    member->CNAMA = "Dewi  ";
    member->CCATATAN = "two\r\nlines";
    member->WJENISKEL = 2;
    member->DTGLLAHIR = Date::FromYMD(1985, 6, 15);
    WINMEMBEREDIT form;
    ASSERT_TRUE(form.INIT(nullptr, member));
    // Even with the reader on, an edit hides the card box.
    EXPECT_FALSE(::GetWindowLongPtrA(Item(form, WINMEMBER::kIdAcr120), GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(TextOf(form.HANDLE(), WINMEMBER::kIdKode), "M-57");
    EXPECT_EQ(TextOf(form.HANDLE(), WINMEMBER::kIdNama), "Dewi");
    EXPECT_EQ(TextOf(form.HANDLE(), WINMEMBER::kIdCatatan), "two\r\nlines");
    EXPECT_EQ(TextOf(form.HANDLE(), WINMEMBER::kIdTglLahir), "15/06/1985");
    EXPECT_FALSE(Checked(form, WINMEMBER::kIdPria));
    // Sex 2 checks the female button.
    EXPECT_TRUE(Checked(form, WINMEMBER::kIdWanita));

    TheBranch().LVOUCHER = true;  // a voucher edit has no range fields
    WINMEMBEREDIT voucher;
    ASSERT_TRUE(voucher.INIT(nullptr, member));
    for (int id : {WINMEMBER::kIdKode2, WINMEMBER::kIdTopUp, WINMEMBER::kIdTopUpText})
        EXPECT_FALSE(::GetWindowLongPtrA(Item(voucher, id), GWL_STYLE) & WS_VISIBLE) << id;
    // Only the voucher text remains of the voucher fields.
    EXPECT_TRUE(::GetWindowLongPtrA(Item(voucher, WINMEMBER::kIdVoucherText), GWL_STYLE) & WS_VISIBLE);
}

TEST_F(MemberForm, TheTopUpAmountIsEchoedOnTheDisplayAndClosingRestartsItsTexts) {
    testing::LinkedPort peer;
    ASSERT_TRUE(peer.IsOpen());
    PORTDISPLAY settings;
    settings.PORT("COM5");
    settings.REGISTRYSAVE();
    ASSERT_TRUE(SYSTEMPREPAREPORTS());
    PORTDISPLAYMESSOFF();
    peer.Received();
    TheBranch().LVOUCHER = true;
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    std::string echoed;
    // Delete clears the amount before typing, so the display echoes 150000 alone.
    std::vector<Step> steps{FocusOn(form, WINMEMBER::kIdTopUp), [] { return testing::PressKey(VK_DELETE); }};
    steps = Then(std::move(steps), TypeSteps("150000"));
    steps.push_back([&] {
        echoed = peer.Received();
        return true;
    });
    steps.push_back(EndForm(form));
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    // The text after the last form feed is the final state of the display.
    const std::string lastEcho = echoed.substr(echoed.rfind('\x0C'));
    EXPECT_NE(lastEcho.find("TOP UP...           "), std::string::npos) << lastEcho;
    // The amount stands right-aligned with the branch's thousands separator.
    EXPECT_NE(lastEcho.find("             150.000"), std::string::npos) << lastEcho;
    EXPECT_TRUE(PORTDISPLAY::RotationOn) << "the form's close switched the texts on again";
    // This fixture does not close the ports itself, so the test does.
    SYSTEMCLOSEPORTS();
}

}  // namespace
}  // namespace brinsolate::test
