// The process-wide settings of the run: language, application name and
// release, folders, the company text of the login, error-report remarks, the
// error flag and the pick results of the browse dialogs. The start-up and a
// few named callers write them; everything else reads them here. GUI thread
// only; nothing is saved at the end of the run.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

// 1 = Indonesian texts, 2 = English texts; 0 until the start-up sets it.
long LANGUAGESET(unsigned short wLanguage);
long LANGUAGEGET();

// The upper-case product name; it also forms the application's registry key.
std::string APPLICATIONNAMESET(const std::string& cName);
std::string APPLICATIONNAMEGET();
std::string APPSTARTBUILTSET(const std::string& cText);
// The release text, which begins with a blank (" Build 2024.04.04").
std::string APPRELEASESET(const std::string& cText);
std::string APPRELEASEGET();
// Application name + ", Release : " + release text: the caption by which a
// running copy is recognised.
std::string RET_BUILD();

// The workstation folder, read directly by the start-up to create it.
extern std::string CDIRWORKSTATION;
std::string DIR_WORKSTATION_SET(const std::string& cDir);
std::string DIR_REPORT_SET(const std::string& cDir);
// The workstation folder + "\Rep_DB\", where the report work tables live.
std::string RET_DIR_REPDB();
// The folder getters below answer a folder that names a drive unchanged and
// put the base folder (empty in this program) in front of any other.
std::string RET_DIR_REPORT();
std::string RET_DIR_DB();
std::string RET_DIR_DBTEMP();
std::string RET_DIR_BACK();
std::string RET_DIR_PHOTOS();

// The company text of the login answer.
std::string LICENSETOSET(const std::string& cText);
std::string LICENSETOGET();
// A free remark for the error report (the index builder's FOR condition).
std::string ERRORREMARKSET(const std::string& cText);
std::string ERRORREMARKGET();
// The table file opened last; the table opener's LASTOPENDBSET writes it.
extern std::string CLASTOPENDB;
std::string LASTOPENDBGET();
std::string INDEXCREATEDGET();
Array INDEXFILESGET();

// The pick results of the last browse dialog. The multi-select list is kept
// as a deep copy, so later changes to the caller's array do not reach it.
Array LVMULTISELECTSET(const Array& aValues);
Array LVMULTISELECTGET();
long LVSINGLESELECTSET(long nValue);

// TRUE while a runtime error is being reported.
bool GLOBALERRORSET(bool lError);
bool GLOBALERRORGET();

}  // namespace brinsolate
