// Names reached late-bound are found whatever the program links: each class
// registers its table in its own source file, which its objects pull in.
// One sample per library, asked through objects only.
#include <gtest/gtest.h>

#include "core/objects/value_range.h"
#include "graphics/pictures/framework_bitmap_object.h"
#include "platform/gui/controls/check_box.h"
#include "platform/gui/dialog_window.h"
#include "platform/report/rp3_runtime.h"
#include "windows/data_window/data_window.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {
namespace {

TEST(LateBoundNames, EveryLibraryRegistersItsClassesOnce) {
    DIALOGWINDOW platformDialog;
    CHECKBOX checkBox(&platformDialog, 1);
    RP3RUNTIME report(nullptr);
    _RANGE range(Value(1), Value(50));
    _DIALOGWINDOW dialog;
    _DATAWINDOW dataWindow;
    _BITMAPOBJECT bitmapObject(POINT{0, 0}, nullptr);

    const struct {
        VOBJECT* object;
        const char* name;
        bool method;
    } cases[] = {
        {&platformDialog, "ENDDIALOG", true}, {&checkBox, "CHECKED", false},    {&checkBox, "NAMESYM", false},
        {&report, "LOADREPORT", true},        {&range, "MAX", false},           {&dialog, "BUTTONTUTUP", true},
        {&dialog, "ENDDIALOG", true},         {&dataWindow, "ENDWINDOW", true}, {&bitmapObject, "BITMAP", false},
    };
    for (const auto& c : cases) {
        const Symbol name(c.name);
        EXPECT_TRUE(c.method ? c.object->IsMethod(name) : c.object->IsAccess(name))
            << c.object->ClassName() << " " << c.name;
    }
    EXPECT_FALSE(dialog.IsMethod("CHECKKEYEVENT"_sym)) << "the framework's own hooks are typed, not named";
}

}  // namespace
}  // namespace brinsolate::test
