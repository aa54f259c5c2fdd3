// Registering blank cards through the real WINREGISTERACR120: the five
// trailers a factory card gets, the card laid on again, and the codes
// refused before the reader is touched.
#include "cards_fixture.h"
#include "reader/simulated_reader.h"
#include "cards/register_window.h"
#include "link/server/server_session.h"

namespace brinsolate::test {
namespace {

using reader_sim::Fault;
using W = WINREGISTERACR120;

constexpr const char* kKeyRefused = "You must fill up Authorized Code (6 characters) !";
// The box breaks its lines at blanks: the serial's bytes are kept apart by
// no-break blanks, so the serial is never cut inside its digits.
constexpr const char* kRegistered =
    "Card successfully register!  Serial Number: 0A\xA0"
    "B1\xA0"
    "2C\xA0"
    "D3";

Step ClickRegister(const W& window, int id) {
    return [&window, id] { return ::PostMessageA(::GetDlgItem(window.HANDLE(), id), BM_CLICK, 0, 0) != FALSE; };
}

bool Enabled(const W& window, int id) { return ::IsWindowEnabled(::GetDlgItem(window.HANDLE(), id)) != FALSE; }

// The card left on the reader after its success box is not registered (nor
// told about) again; taken off and laid on again, it is handled again.
TEST_F(CardWindowTest, RegisterKeysAFactoryCardOnceAndWaitsForTheNext) {
    ASSERT_EQ(folder_.CreateFactoryCard("factory", kBlankCardUid), "");
    Present("factory");
    W window;
    ASSERT_TRUE(window.INIT(nullptr));
    size_t boxesWhileLying = 0;
    ModalScript script({
        [&] {
            EXPECT_EQ(testing::TextOf(window.HANDLE(), W::kIdKey), kDemoCardKey);
            const HWND key = ::GetDlgItem(window.HANDLE(), W::kIdKey);
            EXPECT_TRUE(::GetWindowLongPtrA(key, GWL_STYLE) & ES_READONLY);
            // The card key is a secret: shown masked, as a password is.
            EXPECT_TRUE(::GetWindowLongPtrA(key, GWL_STYLE) & ES_PASSWORD);
            EXPECT_NE(::SendMessageA(key, EM_GETPASSWORDCHAR, 0, 0), 0);
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(window.HANDLE(), W::kIdOldKey));
            return true;
        },
        ClickRegister(window, W::kIdStart),
        BoxesShown(1),
        [&] {
            for (int id : {W::kIdOldKey, W::kIdKey, W::kIdStart}) EXPECT_FALSE(Enabled(window, id)) << id;
            EXPECT_EQ(testing::TextOf(window.HANDLE(), W::kIdStatus), reader_sim::kFirmwareVersion);
            return true;
        },
        PolledAgain(3),
        [&] {
            boxesWhileLying = seam_.messageBoxes.size();
            return folder_.RemoveCard().empty();
        },
        PolledAgain(1),
        [&] { return folder_.PresentCard("factory").empty(); },
        BoxesShown(2),  // laid on again: registered already, nothing written
        PolledAgain(3),
        ClickRegister(window, W::kIdClose),
    });
    window.SHOW();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(window.RESULT(), 0);

    EXPECT_EQ(boxesWhileLying, 1u) << "one box while the card lay on the reader";
    ASSERT_EQ(seam_.messageBoxes.size(), 2u);
    EXPECT_EQ(seam_.messageBoxes[0].caption, "Successfully");
    EXPECT_EQ(seam_.messageBoxes[0].text, kRegistered);
    EXPECT_EQ(seam_.messageBoxes[1].text, seam_.messageBoxes[0].text);
    for (int sector = 0; sector < 16; ++sector) {
        const std::string trailer = CardBlock("factory", sector * 4 + 3);
        const std::string keyA = sector >= 6 && sector <= 10 ? kDemoCardKey : std::string(6, '\xFF');
        EXPECT_EQ(trailer, keyA + std::string("\xFF\x07\x80\x69\xFF\xFF\xFF\xFF\xFF\xFF", 10)) << sector;
    }
    EXPECT_EQ(CallsOf("ACR120_Write"), 5) << "a registered card is not written again";
    EXPECT_EQ(folder_.Calls().back(), "ACR120_Close handle=1 -> 0") << "closing the window closes the reader";
}

// A card taken away after two of its five trailers: laid on again, it gets
// the other three, logging in with the factory key where that is still the key.
TEST_F(CardWindowTest, RegisterFinishesACardTakenAwayMidWay) {
    ASSERT_EQ(folder_.CreateFactoryCard("half", kBlankCardUid), "");
    auto card = folder_.LoadCard("half");
    ASSERT_TRUE(card);
    const std::string trailer = std::string(kDemoCardKey) + std::string("\xFF\x07\x80\x69\xFF\xFF\xFF\xFF\xFF\xFF", 10);
    for (int sector : {6, 7}) card->WriteBlock(sector * 4 + 3, reinterpret_cast<const uint8_t*>(trailer.data()));
    ASSERT_TRUE(folder_.SaveCard("half", *card));
    Present("half");
    W window;
    ASSERT_TRUE(window.INIT(nullptr));
    ModalScript script({ClickRegister(window, W::kIdStart), BoxesShown(1),
                        [&] {
                            folder_.RemoveCard();
                            return true;
                        },
                        ClickRegister(window, W::kIdClose)});
    window.SHOW();
    EXPECT_TRUE(script.Finished());
    ASSERT_GE(seam_.messageBoxes.size(), 1u);
    EXPECT_EQ(seam_.messageBoxes[0].text, kRegistered);
    for (int sector = 6; sector <= 10; ++sector) EXPECT_EQ(CardBlock("half", sector * 4 + 3), trailer) << sector;
    EXPECT_EQ(CallsOf("ACR120_Write"), 3);
}

// A card that carries the service's key already (registered before, or
// written off) is selected for its key check like any card: the box names
// its own serial, in a new window and after another card alike.
TEST_F(CardWindowTest, RegisterNamesTheSerialOfACardThatCarriesTheKeyAlready) {
    MakeCard("keyed", kMemberCardUid, kDemoCardKey, 0);
    ASSERT_EQ(folder_.CreateFactoryCard("factory", kBlankCardUid), "");
    Present("keyed");
    W window;
    ASSERT_TRUE(window.INIT(nullptr));
    ModalScript script({
        ClickRegister(window, W::kIdStart),
        BoxesShown(1),
        [&] { return folder_.PresentCard("factory").empty(); },
        BoxesShown(2),
        [&] { return folder_.PresentCard("keyed").empty(); },
        BoxesShown(3),
        ClickRegister(window, W::kIdClose),
    });
    window.SHOW();
    EXPECT_TRUE(script.Finished());
    const std::string keyedRegistered =
        "Card successfully register!  Serial Number: 5E\xA0"
        "11\xA0"
        "0C\xA0"
        "A7";
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{keyedRegistered, kRegistered, keyedRegistered}));
    EXPECT_EQ(CallsOf("ACR120_Write"), 5) << "only the factory card is written";
}

