// Writes the empty workbook the list views' Excel export starts from: one
// sheet "Morvek" without cells. Runs on the build machine.
#include <fstream>
#include <iostream>

#include "listviews/excel_export/xls_workbook.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: xlstemplate OUTPUT\n";
        return 2;
    }
    const std::string bytes = brinsolate::xls::WorkbookFile("Morvek", {});
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return out.good() ? 0 : 1;
}
