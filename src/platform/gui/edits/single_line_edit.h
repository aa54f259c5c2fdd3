// SINGLELINEEDIT: the single-line edit with a typed value and an optional
// picture. The value's type is that of the last value assigned (text,
// number or date; text until one is assigned) and VALUE reads the current
// text back as that type. With a picture the text is laid out by it
// ("99/99/9999", "999,999.99") and typing fills its template positions, in
// overwrite (OVERWRITE 2) or insert (OVERWRITE 1) mode; literals stay put.
// When the edit loses the focus the typed text is taken as the value and
// shown laid out again. A number's value is always what its picture shows.
#pragma once

#include <optional>
#include <string>

#include "platform/gui/edits/edit.h"
#include "platform/gui/edits/edit_template.h"

namespace brinsolate {

class SINGLELINEEDIT : public EDIT {
    DECLARE_CLASS(SINGLELINEEDIT, EDIT)
    SINGLELINEEDIT(WINDOW* owner, int id) : EDIT(owner, id) {}
    SINGLELINEEDIT(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = WS_TABSTOP | ES_AUTOHSCROLL)
        : EDIT(owner, id, origin, size, style) {}

    Value VALUE() const override;
    // A number is taken as the picture shows it (rounded to its decimal
    // places); one the picture cannot show is refused (RefusedByPicture).
    void VALUE(const Value& value) override;
    // TRUE, with a beep, when `value` is a number too large for the
    // picture (it would show as "*"): whoever assigns it leaves the edit
    // as it was.
    bool RefusedByPicture(const Value& value) const;
    // The text as shown, laid out by the picture.
    std::string TEXTVALUE() const override { return CAPTION(); }
    // Takes a text as the user would have typed it: read as the value's type.
    void TEXTVALUE(const std::string& text) override;

    const std::string& PICTURE() const { return picture_; }
    // Lays the current value out by the new picture ("" removes it).
    void PICTURE(const std::string& picture);
    // 1: typed characters are inserted; 2: they overwrite.
    int OVERWRITE() const { return overwrite_; }
    void OVERWRITE(int mode) { overwrite_ = mode == 2 ? 2 : 1; }
    // The type of the value: that of the last value assigned, text until
    // one is. Read without asking the window for its text, so a DISPATCH
    // may choose by it for any message (WM_GETTEXT included).
    ValueKind ValueType() const { return kind_; }
    // TRUE when the last focus loss found a value other than the one before.
    bool VALUECHANGED() const { return valueChanged_; }
    void VALUECHANGED(bool changed) { valueChanged_ = changed; }

    // Takes the typed text as the value (the platform's __Update); the
    // edit does it itself when the focus leaves.
    void UPDATE_() { Commit(); }

    // Keeps the field description; its type becomes the value's type (a number, a date,
    // text) and its picture the edit's when the edit has none.
    void FIELDSPEC(std::shared_ptr<class FIELDSPEC> spec) override;
    using EDIT::FIELDSPEC;

    // Takes the typed text as the value when the focus leaves.
    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override;
    // Typing, erasing, cutting and pasting by the picture.
    LRESULT DISPATCH(EVENT& e) override;

    // --- What the framework asks of every single-line edit (edit_values.cpp)
    // A number value of 0 becomes uValue; any other value stays.
    void VALIDATEZERO(const Value& uValue);
    void SLEPICTURE(const std::string& cPicture) { PICTURE(cPicture); }

private:
    ValueKind kind_ = ValueKind::STRING;
    std::string picture_;
    int overwrite_ = 1;
    bool valueChanged_ = false;
    Value committed_;
    std::optional<EditState> undo_;

    bool IsNumeric() const { return kind_ == ValueKind::LONG || kind_ == ValueKind::FLOAT; }
    std::optional<EditTemplate> Template() const;
    std::string TextOf(const Value& value) const;
    Value ValueOf(const std::string& text) const;
    void ShowText(const std::string& text);
    EditState CurrentState() const;
    void ShowState(const EditState& state);
    // Applies one editing step to the text and selection and shows the
    // result; the state before it is what Ctrl+Z brings back.
    template <class Step>
    void Edit(const Step& step);
    // Ctrl+Z, WM_UNDO and EM_UNDO: FALSE when there is nothing to take back.
    bool Undo();
    void Commit();
};

}  // namespace brinsolate
