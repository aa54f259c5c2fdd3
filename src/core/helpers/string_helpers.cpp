/*
 * Text helpers for blank checks, hex conversion, character lists, random texts, digit tests and
 * capitalising names. Hex works one character at a time: VOSTRING2HEX maps each character through
 * VOCHR2HEX, and VOHEX2STRING reads two digits at a time through VOHEX2CHR and VOHEX2ASC. Case
 * handling touches only ASCII letters, and the character lists passed in count only their
 * one-character entries.
 */
#include "core/helpers/string_helpers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/helpers/number_helpers.h"
#include "core/helpers/system_error.h"
#include "platform/runtime/national_format.h"
#include "platform/runtime/value_text.h"

namespace brinsolate {

namespace {

// The empty text counts as code 0.
unsigned char CodeOf(const std::string& cText) { return cText.empty() ? 0 : static_cast<unsigned char>(cText.front()); }

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), LowerAscii);
    return text;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

std::string TitleWord(const std::string& word) {
    std::string result = Lower(word);
    if (!result.empty()) result.front() = UpperAscii(result.front());
    return result;
}

std::string Trimmed(const std::string& text) {
    const size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start, text.find_last_not_of(' ') - start + 1);
}

bool Listed(char c, const std::vector<std::string>& aChars) {
    return std::any_of(aChars.begin(), aChars.end(), [c](const std::string& s) { return s.size() == 1 && s[0] == c; });
}

// Puts aWord back in its own spelling inside a text that holds a blank.
void RestoreWordAmongBlanks(std::string& text, const std::string& word) {
    // TitleWord makes the pattern match how MAKENICEUPPER capitalised the word: "PT" is searched
    // for as " Pt ".
    const std::string pattern = " " + TitleWord(word) + " ";
    const std::string replacement = " " + word + " ";
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size())) {
        text.replace(at, pattern.size(), replacement);
    }
    const size_t first = text.find(' ');
    // The first and last words have a blank on one side only, so they are checked on their own,
    // ignoring case. MAKENICEUPPER calls this only when the text holds a blank, so find and rfind
    // both succeed.
    if (EqualIgnoringCase(text.substr(0, first), word)) text.replace(0, first, word);
    const size_t last = text.rfind(' ');
    if (EqualIgnoringCase(text.substr(last + 1), word)) text.replace(last + 1, std::string::npos, word);
}

}  // namespace

