// Saving from the member form against the test web server: a new member
// with its first PIN, an edit, voucher ranges with their first top-ups,
// the cancel button, and the checks that refuse before anything is sent.
// The PIN is checked without being printed.
#include <utility>

#include "choices/combo_box/framework_combo_box.h"
#include "core/json/json_parser.h"
#include "edits/single_line/single_line_edit.h"
#include "first_program.h"
#include "live_members.h"
#include "live_server.h"
#include "members/form/member_form.h"
#include "link/records/member_record.h"
#include "link/server/member_save_once.h"
#include "platform/gui/handle_registry.h"
#include "platform/runtime/national_format.h"
#include "link/server/server_session.h"
#include "utility/busy_windows/process_window.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate::test {
namespace {

using testing::TextOf;

Step SetText(WINMEMBER& form, int id, const std::string& text) {
    return [&form, id, text] { return ::SetDlgItemTextA(form.HANDLE(), id, text.c_str()) != FALSE; };
}

Step ClickSave(WINMEMBER& form) {
    return [&form] { return ::PostMessageA(::GetDlgItem(form.HANDLE(), WINMEMBER::kIdSave), BM_CLICK, 0, 0); };
}

bool IsSixDigits(const std::string& text) {
    return text.size() == 6 && text.find_first_not_of("0123456789") == std::string::npos;
}

// How many members the server holds under `name`, as its search answers.
std::string MembersNamed(const std::string& name) {
    const std::string found =
        testing::PostForm(Session(), "/jsphp/pelangcari.php", {{"id", Value(0)}, {"nama", Value(name)}});
    return found.substr(0, found.find(','));
}

class MemberSaving : public LiveMembersTest {
protected:
    // Every Save question answered Yes; the other boxes take their default.
    void AnswerSaveQuestionsYes() {
        seam.messageBoxScript.assign(20, [](const MessageBoxRequest& box) {
            return box.text == "Save your data ?" || box.text == "Data sudah benar ?" ? IDYES : IDOK;
        });
    }
    // The box texts other than the Save question.
    std::vector<std::string> Refusals() const {
        std::vector<std::string> texts;
        for (const std::string& text : BoxTexts())
            if (text != "Save your data ?" && text != "Data sudah benar ?") texts.push_back(text);
        return texts;
    }
    // A voucher form with the range's top-up and one payment type.
    void VoucherMode() {
        Settings("voucher=1&vouchervalue=25000");
        TheBranch().LVOUCHER = true;
        TheBranch().FVOUCHERVALUE = 25000;
    }
    static void OnePaymentType(WINMEMBER& form) {
        form.ODCTIPEPEMBAYARAN->FILLUSING(Array{Value(Array{Value("Cash"), Value(1)})});
        form.ODCTIPEPEMBAYARAN->CURRENTITEMNO(1);
        form.ODCTIPEPEMBAYARAN->SHOW();
    }
    static std::string History(int32_t id) { return Post("/jsphp/mutasilist.php", {{"id", Value(id)}}); }
    // Saves a new member named `name` (at `address`) in a new form, ended once `boxes` boxes came.
    void SaveNewMember(const std::string& name, size_t boxes, const std::string& address = "") {
        WINMEMBERBARU form;
        EXPECT_TRUE(form.INIT(nullptr));
        std::vector<Step> steps{
            SetText(form, WINMEMBER::kIdNama, name), SetText(form, WINMEMBER::kIdAlamat, address), ClickSave(form),
            WaitUntil([&] { return seam.messageBoxes.size() >= boxes && ::IsWindowEnabled(form.HANDLE()); },
                      "the boxes"),
            [&] {
                form.ENDDIALOG(0);
                return true;
            }};
        RunModal(form, std::move(steps));
    }
    // A member with the entries of `name` at `address` registered before
    // the test's own: the search before its save lists it, which places a
    // member registered after it. Its boxes are forgotten.
    void SaveNamesake(const std::string& name, const std::string& address = "") {
        const size_t boxes = seam.messageBoxes.size();
        SaveNewMember(name, boxes + 3, address);  // the Save question, its PIN, the top-up offer
        ASSERT_EQ(MembersNamed(name), "{\"records\":1") << "the namesake";
        seam.messageBoxes.resize(boxes);
    }
};

TEST_F(MemberSaving, ANewMemberIsStoredWithItsAutoPinAndTheFormIsReadyForTheNext) {
    AnswerSaveQuestionsYes();
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    std::vector<Step> steps{SetText(form, WINMEMBER::kIdKode, "M-100"),
                            SetText(form, WINMEMBER::kIdNama, "Rina \"R\" Wati"),
                            SetText(form, WINMEMBER::kIdCatatan, "first line\r\nsecond line"),
                            [&] {
                                ::CheckRadioButton(form.HANDLE(), WINMEMBER::kIdPria, WINMEMBER::kIdWanita,
                                                   WINMEMBER::kIdWanita);
                                return true;
                            },
                            ClickSave(form),
                            WaitUntil([&] { return seam.messageBoxes.size() >= 2; }, "the boxes"),
                            [&] {
                                EXPECT_EQ(TextOf(form.HANDLE(), WINMEMBER::kIdKode), "") << "reset for the next";
                                EXPECT_EQ(::GetFocus(), ::GetDlgItem(form.HANDLE(), WINMEMBER::kIdKode));
                                form.ENDDIALOG(0);
                                return true;
                            }};
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    ASSERT_EQ(seam.messageBoxes.size(), 3u);
    EXPECT_EQ(seam.messageBoxes[1].caption, "Auto-PIN");
    EXPECT_EQ(seam.messageBoxes[2].text, "Top Up Value ?") << "answered No";
    const std::string& pinBox = seam.messageBoxes[1].text;
    EXPECT_TRUE(pinBox.rfind("This Member PIN: ", 0) == 0 && IsSixDigits(pinBox.substr(17)))
        << "the box shows the six digits (not printed)";

    const std::shared_ptr<DBMEMBER> stored = ServerMember("M-100");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->CNAMA, "Rina \"R\" Wati");
    EXPECT_EQ(stored->CCATATAN, "first line\r\nsecond line");
    EXPECT_EQ(stored->WJENISKEL, 0);
    EXPECT_EQ(stored->DTGLLAHIR, Date::FromYMD(1990, 1, 31));
    EXPECT_FALSE(stored->LEMPTYPIN);
}

