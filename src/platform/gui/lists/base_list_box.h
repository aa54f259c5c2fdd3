// BASELISTBOX: what list boxes and combo boxes share. Each item is a display
// text with a return value; the object keeps the return values and the texts
// in two arrays in step with the control's items. It watches the control's
// own add, insert, delete and reset messages, so the arrays stay aligned
// whoever sends them and wherever a sorted control puts a new item.
// Items are counted from 1; 0 means "no item". Every loop that adds items
// holds the control's drawing (HeldFill).
#pragma once

#include <optional>
#include <string>

#include "platform/gui/control.h"
#include "platform/gui/held_drawing.h"

namespace brinsolate {

class BASELISTBOX : public CONTROL, public FillDisplay {
    DECLARE_CLASS(BASELISTBOX, CONTROL)
    // The Win32 message numbers of one kind of list control.
    struct Messages {
        UINT addString, insertString, deleteString, resetContent;
        UINT getCount, getCurSel, setCurSel, getText, getTextLen;
        UINT setFocusCode, killFocusCode;  // the notifications of a focus change
    };

    BASELISTBOX(WINDOW* owner, int id, const Messages& messages);
    BASELISTBOX(WINDOW* owner, int id, POINT origin, DIMENSION size, const char* win32Class, DWORD style,
                const Messages& messages);

    // Adds an item before the 1-based `position` (0 or past the last item:
    // at the end, or where a sorted control files it). A NIL return value takes the text. Answers
    // the item's position, 0 when the control refused it.
    int ADDITEM(const std::string& text, int position = 0, const Value& returnValue = Value());
    bool DELETEITEM(int item);
    void DELETEALL();
    // Replaces every item. Each element is a text (its own return value) or
    // an array {text, return value}.
    virtual void FILLUSING(const Array& contents);
    // Held while items go in (HeldFill): the control draws the items so far
    // at intervals and all of them at the end.
    void HOLDROWS() override { drawing_.Hold(HANDLE()); }
    void RELEASEROWS() override { drawing_.Release(HANDLE()); }

    int ITEMCOUNT() const;
    // The display text of an item; "" outside 1 .. ITEMCOUNT.
    std::string GETITEM(int item) const;
    // The first item whose display text is exactly `text`; 0 when none.
    int FINDITEM(const std::string& text) const;

    // The selected item's position; 0 when nothing is selected. Assigning
    // selects that item (0 or a position past the end: nothing); the owner
    // is not notified, as Windows does not notify programmatic changes.
    virtual int CURRENTITEMNO() const;
    virtual void CURRENTITEMNO(int item);
    // The selected item's display text ("" when none); assigning selects the
    // first item with that text, or nothing.
    std::string CURRENTITEM() const { return GETITEM(CURRENTITEMNO()); }
    void CURRENTITEM(const std::string& text) { CURRENTITEMNO(FINDITEM(text)); }
    // The text the control shows.
    virtual std::string CURRENTTEXT() const { return CURRENTITEM(); }
    virtual std::string TEXTVALUE() const { return CURRENTITEM(); }
    virtual void TEXTVALUE(const std::string& text) { CURRENTITEM(text); }

    // The selected item's return value; NIL when nothing is selected.
    // Assigning selects the first item whose return value equals it
    // (numbers by value, texts exactly), or nothing when none does.
    Value VALUE() const override;
    void VALUE(const Value& value) override;

    // The arrays themselves: one return value and one text per item.
    const Array& RETVALUES() const { return values_; }
    const Array& DISPLAYVALUES() const { return texts_; }

    LRESULT DISPATCH(EVENT& e) override;
    std::optional<LRESULT> Reflected(const EVENT& notification) override;

protected:
    // The first item whose return value equals `value`; 0 when none.
    int FindValue(const Value& value) const;

private:
    void Track(const EVENT& e, LRESULT result);

    Messages messages_;
    Array values_;
    Array texts_;
    // The text and return value ADDITEM hands to the add message it sends
    // (the control of an owner-drawn list may keep no text to read back).
    struct Pending {
        std::string text;
        Value value;
    };
    std::optional<Pending> pending_;
    HeldDrawing drawing_;
};

}  // namespace brinsolate
