/*
 * Prints a laid-out document on a named printer through a GDI device context, and asks the spooler
 * for the default printer's name. Failures come back as text naming the step and the system error
 * code.
 */
#include "platform/report/report_printer.h"

#include "platform/report/page_painter.h"
#include "platform/win32/handles.h"
#include "platform/win32/late_system_function.h"

namespace brinsolate::report {

namespace {

std::string Failure(const std::string& printerName, const char* step) {
    // GetLastError is read when this runs, so it must be called right after the failing step.
    return "Printing on \"" + printerName + "\" failed (" + step + ", error " + std::to_string(::GetLastError()) + ")";
}

}  // namespace

std::string DefaultPrinterName() {
    // The spooler is bound at the first print (late_system_function.h).
    static const auto defaultPrinter =
        LateSystemFunction<decltype(::GetDefaultPrinterA)>("winspool.drv", "GetDefaultPrinterA");
    char name[512];
    // size goes in as the buffer's capacity. "" comes back when the function cannot be bound or
    // the call fails.
    DWORD size = sizeof name;
    return defaultPrinter && defaultPrinter(name, &size) ? std::string(name) : std::string();
}

std::string PrintDocument(const ReportDocument& document, const std::string& printerName, int copies,
                          const std::string& jobName) {
    if (printerName.empty()) return "No printer is installed";
    const CreatedDc printer(::CreateDCA("WINSPOOL", printerName.c_str(), nullptr, nullptr));
    if (!printer) return Failure(printerName, "the printer cannot be opened");
    DOCINFOA job{};
    job.cbSize = sizeof job;
    job.lpszDocName = jobName.c_str();
    if (::StartDocA(printer.get(), &job) <= 0) return Failure(printerName, "the job cannot be started");
    // The mapping is worked out once from the printer and used for every page.
    const PageMapping mapping = PageMapping::ForPrinter(printer.get());
    // Copies run outer and pages inner, so 2 copies of 3 pages print 1 2 3 1 2 3, which makes them
    // collated. A copies of 0 or less starts and ends a job with no pages.
    for (int copy = 0; copy < copies; ++copy) {
        for (const ReportPage& page : document.pages) {
            if (::StartPage(printer.get()) <= 0) {
                ::AbortDoc(printer.get());
                return Failure(printerName, "a page cannot be started");
            }
            PaintPage(printer.get(), document, page, mapping);
            if (::EndPage(printer.get()) <= 0) {
                ::AbortDoc(printer.get());
                return Failure(printerName, "a page cannot be finished");
            }
        }
    }
    if (::EndDoc(printer.get()) <= 0) return Failure(printerName, "the job cannot be finished");
    return {};
}

}  // namespace brinsolate::report
