// The PIN pad by keyboard and by its touch keys: what the star line shows,
// which keys change the PIN, and how it ends. PINs are compared without
// being printed.
#include "members/pin/member_pin.h"

#include "members_fixture.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/gui/testing/shown_pixels.h"

namespace brinsolate::test {
namespace {

using testing::PressKey;

// Each test gets a fresh pad from SetUp; the steps read both its window text and its CPIN, so what
// is shown and what is held are checked together.
class PinPad : public MembersTest {
protected:
    // ASSERT stops the test when INIT fails, since every step needs the pad's window handle.
    void SetUp() override { ASSERT_TRUE(pad.INIT(nullptr)); }

    // A step that checks the star line shows `digits` stars.
    Step Stars(size_t digits) {
        return [this, digits] {
            std::string stars;
            // Each star carries a trailing space: for 3 digits the expected text is "* * * ".
            for (size_t i = 0; i < digits; ++i) stars += "* ";
            EXPECT_EQ(testing::TextOf(pad.HANDLE(), WINMEMBERPIN::kIdPin), stars);
            EXPECT_EQ(pad.CPIN.size(), digits);
            // Returning true ends the step at once: it checks, it does not wait.
            return true;
        };
    }
    Step ClickKey(int id) {
        return [this, id] {
            // The click goes to the pad's child control with that id, as a tap on a touch key
            // would.
            testing::ClickWindow(::GetDlgItem(pad.HANDLE(), id));
            return true;
        };
    }

    WINMEMBERPIN pad;
};

// Control ids of the touch keys; they do not run in digit order, so each key is named.
constexpr int kTouchDigit1 = 108;
constexpr int kTouchDigit2 = 109;
constexpr int kTouchDigit5 = 106;
constexpr int kTouchDigit0 = 111;
constexpr int kTouchBackspace = 113;
constexpr int kTouchEnter = 114;

TEST_F(PinPad, KeyboardKeepsSixDigitsAndEndsOnlyOnEnterWithSix) {
    // The window takes the keys (the dialog manager hands its focus to a key).
    std::vector<Step> steps{
        WaitUntil([this] { return ::GetFocus() == pad.HANDLE() || ::IsChild(pad.HANDLE(), ::GetFocus()); },
                  "the focus in the pad"),
        Stars(0), [] { return PressKey(VK_BACK); }, Stars(0)};
    steps = Then(std::move(steps), TypeSteps("12345"));
    // Five digits and Enter: one box, the pad stays open and keeps its five digits.
    steps = Then(std::move(steps),
                 {Stars(5), [] { return PressKey(VK_RETURN); },
                  [this] {
                      EXPECT_EQ(BoxTexts(), std::vector<std::string>{"PIN must be 6 digits ! / PIN mesti 6 digit !"});
                      EXPECT_FALSE(pad.DIALOGENDED());
                      return true;
                  },
                  Stars(5)});
    // The seventh digit is dropped: "67" brings the count to six.
    steps = Then(std::move(steps), TypeSteps("67"));
    // Delete with the second argument set leaves all six, Backspace then takes one, and plain
    // Delete clears them all.
    steps = Then(
        std::move(steps),
        {Stars(6), [] { return PressKey(VK_DELETE, true); }, [] { return PressKey(VK_RETURN, false, true); }, Stars(6),
         [this] {
             EXPECT_EQ(seam.messageBoxes.size(), 1u) << "Shift+Enter is no Enter";
             return true;
         },
         [] { return PressKey(VK_BACK); }, Stars(5), [] { return PressKey(VK_DELETE); }, Stars(0)});
    // The letter is ignored and the six digits after it fill the pad, so the plain Enter that
    // follows ends it with result 1.
    steps = Then(std::move(steps), TypeSteps("A908172"));
    steps = Then(std::move(steps), {Stars(6), [] { return PressKey(VK_RETURN); }});
    EXPECT_EQ(RunModal(pad, std::move(steps)), 1);
    EXPECT_TRUE(pad.CPIN == "908172") << "the first six digits typed after Delete";
    EXPECT_EQ(seam.messageBoxes.size(), 1u);
}

TEST_F(PinPad, TouchKeysTypeLikeTheKeyboard) {
    std::vector<Step> steps{ClickKey(kTouchDigit1),
                            ClickKey(kTouchDigit2),
                            Stars(2),
                            ClickKey(kTouchBackspace),
                            Stars(1),
                            ClickKey(kTouchEnter),
                            [this] {
                                // Enter with one digit gives the same box as the keyboard's.
                                EXPECT_EQ(seam.messageBoxes.size(), 1u);
                                return true;
                            }};
    // Starting from "1", these five keys make "150025", six digits.
    for (int id : {kTouchDigit5, kTouchDigit0, kTouchDigit0, kTouchDigit2, kTouchDigit5}) steps.push_back(ClickKey(id));
    steps.push_back(Stars(6));
    steps.push_back(ClickKey(kTouchEnter));
    EXPECT_EQ(RunModal(pad, std::move(steps)), 1);
    EXPECT_TRUE(pad.CPIN == "150025");
}

// How many pixels of column `x` are marked (differ from the key's colour).
int MarkedInColumn(const testing::ShownPixels& key, int x) {
    int marked = 0;
    // The bool comparison adds 1 for each pixel that is not Most().
    for (int y = 0; y < key.Height(); ++y) marked += key.At(x, y) != key.Most();
    return marked;
}

TEST_F(PinPad, BackspaceAndEnterShowArrows) {
    // Runs as a step inside the pad's modal loop, on the keys as drawn.
    const auto arrowsShown = [this] {
        for (const bool enter : {false, true}) {
            SCOPED_TRACE(enter ? "Enter" : "Backspace");
            const testing::ShownPixels key(::GetDlgItem(pad.HANDLE(), enter ? kTouchEnter : kTouchBackspace));
            const RECT marks = key.Marks(key.Most());
            // For marks 40 wide, the head is sampled at column left+10 and the shaft at left+24.
            const int width = marks.right - marks.left, height = marks.bottom - marks.top;
            EXPECT_GT(width, key.Width() / 3) << "an arrow of half the key";
            // The head at the left is taller than the shaft behind it.
            EXPECT_GT(MarkedInColumn(key, marks.left + width / 4), 2 * MarkedInColumn(key, marks.left + width * 3 / 5));
            // Enter's arrow has a stem at its right edge covering most of the marked height;
            // Backspace is checked only for being flat.
            if (enter) {
                EXPECT_GT(MarkedInColumn(key, marks.right - 1), height * 3 / 4) << "the stem at the right";
            } else {
                EXPECT_GT(width, height * 3 / 2) << "a flat arrow";
            }
        }
        // Esc after both keys are checked, so the pad ends with result 0.
        return PressKey(VK_ESCAPE);
    };
    EXPECT_EQ(RunModal(pad, {arrowsShown}), 0);
}

TEST_F(PinPad, EscClosesWithoutAPin) {
    // Even with six digits typed, Esc gives result 0.
    EXPECT_EQ(RunModal(pad, Then(TypeSteps("123456"), {[] { return PressKey(VK_ESCAPE); }})), 0);
}

}  // namespace
}  // namespace brinsolate::test
