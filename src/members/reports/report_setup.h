// The print setup of one report form: its copies and print target in the
// registry, a data dictionary naming the form's tables and where their data
// lies (program folder + "DIC\"), and the external report designer on it.
#pragma once

#include <string>

namespace brinsolate {

class WINDOW;

// The dictionary's text: a header naming the application, "[TABLES]", one
// "RDD<n>=" line for the form's main table, each child and each child's
// children (numbered on across both levels), two closing empty lines; CR LF.
// A form the runtime cannot load gives the header and the closing lines only.
std::string ReportDictionaryText(WINDOW* owner, const std::string& reportFile, const std::string& dataFolder);

// Shows WINPRINTSETUP (the registry is written only on Ok), writes the
// dictionary `cDicFile` afresh and starts the designer, also after Close.
// FALSE when the "DIC" folder or the dictionary cannot be made, or the
// designer cannot be started; each after its box.
bool RP3SETUP(WINDOW* oOwner, const std::string& cDicFile, const std::string& cReportFile,
              const std::string& cDataFolder);

// RP3SETUP for the form `cReportName` of the report folder ("Form TopUp")
// with the dictionary `cDicName` (".DIC" added when missing); nothing when
// the form is missing. A dictionary name of another length than 12 is a
// programming fault: a box, then the end of the program.
void CETAKSETUP(WINDOW* oOwner, const std::string& cDicName, const std::string& cReportName);

}  // namespace brinsolate
