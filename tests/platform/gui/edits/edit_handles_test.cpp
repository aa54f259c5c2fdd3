// A dialog with one of each edit and text control leaves no window or
// drawing object behind once it is gone.
#include <gtest/gtest.h>

#include <vector>

#include "../test_windows.h"
#include "platform/gui/brush.h"
#include "platform/gui/custom_control.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/gui/edits/multi_line_edit.h"
#include "platform/gui/edits/rich_edit.h"
#include "platform/gui/edits/single_line_edit.h"
#include "platform/gui/font.h"

namespace brinsolate::test {
namespace {

TEST(EditHandles, ClosingADialogFreesItsControlsAndTheirDrawingObjects) {
    std::vector<HWND> windows;
    std::vector<HGDIOBJ> objects;
    {
        TESTDIALOG dialog;
        ASSERT_TRUE(dialog.Create(nullptr, false));
        // The font and brush are shared with every control. The local pointers also go at the end
        // of the scope, so nothing keeps the objects alive afterwards.
        auto font = std::make_shared<FONT>(12, "Tahoma");
        auto brush = std::make_shared<BRUSH>(COLOR(6));
        const DWORD visible = WS_VISIBLE;
        std::vector<CONTROL*> controls{
            dialog.OwnControl(std::make_unique<SINGLELINEEDIT>(&dialog, 920, POINT{5, 5}, DIMENSION{80, 20})),
            dialog.OwnControl(std::make_unique<MULTILINEEDIT>(&dialog, 921, POINT{5, 30}, DIMENSION{80, 40}, visible)),
            dialog.OwnControl(std::make_unique<RICHEDIT>(&dialog, 922, POINT{90, 5}, DIMENSION{80, 40}, visible)),
            dialog.OwnControl(
                std::make_unique<FIXEDTEXT>(&dialog, 923, POINT{90, 50}, DIMENSION{80, 20}, "Text", visible)),
            dialog.OwnControl(std::make_unique<CUSTOMCONTROL>(&dialog, 924, POINT{175, 5}, DIMENSION{40, 40}, visible)),
        };
        // Each control gets the same font, brush and text colour. Its handle is saved while it is
        // still valid.
        for (CONTROL* control : controls) {
            ASSERT_NE(control->HANDLE(), nullptr) << control->ClassName();
            control->FONT(font);
            control->BACKGROUND(brush);
            control->TEXTCOLOR(COLOR(4));
            windows.push_back(control->HANDLE());
        }
        objects = {font->HANDLE(), brush->HANDLE()};
        dialog.SHOW();
    }
    // After the scope, IsWindow is false for each saved control handle, and GetObjectType returns
    // 0 for the font and brush handles, meaning they no longer name a GDI object.
    for (HWND window : windows) EXPECT_FALSE(::IsWindow(window)) << window;
    for (HGDIOBJ object : objects) EXPECT_EQ(::GetObjectType(object), 0u) << object;
}

}  // namespace
}  // namespace brinsolate::test
