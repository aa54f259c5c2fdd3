/*
 * Implements the card window fixture. SetUp needs BRI_TEST_SERVER, installs the application
 * object, and points the simulated reader at the scratch card folder through its environment
 * variable. It then logs a fresh session into the test's own scope and turns the branch's reader
 * on with the demo key, which the session key provider then returns. TearDown removes the provider
 * and the app object. The remaining members lay, present and read card images, clear faults, and
 * count logged library calls, and they make ModalScript steps that wait on boxes, polls or
 * windows, or click buttons.
 */
#include "cards_fixture.h"

#include <memory>
#include <optional>

#include "live_server.h"
#include "reader/card_folder_setting.h"
#include "cards/card_layout.h"
#include "link/reader/session_card_key.h"
#include "link/server/server_session.h"

namespace brinsolate::test {

void CardWindowTest::SetUp() {
    ASSERT_FALSE(testing::Environment("BRI_TEST_SERVER").empty()) << "run under scripts/with-wine.sh";
    SetAppObject_(&app_);
    ::SetEnvironmentVariableA(reader_sim::kCardFolderVariable, folderPath_.c_str());
    QZHTTP& session = NewSession("WINETEST");
    testing::LogIn(session, Scope());
    TheBranch().LUSEACR120 = true;
    TheBranch().CACR120CODE = kDemoCardKey;
    // The provider reads the branch at each call, so a test that changes CACR120CODE later is seen
    // by the session.
    SetSessionCardKeyProvider([] { return TheBranch().CACR120CODE; });
}

void CardWindowTest::TearDown() {
    SetSessionCardKeyProvider({});
    SetAppObject_(nullptr);
}

std::string CardWindowTest::Scope() {
    // Scopes are at most 64 characters.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The name is cut to 48 characters and its full length appended, so names sharing their first
    // 48 characters but differing in length get different scopes. A 60-character name gives 6 + 48
    // + 1 + 2 = 57 characters.
    return "cards_" + name.substr(0, 48) + "_" + std::to_string(name.size());
}

void CardWindowTest::MakeCard(const std::string& name, const reader_sim::Uid& uid, const std::string& key,
                              int32_t memberId) const {
    reader_sim::CardImage card = reader_sim::CardImage::FactoryBlank(uid);
    for (int sector = card_layout::kFirstKeySector; sector <= card_layout::kLastKeySector; ++sector) {
        // The trailer block of each key sector from kFirstKeySector to kLastKeySector.
        const int trailer = sector * acr120::kBlocksPerSector + acr120::kTrailerBlock;
        // A six-character key such as kDemoCardKey plus the fixed ten-byte tail makes 16 bytes for
        // the block.
        const std::string bytes = key + std::string("\xFF\x07\x80\x69\xFF\xFF\xFF\xFF\xFF\xFF", 10);
        card.WriteBlock(trailer, reinterpret_cast<const uint8_t*>(bytes.data()));
    }
    // With 0, block 41 stays as the factory blank left it; otherwise it holds four id bytes and
    // twelve filler letters.
    if (memberId != 0) {
        const std::string record = card_layout::MemberIdBytes(memberId) + "QWERTYUIOPAS";
        card.WriteBlock(41, reinterpret_cast<const uint8_t*>(record.data()));
    }
    ASSERT_TRUE(folder_.SaveCard(name, card));
}

void CardWindowTest::Present(const std::string& name) const { ASSERT_EQ(folder_.PresentCard(name), ""); }

void CardWindowTest::ClearFaults() const {
    const std::filesystem::path faults = std::filesystem::path(folderPath_) / "faults";
    // At most 200 tries spaced 5 ms apart, about one second, before the final assert fails.
    for (int attempt = 0; attempt < 200 && std::filesystem::exists(faults); ++attempt) {
        folder_.ClearFaults();
        if (std::filesystem::exists(faults)) ::Sleep(5);
    }
    ASSERT_FALSE(std::filesystem::exists(faults));
}

std::string CardWindowTest::CardBlock(const std::string& name, int block) const {
    const reader_sim::Block bytes = folder_.LoadCard(name)->ReadBlock(block);
    return std::string(bytes.begin(), bytes.end());
}

int CardWindowTest::CallsOf(const std::string& entryPoint) const {
    int count = 0;
    for (const std::string& call : folder_.Calls())
        if (call.rfind(entryPoint + " ", 0) == 0) ++count;
    return count;
}

std::vector<std::string> CardWindowTest::BoxTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : seam_.messageBoxes) texts.push_back(box.text);
    return texts;
}

Step CardWindowTest::BoxesShown(size_t count) const {
    return testing::WaitUntil([this, count] { return seam_.messageBoxes.size() >= count; }, "the boxes");
}

Step CardWindowTest::PolledAgain(int count) const {
    // The baseline is taken when the step first runs, not when it is made, and is shared through
    // the pointer by every copy of the lambda. With 10 selects at first and count 3, the step
    // finishes at 13.
    auto first = std::make_shared<std::optional<int>>();
    return testing::WaitUntil(
        [this, count, first] {
            if (!*first) *first = CallsOf("ACR120_Select");
            return CallsOf("ACR120_Select") >= **first + count;
        },
        "the reader polled again");
}

Step CardWindowTest::WindowShown(const char* caption) {
    return testing::WaitUntil([caption] { return WindowCaptioned(caption) != nullptr; }, caption);
}

HWND CardWindowTest::WindowCaptioned(const char* caption) {
    HWND window = ::FindWindowA(nullptr, caption);
    // An invisible window with that caption counts as absent.
    return window && ::IsWindowVisible(window) ? window : nullptr;
}

Step CardWindowTest::ClickInWindow(const char* caption, int id) {
    return testing::WaitUntil(
        [caption, id] {
            // Until the window exists, GetDlgItem on null gives null and the wait goes on.
            // PostMessage queues the click, so the step returns without waiting for whatever the
            // button runs.
            HWND button = ::GetDlgItem(WindowCaptioned(caption), id);
            return button && ::PostMessageA(button, BM_CLICK, 0, 0);
        },
        std::string("a button of ") + caption);
}

}  // namespace brinsolate::test