// A click sent straight to Save while the Save's boxes are up (an
// automation tool's: a person's mouse meets the disabled form) starts no
// second Save: with codes from the server it would register a second
// member, with a new PIN.
TEST_F(MemberSaving, ASaveClickedWhileItsBoxesAreUpRegistersNothingTwice) {
    Settings("membernocode=1");
    TheBranch().LMEMBERNOKODE = true;
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    int clicks = 0;
    const auto clickSaveAnd = [&](int button) {
        return [&, button](const MessageBoxRequest&) {
            ++clicks;
            ::SendMessageA(::GetDlgItem(form.HANDLE(), WINMEMBER::kIdSave), BM_CLICK, 0, 0);
            return button;
        };
    };
    // "Save your data ?", the Auto-PIN box, "Top Up Value ?": each clicked under.
    seam.messageBoxScript = {clickSaveAnd(IDYES), clickSaveAnd(IDOK), clickSaveAnd(IDNO)};
    std::vector<Step> steps{
        SetText(form, WINMEMBER::kIdNama, "Clicked Twice"), ClickSave(form),
        WaitUntil([&] { return TextOf(form.HANDLE(), WINMEMBER::kIdNama).empty(); }, "the form reset"), [&] {
            form.ENDDIALOG(0);
            return true;
        }};
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    EXPECT_EQ(clicks, 3);
    ASSERT_EQ(seam.messageBoxes.size(), 3u) << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(seam.messageBoxes[1].caption, "Auto-PIN");
    EXPECT_EQ(Requests("/jsphp/pelangedit.php"), 1);
    EXPECT_EQ(MembersNamed("Clicked Twice"), "{\"records\":1") << "one member";
}

TEST_F(MemberSaving, ANewMemberWithIssueTickedGetsItsIdOnTheCardAndTheServerItsSerial) {
    TheBranch().LUSEACR120 = true;
    AnswerSaveQuestionsYes();
    MakeCard("blank", {0x0A, 0xB1, 0x2C, 0xD3}, 0);
    ASSERT_EQ(cards_.PresentCard("blank"), "");
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    std::vector<Step> steps{
        SetText(form, WINMEMBER::kIdKode, "M-CARD"),
        SetText(form, WINMEMBER::kIdNama, "Card Owner"),
        [&] { return ::CheckDlgButton(form.HANDLE(), WINMEMBER::kIdAcr120, BST_CHECKED) != FALSE; },
        ClickSave(form),
        WaitUntil([&] { return TextOf(form.HANDLE(), WINMEMBER::kIdKode).empty(); }, "the form reset"),
        [&] {
            form.ENDDIALOG(0);
            return true;
        }};
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    ASSERT_EQ(Refusals().size(), 2u) << "the Auto-PIN box and the offer of a first top-up";
    EXPECT_EQ(Refusals()[1], "Top Up Value ?") << "offered after the card was issued";
    const std::shared_ptr<DBMEMBER> stored = ServerMember("M-CARD");
    ASSERT_NE(stored, nullptr);
    const reader_sim::Block record = cards_.LoadCard("blank")->ReadBlock(41);
    int32_t onCard = 0;
    for (int i = 3; i >= 0; --i) onCard = onCard * 256 + record[size_t(i)];
    EXPECT_EQ(onCard, stored->LIID) << "block 41 holds the member id";
    const std::string byCard = Post("/jsphp/pelangcari.php", {{"id", Value(stored->LIID)},
                                                              {"kode", Value("")},
                                                              {"nama", Value("")},
                                                              {"alamat", Value("")},
                                                              {"noktp", Value("")},
                                                              {"email", Value("")},
                                                              {"validasi", Value(CARDSERIALVALIDASI("0AB12CD3"))}});
    EXPECT_NE(byCard.find("\"records\":1"), std::string::npos) << "the server knows the card: " << byCard;
}

// A card holds four bytes of id: an answered id it cannot hold must stop the
// save before the card is written, not reach the card cut to 32 bits. An id
// is read whole: "2abc" is no member 2, whose card would be written and to
// whom the first top-up would be booked. The server said "Ok:", so the box
// says the member was registered (each case saves another member).
TEST_F(MemberSaving, AnAnsweredIdOutsideTheMemberRangeOrNotWholeWritesNoCardAndBooksNothing) {
    TheBranch().LUSEACR120 = true;
    AnswerSaveQuestionsYes();
    AddMember("M-1", "First");
    const int32_t second = AddMember("M-2", "Second");
    MakeCard("blank", {0x0A, 0xB1, 0x2C, 0xD3}, 0);
    ASSERT_EQ(cards_.PresentCard("blank"), "");
    const struct {
        const char* answer;  // after "Ok:"
        const char* id;      // as the box shows it
    } cases[] = {
        {"4294967297", "4294967297"}, {"2147483648", "2147483648"}, {"0", "0"},     {"-5", "-5"},   {"none", "none"},
        {"2abc;639494", "2abc"},      {"12abc", "12abc"},           {"2.5", "2.5"}, {"2 3", "2 3"}, {"1e3", "1e3"}};
    int saved = 0;
    for (const auto& c : cases) {
        const std::string id = c.id;
        const std::string name = "Big Id " + std::to_string(++saved);
        SCOPED_TRACE(c.answer);
        seam.messageBoxes.clear();
        ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangedit.php", "text", std::string("Ok:") + c.answer),
                  "Ok:1");
        WINMEMBERBARU form;
        ASSERT_TRUE(form.INIT(nullptr));
        std::vector<Step> steps{
            SetText(form, WINMEMBER::kIdKode, "M-BIG"),
            SetText(form, WINMEMBER::kIdNama, name),
            [&] { return ::CheckDlgButton(form.HANDLE(), WINMEMBER::kIdAcr120, BST_CHECKED) != FALSE; },
            ClickSave(form),
            WaitUntil([&] { return !Refusals().empty(); }, "the refusal"),
            [&] {
                EXPECT_EQ(TextOf(form.HANDLE(), WINMEMBER::kIdKode), "M-BIG") << "the form kept";
                form.ENDDIALOG(0);
                return true;
            }};
        EXPECT_EQ(RunModal(form, std::move(steps)), 0);
        EXPECT_EQ(Refusals(),
                  std::vector<std::string>{"The new member \"" + name +
                                           "\" was registered, but its answer did not read; saving it "
                                           "again looks for the member before anything is registered\r\n\r\n"
                                           "The server answered an invalid member id: " +
                                           id})
            << "no card written, no first top-up offered";
        const reader_sim::Block record = cards_.LoadCard("blank")->ReadBlock(41);
        EXPECT_EQ(record[0] | record[1] | record[2] | record[3], 0) << "the card is still blank";
    }
    EXPECT_EQ(Requests("/jsphp/pelangedit2.php"), 0);
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), 0);
    EXPECT_EQ(History(second).find("\"id\":"), std::string::npos) << "nothing booked to member " << second;
}

