/*
 * Checks the program-wide settings kept by the global functions: start values, the build text,
 * folders, the multi-select copy, and plain text and flag round trips. The tests share those
 * globals and rely on running in declaration order, so each one sees what earlier ones set. The
 * last test resets the error flag.
 */
#include "core/settings/global_settings.h"

#include <gtest/gtest.h>

namespace brinsolate {
namespace {

// Runs first in this program (tests run in declaration order): nothing has
// set the globals yet.
TEST(GlobalSettings, StartValuesBeforeTheStartUp) {
    EXPECT_EQ(LANGUAGEGET(), 0);
    EXPECT_FALSE(GLOBALERRORGET());
    EXPECT_EQ(RET_DIR_PHOTOS(), "Photos");
    EXPECT_EQ(RET_DIR_DB(), "");
    EXPECT_EQ(RET_DIR_DBTEMP(), "");
    EXPECT_EQ(RET_DIR_BACK(), "");
    EXPECT_EQ(INDEXCREATEDGET(), "");
    EXPECT_TRUE(INDEXFILESGET().IsEmpty());
    EXPECT_TRUE(LVMULTISELECTGET().IsEmpty());
}

TEST(GlobalSettings, BuildTextAfterTheStartSequence) {
    EXPECT_EQ(LANGUAGESET(2), 2);
    EXPECT_EQ(APPLICATIONNAMESET("BRINSOLATE"), "BRINSOLATE");
    APPSTARTBUILTSET("Monday, 01 Jun 2015");
    const std::string build = "20240404";
    // Slicing "20240404" at 0, 4 and 6 gives " Build 2024.04.04". RET_BUILD joins the application
    // name, ", Release : " and this text, and the text's leading blank makes the double space.
    APPRELEASESET(" Build " + build.substr(0, 4) + "." + build.substr(4, 2) + "." + build.substr(6, 2));
    EXPECT_EQ(RET_BUILD(), "BRINSOLATE, Release :  Build 2024.04.04");
    EXPECT_EQ(LANGUAGEGET(), 2);
}

TEST(GlobalSettings, FoldersKeepADriveAndAddRepDb) {
    DIR_WORKSTATION_SET("C:\\Temp_Pay");
    // The workstation folder gains "\Rep_DB\", while a report folder comes back as given, with or
    // without a drive.
    EXPECT_EQ(RET_DIR_REPDB(), "C:\\Temp_Pay\\Rep_DB\\");
    DIR_REPORT_SET("C:\\Program Files\\Brinsolate\\PayRep");
    EXPECT_EQ(RET_DIR_REPORT(), "C:\\Program Files\\Brinsolate\\PayRep");
    DIR_REPORT_SET("PayRep");
    EXPECT_EQ(RET_DIR_REPORT(), "PayRep");
}

TEST(GlobalSettings, MultiSelectKeepsADeepCopy) {
    Array inner{Value(7)};
    Array picked{Value(1), Value(inner)};
    EXPECT_TRUE(LVMULTISELECTSET(picked) == picked);
    picked.Add(Value(3));
    inner.Add(Value(8));
    // Adding to picked and to inner after the set changes neither the kept list nor its nested
    // array.
    const Array kept = LVMULTISELECTGET();
    ASSERT_EQ(kept.Size(), 2u);
    EXPECT_EQ(kept[1].AsArray().Size(), 1u);
    EXPECT_EQ(LVSINGLESELECTSET(42), 42);
}

TEST(GlobalSettings, TextsAndErrorFlagRoundTrip) {
    EXPECT_EQ(LICENSETOSET("***BRINSOLATE***"), "***BRINSOLATE***");
    EXPECT_EQ(LICENSETOGET(), "***BRINSOLATE***");
    ERRORREMARKSET("KODE > 0");
    EXPECT_EQ(ERRORREMARKGET(), "KODE > 0");
    CLASTOPENDB = "C:\\Temp_Pay\\Rep_DB\\R_KONTRO.DBF";
    EXPECT_EQ(LASTOPENDBGET(), "C:\\Temp_Pay\\Rep_DB\\R_KONTRO.DBF");
    EXPECT_TRUE(GLOBALERRORSET(true));
    EXPECT_TRUE(GLOBALERRORGET());
    GLOBALERRORSET(false);
}

}  // namespace
}  // namespace brinsolate
