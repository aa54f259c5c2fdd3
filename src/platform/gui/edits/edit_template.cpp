/*
 * Applies keystrokes to an edit's text under a picture, where only template positions take
 * characters and every other picture character is a fixed literal. IsInput decides which picture
 * characters are template positions, Accept checks a character against one position and sets its
 * case, and NextInput and PreviousInput step between template positions. Type, EraseAt and Paste
 * first pad the text to the picture's length and then change an EditState in place, moving the
 * caret to a template position. The free functions read the number back from text laid out by a
 * numeric picture and detect its overflow form.
 */
#include "platform/gui/edits/edit_template.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

// These are the only template positions of a numeric picture, and the positions
// NumberFromPictureText and IsOverflowText read.
bool IsDigitPosition(char p) { return p == '9' || p == '#'; }

bool IsTextTemplate(char p) {
    switch (p) {
        case '9':
        case '#':
        case 'A':
        case 'N':
        case 'X':
        case 'L':
        case 'Y':
        case '!': return true;
        default: return false;
    }
}

char Upper(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

EditTemplate::EditTemplate(std::string picture, bool numeric) : picture_(std::move(picture)), numeric_(numeric) {}

bool EditTemplate::IsInput(std::size_t position) const {
    if (position >= picture_.size()) return false;
    const char p = picture_[position];
    return numeric_ ? IsDigitPosition(p) : IsTextTemplate(p);
}

std::optional<char> EditTemplate::Accept(std::size_t position, char c, bool upperCase) const {
    if (!IsInput(position)) return std::nullopt;
    const char p = picture_[position];
    if (numeric_) {
        // In a numeric picture every template position accepts the same set, stored unchanged.
        if (IsDigit(c) || c == '-' || c == ' ') return c;
        return std::nullopt;
    }
    // Used only by A, N, X and '!'; a '!' position upper-cases even when upperCase is off.
    const char shown = (upperCase || p == '!') ? Upper(c) : c;
    switch (p) {
        case '9': return IsDigit(c) || c == ' ' ? std::optional<char>(c) : std::nullopt;
        case '#': return IsDigit(c) || c == ' ' || c == '+' || c == '-' ? std::optional<char>(c) : std::nullopt;
        case 'A': return IsLetter(c) || c == ' ' ? std::optional<char>(shown) : std::nullopt;
        case 'N': return IsLetter(c) || IsDigit(c) || c == ' ' ? std::optional<char>(shown) : std::nullopt;
        case 'L':
            // L takes T, F, Y or N and Y takes Y or N, in either case, and both store upper case.
            return std::string_view("TFYNtfyn").find(c) != std::string_view::npos ? std::optional<char>(Upper(c))
                                                                                  : std::nullopt;
        case 'Y':
            return std::string_view("YNyn").find(c) != std::string_view::npos ? std::optional<char>(Upper(c))
                                                                              : std::nullopt;
        default: return static_cast<unsigned char>(c) >= ' ' ? std::optional<char>(shown) : std::nullopt;  // X and !
    }
}

std::optional<std::size_t> EditTemplate::NextInput(std::size_t from) const {
    for (std::size_t i = from; i < picture_.size(); ++i)
        if (IsInput(i)) return i;
    return std::nullopt;
}

std::optional<std::size_t> EditTemplate::PreviousInput(std::size_t before) const {
    // Counts down from before-1, clamped to the picture, through 0; testing i-- > 0 stops at 0
    // without wrapping the unsigned index.
    for (std::size_t i = std::min(before, picture_.size()); i-- > 0;)
        if (IsInput(i)) return i;
    return std::nullopt;
}

void EditTemplate::BlankSelection(EditState& state) const {
    // Literals inside the selection are left as they stand; the caret then collapses to the
    // selection start.
    for (std::size_t i = state.start; i < state.end && i < state.text.size(); ++i)
        if (IsInput(i)) state.text[i] = ' ';
    state.end = state.start;
}

// The input characters from `position` on move up one input position; the
// last input position becomes blank.
void EditTemplate::ShiftLeftFrom(std::string& text, std::size_t position) const {
    std::size_t to = position;
    // Example: picture "99/99", text "12/34", position 0 gives "23/4 ", the slash staying put.
    for (auto from = NextInput(position + 1); from; from = NextInput(*from + 1)) {
        text[to] = text[*from];
        to = *from;
    }
    text[to] = ' ';
}

bool EditTemplate::Type(EditState& state, char c, bool overwrite, bool upperCase) const {
    // Pads or cuts the text to the picture's length, so every index below picture_.size() is valid
    // below.
    state.text.resize(picture_.size(), ' ');
    // Only when the caret sits on a literal and the character equals it: the caret steps one place
    // and nothing is stored.
    if (state.start == state.end && state.start < picture_.size() && !IsInput(state.start) &&
        state.text[state.start] == c) {
        state.start = state.end = state.start + 1;  // the literal typed where it stands
        return true;
    }
    // The character is checked before any selection is blanked, so a refused one leaves the
    // selection in place.
    const auto at = NextInput(state.start);
    if (!at) return false;
    const auto stored = Accept(*at, c, upperCase);
    if (!stored) return false;
    if (state.start != state.end) BlankSelection(state);
    if (!overwrite) {
        // Insert: the input characters from here on move down one input position; the last drops off.
        char carried = state.text[*at];
        // Rotates characters through the later template positions and drops the last one's.
        // Example: "12/34" in "99/99", typing '5' at 0 gives "51/23".
        for (auto next = NextInput(*at + 1); next; next = NextInput(*next + 1)) std::swap(carried, state.text[*next]);
    }
    state.text[*at] = *stored;
    const auto following = NextInput(*at + 1);
    // After the last template position the caret goes to the end of the picture.
    state.start = state.end = following ? *following : picture_.size();
    return true;
}

void EditTemplate::EraseBack(EditState& state, bool overwrite) const {
    EraseAt(state, PreviousInput(state.start), overwrite);
}

void EditTemplate::EraseForward(EditState& state, bool overwrite) const {
    EraseAt(state, NextInput(state.start), overwrite);
}

void EditTemplate::EraseAt(EditState& state, std::optional<std::size_t> at, bool overwrite) const {
    state.text.resize(picture_.size(), ' ');
    // A selection is blanked whatever the key, and `at` is ignored then.
    if (state.start != state.end) return BlankSelection(state);
    if (!at) return;
    if (overwrite) state.text[*at] = ' ';
    else ShiftLeftFrom(state.text, *at);
    state.start = state.end = *at;
}

void EditTemplate::Paste(EditState& state, std::string_view text, bool overwrite, bool upperCase) const {
    // Refused characters are skipped without moving the caret: "12/34" pasted at 0 into "99/99"
    // gives "12/34", the slash refused.
    for (char c : text) Type(state, c, overwrite, upperCase);
}

Value NumberFromPictureText(std::string_view text, std::string_view picture) {
    std::string number;
    bool negative = false;
    bool inDecimals = false;
    int decimals = 0;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        // Only the first '.' starts the decimals; later dots are passed over.
        if (picture[i] == '.' && !inDecimals) {
            inDecimals = true;
            number += '.';
            continue;
        }
        if (!IsDigitPosition(picture[i])) continue;
        if (inDecimals) ++decimals;
        const char c = i < text.size() ? text[i] : ' ';
        // A '-' at any digit position makes the whole number negative.
        if (c == '-') negative = true;
        // A blank decimal place reads as 0, so that decimals keep their place.
        if (IsDigit(c)) number += c;
        else if (inDecimals) number += '0';
    }
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    // An all-blank text reads "0" and ".5" reads "0.5". Example: picture "99.99", text " 1.5 "
    // gives "1.50" with 2 decimals.
    if (number.empty() || number.front() == '.') number.insert(0, "0");
    if (negative) number.insert(0, "-");
#pragma GCC diagnostic pop
    const Value read = TextToNumber(number, '.');
    return decimals > 0 ? Value::Float(read.AsFloat(), decimals) : read;
}

bool IsOverflowText(std::string_view text, std::string_view picture) {
    // Only the first digit position inside the text decides; none gives false.
    for (std::size_t i = 0; i < picture.size() && i < text.size(); ++i)
        if (IsDigitPosition(picture[i])) return text[i] == '*';
    return false;
}

}  // namespace brinsolate
