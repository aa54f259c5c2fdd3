/*
 * Drives a list box or a combo box through a table of message numbers, so one class serves both.
 * Every row's text and return value is mirrored in texts_ and values_. DISPATCH hands each message
 * to the control and then lets Track update the mirror from the control's result. ADDITEM passes
 * its return value to Track through pending_ while its message is handled. Positions are 1-based,
 * with 0 meaning none.
 */
#include "platform/gui/lists/base_list_box.h"

#include <vector>

namespace brinsolate {

BASELISTBOX::BASELISTBOX(WINDOW* owner, int id, const Messages& messages) : CONTROL(owner, id), messages_(messages) {}

BASELISTBOX::BASELISTBOX(WINDOW* owner, int id, POINT origin, DIMENSION size, const char* win32Class, DWORD style,
                         const Messages& messages)
    : CONTROL(owner, id, origin, size, win32Class, style), messages_(messages) {}

int BASELISTBOX::ADDITEM(const std::string& text, int position, const Value& returnValue) {
    // A nil return value makes the row answer its own text as its value.
    pending_ = Pending{text, returnValue.IsNil() ? Value(text) : returnValue};
    // Position 0, or one past the last row, appends. Position n inserts before the current row n,
    // at Windows index n-1.
    const LRESULT index =
        position > 0 && position <= ITEMCOUNT()
            ? ::SendMessageA(HANDLE(), messages_.insertString, WPARAM(position - 1), LPARAM(text.c_str()))
            : ::SendMessageA(HANDLE(), messages_.addString, 0, LPARAM(text.c_str()));
    // Cleared right after the send, so rows added by other messages take their text from the
    // control and use it as their value.
    pending_.reset();
    drawing_.RowAdded(HANDLE());
    // A negative error result gives 0; Windows index 2 gives position 3.
    return index < 0 ? 0 : int(index) + 1;
}

bool BASELISTBOX::DELETEITEM(int item) {
    if (item < 1 || item > ITEMCOUNT()) return false;
    return ::SendMessageA(HANDLE(), messages_.deleteString, WPARAM(item - 1), 0) >= 0;
}

void BASELISTBOX::DELETEALL() { ::SendMessageA(HANDLE(), messages_.resetContent, 0, 0); }

void BASELISTBOX::FILLUSING(const Array& contents) {
    HeldFill held(this);
    // The old rows go first, so the array becomes the entire content.
    DELETEALL();
    for (const Value& element : contents.Items()) {
        if (element.IsArray()) {
            const Array pair = element.AsArray();
            // An empty sub-array adds no row. A one-element array uses its element as both text
            // and value; otherwise element 1 is the text and element 2 the value.
            if (pair.IsEmpty()) continue;
            ADDITEM(pair[0].AsString(), 0, pair.Size() > 1 ? pair[1] : pair[0]);
        } else {
            ADDITEM(element.AsString());
        }
    }
}

int BASELISTBOX::ITEMCOUNT() const {
    const LRESULT count = ::SendMessageA(HANDLE(), messages_.getCount, 0, 0);
    return count < 0 ? 0 : int(count);
}

std::string BASELISTBOX::GETITEM(int item) const {
    if (item < 1 || item > ITEMCOUNT()) return {};
    const LRESULT length = ::SendMessageA(HANDLE(), messages_.getTextLen, WPARAM(item - 1), 0);
    if (length <= 0) return {};
    // The reported length excludes the terminator, so one more char is allocated for it.
    std::vector<char> buffer(std::size_t(length) + 1, '\0');
    ::SendMessageA(HANDLE(), messages_.getText, WPARAM(item - 1), LPARAM(buffer.data()));
    return buffer.data();
}

int BASELISTBOX::FINDITEM(const std::string& text) const {
    // The control's own search ignores case; the texts must match exactly.
    for (std::size_t i = 0; i < texts_.Size(); ++i)
        if (texts_[i].AsString() == text) return int(i) + 1;
    return 0;
}

int BASELISTBOX::CURRENTITEMNO() const {
    const LRESULT index = ::SendMessageA(HANDLE(), messages_.getCurSel, 0, 0);
    return index < 0 ? 0 : int(index) + 1;
}

void BASELISTBOX::CURRENTITEMNO(int item) {
    const bool inList = item >= 1 && item <= ITEMCOUNT();
    ::SendMessageA(HANDLE(), messages_.setCurSel, inList ? WPARAM(item - 1) : WPARAM(-1), 0);
}

Value BASELISTBOX::VALUE() const {
    const int item = CURRENTITEMNO();
    // No selection (0), or a selection past the mirrored rows, gives nil.
    if (item < 1 || std::size_t(item) > values_.Size()) return {};
    return values_[std::size_t(item) - 1];
}

// A value not in the list gives 0, which clears the selection.
void BASELISTBOX::VALUE(const Value& value) { CURRENTITEMNO(FindValue(value)); }

int BASELISTBOX::FindValue(const Value& value) const {
    // When values repeat, the first match wins.
    for (std::size_t i = 0; i < values_.Size(); ++i)
        if (values_[i] == value) return int(i) + 1;
    return 0;
}

LRESULT BASELISTBOX::DISPATCH(EVENT& e) {
    // The control handles the message first, so Track sees its result, such as the index a new row
    // got.
    const LRESULT result = CONTROL::DISPATCH(e);
    Track(e, result);
    return result;
}

std::optional<LRESULT> BASELISTBOX::Reflected(const EVENT& notification) {
    const UINT code = HIWORD(notification.WPARAM());
    // List-box and combo-box focus codes differ, so the table supplies them; only WM_COMMAND is
    // checked.
    if (notification.MESSAGE() == WM_COMMAND && (code == messages_.setFocusCode || code == messages_.killFocusCode)) {
        // The focus event tells a gain from a loss by the edit's codes.
        FOCUSCHANGEEVENT e(notification, this, HANDLE(), code == messages_.setFocusCode ? EN_SETFOCUS : EN_KILLFOCUS);
        FOCUSCHANGE(e);
    }
    return CONTROL::Reflected(notification);
}

void BASELISTBOX::Track(const EVENT& e, LRESULT result) {
    const UINT message = e.MESSAGE();
    // A reset empties the mirror whatever the control answered.
    if (message == messages_.resetContent) {
        values_ = Array();
        texts_ = Array();
    } else if (result < 0) {
        return;  // the control refused the change
    } else if (message == messages_.addString || message == messages_.insertString) {
        const auto index = std::size_t(result);
        // An index past the mirror's end is not mirrored.
        if (index > texts_.Size()) return;
        // Text from pending_ avoids reading the row back; rows added by other paths read their
        // text from the control.
        const std::string text = pending_ ? pending_->text : GETITEM(int(index) + 1);
        texts_.Insert(index, Value(text));
        values_.Insert(index, pending_ ? pending_->value : Value(text));
    } else if (message == messages_.deleteString) {
        // The deleted row's Windows index is taken from the message's WPARAM.
        const auto index = std::size_t(e.WPARAM());
        if (index >= texts_.Size()) return;
        texts_.Delete(index);
        values_.Delete(index);
    }
}

DEFINE_CLASS(BASELISTBOX)
DECLARE_ACCESSES(BASELISTBOX, ITEMCOUNT, CURRENTITEMNO, CURRENTITEM, CURRENTTEXT, TEXTVALUE, VALUE, RETVALUES,
                 DISPLAYVALUES)

}  // namespace brinsolate
