// _COMBOBOX: the framework's combo box. It fills with a none entry and
// exclusions, keeps or restores its value, remembers a default in the
// registry (Ctrl+Shift+F8 and its context menu), may be read-only or flat,
// mirrors its value to another combo box, and tells its owner of changes.
// The edit field of a drop-down combo box drops the list while typing and,
// when left, selects the first item that begins with the typed text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "choices/choice_basics/read_only_choice.h"
#include "platform/gui/lists/combo_box.h"
#include "windows/window_base/control_contracts.h"

namespace brinsolate {

class _COMBOBOX : public COMBOBOX, public ControlOwnEvents, public LockableChoice, public ComboBoxMenuHooks {
    DECLARE_CLASS(_COMBOBOX, COMBOBOX)
    // Bound to the item `xID` of the owner's template.
    _COMBOBOX(WINDOW* oOwner, int xID);
    // Made in code, as the platform combo box.
    _COMBOBOX(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, DWORD kStyle = CBS_DROPDOWNLIST);

    bool NOTALLOWEMPTY = false;
    std::string NONETEXT = "---";
    std::int32_t NONEVALUE = 0;
    // Painted by the control itself: a flat frame, or a line along the bottom.
    bool FLAT = false;
    bool BOTTOMLINE = false;
    int ADJUSTTOPRECT = 0;
    int ADJUSTBOTTOMRECT = -1;

    // The mirror that receives every value of this one (not owned).
    void CBDUPLICATE(COMBOBOX* oComboBox);
    // The edit field of a drop-down combo box; null without one.
    HWND EditChild() const { return editChild_; }

    // The caption is the label's (the box's messages name it); the field
    // shows the selected item, never the caption.
    using COMBOBOX::CAPTION;
    void CAPTION(const std::string&) override {}

    // --- Value ------------------------------------------------------------------
    using COMBOBOX::VALUE;
    // Selects, mirrors and tells the owner's hooks.
    void VALUE(const Value& uValue) override;
    // The numeric VALUE while enabled (or unchecked) and visible, else 0.
    Value GETVALUE(bool lCheckEnabled = true) const;
    // TRUE while disabled; else whether there are items and a VALUE other than 0.
    bool NOTEMPTY() const;
    using COMBOBOX::HyperLabel;
    void HyperLabel(HYPERLABEL oHyperLabel) override;

    // --- Filling and the first selection ----------------------------------------
    using COMBOBOX::FILLUSING;
    void FILLUSING(const Array& aContents) override { FILLUSING(aContents, false, false); }
    void FILLUSING(const Array& aContents, bool lKeep, bool lNone, const Array& aExcluded = {},
                   const Value& uFallback = Value(), std::optional<std::string> cNoneText = {},
                   std::optional<std::int32_t> nNoneValue = {});
    // Only while nothing is selected: the remembered default, the none entry, item 1.
    void INITVALUE();
    void INITREGVALUE();
    // The remembered default; without one, item 1 when nothing is selected, and the VALUE.
    Value VALUEDEFAULT();
    std::int32_t GETVALUEONREGISTRY(std::int32_t nDefault) const;

    // --- Remembered default ------------------------------------------------------------
    void SETDEFAULTVALUE(bool lShowMessage = true);
    void RESETDEFAULTVALUE();
    void COMBOBOXMENUEVENT(int nItemID) override;
    void ERRORTEXTSETDEFAULT(const std::string& cText) { errorTextSetDefault_ = cText; }

    // --- Read-only ----------------------------------------------------------------------
    bool READONLY() const override { return readOnly_.On(); }
    // Also makes the edit field read-only.
    void READONLY(bool lReadOnly) override;
    bool OffersReadOnly() const override { return true; }

    // --- Events and painting -------------------------------------------------------------
    // The owner's CHECKCOMBOBOX, then the mirror.
    void MEVENT_SELCHANGE() override;
    void CHECKEVENT();
    void CHECKLOSTFOCUS();
    LRESULT DISPATCH(EVENT& oEvent) override;
    void DRAWCOMBOBOX();

private:
    void Init();

    ReadOnlyChoice readOnly_;
    COMBOBOX* duplicate_ = nullptr;
    HWND editChild_ = nullptr;
    std::string errorTextSetDefault_;
};

// The edit field's procedure: function keys go to the combo box (plain F12
// as WM_USER with wParam 123), typing drops the list, and leaving selects
// the first item that begins with the typed text, as a user's choice.
LRESULT CALLBACK CBEDITWNDPROC(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);

}  // namespace brinsolate
