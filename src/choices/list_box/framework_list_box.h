// _LISTBOX: the framework's list box. Every change of its selection, by the
// user or by the program, is sent to its owner as kListBoxSelChanged, and
// every deletion or clearing is posted; a right click selects the item under
// the pointer; it may be read-only, fills with a none entry and exclusions,
// and starts on the none entry, the remembered default or item 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "choices/choice_basics/choice_items.h"
#include "choices/choice_basics/read_only_choice.h"
#include "platform/gui/lists/list_box.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

class _LISTBOX : public LISTBOX, public EnterSelectable, public ControlOwnEvents, public LockableChoice {
    DECLARE_CLASS(_LISTBOX, LISTBOX)
    // Bound to the item `xID` of the owner's template.
    _LISTBOX(WINDOW* oOwner, int xID) : LISTBOX(oOwner, xID) {}
    // Made in code, as the platform list box.
    _LISTBOX(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, DWORD kStyle = 0)
        : LISTBOX(oOwner, xID, oPoint, oDimension, kStyle) {}

    // After a value is assigned, an empty current text selects item 1.
    bool NOTALLOWEMPTY = false;
    std::string NONETEXT = "---";
    std::int32_t NONEVALUE = 0;

    // An empty text becomes one blank, so the item shows as a line.
    int ADDITEM(const std::string& cText, int nPosition = 0, const Value& uReturnValue = Value());

    // --- Selection: every programmatic change notifies the owner ---------------
    using LISTBOX::CURRENTITEMNO;
    void CURRENTITEMNO(int nItem) override;
    // 0 while the list box is hidden.
    Value VALUE() const override;
    void VALUE(const Value& uValue) override;
    // The numeric VALUE while enabled (or unchecked) and visible, else 0.
    Value GETVALUE(bool lCheckEnabled = true) const;
    // Selects, besides the others, the first item whose return value is `uValue`.
    void SELECTITEM(const Value& uValue);
    bool SELECTITEMNO(int nItem);
    // One tab stop in dialog units (count 1), or the default stops (count 0).
    void SETTABS(int nTabStop, int nCount);

    // --- Filling and the first selection ---------------------------------------
    using LISTBOX::FILLUSING;
    void FILLUSING(const Array& aContents) override { FILLUSING(aContents, false, false); }
    void FILLUSING(const Array& aContents, bool lKeep, bool lNone, const Array& aExcluded = {},
                   const Value& uFallback = Value(), std::optional<std::string> cNoneText = {},
                   std::optional<std::int32_t> nNoneValue = {});
    // Only while nothing is selected: the none entry, the remembered default, item 1.
    void INITVALUE();
    // The remembered default, or the current VALUE when there is none.
    Value VALUEDEFAULT() const;
    void HyperLabel(HYPERLABEL oHyperLabel) override;

    // --- Modes ---------------------------------------------------------------------
    bool READONLY() const override { return readOnly_.On(); }
    void READONLY(bool lReadOnly) override { readOnly_.Set(*this, lReadOnly); }
    bool OffersReadOnly() const override { return true; }
    bool ENTERTOSELECT() const override { return enterToSelect_; }
    void ENTERTOSELECT(bool lOn) { enterToSelect_ = lOn; }
    bool LOSTFOCUSNOSELECTION() const { return lostFocusNoSelection_; }
    void LOSTFOCUSNOSELECTION(bool lOn) { lostFocusNoSelection_ = lOn; }

    // --- Events ----------------------------------------------------------------------
    // Sends kListBoxSelChanged to the owner.
    void MEVENT_SELCHANGE() override;
    void FOCUSCHANGE(FOCUSCHANGEEVENT& oEvent) override;
    LRESULT DISPATCH(EVENT& oEvent) override;

protected:
    // The platform's fill by default; the icon list box adds its item data.
    virtual void FillItems(const Array& aItems) { LISTBOX::FILLUSING(aItems); }

private:
    void PostChanged() const;

    ReadOnlyChoice readOnly_;
    bool enterToSelect_ = true;
    bool lostFocusNoSelection_ = false;
};

}  // namespace brinsolate
