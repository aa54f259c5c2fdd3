// Reads back what the PDF printer of with_pdf_printer.sh has printed: the
// text of each printed page, through pdftotext.
#pragma once

#include <string>
#include <vector>

namespace brinsolate::report::testing {

// Forgets the jobs printed so far, so the next read sees only what follows.
void ForgetPrintedJobs();
// Waits for `jobs` print jobs (at most a minute), then answers the text of
// every page they printed, in order. Fails the test when the printer is not
// set up.
std::vector<std::string> PrintedPages(int jobs);

}  // namespace brinsolate::report::testing
