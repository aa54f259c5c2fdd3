// Stacked subclasses: each procedure installed with SUBCLASSWINDOW passes on
// to the one it replaced, so the window object beneath still hears everything.
#include <gtest/gtest.h>

#include "additions_dialogs.h"
#include "windows/helpers/subclass_window.h"

namespace brinsolate::test {
namespace {

// Globals, because the window procedures have no other context to count into.
int outerCalls = 0;
int innerCalls = 0;
// A private message in the application range that only ProbedEdit answers.
constexpr UINT kProbe = WM_APP + 7;

LRESULT CALLBACK Inner(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kProbe) ++innerCalls;
    // The procedure passes itself, so the helper can find the procedure it replaced.
    return CallReplacedProcedure(Inner, window, message, wParam, lParam);
}

LRESULT CALLBACK Outer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kProbe) ++outerCalls;
    return CallReplacedProcedure(Outer, window, message, wParam, lParam);
}

// Answers the probe with 42, so that return value shows the message reached the bound object
// beneath both subclasses.
class ProbedEdit : public CONTROL {
public:
    using CONTROL::CONTROL;
    LRESULT DISPATCH(EVENT& e) override {
        if (e.MESSAGE() == kProbe) return 42;
        return CONTROL::DISPATCH(e);
    }
};

TEST(SubclassWindow, StackedProceduresAllSeeTheMessage) {
    WINMEMBERS dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    auto* edit = dialog.OwnControl(
        std::make_unique<ProbedEdit>(&dialog, 200, POINT{10, 10}, DIMENSION{60, 20}, "EDIT", WS_CHILD | WS_VISIBLE));
    ASSERT_NE(edit->HANDLE(), nullptr);
    SUBCLASSWINDOW(edit->HANDLE(), Inner);
    // Installed last, so messages run Outer, then Inner, then the original procedure, and each
    // counter reaches 1.
    SUBCLASSWINDOW(edit->HANDLE(), Outer);
    EXPECT_EQ(::SendMessageA(edit->HANDLE(), kProbe, 0, 0), 42) << "the bound object answers beneath both";
    EXPECT_EQ(outerCalls, 1);
    EXPECT_EQ(innerCalls, 1);
    // A caption round trip shows that ordinary edit messages still pass through both subclasses.
    edit->CAPTION("still an edit");
    EXPECT_EQ(edit->CAPTION(), "still an edit");
}

}  // namespace
}  // namespace brinsolate::test
