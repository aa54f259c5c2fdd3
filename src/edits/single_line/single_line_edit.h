// _SINGLELINEEDIT: the framework's single-line edit, the edit of every form.
// Its keys follow the type of its value when they arrive: a text takes only
// its allowed characters, opens the sign picker on Ctrl+F8 and completes
// words; a date steps by day and month ("+", "-", Page Down, Page Up, F12);
// a number is typed calculator-style into its picture. On top of that: a
// range, protected values and a default text checked on every assignment
// and focus loss, F2 and F4 back to the first and the last value, a value
// remembered in the registry, listeners of its changes and focus losses,
// and read-only variants.
//
//   auto* amount = OwnControl(std::make_unique<_SINGLELINEEDIT>(this, ID_AMOUNT));
//   amount->PICTURE("999,999,999");
//   amount->VALUE(Value(0));                                    // a number edit from now on
//   amount->SLERANGE(std::make_shared<_RANGE>(Value(1), Value(50)));
//
// The typed edits derive from it and replace the hooks below (DISPATCH,
// FOCUSCHANGE, VALUE, MEVENT_EDITCHANGE), calling this class's afterwards.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/value_range.h"
#include "edits/single_line/edit_listener.h"
#include "edits/single_line/numeric_entry.h"
#include "platform/gui/brush.h"
#include "platform/gui/edits/single_line_edit.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

