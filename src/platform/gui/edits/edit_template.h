// Typing into an edit that has a picture: the picture's template positions
// take typed characters, its other characters stay in place as literals
// ("99/99/9999": the slashes; "999 copies": " copies"). The text of such an
// edit is always as long as its picture. Used by the single-line edit; no
// window involved, so the rules are tested on their own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace brinsolate {

// The text of an edit and its selection [start, end); start == end is the caret.
struct EditState {
    std::string text;
    std::size_t start = 0;
    std::size_t end = 0;
};

class EditTemplate {
public:
    // A numeric picture ("999,999.99") takes digits, "-" and blanks at its
    // "9" and "#" positions; a text picture also has "A", "N", "X", "L",
    // "Y" and "!" positions.
    EditTemplate(std::string picture, bool numeric);

    const std::string& Picture() const { return picture_; }
    bool IsInput(std::size_t position) const;
    // `c` as stored at the input position `position` ("!" and `upperCase`
    // upper-case it), or nothing when the position refuses it.
    std::optional<char> Accept(std::size_t position, char c, bool upperCase) const;

    // A typed character, in overwrite or insert mode, at the caret or over
    // the selection. Typing the literal that stands at the caret steps over
    // it. Answers FALSE (the state unchanged) when the character has no
    // place.
    bool Type(EditState& state, char c, bool overwrite, bool upperCase) const;
    // Backspace and Delete: the selection's input positions become blanks;
    // without a selection the input position before (Backspace) or at
    // (Delete) the caret is blanked in overwrite mode, or removed with the
    // later input characters moving up in insert mode.
    void EraseBack(EditState& state, bool overwrite) const;
    void EraseForward(EditState& state, bool overwrite) const;
    // Pasted text: each character that has a place is typed in turn; the
    // others (the separators of a pasted date) are passed over.
    void Paste(EditState& state, std::string_view text, bool overwrite, bool upperCase) const;

private:
    std::string picture_;
    bool numeric_;

    std::optional<std::size_t> NextInput(std::size_t from) const;
    std::optional<std::size_t> PreviousInput(std::size_t before) const;
    void BlankSelection(EditState& state) const;
    // Erases the input position `at` (none: nothing) unless a selection is there to blank.
    void EraseAt(EditState& state, std::optional<std::size_t> at, bool overwrite) const;
    void ShiftLeftFrom(std::string& text, std::size_t position) const;
};

// The number a text laid out by a numeric picture shows: the digits at the
// digit positions, a "-" among them making it negative, the picture's first
// "." dividing whole digits from decimals. A picture with decimal places
// gives a FLOAT with that many decimals, one without a LONG (a FLOAT with 0
// decimals beyond 32 bits).
Value NumberFromPictureText(std::string_view text, std::string_view picture);

// TRUE when a text laid out by a numeric picture is its overflow form: the
// number did not fit and its digit positions show "*".
bool IsOverflowText(std::string_view text, std::string_view picture);

}  // namespace brinsolate
