// Lays a report out into pages: the form's bands filled with the rows of
// its tables, placed top to bottom and carried onto a new page when the
// next band does not fit. Printing and the preview draw these pages, so
// what is previewed is what prints.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/report/report_data.h"
#include "platform/report/report_form.h"

namespace brinsolate::report {

// An element placed on its page: absolute positions in tenths of a
// millimetre from the paper's top left corner; a field's text is filled in.
struct PageItem {
    FormElement::Kind kind = FormElement::Kind::Text;  // Field items become Text
    int x = 0, y = 0, width = 0, height = 0;
    int pen = 1;
    std::string font;
    Align align = Align::Left;
    std::string text;
};

struct ReportPage {
    std::vector<PageItem> items;
};

struct ReportDocument {
    int pageWidth = 0, pageHeight = 0;
    std::map<std::string, FormFont> fonts;
    std::vector<ReportPage> pages;  // at least one
};

ReportDocument LayOutReport(const ReportForm& form, const ReportData& data);

}  // namespace brinsolate::report
