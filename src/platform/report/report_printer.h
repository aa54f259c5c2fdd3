// Sends laid-out report pages to a printer through GDI.
#pragma once

#include <string>

#include "platform/report/report_layout.h"

namespace brinsolate::report {

// The Windows default printer; "" when none is installed.
std::string DefaultPrinterName();

// Prints `copies` collated copies of the document as one print job named
// `jobName`. Answers "" on success, else what went wrong.
std::string PrintDocument(const ReportDocument& document, const std::string& printerName, int copies,
                          const std::string& jobName);

}  // namespace brinsolate::report
