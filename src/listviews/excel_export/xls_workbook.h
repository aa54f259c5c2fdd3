// An Excel 97-2003 workbook (BIFF8 records in a compound file) of one
// sheet whose cells are all texts, written without any driver: the list
// views' export and the build's template share it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brinsolate::xls {

// What one BIFF8 sheet holds.
inline constexpr std::size_t kMaxRows = 65536;
inline constexpr std::size_t kMaxColumns = 256;
// Characters of one cell; a longer text is cut.
inline constexpr std::size_t kMaxCellText = 32767;

// Rows of texts in code page 1252; row 0 becomes sheet row 1. Rows may
// differ in length. The caller keeps within kMaxRows and kMaxColumns.
using Rows = std::vector<std::vector<std::string>>;

// The whole file: a compound file whose one stream "Workbook" holds the
// sheet `sheetName` with the rows.
std::string WorkbookFile(const std::string& sheetName, const Rows& rows);

}  // namespace brinsolate::xls
