// The morning: the operator configures the workstation (branch and customer
// display), registers a range of vouchers, and gives the day's member its
// card. Voucher mode switches the card and booking buttons off, so once the
// range is registered the scope leaves voucher mode and the operator logs in
// again; the card goes to the range's last voucher, as the form itself would
// give it. At the end the card "factory" lies on the reader, holding the
// member, and the program's main window is open in member mode.
#include <cstdio>

#include "counter_day_fixture.h"
#include "linked_port.h"

namespace brinsolate::day {
namespace {

// Controls by their templates' numbers.
constexpr int kLoginUser = 107, kLoginPassword = 108, kLoginRetypeCode = 109;
constexpr int kConfigurationBranch = 108, kConfigurationPort = 110;
constexpr int kPortChoice = 106;
constexpr int kMemberCode = 113, kMemberLastCode = 114, kMemberName = 115, kMemberRemarks = 123;
constexpr int kMemberTopUp = 125, kMemberPaymentType = 126;
constexpr int kFindCode = 108;
constexpr int kRegisterOldCode = 105, kRegisterNewCode = 106;

constexpr const char* kRangeFirst = "VC0001";
constexpr const char* kRangeLast = "VC0003";
constexpr const char* kVoucherName = "Counter Day Voucher";
constexpr const char* kVoucherRemarks = "Morning range";
// The demo company's branch and card key (tests/server/demo.ini).
constexpr const char* kBranch = "Head Office";
constexpr const char* kCardKey = "A0B1C2";
// What the display gets when it is prepared: hide cursor, overwrite, clear.
constexpr const char* kDisplayPrepared = "\x1B\x5F\x30\x1B\x0B\x0C";
constexpr int kMemberRecordBlock = 10 * 4 + 1;  // sector 10, block 1

// A value of the program's registry key (or of its subkey `section`), read
// as another program on the workstation reads it.
std::string MorningRegistryText(const char* section, const char* name) {
    char text[256]{};
    DWORD size = sizeof text;
    const std::string key = std::string("Software\\Morvek\\Brinsolate") + (*section ? "\\" : "") + section;
    if (::RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return "(none)";
    return text;
}

long MorningRegistryNumber(const char* name) {
    DWORD value = 0, size = sizeof value;
    if (::RegGetValueA(HKEY_CURRENT_USER, "Software\\Morvek\\Brinsolate", name, RRF_RT_REG_DWORD, nullptr, &value,
                       &size) != ERROR_SUCCESS)
        return -1;
    return long(value);
}

// The control's text once it reads `text` (keys typed may still be on
// their way); its last text after the wait.
std::string MorningTextBecomes(HWND control, const std::string& text, DWORD milliseconds = 5000) {
    WaitFor([&] { return TextOf(control) == text; }, milliseconds);
    return TextOf(control);
}

// Types the first letter of an item into a drop-down list until it shows
// `item` (the list steps through the items with that letter).
bool MorningChooseItem(HWND combo, const std::string& item) {
    if (!HasFocus(combo)) {
        Click(combo);
        // The click dropped the list down; the letters go to the closed box.
        if (::SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0)) Press(VK_ESCAPE);
    }
    for (size_t tries = 0; tries < ComboItems(combo).size(); ++tries) {
        const std::string shown = TextOf(combo);
        if (shown == item) return true;
        Type(item.substr(0, 1));
        // One letter at a time: a letter still on its way would step past the item.
        WaitFor([&] { return TextOf(combo) != shown; }, 2000);
    }
    return TextOf(combo) == item;
}

// The card's serial as the server keeps it ("0C1C67CF"), or with
// `separator` between the bytes as the card register shows it (no-break blanks).
std::string CardSerialOf(const reader_sim::CardImage& card, const std::string& separator = "") {
    std::string serial;
    for (uint8_t byte : card.CardUid()) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", byte);
        serial += (serial.empty() ? "" : separator) + hex;
    }
    return serial;
}

DAY_STEP(TheOperatorSetsTheBranchAndTheCustomerDisplay) {
    HWND main = MainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(MorningRegistryNumber("KodeCabang"), -1) << "a first day: no branch kept";
    ClickText(main, "Configuration");
    HWND configuration = App()->Window("Configuration");
    ASSERT_NE(configuration, nullptr) << "no configuration window";
    HWND branch = Child(configuration, kConfigurationBranch);
    EXPECT_EQ(ComboItems(branch), (std::vector<std::string>{"Head Office", "Second Branch"}));
    ASSERT_TRUE(MorningChooseItem(branch, kBranch)) << "the branch shows \"" << TextOf(branch) << "\"";

    ClickText(configuration, "---");  // the display's port, none yet
    HWND chooser = App()->Window("Port");
    ASSERT_NE(chooser, nullptr) << "no port chooser";
    ASSERT_TRUE(MorningChooseItem(Child(chooser, kPortChoice), "COM5"));
    ClickText(chooser, "Ok");
    EXPECT_EQ(MorningTextBecomes(Child(configuration, kConfigurationPort), "COM5"), "COM5");
    ClickText(configuration, "Save");
    EXPECT_EQ(App()->AnswerBox("OK"), "Successfully updated !");
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(configuration); }, 5000)) << "Save closes the window";

    // What the next start will read: the branch and the display's port.
    EXPECT_EQ(MorningRegistryNumber("KodeCabang"),
              std::stol(Server().Value("SELECT id FROM branches WHERE nama = ?", {kBranch})));
    EXPECT_EQ(MorningRegistryText("Setting", "PortDisplay"), "COM5");
}

