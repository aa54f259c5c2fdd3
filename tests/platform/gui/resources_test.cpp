// The program's resources: generated pictures load with the sizes and depths
// they were drawn with, and the accelerator tables give their commands.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/accelerator.h"
#include "platform/gui/bitmap.h"
#include "platform/gui/icon.h"
#include "platform/gui/imagelist.h"

namespace brinsolate::test {
namespace {

// Each bitmap is loaded by resource name and checked against the width, height and colour depth it
// was drawn with. A missing name gives a null handle.
TEST(Resources, BitmapsHaveTheirSizesAndDepths) {
    struct Case {
        const char* name;
        DIMENSION size;
        int bitsPerPixel;
    };
    const Case cases[] = {
        {"BMPOK", {24, 22}, 4},      {"BMPPREVIEWDISABLE", {16, 17}, 4}, {"CHECKED", {16, 15}, 8},
        {"INDEXES", {164, 408}, 24}, {"closebutton", {100, 52}, 24},  // names are matched without case
    };
    for (const auto& c : cases) {
        // LR_CREATEDIBSECTION keeps the depth of the resource.
        BITMAP bitmap(c.name, LR_CREATEDIBSECTION);
        // ASSERT ends the test at the first bitmap that fails to load, because its size and depth
        // could not be read.
        ASSERT_NE(bitmap.HANDLE(), nullptr) << c.name;
        EXPECT_EQ(bitmap.SIZE(), c.size) << c.name;
        EXPECT_EQ(bitmap.BitsPerPixel(), c.bitsPerPixel) << c.name;
    }
    EXPECT_EQ(BITMAP("NOSUCHBITMAP").HANDLE(), nullptr);
}

// An icon group is asked for one size at a time. ICON_WINDOWS appears twice because its group must
// hold both the 22 and the 10 pixel image.
TEST(Resources, IconGroupsHoldEverySize) {
    struct Case {
        const char* name;
        DIMENSION size;
    };
    const Case cases[] = {{"ICON_MONEY", {32, 32}},   {"ICON_BOOK", {16, 16}},    {"ICON_CONFIRM", {16, 15}},
                          {"ICON_WINDOWS", {22, 22}}, {"ICON_WINDOWS", {10, 10}}, {"MASTER_ICON", {64, 64}}};
    for (const auto& c : cases) {
        ICON icon(c.name, c.size);
        ASSERT_NE(icon.HANDLE(), nullptr) << c.name;
        EXPECT_EQ(icon.SIZE(), c.size) << c.name;
    }
    // ADD answers 1 and then 2 for the two icons, and IMAGECOUNT gives 2 afterwards.
    IMAGELIST images(8, {16, 16});
    EXPECT_EQ(images.ADD(ICON("ICON_BOOK", {16, 16})), 1);
    EXPECT_EQ(images.ADD(ICON("ICON_BOOKOPEN", {16, 16})), 2);
    EXPECT_EQ(images.IMAGECOUNT(), 2);
}

// The command a key gives through a table, or 0.
int CommandFor(HACCEL table, WORD key, BYTE modifiers) {
    // The first call, with a null buffer, only returns the entry count. That count sizes the
    // vector for the second call, which copies the entries.
    std::vector<ACCEL> entries(size_t(::CopyAcceleratorTableA(table, nullptr, 0)));
    ::CopyAcceleratorTableA(table, entries.data(), int(entries.size()));
    for (const ACCEL& entry : entries)
        if (entry.key == key && (entry.fVirt & (FCONTROL | FSHIFT | FALT)) == modifiers) return entry.cmd;
    return 0;
}

TEST(Resources, AcceleratorTablesGiveTheirCommands) {
    struct Case {
        const char* table;
        WORD key;
        BYTE modifiers;
        int command;
    };
    // A plain Return has no entry in StandardAccelerators, so CommandFor gives 0. Both '7' and
    // VK_NUMPAD7 map to 13007.
    const Case cases[] = {
        {"StandardAccelerators", VK_INSERT, FCONTROL, 11864},
        {"StandardAccelerators", VK_RETURN, FCONTROL, 11865},
        {"StandardAccelerators", VK_RETURN, 0, 0},
        {"StandardAccelerators", 'S', FCONTROL, 11867},
        {"TabAccelerators", 'N', FCONTROL, 11864},
        {"TabAccelerators", 'P', FCONTROL, 11865},
        {"IDA_Numeric", '7', 0, 13007},
        {"IDA_Numeric", VK_NUMPAD7, 0, 13007},
        {"AccPasteClipboard", 'V', FCONTROL, 10029},
    };
    for (const auto& c : cases) {
        ACCELERATOR table(c.table);
        ASSERT_NE(table.HANDLE(), nullptr) << c.table;
        EXPECT_EQ(CommandFor(table.HANDLE(), c.key, c.modifiers), c.command) << c.table << " " << c.key;
    }
    EXPECT_EQ(ACCELERATOR("NoSuchTable").HANDLE(), nullptr);
}

}  // namespace
}  // namespace brinsolate::test