// The please-wait window has no caption: a box shown in front of it would
// look as if the work still ran, so it is gone before each box of a save.
TEST_F(MemberSaving, ThePleaseWaitWindowIsGoneBeforeTheBoxesOfASave) {
    AddMember("DUP-1", "Taken");
    const auto pleaseWaitShown = [] {
        bool shown = false;
        ::EnumThreadWindows(
            ::GetCurrentThreadId(),
            [](HWND window, LPARAM found) {
                if (::IsWindowVisible(window) && dynamic_cast<WINTUNGGU*>(GetObjectByHandle(window)))
                    *reinterpret_cast<bool*>(found) = true;
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&shown));
        return shown;
    };
    std::vector<std::string> inFrontOfPleaseWait;
    seam.messageBoxScript.assign(10, [&](const MessageBoxRequest& box) {
        if (pleaseWaitShown()) inFrontOfPleaseWait.push_back(box.caption + ": " + box.text);
        return box.text == "Save your data ?" || box.text == "Data sudah benar ?" ? IDYES : IDNO;
    });
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    const auto formHandle = reinterpret_cast<uintptr_t>(form.HANDLE());
    std::vector<Step> steps{
        SetText(form, WINMEMBER::kIdKode, "DUP-1"),
        SetText(form, WINMEMBER::kIdNama, "Second"),
        ClickSave(form),
        WaitUntil([&] { return seam.messageBoxes.size() == 2 && ::IsWindowEnabled(form.HANDLE()); }, "the refusal"),
        SetText(form, WINMEMBER::kIdKode, "PIN-1"),
        ClickSave(form),
        WaitUntil([&] { return TextOf(form.HANDLE(), WINMEMBER::kIdKode).empty(); }, "the form reset"),
        [&] {
            form.ENDDIALOG(0);
            return true;
        }};
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    ASSERT_EQ(seam.messageBoxes.size(), 5u);
    EXPECT_EQ(seam.messageBoxes[1].text, "Code already exists : DUP-1 !");
    EXPECT_EQ(seam.messageBoxes[3].caption, "Auto-PIN");
    EXPECT_EQ(seam.messageBoxes[1].owner, formHandle) << "the form owns the box";
    EXPECT_EQ(inFrontOfPleaseWait, std::vector<std::string>{});
}

TEST_F(MemberSaving, AnEditSavesTheMemberAndEndsWithOne) {
    AnswerSaveQuestionsYes();
    const int32_t id = AddMember("E-1", "Old Name");
    auto member = ServerMember("E-1");
    ASSERT_NE(member, nullptr);
    WINMEMBEREDIT form;
    ASSERT_TRUE(form.INIT(nullptr, member));
    EXPECT_EQ(RunModal(form, {SetText(form, WINMEMBER::kIdNama, "New Name"), ClickSave(form)}), 1);
    EXPECT_EQ(Refusals(), std::vector<std::string>{});
    const std::shared_ptr<DBMEMBER> stored = ServerMember("E-1");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->LIID, id);
    EXPECT_EQ(stored->CNAMA, "New Name");
}

// An edit is not sent once (saved twice, nothing changes): its page's
// answer that is no "Ok:" is shown as the server wrote it, markup and all.
TEST_F(MemberSaving, AnEditRefusedShowsTheServersAnswerAsItCame) {
    AnswerSaveQuestionsYes();
    AddMember("E-2", "Old Name");
    auto member = ServerMember("E-2");
    ASSERT_NE(member, nullptr);
    const std::string answer = "Member is locked !<br>\nTry again later";
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangedit.php", "text", answer), "Ok:1");
    WINMEMBEREDIT form;
    ASSERT_TRUE(form.INIT(nullptr, member));
    std::vector<Step> steps{SetText(form, WINMEMBER::kIdNama, "New Name"), ClickSave(form),
                            WaitUntil([&] { return !Refusals().empty(); }, "the refusal"), [&] {
                                form.ENDDIALOG(0);
                                return true;
                            }};
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangedit.php", "", ""), "Ok:1");
    EXPECT_EQ(Refusals(), std::vector<std::string>{answer});
    EXPECT_EQ(ServerMember("E-2")->CNAMA, "Old Name");
}

TEST_F(MemberSaving, AVoucherRangeIsSavedInOrderEachWithItsFirstTopUp) {
    VoucherMode();
    AnswerSaveQuestionsYes();
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    OnePaymentType(form);
    std::vector<Step> steps{
        SetText(form, WINMEMBER::kIdKode, "VC0008"),
        SetText(form, WINMEMBER::kIdKode2, "VC0012"),
        SetText(form, WINMEMBER::kIdNama, "Voucher"),
        ClickSave(form),
        WaitUntil([&] { return TextOf(form.HANDLE(), WINMEMBER::kIdKode).empty(); }, "the form reset"),
        [&] {
            form.ENDDIALOG(0);
            return true;
        }};
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    EXPECT_EQ(Refusals(), std::vector<std::string>{});
    int32_t previous = 0;
    for (const char* code : {"VC0008", "VC0009", "VC0010", "VC0011", "VC0012"}) {
        const std::shared_ptr<DBMEMBER> voucher = ServerMember(code);
        ASSERT_NE(voucher, nullptr) << code;
        EXPECT_GT(voucher->LIID, previous) << code << " saved in order";
        previous = voucher->LIID;
        EXPECT_NE(History(voucher->LIID).find("\"catatan\":\"PRE-TOPUP\""), std::string::npos) << code;
    }
    EXPECT_EQ(ServerMember("VC0013"), nullptr);
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), 5);
}

// The form is read once, when Save is clicked: what is typed or chosen in
// the held form while the range is saved (by an automation tool, during the
// question or a request) changes neither the range, nor a code's member,
// nor its first top-up.
TEST_F(MemberSaving, EveryCodeOfARangeAndItsFirstTopUpSendWhatTheFormHeldAtTheClick) {
    VoucherMode();
    Settings("paymenttypes=2");
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    form.ODCTIPEPEMBAYARAN->FILLUSING(
        Array{Value(Array{Value("Type 1"), Value(1)}), Value(Array{Value("Type 2"), Value(2)})});
    form.ODCTIPEPEMBAYARAN->CURRENTITEMNO(1);
    form.ODCTIPEPEMBAYARAN->SHOW();
    HWND window = form.HANDLE();
    seam.messageBoxScript.assign(1, [window](const MessageBoxRequest&) {
        ::SetDlgItemTextA(window, WINMEMBER::kIdKode2, "VC0005");
        return IDYES;
    });
    bool changed = false;
    Session().SetMessagePump([&] {
        if (!std::exchange(changed, true)) {
            ::SetDlgItemTextA(window, WINMEMBER::kIdNama, "Changed");
            ::SetDlgItemTextA(window, WINMEMBER::kIdTopUp, "30000");
            ::SendDlgItemMessageA(window, WINMEMBER::kIdTipePembayaran, CB_SETCURSEL, 1, 0);
        }
        ApplicationExec(1);
    });
    std::vector<Step> steps{SetText(form, WINMEMBER::kIdKode, "VC0001"),
                            SetText(form, WINMEMBER::kIdKode2, "VC0003"),
                            SetText(form, WINMEMBER::kIdNama, "Voucher"),
                            ClickSave(form),
                            WaitUntil([&] { return TextOf(window, WINMEMBER::kIdKode).empty(); }, "the form reset"),
                            [&] {
                                form.ENDDIALOG(0);
                                return true;
                            }};
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    Session().SetMessagePump([] { ApplicationExec(1); });
    EXPECT_TRUE(changed) << "the form was changed in mid-request";
    EXPECT_EQ(Refusals(), std::vector<std::string>{});
    for (const char* code : {"VC0001", "VC0002", "VC0003"}) {
        const std::shared_ptr<DBMEMBER> voucher = ServerMember(code);
        ASSERT_NE(voucher, nullptr) << code;
        EXPECT_EQ(voucher->CNAMA, "Voucher") << code;
        const std::string history = History(voucher->LIID);
        EXPECT_NE(history.find("\"debet\":25000,"), std::string::npos) << code << ": " << history;
    }
    EXPECT_EQ(ServerMember("VC0004"), nullptr);
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), 3);
    // The server refuses to delete a payment type that a booking went with.
    const auto deleted = [](int type) {
        return Post("/jsphp/luntipedit.php", {{"oper", Value("del")}, {"id", Value(type)}});
    };
    EXPECT_EQ(deleted(2), "Ok:2") << "no first top-up went with the type chosen in mid-request";
    EXPECT_EQ(deleted(1), "Type of payment is in use and cannot be deleted !");
}

