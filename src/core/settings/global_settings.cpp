/*
 * Holds the run's settings in file-scope variables with setter and getter functions. Each setter
 * stores its argument and answers the stored value. The folder getters pass their folder through
 * FolderWithBase.
 */
#include "core/settings/global_settings.h"

namespace brinsolate {

std::string CDIRWORKSTATION;
std::string CLASTOPENDB;

namespace {

unsigned short wLanguage = 0;
std::string cApplicationName;
std::string cAppStartBuilt;  // kept for the build text; nothing reads it
std::string cAppRelease;
std::string cDirReport;
std::string cCompanyText;
std::string cErrorRemark;
Array aLvMultiSelect;
long liLvSingleSelect = 0;
bool lGlobalError = false;

// Folders that nothing in this program sets; their getters answer them
// through the same rule as the others.
const std::string cDirBase;
const std::string cDirDb;
const std::string cDirDbTemp;
const std::string cDirBack;
// A relative name; with the empty base, RET_DIR_PHOTOS answers "Photos".
const std::string cDirPhotos = "Photos";
const std::string cIndexCreated;

// Any ':' marks a path with a drive, which is answered unchanged: "D:\Rep" stays as it is, while
// "Rep" becomes cDirBase + "Rep".
std::string FolderWithBase(const std::string& folder) {
    return folder.find(':') != std::string::npos ? folder : cDirBase + folder;
}

}  // namespace

long LANGUAGESET(unsigned short language) {
    wLanguage = language;
    // The language is answered widened to long.
    return wLanguage;
}
long LANGUAGEGET() { return wLanguage; }

std::string APPLICATIONNAMESET(const std::string& cName) { return cApplicationName = cName; }
std::string APPLICATIONNAMEGET() { return cApplicationName; }
std::string APPSTARTBUILTSET(const std::string& cText) { return cAppStartBuilt = cText; }
std::string APPRELEASESET(const std::string& cText) { return cAppRelease = cText; }
std::string APPRELEASEGET() { return cAppRelease; }
// A name "ABC" and a release " Build X" give "ABC, Release :  Build X", with two blanks because
// the release begins with one.
std::string RET_BUILD() { return APPLICATIONNAMEGET() + ", Release : " + APPRELEASEGET(); }

std::string DIR_WORKSTATION_SET(const std::string& cDir) { return CDIRWORKSTATION = cDir; }
std::string DIR_REPORT_SET(const std::string& cDir) { return cDirReport = cDir; }
// No separator is checked: "C:\WS" gives "C:\WS\Rep_DB\", while "C:\WS\" would give a doubled
// backslash.
std::string RET_DIR_REPDB() { return CDIRWORKSTATION + "\\Rep_DB\\"; }
std::string RET_DIR_REPORT() { return FolderWithBase(cDirReport); }
std::string RET_DIR_DB() { return FolderWithBase(cDirDb); }
std::string RET_DIR_DBTEMP() { return FolderWithBase(cDirDbTemp); }
std::string RET_DIR_BACK() { return FolderWithBase(cDirBack); }
std::string RET_DIR_PHOTOS() { return FolderWithBase(cDirPhotos); }

std::string LICENSETOSET(const std::string& cText) { return cCompanyText = cText; }
std::string LICENSETOGET() { return cCompanyText; }
std::string ERRORREMARKSET(const std::string& cText) { return cErrorRemark = cText; }
std::string ERRORREMARKGET() { return cErrorRemark; }
std::string LASTOPENDBGET() { return CLASTOPENDB; }
std::string INDEXCREATEDGET() { return cIndexCreated; }
// Each call answers a newly constructed Array.
Array INDEXFILESGET() { return Array(); }

Array LVMULTISELECTSET(const Array& aValues) {
    // The Clone is stored and the caller's own array is answered, so changes made through the
    // return value do not reach the stored list.
    aLvMultiSelect = aValues.Clone();
    return aValues;
}
Array LVMULTISELECTGET() { return aLvMultiSelect; }
// Nothing in this file reads the single-select result back.
long LVSINGLESELECTSET(long nValue) { return liLvSingleSelect = nValue; }

bool GLOBALERRORSET(bool lError) { return lGlobalError = lError; }
bool GLOBALERRORGET() { return lGlobalError; }

}  // namespace brinsolate
