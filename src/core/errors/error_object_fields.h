// The fields of a runtime error object as the error reports list them.
#pragma once

#include <string>
#include <vector>

namespace brinsolate {

class ERROR;

struct ErrorObjectField {
    const char* label;  // "Argument", "Argument Number", ...
    std::string value;
};

// The fields in the reports' order. osErrorText is the text of OSCODE;
// leading blanks of the argument text are dropped.
std::vector<ErrorObjectField> ErrorObjectFields(const ERROR& error, const std::string& osErrorText);

}  // namespace brinsolate
