#include "core/objects/object_additions.h"

#include <gtest/gtest.h>

#include <memory>

#include "../helpers/language_scope.h"
#include "core/objects/system_color.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate {
namespace {

// A list-view column as the configuration dialogs see it.
class TESTCOLUMN : public VOBJECT {
    DECLARE_CLASS(TESTCOLUMN, VOBJECT)
    TESTCOLUMN(std::string caption, Symbol name) : caption_(std::move(caption)), name_(name) {}
    std::string CAPTION() const { return caption_; }
    Symbol NAMESYM() const { return name_; }

private:
    std::string caption_;
    Symbol name_;
};
DEFINE_CLASS(TESTCOLUMN)
DECLARE_ACCESSES(TESTCOLUMN, CAPTION, NAMESYM)

// An object whose class replaces SHOWERROR.
class OWNERRORBOX : public VOBJECT, public OwnErrorDisplay {
    DECLARE_CLASS(OWNERRORBOX, VOBJECT)
    void SHOWERROR(const std::string& text) override { shown = text; }
    std::string shown;
};
DEFINE_CLASS(OWNERRORBOX)

ObjectRef Column(const char* caption, const char* name) { return std::make_shared<TESTCOLUMN>(caption, Symbol(name)); }

TEST(ObjectAdditions, NameSymbolIsTheClassNameUnlessTheClassHasItsOwn) {
    VOBJECT plain;
    EXPECT_EQ(NAMESYM(plain), "VOBJECT"_sym);
    OWNERRORBOX box;
    EXPECT_EQ(NAMESYM(box), "OWNERRORBOX"_sym);
    TESTCOLUMN column("Nama", "NAMA"_sym);
    EXPECT_EQ(NAMESYM(column), "NAMA"_sym);
}

TEST(ObjectAdditions, ColumnListNamesCaptionedAndKnownColumnsOnly) {
    const Array columns{Value(Column("Nama", "NAMA")), Value(Column("", "GENDER")), Value(Column("", "SALDO")),
                        Value(Column("", "RECNO"))};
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
