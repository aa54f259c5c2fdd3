// Reads report forms: the ".rp3" text format of this runtime.
//
//   RP3 1                                   first line: the format and its version
//   ; a comment, to the end of the line
//   PAGE 800 1400                           paper width and height
//   MARGINS 40 40 40 40                     left, top, right, bottom
//   MAIN R_KONTRO                           the main table
//   TABLE R_KONTRO                          a table, up to END:
//     FILE "C:\Temp_Pay\Rep_DB\R_KONTRO.DBF"    its data file
//     INDEX "C:\Temp_Pay\Rep_DB\R_KONTRO.CDX"   optional index file
//     CHILDREN "R_PAYTOP, R_PAYDED"             its child tables
//     LINK KONTRO = KONTRO                      a child's rows: its field = the parent's field
//   END
//   FONT BODY "Arial" 9 [BOLD] [ITALIC]
//   HEADER 300 | PAGEHEADER 60 | DETAIL R_PAYMEX 45 | FOOTER 200   a band and its height, up to END:
//     TEXT x y width height font LEFT|CENTER|RIGHT "words"
//     FIELD x y width height font LEFT|CENTER|RIGHT TABLE.FIELD ["picture"]
//     LINE x1 y1 x2 y2 [pen]
//     BOX x y width height [pen]
//   END
//
// Lengths are tenths of a millimetre. Names are case-insensitive; texts are
// in double quotes, a quote inside one written twice.
//
// Every length must fit the page: the paper is at most kLargestPage long
// each way, margins leave room between them, bands are at most the paper's
// height and elements lie on the paper. Child tables nest at most
// kMaxTableDepth deep below the main table. So no real form is refused, and
// the layout's sums and recursion stay small whatever the file says.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/report/report_form.h"

namespace brinsolate::report {

// A form that cannot be read; the text names the file, the line and the fault.
class FormError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kLargestPage = 100000;  // ten metres
inline constexpr int kMaxTableDepth = 32;

// Throws FormError; `source` names the form in the messages.
ReportForm ParseReportForm(const std::string& text, const std::string& source);
// Reads and parses the file. Throws FormError.
ReportForm LoadReportForm(const std::string& path);

}  // namespace brinsolate::report
