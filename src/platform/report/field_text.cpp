#include "platform/report/field_text.h"

#include "platform/runtime/national_format.h"

namespace brinsolate::report {

namespace {

std::string TrimRight(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

// A field is one line on the page: each line break of a text (CR LF, CR or
// LF, as in a multi-line address) shows as one blank, where the screen's
// fonts would draw the control characters as boxes.
std::string OneLine(const std::string& text) {
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            continue;
        }
        line += ' ';
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return line;
}

// Each run of D, M or Y shows the day, month or year with as many digits as
// the run is long (the year's last ones); other characters stay. The empty
// date shows blanks in the digit places.
std::string DatePictureText(Date date, const std::string& picture) {
    std::string text;
    for (size_t i = 0; i < picture.size();) {
        const char c = picture[i];
        size_t run = picture.find_first_not_of(c, i);
        if (run == std::string::npos) run = picture.size();
        const size_t width = run - i;
        if (c != 'D' && c != 'M' && c != 'Y') {
            text.append(width, c);
        } else if (date.IsEmpty()) {
            text.append(width, ' ');
        } else {
            std::string digits = std::to_string(c == 'D' ? date.Day() : c == 'M' ? date.Month() : date.Year());
            if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
            text += digits.substr(digits.size() - width);
        }
        i = run;
    }
    return text;
}

}  // namespace

std::string FieldText(const tables::FieldDef& field, const tables::FieldValue& value, const std::string& picture) {
    if (const auto* text = std::get_if<std::string>(&value))
        return picture.empty() ? TrimRight(OneLine(*text)) : FormatTextPicture(OneLine(*text), picture);
    if (const auto* number = std::get_if<double>(&value)) {
        // A float with 0 decimals shows whole numbers too, with no integer conversion to overflow.
        const Value shown = Value::Float(*number, field.decimals);
        if (!picture.empty()) return FormatPicture(shown, picture);
        // Never wider than the field: a damaged field (more digits than its decimals leave room for) shows stars.
        const std::string text = NumberText(shown);
        return text.size() <= size_t(field.length) ? text : std::string(size_t(field.length), '*');
    }
    if (const auto* date = std::get_if<tables::DbfDate>(&value)) {
        const Date day = DateFromDigits(date->Text());
        return picture.empty() ? DateToText(day) : DatePictureText(day, picture);
    }
    return std::get<bool>(value) ? "T" : "F";
}

}  // namespace brinsolate::report