DAY_STEP(TheOperatorRegistersAVoucherRange) {
    HWND main = MainWindow();
    ASSERT_NE(main, nullptr);
    ClickText(main, "New Voucher Register");
    HWND form = App()->Window("Voucher Register");
    ASSERT_NE(form, nullptr) << "no voucher form";
    EXPECT_NE(ChildWithText(form, "VOUCHER"), nullptr) << "the voucher banner";
    EXPECT_EQ(ChildWithText(form, "Issue ACR120 Card"), nullptr) << "voucher mode issues no cards";
    EXPECT_EQ(ComboItems(Child(form, kMemberPaymentType)),
              (std::vector<std::string>{"Cash", "Debit Card", "Transfer"}));
    std::string topUp = TextOf(Child(form, kMemberTopUp));
    topUp.erase(0, topUp.find_first_not_of(' '));
    EXPECT_EQ(topUp, "0") << "the scope's voucher value";

    TypeInto(Child(form, kMemberCode), kRangeFirst);
    EXPECT_EQ(MorningTextBecomes(Child(form, kMemberLastCode), kRangeFirst), kRangeFirst)
        << "the last code starts as the first";
    TypeInto(Child(form, kMemberLastCode), kRangeLast);
    TypeInto(Child(form, kMemberName), kVoucherName);
    TypeInto(Child(form, kMemberRemarks), kVoucherRemarks);
    ASSERT_EQ(MorningTextBecomes(Child(form, kMemberRemarks), kVoucherRemarks), kVoucherRemarks);
    EXPECT_EQ(TextOf(Child(form, kMemberLastCode)), kRangeLast);
    Screenshot("member-form", form);

    ClickText(form, "Save");
    EXPECT_EQ(App()->AnswerBox("Yes"), "Save your data ?");
    // The range saved, the form empty and ready for the next one.
    EXPECT_TRUE(WaitFor([&] { return ::IsWindowEnabled(form) && TextOf(Child(form, kMemberName)).empty(); }, 30000))
        << "the form did not come back after the save";
    const std::vector<Row> vouchers =
        Server().Rows("SELECT kode, nama, catatan, balance, serial, pin_hash FROM members ORDER BY kode");
    EXPECT_EQ(vouchers, (std::vector<Row>{{"VC0001", kVoucherName, kVoucherRemarks, "0", "", ""},
                                          {"VC0002", kVoucherName, kVoucherRemarks, "0", "", ""},
                                          {"VC0003", kVoucherName, kVoucherRemarks, "0", "", ""}}));
    EXPECT_EQ(Server().Value("SELECT COUNT(*) FROM mutations"), "0") << "a voucher value of 0 books no top-up";
    ClickText(form, "Close");
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(form); }, 5000));

    DayMember& member = TodaysMember();
    member.code = kRangeLast;
    member.name = kVoucherName;
    member.id = std::stoi(Server().Value("SELECT id FROM members WHERE kode = ?", {member.code}));
}

// Voucher mode keeps Top Up, Deduct, PIN reset and the card buttons off:
// the scope leaves it, and the operator ends the program and logs in again.
// The web code is kept, so the login asks only for the operator; the main
// window prepares the customer display on the port the morning set.
DAY_STEP(TheOperatorLogsInAgainOutOfVoucherMode) {
    HWND main = MainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(ExitFrom(*App(), main)) << "the program did not end";
    ASSERT_EQ(Server().Switch("_settings.php", "voucher=0"), "Ok:1");

    testing::LinkedPort display;
    ASSERT_TRUE(display.IsOpen()) << "the display's far end (COM6)";
    App() = std::make_unique<Program>();
    ASSERT_TRUE(App()->Started());
    HWND login = App()->Window("User Login", 30000);
    ASSERT_NE(login, nullptr) << "no login window";
    EXPECT_EQ(::SendMessageA(Child(login, kLoginRetypeCode), BM_GETCHECK, 0, 0), BST_UNCHECKED)
        << "the web code was kept";
    TypeInto(Child(login, kLoginUser), User());
    TypeInto(Child(login, kLoginPassword), Password());
    ClickText(login, "Ok");
    main = MainWindow();
    ASSERT_NE(main, nullptr) << "no main window after the login";
    MemoryAfterLogin() = App()->Memory();  // the day's program from now on
    for (const char* button : {"New Member", "Top Up", "Deduct", "Issue ACR120 Card", "Register ACR120 Card"}) {
        HWND control = ChildWithText(main, button);
        EXPECT_TRUE(control && ::IsWindowEnabled(control)) << button;
    }
    EXPECT_EQ(display.Received(5000).substr(0, 6), kDisplayPrepared) << "the display on COM5";
}

