// UPDATEALIGN: a control moved by code takes its new place into its
// alignment entry, so the next change of the window's size starts there.
#include <gtest/gtest.h>

#include "additions_dialogs.h"

namespace brinsolate::test {
namespace {

// Changes the dialog's outer size by dw, dh.
void Grow(WINDOW& window, int dw, int dh) {
    RECT outer{};
    ::GetWindowRect(window.HANDLE(), &outer);
    ::SetWindowPos(window.HANDLE(), nullptr, 0, 0, outer.right - outer.left + dw, outer.bottom - outer.top + dh,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ExpectBox(const CONTROL& control, RECT expected, const char* what) {
    const RECT box = RectOnCanvas(control.HANDLE());
    EXPECT_EQ(box.left, expected.left) << what;
    EXPECT_EQ(box.top, expected.top) << what;
    EXPECT_EQ(box.right, expected.right) << what;
    EXPECT_EQ(box.bottom, expected.bottom) << what;
}

TEST(UpdateAlign, TheNextResizeStartsFromTheControlsNewPlace) {
    _DIALOGWINDOW dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    dialog.first->OWNERALIGNMENT(1408);
    Grow(dialog, 20, 10);  // the new place is taken at a size other than the first

    ::SetWindowPos(dialog.first->HANDLE(), nullptr, 30, 40, 80, 20, SWP_NOZORDER | SWP_NOACTIVATE);
    dialog.UPDATEALIGN(dialog.first);
    const Array entry = dialog.AlignmentTable()[0].AsArray();
    RECT client{};
    ::GetClientRect(dialog.HANDLE(), &client);
    const int expected[] = {30, 40, 80, 20, int(client.right), int(client.bottom)};
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(entry[i + 2].AsLong(), expected[i]) << i + 3;

    Grow(dialog, 15, 5);
    ExpectBox(*dialog.first, {30, 40, 30 + 80 + 15, 40 + 20 + 5}, "grown from the new place by the new change");
}

TEST(UpdateAlign, AControlWithoutAnEntryChangesNothing) {
    _DIALOGWINDOW dialog;
    ASSERT_TRUE(dialog.Open(nullptr));
    dialog.first->OWNERALIGNMENT(1408);
    const Array before = dialog.AlignmentTable()[0].AsArray().Clone();

    ::SetWindowPos(dialog.second->HANDLE(), nullptr, 5, 50, 60, 14, SWP_NOZORDER | SWP_NOACTIVATE);
    dialog.UPDATEALIGN(dialog.second);
    ASSERT_EQ(dialog.AlignmentTable().Size(), 1u);
    const Array after = dialog.AlignmentTable()[0].AsArray();
    for (std::size_t i = 1; i < before.Size(); ++i) EXPECT_EQ(after[i], before[i]) << i + 1;

    Grow(dialog, 20, 20);
    ExpectBox(*dialog.second, {5, 50, 65, 64}, "not aligned: stays where it was put");
}

}  // namespace
}  // namespace brinsolate::test