class _SINGLELINEEDIT : public SINGLELINEEDIT,
                        public SingleLineEditHooks,
                        public EnterSelectable,
                        public ControlOwnEvents {
    DECLARE_CLASS(_SINGLELINEEDIT, SINGLELINEEDIT)
    // Bound to the item `id` of the owner's template, or created in code.
    _SINGLELINEEDIT(WINDOW* owner, int id);
    _SINGLELINEEDIT(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = WS_TABSTOP | ES_AUTOHSCROLL);
    // Writes the remembered value when the window is still there.
    ~_SINGLELINEEDIT() override;

    // --- Value ---------------------------------------------------------------
    // The platform's value; a text without its leading blanks.
    Value VALUE() const override;
    // A number the picture cannot show is refused with a beep and changes
    // nothing. The first date gives the edit the picture "99/99/9999" in
    // overwrite mode; a number sets ALLOWMINUS and MINUS to its sign; CHECKVALUE
    // follows; the first value of all defines the key list for its type;
    // a value that is not empty is remembered for F4.
    void VALUE(const Value& x) override;
    using SINGLELINEEDIT::VALUECHANGED;
    // VALUE with SYSTEMENTRY set while it is assigned; answers x.
    Value VALUESYSTEMENTRY(const Value& x);
    bool SYSTEMENTRY() const { return systemEntry_; }
    void SYSTEMENTRY(bool lSystem) { systemEntry_ = lSystem; }
    // The value while the edit is visible, has a value and (with
    // lCheckState) is enabled; else the empty value of its type (0 for
    // anything but a text or a date).
    Value GETVALUE(bool lCheckState = true) const;
    // TEXTVALUE under the same conditions, else "".
    std::string GETTEXT(bool lCheckState = true) const;
    // A free slot for the owner; the edit never reads it.
    Value EXVALUE;

    // A character spec is only kept, as any control keeps one; another type
    // goes to the platform edit. No spec at all is a runtime error.
    void FIELDSPEC(std::shared_ptr<class FIELDSPEC> oFieldSpec) override;
    using SINGLELINEEDIT::FIELDSPEC;

    // --- Focus and selection ---------------------------------------------------
    // A text selects up to its last non-blank character, anything else all.
    virtual void SELECTFULL();
    void SETFOCUS();
    void CURSORGOEND();
    bool GOTFOCUS() const { return gotFocus_; }
    // The focus passes on to the next (or, coming back, the previous) control.
    void DISABLETABSTOP(bool lDisable) { disableTabStop_ = lDisable; }
    // Hidden once it has lost the focus.
    void HIDELOSTFOCUS(bool lHide) { hideLostFocus_ = lHide; }
    // Backgrounds with and without the focus (not while read-only).
    void BKGOTFOCUS(std::shared_ptr<BRUSH> brush) { brushGotFocus_ = std::move(brush); }
    void BKLOSTFOCUS(std::shared_ptr<BRUSH> brush) { brushLostFocus_ = std::move(brush); }
    // A text is put in title case when the focus leaves.
    bool MAKENICEUPPER = false;
    // Gained: a fresh entry, everything selected. Lost: the typed text is
    // taken, checked and remembered for F4.
    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override;
    // A text selects everything on the first click after the focus came,
    // dates and numbers on every click.
    void MOUSEBUTTONUP(EVENT& e) override;

    // --- Read-only variants ------------------------------------------------------
    using SINGLELINEEDIT::READONLY;
    // Read-only while FORCEREADONLY or lReadOnly.
    void READONLY(bool lReadOnly) override;
    bool FORCEREADONLY() const { return forceReadOnly_; }
    void FORCEREADONLY(bool lForce);
    // Read-only and out of the tab order together; editable again, the tab
    // stop comes back as it was before.
    void READONLYTS(bool lReadOnly);

    // --- Text keys ---------------------------------------------------------------
    // The only characters a text takes (Backspace always); assigning sets
    // the value to the first of them ("" for none).
    const std::vector<std::string>& ALLOWEDCHR() const { return allowedChars_; }
    void ALLOWEDCHR(std::vector<std::string> aChars);
    // Completion words for CHECKAUTOWORDS.
    void AUTOWORDS(std::vector<std::string> aWords) { autoWords_ = std::move(aWords); }
    // Completes the text to the first word it begins (ignoring case),
    // selecting the completed part. The dialog base calls it on every
    // change while the dialog is shown and its EDITCHANGEEVENT is on.
    void CHECKAUTOWORDS() override;

    // --- Number keys ---------------------------------------------------------------
    bool ALLOWMINUS() const { return allowMinus_; }
    // FALSE also makes the number positive.
    void ALLOWMINUS(bool lAllow);
    bool MINUS() const { return minus_; }
    // Negative only where ALLOWMINUS; the value takes the sign.
    void MINUS(bool lMinus);
    // TRUE: the next digit, decimal key or Backspace starts from 0.
    bool FIRSTTIME() const { return firstTime_; }
    void FIRSTTIME(bool lFirst) { firstTime_ = lFirst; }
    // The characters of a number: "0" to "9", "+", "-", ".".
    virtual bool ISVALIDNUMBERENTRY(int nChar) const;

    // --- Checks (value_checks.cpp) ---------------------------------------------------
    // Range, protected numbers, the no-blank rule and the default text.
    virtual void CHECKVALUE();
    const std::shared_ptr<_RANGE>& SLERANGE() const { return range_; }
    // Brings the value into the new range at once, then keeps it.
    void SLERANGE(std::shared_ptr<_RANGE> oRange);
    // Values the range lets stand.
    Array OUTRANGE;
    // What a value below the range becomes instead of its minimum.
    Value MINRANGEVALUE;
    // Numbers that may not stay; VALUEIFPROTECTED replaces them.
    const Array& PROTECTVALUE() const { return protectedValues_; }
    void PROTECTVALUE(Array aValues);
    Value VALUEIFPROTECTED;
    // A text must fill the picture's (or the text limit's) width without blanks.
    bool NOTALLOWEDSPACE = false;
    // Put in whenever the text is empty; assigning it also sets the value.
    const std::string& DEFAULTCHR() const { return defaultText_; }
    void DEFAULTCHR(const std::string& cText);
    // The dialog keeps the focus in the edit while the value is empty.
    bool NOTALLOWEMPTY() const override { return notAllowEmpty_; }
    void NOTALLOWEMPTY(bool lNotEmpty) { notAllowEmpty_ = lNotEmpty; }
    // Filled in: a text not blank, a number above 0, anything else not
    // empty. A disabled edit counts as filled; HASVALUE as not.
    bool NOTEMPTY() const;
    bool HASVALUE() const;

    // --- Keys of the key help ----------------------------------------------------------
    // Adds the key or, when listed already (ignoring case), replaces it.
    void DEFINENEWKEY(const std::string& cKey, const std::string& cDescription);
    // {key, description} in the order of first definition; empty until
    // the first value was assigned.
    const std::vector<std::pair<std::string, std::string>>& KEYLIST() const { return keyList_; }
    // F2: the value the edit held when it first had the focus.
    virtual void GOTO_FIRSTSETVALUE();
    // F4 (and the dialog's Ctrl+F4): the last value that was not empty.
    void GOTO_LASTLOSTFOCUSVALUE() override;

    // --- Remembered value (remembered_value.cpp) -----------------------------------------
    bool REGSAVEDVALUE() const { return remembered_; }
    // TRUE reads "ValueStr" from the edit's key as the value; the text is
    // written back when the edit goes. A password edit neither reads nor
    // writes it.
    void REGSAVEDVALUE(bool lRemember);

    // --- Listeners ------------------------------------------------------------------------
    // Added once per call (twice: told twice); they must outlive the edit.
    void REEDITCHANGEADD(EditListener* oListener) { changeListeners_.push_back(oListener); }
    void REKILLFOCUSADD(EditListener* oListener) { killFocusListeners_.push_back(oListener); }
    // The window bases call these on every change and every focus loss.
    void MEVENT_EDITCHANGE() override;
    void MEVENT_KILLFOCUS() override;

    // --- Enter-to-select -------------------------------------------------------------------
    bool ENTERTOSELECT() const override { return enterToSelect_; }
    void ENTERTOSELECT(bool lSelect) { enterToSelect_ = lSelect; }

    // --- Flat and bottom-line look (flat_look.cpp) ----------------------------------------------
    // The framework paints the edit from its next paint on: a thin black
    // frame around the background (FLAT) or a line along its foot (BOTTOMLINE).
    bool FLAT() const { return flat_; }
    void FLAT(bool lFlat) { flat_ = lFlat; }
    bool BOTTOMLINE() const { return bottomLine_; }
    void BOTTOMLINE(bool lBottomLine) { bottomLine_ = lBottomLine; }
    // Paints background, frame or line and the text (a password masked);
    // with the focus the text shows in the selection colours.
    virtual void DRAWSINGLELINEEDIT();
    // Disabled and read-only in a near-black text; CLRENABLE undoes both in black.
    void CLRDISABLE();
    void CLRENABLE();
    // A bottom-line edit also has its owner repaint where its line was.
    void HIDE();

    // --- Events ------------------------------------------------------------------------------
    // F1 (the key help, read-only too) and, in a number that may be
    // changed, "c" or "C" (the calculator) first; then the value's type
    // (text, date, number keys), then F2 and F4 unless read-only, then the
    // focus steps, then the platform.
    LRESULT DISPATCH(EVENT& e) override;
    // Each answers FALSE when it used the event up.
    virtual bool DISPATCHSTRING(EVENT& e);
    virtual bool DISPATCHDATE(EVENT& e);
    virtual bool DISPATCHNUMERIC(EVENT& e);
    // A date edit's own "+" and "-" steps; FALSE (the default) lets the
    // day steps run.
    virtual bool VALUENEXT() { return false; }
    virtual bool VALUEPREVIOUS() { return false; }

private:
    bool HoldsText() const { return ValueType() == ValueKind::STRING; }
    bool HoldsDate() const { return ValueType() == ValueKind::DATE; }
    bool HoldsNumber() const { return ValueType() == ValueKind::LONG || ValueType() == ValueKind::FLOAT; }
    void TakeFocus();
    void LoseFocus();
    void PassFocusOn(HWND previous) const;
    // The platform's value, with no checks: the keys and checks set it so.
    void SetPlainValue(const Value& value) { SINGLELINEEDIT::VALUE(value); }
    // F1 and "c" (help_and_calculator_keys.cpp).
    void ShowKeyHelp();
    void OpenCalculator();
    void DefineKeysFor(const Value& first);
    void KeepIfNotEmpty();
    // Range, protection and the text rules, each from CHECKVALUE.
    void CheckRange();
    void CheckProtected();
    void CheckText();
    // The widest text the edit holds: its picture, else its text limit.
    std::size_t Width() const;
    bool IsPassword() const;
    void WriteRememberedValue();
    // Numeric keys.
    void CopyNumber() const;
    void PasteNumber();
    void TypeDigit(char key);
    void EraseDigit();
    void ClearNumber();

    bool systemEntry_ = false;
    bool gotFocus_ = false;
    bool disableTabStop_ = false;
    bool hideLostFocus_ = false;
    std::shared_ptr<BRUSH> brushGotFocus_;
    std::shared_ptr<BRUSH> brushLostFocus_;
    bool forceReadOnly_ = false;
    bool tabStopSaved_ = false;
    std::vector<std::string> allowedChars_;
    std::vector<std::string> autoWords_;
    bool allowMinus_ = false;
    bool minus_ = false;
    bool firstTime_ = false;
    NumericEntry entry_;
    std::shared_ptr<_RANGE> range_;
    Array protectedValues_;
    std::string defaultText_;
    bool notAllowEmpty_ = false;
    std::vector<std::pair<std::string, std::string>> keyList_;
    bool keysDefined_ = false;
    Value firstSetValue_;
    Value lastValue_;
    bool selectOnClick_ = false;
    bool remembered_ = false;
    std::string rememberedKey_;
    bool rememberedWritten_ = false;
    std::vector<EditListener*> changeListeners_;
    std::vector<EditListener*> killFocusListeners_;
    std::string previousText_;
    bool enterToSelect_ = false;
    bool flat_ = false;
    bool bottomLine_ = false;
};

}  // namespace brinsolate
