/*
 * Checks helpers that split a Windows path at its last backslash into folder and file name, and
 * that replace a file's extension.
 */
#include "core/helpers/path_names.h"

#include <gtest/gtest.h>

namespace brinsolate {
namespace {

TEST(PathNames, FileNameAndFullPath) {
    EXPECT_EQ(VORETFILENAME("C:\\DATA\\FILE.DBF"), "FILE.DBF");
    EXPECT_EQ(VORETFILENAME("FILE.DBF"), "FILE.DBF");
    // A path ending in a backslash has an empty file name; VORETFULLPATH adds a closing backslash
    // only when one is missing and gives an empty text for blank input.
    EXPECT_EQ(VORETFILENAME("C:\\DATA\\"), "");
    EXPECT_EQ(VORETFULLPATH("C:\\DATA"), "C:\\DATA\\");
    EXPECT_EQ(VORETFULLPATH("C:\\DATA\\"), "C:\\DATA\\");
    EXPECT_EQ(VORETFULLPATH(""), "");
    EXPECT_EQ(VORETFULLPATH("   "), "");
}

TEST(PathNames, ChangeExtensionStaysInTheFilesOwnName) {
    // The extension is searched for only after the last backslash, so dots in folder names such as
    // "A.B" or "Data.2024" are never taken; only the text after the last dot is replaced, "TAR.GZ"
    // becoming "TAR.ZIP", and a leading dot in the new extension is not doubled.
    const struct {
        const char* file;
        const char* extension;
        const char* changed;
    } cases[] = {
        {"DATA.CDX", "OLD", "DATA.OLD"},
        {"DATA", ".BAK", "DATA.BAK"},
        {"C:\\Temp_Pay\\Rep_DB\\R_PAYTOP.DBF", "CDX", "C:\\Temp_Pay\\Rep_DB\\R_PAYTOP.CDX"},
        {"C:\\A.B\\FILE", "X", "C:\\A.B\\FILE.X"},
        {"C:\\Data.2024\\R_KONTRO", "CDX", "C:\\Data.2024\\R_KONTRO.CDX"},
        {"C:\\A.B\\FILE.DBF", "CDX", "C:\\A.B\\FILE.CDX"},
        {"ARCHIVE.TAR.GZ", "ZIP", "ARCHIVE.TAR.ZIP"},
    };
    for (const auto& c : cases) EXPECT_EQ(VOCHANGEEXTFILE(c.file, c.extension), c.changed) << c.file;
}

}  // namespace
}  // namespace brinsolate
