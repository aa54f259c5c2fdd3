/*
 * Derives the export file name: a name already ending in ".xls", in any case, is kept. Otherwise
 * the extension starts at the first dot after the last slash or backslash.
 */
#include "listviews/excel_export/export_file_name.h"
#include "platform/runtime/text_case.h"

#include <algorithm>
#include <cctype>

namespace brinsolate {

std::string XlsExportFileName(const std::string& cFile) {
    if (cFile.size() >= 4 && UpperText(cFile.substr(cFile.size() - 4)) == ".XLS") return cFile;
    const std::size_t nameStart = cFile.find_last_of("\\/") == std::string::npos ? 0 : cFile.find_last_of("\\/") + 1;
    const std::size_t dot = cFile.find('.', nameStart);
    // For example, "C:\a.b\report" becomes "C:\a.b\report.xls".
    if (dot == std::string::npos) return cFile + ".xls";
    return cFile.substr(0, dot + 1) + "xls";
}

}  // namespace brinsolate