bool VOEMPTYSTR(const std::string& cText) {
    // A lone CR, LF or CRLF counts as not empty, yet "\r\n " with a blank counts as empty.
    if (cText == "\r" || cText == "\n" || cText == "\r\n") return false;
    return cText.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string VOCHR2HEX(const std::string& cChar) {
    // A blank or a tab yields "", so VOSTRING2HEX drops them: "A B" gives "4142".
    if (cChar.size() > 1 || VOEMPTYSTR(cChar)) return "";
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", CodeOf(cChar));
    return digits;
}

std::string VOSTRING2HEX(const std::string& cText) {
    std::string result;
    for (char c : cText) result += VOCHR2HEX(std::string(1, c));
    return result;
}

int VOHEX2ASCEX(const std::string& cDigit) {
    const char c = cDigit.empty() ? '\0' : cDigit.front();
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Any other character counts as 0, so "G1" reads as 1 in VOHEX2ASC.
    return 0;
}

int VOHEX2ASC(const std::string& cHex) {
    if (cHex.size() != 2) {
        RaiseSystemError("Invalid Argument cHex on VOHex2Asc : " + cHex + "  length: " + std::to_string(cHex.size()));
        return 0;
    }
    // The high digit comes first: "4F" gives 4 * 16 + 15 = 79.
    return 16 * VOHEX2ASCEX(cHex.substr(0, 1)) + VOHEX2ASCEX(cHex.substr(1, 1));
}

std::string VOHEX2CHR(const std::string& cHex) { return std::string(1, static_cast<char>(VOHEX2ASC(cHex))); }

std::string VOHEX2STRING(const std::string& cHex) {
    std::string result;
    // Two digits per character; an odd digit at the end is left out.
    for (size_t at = 0; at + 2 <= cHex.size(); at += 2) result += VOHEX2CHR(cHex.substr(at, 2));
    return result;
}

std::string RETURNCHR(const Value& uCodes) {
    std::string result;
    if (uCodes.IsString()) {
        // An empty part between two commas stands for the character 0.
        const std::string& codes = uCodes.AsString();
        if (codes.empty()) return result;
        // The <= lets the part after the last comma be read too: "65,66" gives the characters with
        // codes 65 and 66.
        for (size_t start = 0; start <= codes.size();) {
            const size_t comma = std::min(codes.find(',', start), codes.size());
            result += static_cast<char>(TextToNumber(codes.substr(start, comma - start)).AsLong());
            start = comma + 1;
        }
    } else if (uCodes.IsArray()) {
        // Each element's text form is trimmed of blanks and appended without a separator.
        for (const Value& element : uCodes.AsArray().Items()) result += Trimmed(ValueText(element));
    }
    return result;
}

std::string RETRANDOMSTRING2(int nLen, const std::string& cFrom, const std::string& cTo) {
    // A reversed range is read the other way round; a one-character range
    // cannot avoid repeats, so it simply repeats its one character.
    const int low = std::min(CodeOf(cFrom), CodeOf(cTo));
    const int size = std::max(CodeOf(cFrom), CodeOf(cTo)) - low + 1;
    std::string result;
    int previous = 0;
    for (int i = 0; i < nLen; ++i) {
        int offset = 0;
        if (size > 1) {
            // It draws again while the offset equals the previous one, so neighbouring characters
            // always differ when the range holds two or more characters.
            do {
                // VORANDOM stays below 1, so the offset lies within 0 to size - 1; "A" to "Z"
                // gives 0 to 25.
                offset = static_cast<int>(VORANDOM() * size);
            } while (offset == previous);
        }
        result += static_cast<char>(low + offset);
        previous = offset;
    }
    return result;
}

std::string RETRANDOMSTRING(int nLen) { return RETRANDOMSTRING2(nLen, "A", "Z"); }

bool ISALLDIGIT2(const std::string& cText, const std::vector<std::string>& aAllowed) {
    // An empty text passes, since all_of holds when there are no characters.
    return std::all_of(cText.begin(), cText.end(),
                       [&](char c) { return (c >= '0' && c <= '9') || Listed(c, aAllowed); });
}

bool ISALLDIGIT(const std::string& cText) { return ISALLDIGIT2(cText, {}); }

// Only blanks count; an empty text answers TRUE.
bool ISALLSPACE(const std::string& cText) { return cText.find_first_not_of(' ') == std::string::npos; }

std::string SCANCHR(const std::string& cText, const std::vector<std::string>& aChars) {
    std::string result;
    std::copy_if(cText.begin(), cText.end(), std::back_inserter(result), [&](char c) { return Listed(c, aChars); });
    return result;
}

std::string MAKENICEUPPER(const std::string& cText, const std::vector<std::string>& aWords) {
    std::string text = Lower(cText);
    for (size_t i = 0; i < text.size(); ++i) {
        // The first letter and every letter after a blank are raised; all other letters stay lower
        // case.
        if (i == 0 || text[i - 1] == ' ') text[i] = UpperAscii(text[i]);
    }
    for (const std::string& word : aWords) {
        // "PT. MAJU JAYA" with {"PT."} first becomes "Pt. Maju Jaya". Its first word then matches
        // "PT." ignoring case, giving "PT. Maju Jaya".
        if (text.find(' ') != std::string::npos) {
            RestoreWordAmongBlanks(text, word);
        } else if (EqualIgnoringCase(text, word)) {
            text = word;
        }
    }
    return text;
}

}  // namespace brinsolate