// The Old Code is a card key as the New Code is: typed masked, and what is
// typed opens the card.
TEST_F(CardWindowTest, RegisterTakesTheOldCodeMaskedAndRekeysACardOfAnotherKey) {
    const std::string oldKey = "ZZ9Y8X";
    MakeCard("keyed", kBlankCardUid, oldKey, 0);
    Present("keyed");
    W window;
    ASSERT_TRUE(window.INIT(nullptr));
    ModalScript script({
        [&] {
            const HWND old = ::GetDlgItem(window.HANDLE(), W::kIdOldKey);
            EXPECT_TRUE(::GetWindowLongPtrA(old, GWL_STYLE) & ES_PASSWORD);
            EXPECT_NE(::SendMessageA(old, EM_GETPASSWORDCHAR, 0, 0), 0);
            return ::SetWindowTextA(old, oldKey.c_str()) != FALSE;
        },
        ClickRegister(window, W::kIdStart),
        BoxesShown(1),
        ClickRegister(window, W::kIdClose),
    });
    window.SHOW();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kRegistered});
    for (int sector = 6; sector <= 10; ++sector)
        EXPECT_EQ(CardBlock("keyed", sector * 4 + 3).substr(0, 6), kDemoCardKey) << sector;
}

TEST_F(CardWindowTest, RegisterRefusesCodesThatAreNoKeysBeforeTheReaderIsTouched) {
    ASSERT_EQ(folder_.CreateFactoryCard("factory", kBlankCardUid), "");
    Present("factory");
    const struct {
        const char* name;
        std::string sessionKey;
        const char* oldCode;
        bool openFault;
        std::string box;
        int focus;  // the control the box sends the operator to; 0: none
    } cases[] = {
        {"session without key", "", "", false, kKeyRefused, W::kIdKey},
        {"session key of 5", "A0B1C", "", false, kKeyRefused, W::kIdKey},
        {"old code of 3", kDemoCardKey, "ABC", false,
         "You must fill up Old Code (6 characters), or blank it for a new card !", W::kIdOldKey},
        {"reader does not open", kDemoCardKey, "", true,
         "ACR120: Open connection to reader on USB failed !\r\nInvalid port", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seam_.messageBoxes.clear();
        TheBranch().CACR120CODE = c.sessionKey;
        if (c.openFault) folder_.SetFault(Fault::Open, acr120::kInvalidPort);
        const size_t callsBefore = folder_.Calls().size();
        W window;
        ASSERT_TRUE(window.INIT(nullptr));
        ModalScript script({
            [&] { return ::SetDlgItemTextA(window.HANDLE(), W::kIdOldKey, c.oldCode) != FALSE; },
            ClickRegister(window, W::kIdStart),
            BoxesShown(1),
            [&] {
                for (int id : {W::kIdOldKey, W::kIdKey, W::kIdStart}) EXPECT_TRUE(Enabled(window, id)) << id;
                if (c.focus) {
                    EXPECT_EQ(::GetFocus(), ::GetDlgItem(window.HANDLE(), c.focus));
                }
                return true;
            },
            ClickRegister(window, W::kIdClose),
        });
        window.SHOW();
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
        const std::vector<std::string> calls = folder_.Calls();
        EXPECT_EQ(calls.size() - callsBefore, c.openFault ? 1u : 0u) << "only the failed open reached the reader";
        ClearFaults();
    }
    EXPECT_EQ(CardBlock("factory", 27).substr(0, 6), std::string(6, '\xFF'));
}

}  // namespace
}  // namespace brinsolate::test
