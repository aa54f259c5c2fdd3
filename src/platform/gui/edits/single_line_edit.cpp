#include "platform/gui/edits/single_line_edit.h"

#include "platform/gui/clipboard.h"
#include "platform/runtime/field_spec.h"
#include "platform/runtime/national_format.h"
#include "platform/runtime/services.h"

namespace brinsolate {

std::optional<EditTemplate> SINGLELINEEDIT::Template() const {
    if (picture_.empty()) return std::nullopt;
    return EditTemplate(picture_, IsNumeric());
}

std::string SINGLELINEEDIT::TextOf(const Value& value) const {
    if (value.IsNumeric()) return picture_.empty() ? NumberText(value) : FormatPicture(value, picture_);
    const std::string text = value.IsDate() ? DateToText(value.AsDate()) : value.IsString() ? value.AsString() : "";
    return picture_.empty() ? text : FormatTextPicture(text, picture_);
}

Value SINGLELINEEDIT::ValueOf(const std::string& text) const {
    if (IsNumeric()) return picture_.size() == text.size() ? NumberFromPictureText(text, picture_) : TextToNumber(text);
    if (kind_ == ValueKind::DATE) return Value(TextToDate(text));
    return Value(text);
}

// While the text still shows the value last taken, that value is answered
// as it is, without reading the text again.
Value SINGLELINEEDIT::VALUE() const {
    const std::string text = CAPTION();
    return text == TextOf(committed_) ? committed_ : ValueOf(text);
}

bool SINGLELINEEDIT::RefusedByPicture(const Value& value) const {
    if (!value.IsNumeric() || picture_.empty() || !IsOverflowText(FormatPicture(value, picture_), picture_))
        return false;
    Services().SoundBeep(0xFFFFFFFF);
    return true;
}

void SINGLELINEEDIT::VALUE(const Value& value) {
    if (RefusedByPicture(value)) return;
    if (value.IsNumeric() || value.IsDate() || value.IsString()) kind_ = value.Kind();
    // A number is read back from its picture, so that the value is never
    // more precise than what the user sees (33333.33 in "999,999,999" is 33333).
    const bool readBack = value.IsNil() || (value.IsNumeric() && !picture_.empty());
    committed_ = readBack ? ValueOf(TextOf(value)) : value;
    ShowText(TextOf(committed_));
    MODIFIED(false);
}

void SINGLELINEEDIT::TEXTVALUE(const std::string& text) { VALUE(ValueOf(text)); }

void SINGLELINEEDIT::FIELDSPEC(std::shared_ptr<class FIELDSPEC> spec) {
    EDIT::FIELDSPEC(spec);
    if (!spec) return;
    const std::string& type = spec->VALTYPE();
    if (type == "N") kind_ = spec->DECIMALS() ? ValueKind::FLOAT : ValueKind::LONG;
    else if (type == "D") kind_ = ValueKind::DATE;
    else if (type == "C" || type == "M") kind_ = ValueKind::STRING;
    if (picture_.empty() && !spec->PICTURE().empty()) PICTURE(spec->PICTURE());
}

void SINGLELINEEDIT::PICTURE(const std::string& picture) {
    committed_ = VALUE();
    picture_ = picture;
    ShowText(TextOf(committed_));
}

// A text set from outside ends what typing could take back, as WM_SETTEXT
// empties the Windows edit's undo.
void SINGLELINEEDIT::ShowText(const std::string& text) {
    if (text == CAPTION()) return;
    undo_.reset();
    CAPTION(text);
}

void SINGLELINEEDIT::Commit() {
    // This class's own reading: a subclass's VALUE may trim the text, and a
    // trimmed text laid out by the picture again would shift its places.
    const Value value = SINGLELINEEDIT::VALUE();
    valueChanged_ = !(value == committed_);
    committed_ = value;
    ShowText(TextOf(value));
}

void SINGLELINEEDIT::FOCUSCHANGE(FOCUSCHANGEEVENT& e) {
    if (!e.GOTFOCUS()) Commit();
}

EditState SINGLELINEEDIT::CurrentState() const {
    const class SELECTION selection = SELECTION();
    return {CAPTION(), size_t(selection.START()), size_t(selection.FINISH())};
}

void SINGLELINEEDIT::ShowState(const EditState& state) {
    if (state.text != CAPTION()) {
        CAPTION(state.text);
        MODIFIED(true);
    }
    SELECTION({int(state.start), int(state.end)});
}

template <class Step>
void SINGLELINEEDIT::Edit(const Step& step) {
    const EditState before = CurrentState();
    EditState state = before;
    step(state);
    if (state.text != before.text) undo_ = before;
    ShowState(state);
}

// As the Windows edit does: the last change is taken back, and taking it
// back is itself the change a second undo takes back.
bool SINGLELINEEDIT::Undo() {
    if (!undo_) return false;
    const EditState now = CurrentState();
    ShowState(*undo_);
    undo_ = now;
    return true;
}

namespace {

bool HeldDown(int key) { return ::GetKeyState(key) < 0; }

}  // namespace

LRESULT SINGLELINEEDIT::DISPATCH(EVENT& e) {
    const UINT message = e.MESSAGE();
    // Ctrl+A selects the whole text as in the newer Windows edits; the
    // classic edit control, which the program gets, has no such key.
    if (message == WM_KEYDOWN && e.WPARAM() == 'A' && HeldDown(VK_CONTROL) && !HeldDown(VK_SHIFT) &&
        !HeldDown(VK_MENU)) {
        SELECTION({0, -1});
        return 0;
    }
    const auto picture = Template();
    if (!picture || READONLY()) {
        // Overwrite without a picture: the typed character replaces the one after the caret.
        if (message == WM_CHAR && overwrite_ == 2 && e.WPARAM() >= ' ' && !READONLY()) {
            const class SELECTION at = SELECTION();
            if (at.START() == at.FINISH() && at.START() < int(CAPTION().size()))
                SELECTION({at.START(), at.START() + 1});
        }
        return EDIT::DISPATCH(e);
    }
    const bool overwrite = overwrite_ == 2;
    const bool upper = (::GetWindowLongPtrA(HANDLE(), GWL_STYLE) & ES_UPPERCASE) != 0;
    switch (message) {
        case WM_CHAR: {
            const char c = char(e.WPARAM());
            if (c == '\b') Edit([&](EditState& s) { picture->EraseBack(s, overwrite); });
            else if (c == 0x16) ::SendMessageA(HANDLE(), WM_PASTE, 0, 0);  // Ctrl+V
            else if (c == 0x18) ::SendMessageA(HANDLE(), WM_CUT, 0, 0);    // Ctrl+X
            else if (c == 0x1A) Undo();                                    // Ctrl+Z
            else if (static_cast<unsigned char>(c) < ' ') return EDIT::DISPATCH(e);
            else {
                bool typed = true;
                Edit([&](EditState& s) { typed = picture->Type(s, c, overwrite, upper); });
                if (!typed) ::MessageBeep(0xFFFFFFFF);
            }
            return 0;
        }
        case WM_KEYDOWN:
            if (e.WPARAM() != VK_DELETE) break;
            Edit([&](EditState& s) { picture->EraseForward(s, overwrite); });
            return 0;
        case WM_CUT: ::SendMessageA(HANDLE(), WM_COPY, 0, 0); [[fallthrough]];
        case WM_CLEAR:  // blanks the selection's template positions, nothing without a selection
            Edit([&](EditState& s) {
                if (s.start != s.end) picture->EraseForward(s, overwrite);
            });
            return 0;
        case WM_PASTE: {
            const std::optional<std::string> text = ReadClipboardText();
            if (text && !text->empty()) Edit([&](EditState& s) { picture->Paste(s, *text, overwrite, upper); });
            return 0;
        }
        case WM_UNDO:
        case EM_UNDO: return Undo();
        case EM_CANUNDO: return undo_.has_value();
        case EM_EMPTYUNDOBUFFER: undo_.reset(); return 0;
        default: break;
    }
    return EDIT::DISPATCH(e);
}

DEFINE_CLASS(SINGLELINEEDIT)
DECLARE_ACCESSES(SINGLELINEEDIT, PICTURE, OVERWRITE, VALUECHANGED)

}  // namespace brinsolate
