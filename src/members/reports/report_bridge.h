// The program's one road to the report runtime: load a report form, point
// its tables at the freshly written work tables, then print it or show it.
// Where it goes and how many copies print are kept per report form in the
// registry ("RP3\" + the form's file name in upper case: "PrintTo",
// "NumberCopies"), which only the print setup writes.
#pragma once

#include <cstdint>
#include <string>

namespace brinsolate {

class WINDOW;

// Print targets ("PrintTo"): 0 to 3 ask "Preview?" with Yes, Yes, No or
// Cancel as the default; 4 prints; 5 and any other number preview.
inline constexpr std::uint16_t kReportPrint = 4;
inline constexpr std::uint16_t kReportPreview = 5;
// Further results of RP3CETAK.
inline constexpr std::uint16_t kReportCancelled = 888;
inline constexpr std::uint16_t kReportFailed = 999;

// The registry key of a report form: "RP3\" + its file name, upper case.
std::string ReportRegistryKey(const std::string& cFile);

// Answers kReportPrint or kReportPreview for what was done, kReportCancelled,
// or kReportFailed (a missing file, a report the runtime cannot load, a
// viewer that cannot be started; each after its box on the owner).
// `cAltFile`, when given, must exist and names the registry key in place of
// the report file. Without `lUseRuntime` previews go to the external viewer.
std::uint16_t RP3CETAK(WINDOW* oOwner, const std::string& cReportFile, const std::string& cTitle,
                       const std::string& cDataFolder, std::uint16_t nPrintTo, const std::string& cAltFile,
                       bool lUseRuntime, bool lReadRegistry);
// RP3CETAK through the runtime, with the registry read.
std::uint16_t RP3CETAKDEFAULT(WINDOW* oOwner, const std::string& cReportFile, const std::string& cTitle,
                              const std::string& cDataFolder, std::uint16_t nPrintTo);

}  // namespace brinsolate
