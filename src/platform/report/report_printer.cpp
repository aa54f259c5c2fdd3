#include "platform/report/report_printer.h"

#include "platform/report/page_painter.h"
#include "platform/win32/windows_api.h"

namespace brinsolate::report {

namespace {

struct PrinterDc {
    HDC dc;
    ~PrinterDc() {
        if (dc) ::DeleteDC(dc);
    }
};

std::string Failure(const std::string& printerName, const char* step) {
    return "Printing on \"" + printerName + "\" failed (" + step + ", error " + std::to_string(::GetLastError()) + ")";
}

}  // namespace

std::string DefaultPrinterName() {
    char name[512];
    DWORD size = sizeof name;
    return ::GetDefaultPrinterA(name, &size) ? std::string(name) : std::string();
}

std::string PrintDocument(const ReportDocument& document, const std::string& printerName, int copies,
                          const std::string& jobName) {
    if (printerName.empty()) return "No printer is installed";
    PrinterDc printer{::CreateDCA("WINSPOOL", printerName.c_str(), nullptr, nullptr)};
    if (!printer.dc) return Failure(printerName, "the printer cannot be opened");
    DOCINFOA job{};
    job.cbSize = sizeof job;
    job.lpszDocName = jobName.c_str();
    if (::StartDocA(printer.dc, &job) <= 0) return Failure(printerName, "the job cannot be started");
    const PageMapping mapping = PageMapping::ForPrinter(printer.dc);
    for (int copy = 0; copy < copies; ++copy) {
        for (const ReportPage& page : document.pages) {
            if (::StartPage(printer.dc) <= 0) {
                ::AbortDoc(printer.dc);
                return Failure(printerName, "a page cannot be started");
            }
            PaintPage(printer.dc, document, page, mapping);
            if (::EndPage(printer.dc) <= 0) {
                ::AbortDoc(printer.dc);
                return Failure(printerName, "a page cannot be finished");
            }
        }
    }
    if (::EndDoc(printer.dc) <= 0) return Failure(printerName, "the job cannot be finished");
    return {};
}

}  // namespace brinsolate::report
