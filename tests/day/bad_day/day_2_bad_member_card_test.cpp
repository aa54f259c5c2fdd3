// The bad day's member gets a card, and the card leaves the reader while the
// program registers it and while it writes the member on it: each time the
// card comes back unchanged, the operator is told, and laid on again it is
// written.
#include <cstring>

#include "counter_day_fixture.h"
#include "cards/card_layout.h"
#include "unix_command.h"

namespace brinsolate::day {
namespace {

constexpr int kFindMemberCode = 108, kFindMemberOk = 113;
constexpr const char* kBadDayCard = "factory";

int MemberIdOnCard(const reader_sim::CardFolder& cards) {
    const auto card = cards.LoadCard(kBadDayCard);
    if (!card) return -1;
    const reader_sim::Block block =
        card->ReadBlock(card_layout::kMemberSector * acr120::kBlocksPerSector + card_layout::kMemberBlock);
    std::int32_t id = 0;
    std::memcpy(&id, block.data(), sizeof id);
    return id;
}

DAY_STEP(TheMemberIsOnTheServer) {
    DayMember& member = TodaysMember();
    member = {"BADDAY01", "Bad Day Member", 0, kBadDayCard};
    const auto id = RunUnix("php " + ShellWord(BRI_BAD_DAY_MEMBER) + " " +
                            ShellWord(Environment("BRI_TEST_SERVER_DATA") + "/" + Scope() + ".sqlite") + " " +
                            ShellWord(member.code) + " " + ShellWord(member.name));
    ASSERT_TRUE(id) << "the member could not be stored";
    member.id = std::stoi(*id);
    EXPECT_EQ(Server().Value("SELECT nama FROM members WHERE id = ?", {std::to_string(member.id)}), member.name);
}

// The card leaves the reader when its first key is written: nothing of it
// changed; laid on again, it is registered.
DAY_STEP(TheCardIsTakenAwayWhileItIsRegistered) {
    HWND main = MainWindow();
    ASSERT_NE(main, nullptr);
    ClickText(main, "Register ACR120 Card");
    HWND registration = App()->Window("Register ACR120 Card");
    ASSERT_NE(registration, nullptr);
    ClickText(registration, "Start");
    const auto factory = Cards().LoadCard(kBadDayCard);
    ASSERT_TRUE(factory);

    Cards().SetFault(reader_sim::Fault::Write, acr120::kNoTag);
    ASSERT_EQ(Cards().PresentCard(kBadDayCard), "");
    HWND box = App()->Box();
    ASSERT_NE(box, nullptr) << "the operator was not told";
    EXPECT_NE(Program::BoxText(box).find("Write failed"), std::string::npos) << Program::BoxText(box);
    for (int sector = card_layout::kFirstKeySector; sector <= card_layout::kLastKeySector; ++sector)
        EXPECT_EQ(Cards().LoadCard(kBadDayCard)->ReadBlock(sector * acr120::kBlocksPerSector + 3),
                  factory->ReadBlock(sector * acr120::kBlocksPerSector + 3))
            << "sector " << sector << " changed";
    // Taken off before a box is answered: the window writes every card laid on the reader.
    Cards().RemoveCard();
    Cards().ClearFaults();
    App()->AnswerBox("OK");

    ASSERT_EQ(Cards().PresentCard(kBadDayCard), "");
    box = App()->Box();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(Program::BoxText(box).find("Card successfully register!"), std::string::npos) << Program::BoxText(box);
    Cards().RemoveCard();
    App()->AnswerBox("OK");
    registration = App()->Window("Register ACR120 Card");
    ASSERT_NE(registration, nullptr);
    ClickText(registration, "Close");
    ASSERT_NE(MainWindow(), nullptr);
}

DAY_STEP(TheCardIsTakenAwayWhileItIsWritten) {
    const DayMember& member = TodaysMember();
    HWND main = MainWindow();
    ASSERT_NE(main, nullptr);
    ClickText(main, "Issue ACR120 Card");
    HWND find = App()->Window("Find Member");
    ASSERT_NE(find, nullptr);
    TypeInto(Child(find, kFindMemberCode), member.code);
    Click(Child(find, kFindMemberOk));
    ASSERT_NE(App()->Window("Issue ACR120 Card"), nullptr);

    // The card answers no more when the block is written: it has left.
    Cards().SetFault(reader_sim::Fault::Write, acr120::kNoTag);
    ASSERT_EQ(Cards().PresentCard(kBadDayCard), "");
    HWND box = App()->Box();
    ASSERT_NE(box, nullptr) << "the operator was not told";
    Screenshot("bad-day-card-taken-away");
    EXPECT_NE(Program::BoxText(box).find("Write failed"), std::string::npos) << Program::BoxText(box);
    EXPECT_EQ(MemberIdOnCard(Cards()), 0) << "the card was changed";
    Cards().RemoveCard();
    Cards().ClearFaults();
    App()->AnswerBox("OK");
    EXPECT_TRUE(Server().Value("SELECT serial FROM members WHERE id = ?", {std::to_string(member.id)}).empty());

    // Laid on the reader again, the card is written.
    ASSERT_NE(App()->Window("Issue ACR120 Card"), nullptr) << "the issue window did not wait for the card";
    ASSERT_EQ(Cards().PresentCard(kBadDayCard), "");
    EXPECT_TRUE(WaitFor([&] {
        return !Server().Value("SELECT serial FROM members WHERE id = ?", {std::to_string(member.id)}).empty();
    })) << "the server was not told the card's serial";
    EXPECT_EQ(MemberIdOnCard(Cards()), member.id);
    Cards().RemoveCard();
    ASSERT_NE(MainWindow(), nullptr);
}

}  // namespace
}  // namespace brinsolate::day
