/*
 * Works out the number a numeric picture edit shows after a digit key or an erase, from the text
 * it shows and its picture. The caller keeps a NumericEntry across keys: "." switches it to
 * decimal mode with no decimal typed yet. After that, each key fills the next decimal place, while
 * outside decimal mode whole digits shift in from the right. Every result goes through NumberOf,
 * which drops blanks and overflow stars before converting.
 */
#include "edits/single_line/numeric_entry.h"

#include <algorithm>

#include "core/helpers/number_helpers.h"
#include "core/helpers/string_helpers.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

// The last `count` characters, so a new digit pushes the oldest one out: "12345" with a count of 4
// gives "2345".
std::string LastChars(const std::string& text, std::size_t count) {
    return text.size() > count ? text.substr(text.size() - count) : text;
}

// The number of whole digits, the separator and the decimals. Blanks count
// for nothing, and nor do the stars of a number too large for the picture.
Value NumberOf(const std::string& whole, const std::string& decimals, char separator) {
    std::string text = whole + separator + decimals;
    std::erase_if(text, [](char c) { return c == ' ' || c == '*'; });
    return TextToNumber(text, separator);
}

const std::vector<std::string> kDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

}  // namespace

std::optional<Value> TypeNumberKey(NumericEntry& entry, const std::string& shown, const std::string& picture,
                                   char key, char separator) {
    // nullopt tells the caller that the value stays as it is.
    if (key == '.') {
        entry = {true, 0};
        return std::nullopt;
    }
    const std::size_t point = picture.find('.');
    if (entry.decimalMode) {
        // Stops at the last decimal place: with the picture "999.99", places is 2, so a third
        // decimal key overwrites the second place.
        const int places = int(point == std::string::npos ? picture.size() : picture.size() - point - 1);
        if (entry.decimalIndex < places) ++entry.decimalIndex;
    }
    if (point == std::string::npos) {
        // The whole number is cut to the length VOUNTRANSVALUEPICT leaves of the picture itself,
        // so the new key pushes out the oldest digit.
        const std::size_t digits = VOUNTRANSVALUEPICT(picture, picture).size();
        return NumberOf(LastChars(VOUNTRANSVALUEPICT(shown, picture) + key, digits), "", separator);
    }
    const std::string wholePicture = picture.substr(0, point);
    const std::size_t wholeDigits = VOUNTRANSVALUEPICT(wholePicture, wholePicture).size();
    const std::size_t decimalDigits = std::size_t(std::count(picture.begin() + point + 1, picture.end(), '9'));
    std::string whole = VOUNTRANSVALUEPICT(shown, wholePicture);
    // In decimal mode the whole part stays as shown.
    if (!entry.decimalMode) whole += key;
    const std::size_t shownSeparator = shown.find(separator);
    std::string decimals = shownSeparator == std::string::npos ? "" : SCANCHR(shown.substr(shownSeparator), kDigits);
    if (entry.decimalMode && entry.decimalIndex >= 1) {
        // The decimals of a number shown in the overflow form are blank.
        if (decimals.size() < std::size_t(entry.decimalIndex)) decimals.resize(std::size_t(entry.decimalIndex), '0');
        decimals[std::size_t(entry.decimalIndex) - 1] = key;
    }
    return NumberOf(LastChars(whole, wholeDigits), LastChars(decimals, decimalDigits), separator);
}

Value EraseNumberKey(NumericEntry& entry, const std::string& shown, const std::string& picture, char separator) {
    const std::string separatorText(1, separator);
    if (picture.find('.') == std::string::npos) {
        std::string whole = VOUNTRANSVALUE(shown, separatorText);
        if (!whole.empty()) whole.pop_back();
        return NumberOf(whole, "", separator);
    }
    const std::size_t shownSeparator = shown.find(separator);
    std::string whole = VOUNTRANSVALUE(shown.substr(0, shownSeparator), separatorText);
    std::string decimals = shownSeparator == std::string::npos ? "" : shown.substr(shownSeparator + 1);
    if (!entry.decimalMode) {
        if (!whole.empty()) whole.pop_back();
    } else {
        // Erasing with no decimal typed leaves decimal mode; otherwise the last typed place turns
        // to 0 and the index steps back.
        entry.decimalMode = entry.decimalIndex != 0;
        if (entry.decimalMode) {
            if (std::size_t(entry.decimalIndex) <= decimals.size()) decimals[std::size_t(entry.decimalIndex) - 1] = '0';
            --entry.decimalIndex;
        }
    }
    return NumberOf(whole, decimals, separator);
}

}  // namespace brinsolate
