// The customer display's command codes in a list view: a header row, then
// one row per code with its caption and its bytes in the list's hex form.
// A double click or Enter on a row edits it in WINASCII; the rows are the
// working copy until LVSAVE writes them into the global display.
//
// LVASCII_ (the system's __LVASCII): the list itself and its defaults store.
// _LVASCII: the list bound to the display: filling, reset, saving.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "listviews/list_view/list_view.h"

namespace brinsolate {

class PORTDISPLAY;

class LVASCII_ : public _LISTVIEW {
    BRI_DECLARE_CLASS_NAMED(LVASCII_, "__LVASCII", _LISTVIEW)
    static constexpr int kDefaultCaptionWidth = 18;

    LVASCII_(WINDOW* owner, int id);
    ~LVASCII_() override;

    // Empties the defaults store, makes the header font and the columns.
    void INITLV(int nWidth = kDefaultCaptionWidth);
    void LVADDHEADER(const std::string& cText);
    // A code row. `aDefaults` (an array of {set name, bytes}, or NIL) goes
    // to the defaults store.
    void LVPUT(const std::string& cCaption, int nKind, int nNumber, int nLimit, const std::string& cValue,
               const Value& aDefaults);
    // Edits the selected row; nothing without one.
    void BUTTONKOREKSI();
    bool ITEM_SELECT() override;
    void MOUSEBUTTONDOUBLECLICK(EVENT& oEvent) override;

    // The defaults of row kind 1 by SETDEFAULTID (1-based); NIL for 0.
    Value DefaultsOf(int nSetDefaultId) const;

private:
    std::vector<Value> defaults_;
    std::shared_ptr<class FONT> headerFont_;
};

class _LVASCII : public LVASCII_ {
    DECLARE_CLASS(_LVASCII, LVASCII_)
    static constexpr int kMenuResetToDefault = 15154;

    _LVASCII(WINDOW* owner, int id);

    // The header "Display" and the 14 code rows of `oDisplay`.
    bool INITITEM(const PORTDISPLAY& oDisplay);
    // The start values of a new display; nothing is saved.
    void RESETDEFAULT();
    // Every code row into the global display, whatever display filled the list.
    void LVSAVE();
};

}  // namespace brinsolate
