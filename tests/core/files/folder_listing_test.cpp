/*
 * Tests the folder listing helpers: the attribute-letter string, the attribute filter, the rows
 * VODIR returns for a pattern, and ADDDIRECTORY appending names to an existing array.
 */
#include "core/files/folder_listing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/runtime/testing/scratch_folder.h"

namespace brinsolate {
namespace {

// Sorting the first-column names keeps these checks independent of the order in which the listing
// finds files.
std::vector<std::string> Names(const Array& rows) {
    std::vector<std::string> names;
    for (const Value& row : rows.Items()) names.push_back(row.AsArray()[0].AsString());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FolderListing, AttributeLettersAndFilter) {
    // Each attribute bit that is set adds one letter, and zero gives an empty string.
    EXPECT_EQ(VODIRATTRIBUTE2STRING(0x21), "AR");
    EXPECT_EQ(VODIRATTRIBUTE2STRING(0x16), "DSH");
    EXPECT_EQ(VODIRATTRIBUTE2STRING(0xD00), "COT");
    EXPECT_EQ(VODIRATTRIBUTE2STRING(0), "");
    const struct {
        uint32_t wanted, attributes;
        bool listed;
    } cases[] = {
        {128, 0x20, true},  {128, 0x10, false}, {0x10, 0x10, true},  {128, 0x01, true},
        {128, 0x02, false}, {0x02, 0x22, true}, {0x02, 0x12, false}, {128, 0x100, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VODIRISVALIDFILEATTRIB(c.wanted, c.attributes), c.listed) << c.wanted << "/" << c.attributes;
    }
}

TEST(FolderListing, RowsOfAFolder) {
    testing::ScratchFolder scratch;
    scratch.Write("A.TXT", "12345");
    const std::string hidden = scratch.Write("H.TXT", "");
    ::SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN);
    ::CreateDirectoryA((scratch / "SUB").c_str(), nullptr);

    const Array plain = VODIR(scratch / "*.*", FILE_ATTRIBUTE_NORMAL);
    ASSERT_EQ(Names(plain), std::vector<std::string>{"A.TXT"});
    const Array row = plain[0].AsArray();
    // Each row has 11 columns. Among them, 1 is the size, 2 the date, 3 an 8-character time, 4 the
    // attribute letters, 9 the name and 10 the raw attributes.
    ASSERT_EQ(row.Size(), 11u);
    EXPECT_EQ(row[1], Value(5));
    EXPECT_TRUE(row[2].IsDate() && !row[2].AsDate().IsEmpty());
    EXPECT_EQ(row[3].AsString().size(), 8u);
    EXPECT_EQ(row[4].AsString(), "A");
    EXPECT_EQ(row[9].AsString(), "A.TXT");
    EXPECT_EQ(row[10], Value(FILE_ATTRIBUTE_ARCHIVE));

    // Asking for hidden and directory entries lists everything, including "." and "..".
    EXPECT_EQ(Names(VODIR(scratch / "*", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY)),
              (std::vector<std::string>{".", "..", "A.TXT", "H.TXT", "SUB"}));
    EXPECT_TRUE(VODIR(scratch / "NOWHERE\\*", FILE_ATTRIBUTE_NORMAL).IsEmpty());

    Array list{Value("FIRST")};
    // ADDDIRECTORY appends to the list it is given and returns that same list. With 1, only the
    // plain file is added.
    const Array same = ADDDIRECTORY(list, scratch / "*", 1);
    EXPECT_TRUE(same == list);
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list[1].AsString(), "A.TXT");
}

}  // namespace
}  // namespace brinsolate