// The number is the code's last run of digits; the text around it stays on
// every voucher saved.
TEST_F(MemberSaving, VoucherRangesKeepTheTextAroundTheirNumber) {
    VoucherMode();
    AnswerSaveQuestionsYes();
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    OnePaymentType(form);
    struct RangeCase {
        const char* start;
        const char* end;
        std::vector<const char*> saved;
        const char* notSaved;
    };
    const RangeCase cases[] = {
        {"VC2024-0001", "VC2024-0003", {"VC2024-0001", "VC2024-0002", "VC2024-0003"}, "VC000002024"},
        {"VC0008X", "VC0010X", {"VC0008X", "VC0009X", "VC0010X"}, "VC00008"},
        {"A1B0008", "A1B0009", {"A1B0008", "A1B0009"}, "A000001"},
    };
    std::vector<Step> steps;
    for (const RangeCase& c : cases) {
        steps.push_back(SetText(form, WINMEMBER::kIdKode, c.start));
        steps.push_back(SetText(form, WINMEMBER::kIdKode2, c.end));
        steps.push_back(SetText(form, WINMEMBER::kIdNama, "Voucher"));
        steps.push_back(ClickSave(form));
        steps.push_back(WaitUntil([&] { return TextOf(form.HANDLE(), WINMEMBER::kIdKode).empty(); }, "the form reset"));
    }
    steps.push_back([&] {
        form.ENDDIALOG(0);
        return true;
    });
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    EXPECT_EQ(Refusals(), std::vector<std::string>{});
    int vouchers = 0;
    for (const RangeCase& c : cases) {
        for (const char* code : c.saved) {
            const std::shared_ptr<DBMEMBER> voucher = ServerMember(code);
            ASSERT_NE(voucher, nullptr) << code;
            EXPECT_NE(History(voucher->LIID).find("\"catatan\":\"PRE-TOPUP\""), std::string::npos) << code;
        }
        vouchers += int(c.saved.size());
        EXPECT_EQ(ServerMember(c.notSaved), nullptr) << c.start;
    }
    EXPECT_EQ(Requests("/jsphp/pelangedit.php"), vouchers);
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), vouchers);
}

TEST_F(MemberSaving, CancelStopsTheRangeAfterTheVoucherBeingSavedAndKeepsTheForm) {
    VoucherMode();
    AnswerSaveQuestionsYes();
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangedit.php", "slow", "1"), "Ok:1");
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    OnePaymentType(form);
    auto shownProgress = [] {
        auto* progress = dynamic_cast<WINPROCESS*>(GetObjectByHandle(::GetActiveWindow()));
        return progress && ::IsWindowVisible(progress->HANDLE()) ? progress : nullptr;
    };
    std::vector<Step> steps{
        SetText(form, WINMEMBER::kIdKode, "VC0001"),
        SetText(form, WINMEMBER::kIdKode2, "VC0005"),
        SetText(form, WINMEMBER::kIdNama, "Voucher"),
        ClickSave(form),
        WaitUntil([&] { return shownProgress() != nullptr; }, "the progress window"),
        [&] { return testing::ClickControl(shownProgress()->HANDLE(), WINPROCESS::kIdCancel); },
        WaitUntil([&] { return ::IsWindowEnabled(form.HANDLE()) && shownProgress() == nullptr; }, "the range ended"),
        [&] {
            EXPECT_EQ(TextOf(form.HANDLE(), WINMEMBER::kIdKode), "VC0001") << "as typed";
            EXPECT_EQ(TextOf(form.HANDLE(), WINMEMBER::kIdKode2), "VC0005");
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(form.HANDLE(), WINMEMBER::kIdKode));
            form.ENDDIALOG(0);
            return true;
        }};
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    EXPECT_NE(ServerMember("VC0001"), nullptr);
    EXPECT_EQ(ServerMember("VC0002"), nullptr);
    EXPECT_EQ(Requests("/jsphp/pelangedit.php"), 1);
}

TEST_F(MemberSaving, ARefusedFirstTopUpEndsTheRangeAfterItsVoucherAndKeepsTheForm) {
    VoucherMode();
    AnswerSaveQuestionsYes();
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/mutasidebet.php", "text", "Booking refused !"), "Ok:1");
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    OnePaymentType(form);
    std::vector<Step> steps{
        SetText(form, WINMEMBER::kIdKode, "VC0001"),
        SetText(form, WINMEMBER::kIdKode2, "VC0003"),
        SetText(form, WINMEMBER::kIdNama, "Voucher"),
        ClickSave(form),
        WaitUntil([&] { return seam.messageBoxes.size() == 2 && ::IsWindowEnabled(form.HANDLE()); }, "the refusal"),
        [&] {
            EXPECT_EQ(TextOf(form.HANDLE(), WINMEMBER::kIdKode), "VC0001") << "as typed";
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(form.HANDLE(), WINMEMBER::kIdKode));
            form.ENDDIALOG(0);
            return true;
        }};
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    EXPECT_EQ(Refusals(), std::vector<std::string>{"Booking refused !"});
    EXPECT_NE(ServerMember("VC0001"), nullptr) << "the voucher stays registered";
    EXPECT_EQ(ServerMember("VC0002"), nullptr);
}

