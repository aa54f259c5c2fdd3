// The name the Excel export writes to: the chosen name with the extension
// ".xls", applied to the file's own name only, so a dot in a folder name
// never cuts the path.
#pragma once

#include <string>

namespace brinsolate {

// "report" -> "report.xls", "report.txt" and "data.2024.csv" -> "report.xls"
// and "data.xls" (cut after the name's first dot), "A.XLS" unchanged.
std::string XlsExportFileName(const std::string& cFile);

}  // namespace brinsolate
