// Owner alignment: controls that follow the size of their window's surface,
// in a dialog and on a data window's form.
#include <gtest/gtest.h>

#include "platform/gui/handle_registry.h"
#include "platform/gui/owner_alignment.h"
#include "test_windows.h"

namespace brinsolate::test {
namespace {

TEST(OwnerAlignment, PlacementFromTheRecordedBox) {
    const AlignedBox box{10, 20, 100, 30};
    const DIMENSION recorded{200, 100};
    struct Case {
        int alignment;
        DIMENSION now;
        AlignedBox placed;
    };
    const Case cases[] = {
        {1408, {240, 130}, {10, 20, 140, 60}},   // follows width and height
        {5248, {240, 130}, {10, 50, 140, 30}},   // follows the width, keeps to the bottom
        {16512, {240, 130}, {50, 20, 100, 30}},  // keeps to the right edge
        {1920, {240, 150}, {10, 20, 140, 45}},   // follows the width, scales the height
        {65408, {400, 50}, {20, 10, 200, 15}},   // scales everything
        {14208, {200, 150}, {10, 30, 100, 45}},  // scales top and height, follows the width
        {0x0580 & ~0x80, {240, 130}, box},       // without the mark: nothing
        {0x0A80, {240, 130}, box},               // high bits alone: nothing
        {1408, {50, 40}, {10, 20, 0, 0}},        // shrinks to nothing, never below
        {5248, {150, 60}, {10, -20, 50, 30}},    // the bottom edge pulls it up past the top
    };
    for (const Case& c : cases) EXPECT_EQ(AlignedPlacement(c.alignment, box, recorded, c.now), c.placed) << c.alignment;
    EXPECT_EQ(AlignedPlacement(65408, box, {0, 0}, {300, 300}), box) << "no recorded extent to scale by";
}

RECT BoxOf(const CONTROL& control) { return RectOnCanvas(control.HANDLE()); }

RECT Moved(RECT box, int dx, int dy, int dw, int dh) {
    return {box.left + dx, box.top + dy, box.right + dx + dw, box.bottom + dy + dh};
}

void ExpectBox(const RECT& actual, const RECT& expected, const char* what) {
    EXPECT_EQ(actual.left, expected.left) << what;
    EXPECT_EQ(actual.top, expected.top) << what;
    EXPECT_EQ(actual.right, expected.right) << what;
    EXPECT_EQ(actual.bottom, expected.bottom) << what;
}

DIMENSION ClientOf(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return {client.right, client.bottom};
}

// Grows the window's outer size; answers by how much its surface grew.
DIMENSION Grow(WINDOW& window, int dw, int dh) {
    const DIMENSION before = ClientOf(window.SurfaceHandle());
    RECT outer{};
    ::GetWindowRect(window.HANDLE(), &outer);
    ::SetWindowPos(window.HANDLE(), nullptr, 0, 0, outer.right - outer.left + dw, outer.bottom - outer.top + dh,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const DIMENSION after = ClientOf(window.SurfaceHandle());
    return {after.WIDTH - before.WIDTH, after.HEIGHT - before.HEIGHT};
}

TEST(OwnerAlignment, DialogControlsFollowTheResizedDialog) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    CONTROL note(&dialog, ID_NOTE);
    dialog.name->OWNERALIGNMENT(1408);
    dialog.apply->OWNERALIGNMENT(5248);
    const RECT name = BoxOf(*dialog.name), apply = BoxOf(*dialog.apply), unaligned = BoxOf(note);

    const DIMENSION grown = Grow(dialog, 60, 40);
    ASSERT_EQ(grown, (DIMENSION{60, 40}));
    ExpectBox(BoxOf(*dialog.name), Moved(name, 0, 0, 60, 40), "1408 grows with the dialog");
    ExpectBox(BoxOf(*dialog.apply), Moved(apply, 0, 40, 60, 0), "5248 widens and keeps to the bottom");
    ExpectBox(BoxOf(note), unaligned, "a control without an entry stays");

    // Back to the first size: back to the first places, nothing accumulates.
    Grow(dialog, -60, -40);
    ExpectBox(BoxOf(*dialog.name), name, "back");
    ExpectBox(BoxOf(*dialog.apply), apply, "back");

    dialog.apply->OWNERALIGNMENT(0);
    EXPECT_EQ(dialog.AlignmentTable().Size(), 1u);
    Grow(dialog, 30, 30);
    ExpectBox(BoxOf(*dialog.apply), apply, "its entry removed, the button stays");
}

TEST(OwnerAlignment, TheTableHoldsTheRecordedBoxAndSurface) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    dialog.name->OWNERALIGNMENT(1408);
    dialog.name->OWNERALIGNMENT(5248);  // a second value changes the one entry
    const Array table = dialog.AlignmentTable();
    ASSERT_EQ(table.Size(), 1u);
    const Array entry = table[0].AsArray();
    const RECT box = BoxOf(*dialog.name);
    const DIMENSION surface = ClientOf(dialog.HANDLE());
    EXPECT_EQ(entry[0].AsObject().get(), dialog.name);
    const int expected[] = {
        5248,          int(box.left), int(box.top), int(box.right - box.left), int(box.bottom - box.top),
        surface.WIDTH, surface.HEIGHT};
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(entry[i + 1].AsLong(), expected[i]) << i + 1;
}

TEST(OwnerAlignment, AControlThatGoesLeavesTheTable) {
    TESTDIALOG dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    {
        CONTROL made(&dialog, 900, {10, 10}, {40, 20}, "Button", WS_VISIBLE);
        made.OWNERALIGNMENT(1408);
        EXPECT_EQ(dialog.AlignmentTable().Size(), 1u);
    }
    EXPECT_TRUE(dialog.AlignmentTable().IsEmpty());
    Grow(dialog, 20, 20);  // nothing left that points at the gone control
}

TEST(OwnerAlignment, DataWindowControlsFollowTheFormSurface) {
    TESTDATAWINDOW window;
    ASSERT_TRUE(window.Create(nullptr));
    CONTROL& name = *GetControlByHandle(::GetDlgItem(window.SurfaceHandle(), ID_FORM_NAME));
    CONTROL& add = *GetControlByHandle(::GetDlgItem(window.SurfaceHandle(), ID_FORM_ADD));
    name.OWNERALIGNMENT(1408);
    add.OWNERALIGNMENT(5248);
    const RECT nameBox = BoxOf(name), addBox = BoxOf(add);
    const DIMENSION client = ClientOf(window.HANDLE());
    ASSERT_EQ(ClientOf(window.SurfaceHandle()), client);

    const DIMENSION grown = Grow(window, 50, 30);
    ASSERT_EQ(grown, (DIMENSION{50, 30})) << "the surface fills the data window";
    ExpectBox(BoxOf(name), Moved(nameBox, 0, 0, 50, 30), "1408 on the form");
    ExpectBox(BoxOf(add), Moved(addBox, 0, 30, 50, 0), "5248 on the form");
}

}  // namespace
}  // namespace brinsolate::test
