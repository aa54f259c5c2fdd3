/*
 * Checks the object helpers. NAMESYM answers a class's own NAMESYM access or else the class name.
 * LVCOLUMNLIST keeps columns with a caption or a known name, with captions that depend on the
 * language. SHOWERRORQUIT uses the object's own SHOWERROR or a message box before ending the
 * program. REPLICATETAB and SYSTEMCOLOR are checked as well.
 */
#include "core/objects/object_additions.h"

#include <gtest/gtest.h>

#include <memory>

#include "../helpers/language_scope.h"
#include "core/objects/system_color.h"
#include "platform/gui/control.h"
#include "platform/gui/lists/list_view_column.h"
#include "platform/gui/lists/tree_view_item.h"
#include "platform/runtime/field_spec.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate {
namespace {

// An object whose class replaces SHOWERROR.
class OWNERRORBOX : public VOBJECT, public OwnErrorDisplay {
    DECLARE_CLASS(OWNERRORBOX, VOBJECT)
    void SHOWERROR(const std::string& text) override { shown = text; }
    // Holds the last text given to SHOWERROR, so a test can see the object's own display was used
    // instead of a message box.
    std::string shown;
};
DEFINE_CLASS(OWNERRORBOX)

ObjectRef Column(const char* caption, const char* name) {
    return std::make_shared<LISTVIEWCOLUMN>(10, caption, Symbol(name));
}

// The classes with a NAMESYM access answer it, by their type; any other
// object its class name.
TEST(ObjectAdditions, NameSymbolIsTheClassNameUnlessTheClassHasItsOwn) {
    VOBJECT plain;
    OWNERRORBOX box;
    LISTVIEWCOLUMN column(10, "Nama", "NAMA"_sym);
    // A column built without a name answers an empty Symbol, not its class name.
    LISTVIEWCOLUMN unnamed;
    TREEVIEWITEM node("CABANG"_sym, "Cabang");
    FIELDSPEC field("SALDO"_sym, "N", 14, 2);
    CONTROL control(nullptr, 1);
    control.NAMESYM("BUTTONOK"_sym);
    const struct {
        VOBJECT* object;
        Symbol expected;
    } cases[] = {{&plain, "VOBJECT"_sym}, {&box, "OWNERRORBOX"_sym}, {&column, "NAMA"_sym},     {&unnamed, Symbol()},
                 {&node, "CABANG"_sym},   {&field, "SALDO"_sym},     {&control, "BUTTONOK"_sym}};
    for (const auto& c : cases) {
        EXPECT_EQ(NAMESYM(*c.object), c.expected) << c.object->ClassName();
        const bool ownName = c.object->IsAccess("NAMESYM"_sym);
        // Ties NAMESYM to late binding: a class with a NAMESYM access must answer what that access
        // answers, any other its class's name symbol.
        EXPECT_EQ(NAMESYM(*c.object),
                  ownName ? c.object->Access("NAMESYM"_sym).AsSymbol() : c.object->Class().NameSymbol())
            << c.object->ClassName() << ": as the late-bound access answers";
    }
}

TEST(ObjectAdditions, ColumnListNamesCaptionedAndKnownColumnsOnly) {
    // Only three of these five entries survive: SALDO has neither caption nor known name, and the
    // empty Value is no column.
    const Array columns{Value(Column("Nama", "NAMA")), Value(Column("", "GENDER")), Value(Column("", "SALDO")),
                        Value(Column("", "RECNO")), Value()};
    const struct {
        unsigned short language;
        const char* gender;
    } cases[] = {{1, "Jenis Kelamin"}, {2, "Gender"}};
    for (const auto& c : cases) {
        testing::LanguageScope language(c.language);
        const Array list = LVCOLUMNLIST(columns);
        ASSERT_EQ(list.Size(), 3u) << c.language;
        const std::pair<const char*, Symbol> expected[] = {
            {"Nama", "NAMA"_sym}, {c.gender, "GENDER"_sym}, {"No. Record", "RECNO"_sym}};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(list[i].AsArray()[0].AsString(), expected[i].first) << i;
            EXPECT_EQ(list[i].AsArray()[1].AsSymbol(), expected[i].second) << i;
        }
    }
}

TEST(ObjectAdditions, ShowErrorQuitUsesTheObjectsOWNERRORBOX) {
    RecordingServices seam;
    OWNERRORBOX own;
    EXPECT_THROW(SHOWERRORQUIT(own, "Rusak"), ProgramEnded);
    EXPECT_EQ(own.shown, "Rusak");
    EXPECT_TRUE(seam.messageBoxes.empty());

    VOBJECT plain;
    EXPECT_THROW(SHOWERRORQUIT(plain, "Rusak"), ProgramEnded);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Rusak");
    // Each SHOWERRORQUIT records an exit code, whichever display it used.
    EXPECT_EQ(seam.exitCodes.size(), 2u);
}

TEST(ObjectAdditions, ReplicateTab) {
    EXPECT_EQ(REPLICATETAB(3), "\t\t\t");
    EXPECT_EQ(REPLICATETAB(0), "");
}

TEST(SystemColor, TakesTheWindowsSystemColour) {
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(SYSTEMCOLOR(COLOR_WINDOW).Value(), window);
}

}  // namespace
}  // namespace brinsolate
