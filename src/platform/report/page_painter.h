// Draws a laid-out report page with GDI. The printer and the preview both
// draw through here, each with its own mapping of the paper to its device.
#pragma once

#include "platform/report/report_layout.h"
#include "platform/win32/windows_api.h"

namespace brinsolate::report {

// Tenths of a millimetre on the paper to device pixels: scale, then shift.
struct PageMapping {
    double scaleX = 1, scaleY = 1;
    int offsetX = 0, offsetY = 0;

    int X(int x) const;
    int Y(int y) const;
    // A printer's paper: its resolution, less the margin it cannot print on.
    static PageMapping ForPrinter(HDC printer);
};

void PaintPage(HDC dc, const ReportDocument& document, const ReportPage& page, const PageMapping& mapping);

}  // namespace brinsolate::report
