// Releasing objects that may be absent, and the main information line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/objects/should_destroy.h"
#include "windows/helpers/main_info_line.h"

namespace brinsolate {
namespace {

// Counts DESTROY calls, so the test can see whether SHOULDDESTROY reached it.
class HELD : public VOBJECT, public Destroyable {
    DECLARE_CLASS(HELD, VOBJECT)
    void DESTROY() override { ++destroyed; }
    int destroyed = 0;
};
DEFINE_CLASS(HELD)

class STATUSLINE : public VOBJECT, public InfoLine {
    DECLARE_CLASS(STATUSLINE, VOBJECT)
    Value SETTEXT(const std::string& text, Symbol item) override {
        shown = text;
        this->item = item;
        return Value(true);
    }
    // Keeps the last text and item given to SETTEXT, so the test can read what the info line was
    // told.
    std::string shown;
    Symbol item;
};
DEFINE_CLASS(STATUSLINE)

TEST(ShouldDestroy, DestroysAnObjectThatIsThereAndHasTheMethod) {
    // SHOULDDESTROY must call DESTROY once on an object that has it. It must accept nullptr, and a
    // plain VOBJECT without DESTROY, with no effect.
    HELD held;
    SHOULDDESTROY(&held);
    EXPECT_EQ(held.destroyed, 1);
    SHOULDDESTROY(nullptr);
    VOBJECT plain;
    SHOULDDESTROY(&plain);  // no DESTROY: nothing to do
}

TEST(MainInfoLine, WritesToTheInfoItemOnlyWhenThereIsALine) {
    // Without a line set, MAININFOSHOW returns nil.
    EXPECT_TRUE(MAININFOSHOW("Copying...").IsNil()) << "no line: no effect";
    auto line = std::make_shared<STATUSLINE>();
    MainInfoLineSet(line);
    // With a line, the result of its SETTEXT is passed back, and the text goes to the item INFO.
    EXPECT_EQ(MAININFOSHOW("Copying error message #1 to clipboard..."), Value(true));
    EXPECT_EQ(line->shown, "Copying error message #1 to clipboard...");
    EXPECT_EQ(line->item, "INFO"_sym);
    // Clearing writes a single space rather than an empty string.
    MAININFOCLEAR();
    EXPECT_EQ(line->shown, " ");
    // The line is a global setting, so it is reset for the tests that follow.
    MainInfoLineSet(nullptr);
}

}  // namespace
}  // namespace brinsolate