// A card from the factory opens with the factory key: the operator writes
// the company's card key into it first.
DAY_STEP(TheOperatorRegistersTheFactoryCard) {
    ASSERT_TRUE(ClickOnMainWindow("Register ACR120 Card"));
    HWND registration = App()->Window("Register ACR120 Card");
    ASSERT_NE(registration, nullptr) << "no card register";
    EXPECT_EQ(TextOf(Child(registration, kRegisterOldCode)), "") << "blank: the factory key";
    EXPECT_EQ(TextOf(Child(registration, kRegisterNewCode)), kCardKey);
    ClickText(registration, "Start");
    ASSERT_EQ(Cards().PresentCard("factory"), "");
    // The operator takes the card off before answering: the window goes on
    // registering every card laid on the reader.
    HWND box = App()->Box();
    ASSERT_NE(box, nullptr) << "no answer to the card";
    const auto card = Cards().LoadCard("factory");
    ASSERT_TRUE(card);
    EXPECT_EQ(Program::BoxText(box), "Card successfully register!  Serial Number: " + CardSerialOf(*card, "\xA0"))
        << "the serial's bytes kept apart by no-break blanks, so the box does not wrap it";
    Screenshot("card-registered", box);
    ASSERT_EQ(Cards().RemoveCard(), "");
    App()->AnswerBox("OK");
    for (int sector = 6; sector <= 10; ++sector) {
        const auto trailer = card->ReadBlock(sector * 4 + 3);
        EXPECT_EQ(std::string(trailer.begin(), trailer.begin() + 6), kCardKey) << "key A of sector " << sector;
    }
    ClickText(registration, "Close");
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(registration); }, 5000));
}

DAY_STEP(TheOperatorIssuesTheCardToTheDaysVoucher) {
    HWND main = MainWindow();
    ASSERT_NE(main, nullptr);
    DayMember& member = TodaysMember();
    ClickText(main, "Issue ACR120 Card");
    HWND find = App()->Window("Find Member");
    ASSERT_NE(find, nullptr) << "no member search";
    TypeInto(Child(find, kFindCode), member.code);
    ASSERT_EQ(MorningTextBecomes(Child(find, kFindCode), member.code), member.code);
    ClickText(find, "Ok");
    HWND issue = App()->Window("Issue ACR120 Card");
    ASSERT_NE(issue, nullptr) << "no card issue for " << member.code;
    ASSERT_EQ(Cards().PresentCard("factory"), "");
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(issue); })) << "the card was not written";
    member.card = "factory";

    // The card holds the member's id; the server holds the card's serial.
    const auto card = Cards().LoadCard("factory");
    ASSERT_TRUE(card);
    const auto record = card->ReadBlock(kMemberRecordBlock);
    EXPECT_EQ(record[0] | record[1] << 8 | record[2] << 16 | record[3] << 24, member.id);
    EXPECT_TRUE(WaitFor([&] {
        return Server().Value("SELECT serial FROM members WHERE id = ?", {std::to_string(member.id)}) ==
               CardSerialOf(*card);
    })) << "the server does not know the card";
    EXPECT_EQ(Server().Value("SELECT COUNT(*) FROM members WHERE serial <> ''"), "1");
    EXPECT_NE(MainWindow(), nullptr);
}

// The card on the reader reads back as the member: the member search takes
// it without a key pressed and opens the member's form.
DAY_STEP(TheCardReadsBackAsTheMember) {
    HWND main = MainWindow();
    ASSERT_NE(main, nullptr);
    const DayMember& member = TodaysMember();
    ClickText(main, "Edit Member");
    HWND form = App()->Window("Member");
    ASSERT_NE(form, nullptr) << "the card found no member";
    EXPECT_EQ(MorningTextBecomes(Child(form, kMemberCode), member.code), member.code);
    EXPECT_EQ(TextOf(Child(form, kMemberName)), member.name);
    ClickText(form, "Close");
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(form); }, 5000));
    EXPECT_EQ(Cards().PresentCardName(), member.card) << "the card stays on the reader for the day";
}

}  // namespace
}  // namespace brinsolate::day