// The first top-up of a voucher books once, as the top-up dialog does: an
// answer lost after the server booked is found in the voucher's history and
// the range goes on, each voucher with one first top-up.
TEST_F(MemberSaving, AFirstTopUpWhoseAnswerIsLostIsFoundInTheHistoryAndTheRangeGoesOn) {
    VoucherMode();
    AnswerSaveQuestionsYes();
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    OnePaymentType(form);
    LoseAnswersOf("/jsphp/mutasidebet.php");
    std::vector<Step> steps{
        SetText(form, WINMEMBER::kIdKode, "VC0001"),
        SetText(form, WINMEMBER::kIdKode2, "VC0002"),
        SetText(form, WINMEMBER::kIdNama, "Voucher"),
        ClickSave(form),
        WaitUntil([&] { return TextOf(form.HANDLE(), WINMEMBER::kIdKode).empty(); }, "the form reset", 30000),
        [&] {
            form.ENDDIALOG(0);
            return true;
        }};
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    LoseAnswersOf("/jsphp/mutasidebet.php", false);
    EXPECT_EQ(Refusals(), std::vector<std::string>{});
    for (const char* code : {"VC0001", "VC0002"}) {
        const std::shared_ptr<DBMEMBER> voucher = ServerMember(code);
        ASSERT_NE(voucher, nullptr) << code;
        const std::string history = History(voucher->LIID);
        EXPECT_NE(history.find("\"records\":1,"), std::string::npos) << code << ": " << history;
        EXPECT_NE(history.find("\"catatan\":\"PRE-TOPUP\""), std::string::npos) << code << ": " << history;
    }
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), 2);
}

// A voucher's first top-up whose answer was lost and that the history cannot
// tell of yet ends the range, and the operator reads first that it may have
// been booked, then the transport's text: nothing books it again by itself.
TEST_F(MemberSaving, AFirstTopUpLostBeyondWhatTheHistoryTellsEndsTheRangeSayingItMayBeBooked) {
    VoucherMode();
    AnswerSaveQuestionsYes();
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    OnePaymentType(form);
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/mutasilist.php", "text", "Not allowed !"), "Ok:1");
    LoseAnswersOf("/jsphp/mutasidebet.php");
    std::vector<Step> steps{
        SetText(form, WINMEMBER::kIdKode, "VC0001"),
        SetText(form, WINMEMBER::kIdKode2, "VC0002"),
        SetText(form, WINMEMBER::kIdNama, "Voucher"),
        ClickSave(form),
        WaitUntil([&] { return seam.messageBoxes.size() == 2 && ::IsWindowEnabled(form.HANDLE()); }, "the box"),
        [&] {
            EXPECT_EQ(TextOf(form.HANDLE(), WINMEMBER::kIdKode), "VC0001") << "as typed";
            form.ENDDIALOG(0);
            return true;
        }};
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    LoseAnswersOf("/jsphp/mutasidebet.php", false);
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/mutasilist.php", "", ""), "Ok:1");
    const std::vector<std::string> refusals = Refusals();
    ASSERT_EQ(refusals.size(), 1u) << ::testing::PrintToString(refusals);
    const std::string note =
        "The first top-up of VC0001 got no answer and may have been booked; check its history "
        "before topping it up\r\n\r\nHTTP: ";
    EXPECT_TRUE(refusals[0].starts_with(note)) << refusals[0];
    const std::shared_ptr<DBMEMBER> voucher = ServerMember("VC0001");
    ASSERT_NE(voucher, nullptr);
    EXPECT_NE(History(voucher->LIID).find("\"catatan\":\"PRE-TOPUP\""), std::string::npos) << "the server booked it";
    EXPECT_EQ(ServerMember("VC0002"), nullptr) << "the range ended";
    EXPECT_EQ(Requests("/jsphp/mutasidebet.php"), 1);
}

// What the box of a new member whose save got no answer says first; the
// transport's text, or what came instead of the answer, follows.
std::string LostLead(const std::string& name) {
    return "The new member \"" + name +
           "\" got no answer and may have been registered; saving it again looks for the member before anything is "
           "registered\r\n\r\n";
}

constexpr const char* kPinLost =
    "This Member PIN was only in the answer that was lost; reset the member's PIN before it is used";
constexpr const char* kPinUnread =
    "This Member PIN was only in the answer whose id or PIN did not read; reset the member's PIN before it is used";

// Members whose codes the server gives: a save whose answer was lost must
// not register the member twice. Here the save is held on the way and the
// server registers it only after the client gave up: while it may still
// arrive, not finding the member does not mean it was not registered, so a
// Save at once asks (No sends nothing); once it arrived, it is found before
// the member is saved again and taken as saved (its PIN was only in the
// lost answer, so the operator is told to reset it), and the form goes on
// as after a save.
TEST_F(MemberSaving, ANewMemberWhoseSaveAnswerWasLostIsLookedUpBeforeItIsSavedAgain) {
    Settings("membernocode=1");
    TheBranch().LMEMBERNOKODE = true;
    AnswerSaveQuestionsYes();
    SaveNamesake("Lost Answer", "Jl. Hilang 1");
    const int registered = Requests("/jsphp/pelangedit.php");
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    LoseAnswersOf("/jsphp/pelangedit.php", true, "slow");  // it reaches the page five seconds later
    int requests = -1;
    std::vector<Step> steps{
        SetText(form, WINMEMBER::kIdNama, "Lost Answer"),
        SetText(form, WINMEMBER::kIdAlamat, "Jl. Hilang 1"),
        ClickSave(form),
        WaitUntil([&] { return seam.messageBoxes.size() == 2 && ::IsWindowEnabled(form.HANDLE()); }, "the box"),
        ClickSave(form),
        WaitUntil([&] { return seam.messageBoxes.size() == 4 && ::IsWindowEnabled(form.HANDLE()); }, "the question"),
        [&] {
            requests = Requests("/jsphp/pelangedit.php");
            LoseAnswersOf("/jsphp/pelangedit.php", false);
            return true;
        },
        WaitUntil([] { return MembersNamed("Lost Answer") == "{\"records\":2"; }, "the late registration", 20000),
        ClickSave(form),
        WaitUntil([&] { return TextOf(form.HANDLE(), WINMEMBER::kIdNama).empty(); }, "the form reset"),
        [&] {
            form.ENDDIALOG(0);
            return true;
        }};
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    EXPECT_EQ(requests, registered + 1) << "not sent again while it may still arrive";
    const std::vector<std::string> refusals = Refusals();
    ASSERT_EQ(refusals.size(), 4u) << ::testing::PrintToString(refusals);
    EXPECT_EQ(refusals[0].rfind(LostLead("Lost Answer") + "HTTP: ", 0), 0u) << "lost: " << refusals[0];
    EXPECT_EQ(refusals[1].rfind("The new member \"Lost Answer\" saved at ", 0), 0u) << refusals[1];
    EXPECT_TRUE(
        refusals[1].ends_with(": No sends nothing, and saving it again looks again\r\n\r\nSave this member now ?"))
        << refusals[1];
    EXPECT_EQ(refusals[2], kPinLost);
    EXPECT_EQ(refusals[3], "Top Up Value ?") << "saved, so the first top-up is offered";
    EXPECT_EQ(Requests("/jsphp/pelangedit.php"), registered + 1) << "registered once";
    EXPECT_EQ(MembersNamed("Lost Answer"), "{\"records\":2") << "the namesake and the new member";
}

