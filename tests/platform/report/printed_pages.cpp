#include "printed_pages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/win32/windows_api.h"

namespace brinsolate::report::testing {

namespace {

std::string PdfFolder() {
    char folder[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableA("BRI_PRINTED_PDF_FOLDER", folder, sizeof folder);
    return length > 0 && length < sizeof folder ? std::string(folder, length) : std::string();
}

// The Unix file system is Wine's drive Z:.
std::string WindowsPath(std::string unixPath) {
    for (char& c : unixPath)
        if (c == '/') c = '\\';
    return "Z:" + unixPath;
}

}  // namespace

void ForgetPrintedJobs() {
    const std::string folder = WindowsPath(PdfFolder());
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "\\*.pdf").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do ::DeleteFileA((folder + "\\" + found.cFileName).c_str());
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

std::vector<std::string> PrintedPages(int jobs) {
    const std::string folder = PdfFolder();
    if (folder.empty()) {
        ADD_FAILURE() << "no PDF printer: run the test under tests/platform/report/with_pdf_printer.sh";
        return {};
    }
    static int reads = 0;
    const std::string out = folder + "/../printed-" + std::to_string(++reads) + ".txt";
    std::string command = std::string("bash ") + BRI_PRINTED_TEXT_SCRIPT + " " + std::to_string(jobs) + " " + out;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // Wine starts a Unix program given by its path on drive Z: as it is.
    if (!::CreateProcessA("Z:\\bin\\bash", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        ADD_FAILURE() << "cannot start " << command;
        return {};
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);

    std::ifstream text;
    for (int tick = 0; tick < 900 && !text.is_open(); ++tick) {
        text.open(WindowsPath(out), std::ios::binary);
        if (!text.is_open()) ::Sleep(100);
    }
    if (!text.is_open()) {
        ADD_FAILURE() << "nothing was printed";
        return {};
    }
    std::ostringstream all;
    all << text.rdbuf();
    // The printer's PostScript names the hyphen glyph so that pdftotext reads
    // it as a soft hyphen (UTF-8 C2 AD); it was printed as a hyphen.
    std::string printed;
    for (const char c : all.str()) {
        if (c == '\xAD' && !printed.empty() && printed.back() == '\xC2') printed.back() = '-';
        else printed += c;
    }
    std::vector<std::string> pages;
    std::istringstream split(printed);
    for (std::string page; std::getline(split, page, '\f');) pages.push_back(page);
    if (!pages.empty() && pages.back().find_first_not_of("\r\n ") == std::string::npos) pages.pop_back();
    return pages;
}

}  // namespace brinsolate::report::testing
