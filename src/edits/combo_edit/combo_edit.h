// _BCOMBOEDIT: a single-line edit with a drop button at its right edge,
// outside the client area (a strip one scroll-bar width wide). A click on
// the button, Ctrl+Enter or message 0x1301 opens a choice window that a
// subclass makes; the choice window reports back with 0x1302 (wParam 1: a
// value was accepted) and the edit ends it, takes the focus back and
// selects its text. 0x1303 answers 1 while the choice is open.
//
//   class _SLEDATEENTRY : public _BCOMBOEDIT {
//       void ONCHOICEOPEN() override {
//           _BCOMBOEDIT::ONCHOICEOPEN();
//           OpenChoice(std::make_unique<WINLISTDATEPICKER>(this));   // shown at the edit
//       }
//   };
//
// _BCOMBOEDIT2 keeps the strip and its clicks but draws no button.
#pragma once

#include <memory>

#include "edits/combo_edit/combo_theme.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/grid/cell_edit_host.h"

namespace brinsolate {

class _DIALOGWINDOW;

class _BCOMBOEDIT : public _SINGLELINEEDIT, public ChoosingCellEditor {
    DECLARE_CLASS(_BCOMBOEDIT, _SINGLELINEEDIT)
    static constexpr int kButtonHitCode = 0x0F01;

    _BCOMBOEDIT(WINDOW* owner, int id);
    _BCOMBOEDIT(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = WS_TABSTOP | ES_AUTOHSCROLL);
    ~_BCOMBOEDIT() override;

    // The open choice window; the choice window sets itself when it is made.
    _DIALOGWINDOW* CHOICE() const { return choice_; }
    void CHOICE(_DIALOGWINDOW* oChoice) { choice_ = oChoice; }
    bool ISCHOICEOPEN() const override { return open_; }

    // The button strip in window coordinates (border included): right of
    // the client area, as high as it. Answers TRUE.
    virtual bool GETBUTTONAREA(RECT& rect) const;
    // Paints the button: pressed while the choice is open, disabled with
    // the edit (visual styles only).
    virtual void DODRAWBUTTON();
    // Marks the choice open, draws the button pressed and takes the typed
    // text as the value. A subclass then opens its window (OpenChoice).
    virtual void ONCHOICEOPEN();
    // Ends the choice window, draws the button released and hands the
    // focus back: to the edit with its text selected, or, in a grid, ends
    // (wAccepted 1) or cancels the cell edit.
    virtual void ONCHOICECLOSE(int wAccepted);
    // Called while a hit test finds the mouse over the button; nothing here.
    virtual void HITTESTINAREA() {}

    LRESULT DISPATCH(EVENT& oEvent) override;

protected:
    // Marks the choice open, keeps the choice window and shows it at the
    // edit. The edit ends and frees it when the choice closes, is hidden or goes.
    void OpenChoice(std::unique_ptr<_DIALOGWINDOW> oChoice);

private:
    void ReserveButtonStrip();
    void CloseChoiceWindow();
    LRESULT HitTest(EVENT& oEvent);

    _DIALOGWINDOW* choice_ = nullptr;
    std::unique_ptr<_DIALOGWINDOW> ownedChoice_;
    bool open_ = false;
    ComboTheme theme_;
};

class _BCOMBOEDIT2 : public _BCOMBOEDIT {
    DECLARE_CLASS(_BCOMBOEDIT2, _BCOMBOEDIT)
    using _BCOMBOEDIT::_BCOMBOEDIT;
    // The strip stays empty.
    void DODRAWBUTTON() override {}
};

}  // namespace brinsolate