// The server keeps the entries without the tabs and line ends around them
// (here pasted with them): the new member whose save answer was lost is
// found by its entries at once and taken as saved, not registered twice.
TEST_F(MemberSaving, ANewMemberPastedWithTabsIsFoundWhenItsSaveAnswerIsLost) {
    Settings("membernocode=1");
    TheBranch().LMEMBERNOKODE = true;
    AnswerSaveQuestionsYes();
    SaveNamesake("Tab Member", "Jl. Tab 1");
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    LoseAnswersOf("/jsphp/pelangedit.php");  // registered, its answer held past the time-out
    std::vector<Step> steps{
        SetText(form, WINMEMBER::kIdNama, "Tab Member\t"), SetText(form, WINMEMBER::kIdAlamat, "\r\nJl. Tab 1\t"),
        ClickSave(form), WaitUntil([&] { return TextOf(form.HANDLE(), WINMEMBER::kIdNama).empty(); }, "the form reset"),
        [&] {
            form.ENDDIALOG(0);
            return true;
        }};
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    LoseAnswersOf("/jsphp/pelangedit.php", false);
    EXPECT_EQ(Refusals(), (std::vector<std::string>{kPinLost, "Top Up Value ?"}));
    EXPECT_EQ(Requests("/jsphp/pelangedit.php"), 2) << "the namesake, and the new member once";
    EXPECT_EQ(MembersNamed("Tab Member"), "{\"records\":2") << "the namesake and the new member";
}

// A namesake registered before (the same entries, codes from the server) is
// never taken for a new member whose save was lost: the look-up leaves out
// the members that held the entries before the save was sent. While the
// search cannot tell, the operator is asked, and No sends nothing; not
// there while the save may still reach the server, Yes saves.
TEST_F(MemberSaving, ANamesakeRegisteredBeforeIsNeverTakenForANewMemberWhoseSaveWasLost) {
    Settings("membernocode=1");
    TheBranch().LMEMBERNOKODE = true;
    seam.messageBoxScript.assign(20, [](const MessageBoxRequest& box) {
        const bool yes = box.text == "Save your data ?" || box.text == "Data sudah benar ?" ||
                         box.text.find("may still reach the server") != std::string::npos;
        return yes ? IDYES : IDNO;
    });
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    const auto saveTwin = [&](size_t boxes) {
        return std::vector<Step>{
            SetText(form, WINMEMBER::kIdNama, "Twin"), ClickSave(form),
            WaitUntil([&, boxes] { return seam.messageBoxes.size() == boxes && ::IsWindowEnabled(form.HANDLE()); },
                      "the boxes")};
    };
    const auto fault = [](const char* page, const char* kind, const char* arg) -> Step {
        return [=] { return testing::SwitchFault(Scope(), page, kind, arg) == "Ok:1"; };
    };
    std::vector<Step> steps = saveTwin(3);  // the first Twin: its PIN, the top-up offer
    steps.push_back(fault("/jsphp/pelangedit.php", "drop", ""));
    steps = Then(std::move(steps), saveTwin(5));  // lost before the server registered it
    steps.push_back(fault("/jsphp/pelangedit.php", "", ""));
    steps.push_back(fault("/jsphp/pelangcari.php", "text", "Not allowed !"));
    steps = Then(std::move(steps), saveTwin(7));  // the question, answered No
    steps.push_back(fault("/jsphp/pelangcari.php", "", ""));
    steps = Then(std::move(steps), saveTwin(11));  // not there, may still arrive: Yes, saved with its PIN
    steps.push_back([&] {
        form.ENDDIALOG(0);
        return true;
    });
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    const std::vector<std::string> texts = BoxTexts();
    ASSERT_EQ(texts.size(), 11u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[4].rfind(LostLead("Twin") + "HTTP: ", 0), 0u) << "lost: " << texts[4];
    EXPECT_EQ(texts[6].rfind("The new member \"Twin\" saved at ", 0), 0u) << texts[6];
    EXPECT_EQ(texts[8].rfind("The new member \"Twin\" saved at ", 0), 0u) << texts[8];
    EXPECT_NE(texts[8].find(" got no answer and is not registered yet; it may still reach the server until "),
              std::string::npos)
        << texts[8];
    EXPECT_EQ(texts[9].rfind("This Member PIN: ", 0), 0u) << "the second Twin's own answer";
    EXPECT_EQ(Requests("/jsphp/pelangedit.php"), 3) << "the first, the lost one, the second";
    EXPECT_EQ(MembersNamed("Twin"), "{\"records\":2") << "two members";
}

// A member with the entries registered before ("Citra E1" at "Jl. Mawar 1"),
// a search before the save that answers none (a short read: a cache, a
// stale replica), and a save answered blank that never reached the server.
// The member the search shows after the loss may be that namesake: it is
// never taken for the new member on its own, nor given its first top-up.
// The operator is asked, the question naming the member by its id, code and
// entries, and No registers nothing.
TEST_F(MemberSaving, ANamesakeIsNeverTakenForANewMemberWhenTheSearchBeforeItsSaveWasShort) {
    Settings("membernocode=1");
    TheBranch().LMEMBERNOKODE = true;
    AnswerSaveQuestionsYes();
    SaveNamesake("Citra E1", "Jl. Mawar 1");
    const int searches = Requests("/jsphp/pelangcari.php");
    const int saves = Requests("/jsphp/pelangedit.php");
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangcari.php", "text", "{\"records\":0,\"rows\":[]}"), "Ok:1");
    // The search before answered short once, then the save answered blank once; each switched as its answer came.
    int faultsLeft = 2;
    Session().SetMessagePump([&] {
        if (faultsLeft == 2 && Requests("/jsphp/pelangcari.php") > searches) {
            EXPECT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangcari.php", "", ""), "Ok:1");
            EXPECT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangedit.php", "text", " "), "Ok:1");
            faultsLeft = 1;
        } else if (faultsLeft == 1 && Requests("/jsphp/pelangedit.php") > saves) {
            EXPECT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangedit.php", "", ""), "Ok:1");
            faultsLeft = 0;
        }
        ApplicationExec(1);
    });
    SaveNewMember("Citra E1", 2, "Jl. Mawar 1");  // the Save question, the lost answer
    Session().SetMessagePump([] { ApplicationExec(1); });
    EXPECT_EQ(faultsLeft, 0);
    SaveNewMember("Citra E1", 4, "Jl. Mawar 1");  // the Save question, the question: No
    const std::vector<std::string> texts = Refusals();
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0].rfind(LostLead("Citra E1"), 0), 0u) << texts[0];
    EXPECT_EQ(texts[1].rfind("The new member \"Citra E1\" saved at ", 0), 0u) << texts[1];
    EXPECT_NE(texts[1].find(" got no answer and may have been registered; the member search shows member "),
              std::string::npos)
        << texts[1];
    EXPECT_NE(texts[1].find("\": \"Citra E1\", Jl. Mawar 1) with its entries"), std::string::npos) << texts[1];
    EXPECT_TRUE(texts[1].ends_with("\r\n\r\nSave this member now ?")) << texts[1];
    EXPECT_EQ(Requests("/jsphp/pelangedit.php"), saves + 1) << "the blank answer's only";
    EXPECT_EQ(MembersNamed("Citra E1"), "{\"records\":1") << "the namesake alone";
}

// A typed code and its entries held by a member already: a save of them
// that never reached the server (which would have refused the code) is not
// taken for that member, whose PIN the operator would then be told to reset.
TEST_F(MemberSaving, AMemberWithTheTypedCodeThereBeforeIsNeverTakenForANewMemberWhoseSaveWasLost) {
    AnswerSaveQuestionsYes();
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    const auto saveTwin = [&](size_t boxes) {
        return std::vector<Step>{
            SetText(form, WINMEMBER::kIdKode, "TWIN-1"), SetText(form, WINMEMBER::kIdNama, "Typed Twin"),
            ClickSave(form),
            WaitUntil([&, boxes] { return seam.messageBoxes.size() == boxes && ::IsWindowEnabled(form.HANDLE()); },
                      "the boxes")};
    };
    std::vector<Step> steps = saveTwin(3);  // registered: its PIN, the top-up offer
    steps.push_back([] { return testing::SwitchFault(Scope(), "/jsphp/pelangedit.php", "drop", "") == "Ok:1"; });
    steps = Then(std::move(steps), saveTwin(5));  // lost before the server saw it
    steps.push_back([&] {
        form.ENDDIALOG(0);
        return testing::SwitchFault(Scope(), "/jsphp/pelangedit.php", "", "") == "Ok:1";
    });
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    const std::vector<std::string> refusals = Refusals();
    ASSERT_EQ(refusals.size(), 3u) << ::testing::PrintToString(refusals);
    EXPECT_EQ(refusals[2].rfind(LostLead("Typed Twin") + "HTTP: ", 0), 0u) << "lost: " << refusals[2];
    EXPECT_EQ(MembersNamed("Typed Twin"), "{\"records\":1");
}

// An answer to a new member's save that is not the server's own (a
// gateway's 504 page, blanks, a notice before "Ok:") is a lost answer, not
// a refusal: the member the server registered is found and taken as saved,
// and a Save registers it once.
TEST_F(MemberSaving, ANewMemberWhoseAnswerIsNotTheServersOwnIsFoundNotRegisteredTwice) {
    Settings("membernocode=1");
    TheBranch().LMEMBERNOKODE = true;
    AnswerSaveQuestionsYes();
    const char* answers[] = {
        "504 <html><head><title>504 Gateway Time-out</title></head><body>nginx</body></html>",
        "200 ",
        "200 \nNotice: Undefined variable: x in /srv/jsphp/pelangedit.php on line 9\n{answer}",
    };
    int sent = 0;
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        seam.messageBoxes.clear();
        const std::string name = "Gateway " + std::to_string(++sent);
        ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangedit.php", "", ""), "Ok:1");
        SaveNamesake(name);
        ++sent;
        ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangedit.php", "replaced", answer), "Ok:1");
        WINMEMBERBARU form;
        ASSERT_TRUE(form.INIT(nullptr));
        std::vector<Step> steps{
            SetText(form, WINMEMBER::kIdNama, name), ClickSave(form),
            WaitUntil([&] { return TextOf(form.HANDLE(), WINMEMBER::kIdNama).empty(); }, "the form reset"), [&] {
                form.ENDDIALOG(0);
                return true;
            }};
        EXPECT_EQ(RunModal(form, std::move(steps)), 0);
        EXPECT_EQ(Refusals(), (std::vector<std::string>{kPinLost, "Top Up Value ?"})) << "found at once";
        EXPECT_EQ(Requests("/jsphp/pelangedit.php"), sent);
        EXPECT_EQ(MembersNamed(name), "{\"records\":2") << "the namesake and the new member";
    }
}

// The server registered a new member and said so, but its answer's PIN did
// not read. A repeat whose member search does not list it (a row limit,
// entries kept in another form) cannot tell it is not there: the operator
// is asked, in words that say it was registered, and No registers nothing.
// Once the search lists it, the next Save takes it as saved, and its PIN box
// says that the answer came but did not read.
TEST_F(MemberSaving, AnUnreadNewMemberIsNotRegisteredAgainWithoutTheOperator) {
    Settings("membernocode=1");
    TheBranch().LMEMBERNOKODE = true;
    AnswerSaveQuestionsYes();
    SaveNamesake("Unread Member");
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangedit.php", "replaced", "200 {answer}x"), "Ok:1");
    SaveNewMember("Unread Member", 2);  // registered, its PIN unreadable
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangedit.php", "", ""), "Ok:1");
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangcari.php", "text", "{\"records\":0,\"rows\":[]}"), "Ok:1");
    SaveNewMember("Unread Member", 4);  // the question, No
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangcari.php", "", ""), "Ok:1");
    SaveNewMember("Unread Member", 7);  // found: its PIN box and the top-up offer
    const std::vector<std::string> texts = Refusals();
    ASSERT_EQ(texts.size(), 4u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0].rfind("The new member \"Unread Member\" was registered, but its answer did not read; saving "
                             "it again looks for the member before anything is registered\r\n\r\n",
                             0),
              0u)
        << texts[0];
    EXPECT_EQ(texts[1].rfind("The new member \"Unread Member\" saved at ", 0), 0u) << texts[1];
    EXPECT_TRUE(
        texts[1].ends_with(" was registered, but its answer did not read, and the member search does not show "
                           "it: search for the member before saving it again\r\n\r\nSave this member now ?"))
        << texts[1];
    EXPECT_EQ(texts[2], kPinUnread);
    EXPECT_EQ(texts[3], "Top Up Value ?") << "saved, so the first top-up is offered";
    EXPECT_EQ(Requests("/jsphp/pelangedit.php"), 2);
    EXPECT_EQ(MembersNamed("Unread Member"), "{\"records\":2") << "the namesake and the new member";
}

// A new member whose save got no answer two days ago, found registered
// after it went, is put to the operator. No keeps that member as this one:
// the form goes on as saved, with the box that its PIN must be reset, and
// nothing is registered again.
TEST_F(MemberSaving, ANewMemberLostDaysAgoAndFoundIsKeptWhenTheOperatorSaysNo) {
    Settings("membernocode=1");
    TheBranch().LMEMBERNOKODE = true;
    AnswerSaveQuestionsYes();
    SaveNamesake("Days Member");
    const std::string now = Post("/jsphp/getserverdatetime.php", {});
    ASSERT_GE(now.size(), 12u) << now;
    const Date day = DateFromDigits(now.substr(0, 8)).AddDays(-2);
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/getserverdatetime.php", "text", DateToDigits(day) + now.substr(8)),
              "Ok:1");
    NewSession("WINETEST");  // a session that reads that clock, and this computer's two days back
    testing::LogIn(Session(), Scope());
    TheBranch().LMEMBERNOKODE = true;
    const LocalTime today = seam.now;
    seam.now.date = today.date.AddDays(-2);
    LoseAnswersOf("/jsphp/pelangedit.php", true, "slow");  // it reaches the page five seconds later
    SaveNewMember("Days Member", 2);                       // its answer lost, not registered yet
    LoseAnswersOf("/jsphp/pelangedit.php", false);
    seam.now = today;
    ASSERT_TRUE(WithinSeconds(20, [] { return MembersNamed("Days Member") == "{\"records\":2"; })) << "the held save";
    ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/getserverdatetime.php", "", ""), "Ok:1");
    NewSession("WINETEST");  // days later, the program starts again
    testing::LogIn(Session(), Scope());
    TheBranch().LMEMBERNOKODE = true;
    seam.messageBoxes.clear();
    SaveNewMember("Days Member", 4);  // the question, No: its PIN box and the top-up offer
    const std::vector<std::string> texts = Refusals();
    ASSERT_EQ(texts.size(), 3u) << ::testing::PrintToString(texts);
    EXPECT_EQ(
        texts[0].rfind("The new member \"Days Member\" saved on " + DateToText(today.date.AddDays(-2)) + " at ", 0), 0u)
        << texts[0];
    EXPECT_TRUE(
        texts[0].ends_with(" with its entries was registered after it: No keeps that member as this one "
                           "and registers nothing now\r\n\r\nSave this member now ?"))
        << texts[0];
    EXPECT_EQ(texts[1], kPinLost);
    EXPECT_EQ(texts[2], "Top Up Value ?") << "saved, so the first top-up is offered";
    EXPECT_EQ(Requests("/jsphp/pelangedit.php"), 2);
    EXPECT_EQ(MembersNamed("Days Member"), "{\"records\":2") << "the namesake and the new member";
}

// A new member whose save got no answer is remembered across the program's
// end, as a booking is: a program that ended after the lost answer, or was
// killed while its save ran, leaves it to the next, which finds the member
// registered and registers nothing new.
TEST_F(MemberSaving, ANewMemberLostWhenItsProgramEndedIsFoundByTheNextProgram) {
    Settings("membernocode=1");
    const struct {
        const char* mode;
        DWORD exitCode;
    } cases[] = {{"close", 0}, {"kill", kKilled}};
    int restart = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string name = "Restart " + std::to_string(++restart);
        // A namesake registered before: the first program's search before its save lists it.
        const auto namesake =
            SaveMemberOnce(Session(), true, 0, FirstProgramMember(name), [](const std::string&) { return false; });
        ASSERT_TRUE(namesake && namesake->Ok());
        const int sentBefore = Requests("/jsphp/pelangedit.php");
        // The save reaches the page after the first program gave up on it.
        ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangedit.php", "slow", "5"), "Ok:1");
        EXPECT_EQ(RunFirstProgram({c.mode, "member", Scope(), name, sentBefore}), c.exitCode);
        ASSERT_EQ(testing::SwitchFault(Scope(), "/jsphp/pelangedit.php", "", ""), "Ok:1");
        ASSERT_TRUE(WithinSeconds(20, [&] { return MembersNamed(name) == "{\"records\":2"; })) << "the held save";

        seam.now = ComputerClockNow();
        NewSession("WINETEST");  // the program starts again
        testing::LogIn(Session(), Scope());
        TheBranch().LMEMBERNOKODE = true;
        seam.messageBoxes.clear();
        AnswerSaveQuestionsYes();
        WINMEMBERBARU form;
        ASSERT_TRUE(form.INIT(nullptr));
        std::vector<Step> steps{
            SetText(form, WINMEMBER::kIdNama, name), SetText(form, WINMEMBER::kIdAlamat, "Jl. Restart"),
            ClickSave(form),
            WaitUntil([&] { return TextOf(form.HANDLE(), WINMEMBER::kIdNama).empty(); }, "the form reset"), [&] {
                form.ENDDIALOG(0);
                return true;
            }};
        EXPECT_EQ(RunModal(form, std::move(steps)), 0);
        EXPECT_EQ(Refusals(), (std::vector<std::string>{kPinLost, "Top Up Value ?"}));
        EXPECT_EQ(Requests("/jsphp/pelangedit.php"), sentBefore + 1) << "sent by the first program only";
        EXPECT_EQ(MembersNamed(name), "{\"records\":2") << "the namesake and the first program's member";
    }
}

TEST_F(MemberSaving, RefusedCodesAndNamesSendNothing) {
    VoucherMode();
    AnswerSaveQuestionsYes();
    WINMEMBERBARU form;
    ASSERT_TRUE(form.INIT(nullptr));
    OnePaymentType(form);
    struct Refused {
        const char* start;
        const char* end;
        const char* name;
        const char* refusal;
    };
    const Refused cases[] = {
        {"VOUCHER", "VOUCHER", "V", "System could not find starting number, invalid Voucher Code !"},
        {"120", "100", "V", "Invalid Code ( Code *1 > Code *2 ) !"},
        {"VC0008", "VC012", "V", "Invalid Code ( Length did not match ) !"},
        {"VC0012", "VC0008", "V", "Invalid Code ( Code *1 > Code *2 ) !"},
        {"VC2024-0001", "VC2025-0050", "V", "Invalid Code ( Code *1 and Code *2 may differ only in their number ) !"},
        {"VC0008X", "VC0012", "V", "Invalid Code ( Code *1 and Code *2 may differ only in their number ) !"},
        {"VC0008", "VC00012", "V", "Invalid Code ( Length did not match ) !"},
        {"VC99999999999", "VC99999999999", "V", "Invalid Code ( Number too large ) !"},
        {"   ", "", "V", "Empty field Code !"},
        {"VC1", "VC2", "  ", "Empty field Name !"},
    };
    std::vector<Step> steps;
    std::vector<std::string> expected;
    for (const Refused& c : cases) {
        steps.push_back(SetText(form, WINMEMBER::kIdKode, c.start));
        steps.push_back(SetText(form, WINMEMBER::kIdKode2, c.end));
        steps.push_back(SetText(form, WINMEMBER::kIdNama, c.name));
        steps.push_back(ClickSave(form));
        expected.push_back(c.refusal);
        const size_t boxes = expected.size() * 2;
        steps.push_back(WaitUntil([this, boxes] { return seam.messageBoxes.size() == boxes; }, "the refusal"));
    }
    steps.push_back([&] {
        form.ENDDIALOG(0);
        return true;
    });
    EXPECT_EQ(RunModal(form, std::move(steps)), 0);
    EXPECT_EQ(Refusals(), expected);
    EXPECT_EQ(Requests("/jsphp/pelangedit.php"), 0);
}

}  // namespace
}  // namespace brinsolate::test
