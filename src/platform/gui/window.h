// WINDOW: the base of every window object (dialogs, data windows, shell
// windows). It binds one window handle, owns the controls made on it and
// the drawing objects given to it, turns messages into the event hooks the
// subclasses override, and closes through QUERYCLOSE and CLOSE.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/canvas_coordinates.h"
#include "platform/gui/hyperlabel.h"
#include "platform/gui/message_target.h"
#include "platform/gui/window_text.h"
#include "platform/runtime/value.h"

namespace brinsolate {

class APP;
class ACCELERATOR;
class CONTROL;
class ICON;
class MENU;
class POINTER;

// The owner a window is made with: another window, the application object
// (the main windows), or none.
class WindowOwner {
public:
    WindowOwner(std::nullptr_t = nullptr) {}
    WindowOwner(class WINDOW* window) : window_(window) {}
    WindowOwner(APP* app) : app_(app) {}
    class WINDOW* Window() const {
        return window_;
    }
    bool IsApp() const { return app_ != nullptr; }
    bool IsNone() const { return !window_ && !app_; }

private:
    class WINDOW* window_ = nullptr;
    APP* app_ = nullptr;
};

class WINDOW : public MessageTarget {
    DECLARE_CLASS(WINDOW, VOBJECT)
    WINDOW();
    ~WINDOW() override;

    // --- Owner, placement, look ------------------------------------------
    WINDOW* OWNER() const { return owner_.Window(); }
    const WindowOwner& Owner() const { return owner_; }
    // The window that holds the controls: the window itself, or a data
    // window's form surface.
    virtual HWND SurfaceHandle() const { return HANDLE(); }

    std::string CAPTION() const { return WindowText(HANDLE()); }
    void CAPTION(const std::string& text);
    POINT ORIGIN() const { return WindowOrigin(HANDLE()); }
    void ORIGIN(POINT origin) { MoveWindowToOrigin(HANDLE(), origin); }
    DIMENSION SIZE() const { return WindowSize(HANDLE()); }
    void SIZE(DIMENSION size);
    virtual void SHOW(int showState = SW_SHOWNORMAL);
    void HIDE();
    // Paints what is waiting to be painted, the controls included, now
    // rather than when the loop next gets to it.
    void UPDATE() const;
    bool ISVISIBLE() const { return HANDLE() && ::IsWindowVisible(HANDLE()); }
    // TRUE while the window exists (a loop bound to the window ends when not).
    bool ACTIVE() const { return HANDLE() && ::IsWindow(HANDLE()); }
    void SETFOCUS() const { ::SetFocus(HANDLE()); }

    const HYPERLABEL& HyperLabel() const { return hyperLabel_; }
    void HyperLabel(HYPERLABEL label) { hyperLabel_ = std::move(label); }

    // --- Objects the window holds; each is released with the window -------
    // The keyboard table translated while the window is active.
    void ACCELERATOR(std::shared_ptr<class ACCELERATOR> table);
    const std::shared_ptr<class ACCELERATOR>& ACCELERATOR() const { return accelerator_; }
    // Big and small window icons.
    void ICON(std::shared_ptr<class ICON> icon);
    void ICONSM(std::shared_ptr<class ICON> icon);
    // The menu bar.
    void MENU(std::shared_ptr<class MENU> menu);
    const std::shared_ptr<class MENU>& MENU() const { return menu_; }
    // The context menu opened on a right click on the window itself.
    void CONTEXTMENU(std::shared_ptr<class MENU> menu) { contextMenu_ = std::move(menu); }
    const std::shared_ptr<class MENU>& CONTEXTMENU() const { return contextMenu_; }
    // The mouse pointer shown over the window and its controls.
    void POINTER(const class POINTER& pointer);
    // The brush the client area is filled with in place of the class's own.
    void BACKGROUND(std::shared_ptr<class BRUSH> brush);
    const std::shared_ptr<class BRUSH>& BACKGROUND() const { return background_; }

    // Shows `menu`'s first popup (or the menu itself) at a screen point
    // given as in WM_CONTEXTMENU and raises MENUCOMMAND with the chosen item,
    // the menu and `control` (the control it was opened on, or nullptr).
    void TrackContextMenu(const std::shared_ptr<class MENU>& menu, CONTROL* control, LPARAM screenPoint);

    // Takes ownership of a control made on this window; answers it.
    template <class T>
    T* OwnControl(std::unique_ptr<T> control) {
        T* raw = control.get();
        controls_.push_back(std::move(control));
        return raw;
    }
    // The control objects on the surface, in window (tab) order.
    std::vector<CONTROL*> GETALLCHILDREN() const;

    // --- Owner alignment (the values: owner_alignment.h) ---------------------
    // The alignment table: one entry per aligned control, an array of the
    // control, its alignment value, its left, top, width and height in the
    // surface's client coordinates, and the surface's client width and
    // height when those were recorded (elements 1 to 8 as the system counts).
    // When the surface changes size, each control is placed from its entry.
    Array AlignmentTable() const { return alignmentTable_; }
    // Gives `control` (one of this window's) the alignment and records its
    // rectangle now; a value without the alignment mark removes its entry.
    void AlignControl(CONTROL& control, int alignment);
    // The first entry of `control`, when it has one.
    std::optional<Array> AlignmentEntryOf(const CONTROL& control) const;
    // Records the rectangle of the entry's control and the surface's size now.
    void RecordAlignedBox(Array entry) const;

    // --- Closing -----------------------------------------------------------
    // Asks the window to close: QUERYCLOSE decides, CLOSE runs, the window
    // goes. Answers TRUE when it closed.
    bool ENDWINDOW();

    // --- Event hooks ---------------------------------------------------------
    LRESULT DISPATCH(EVENT& e) override;
    // The result a hook leaves for the message (for example 1 from
    // LISTVIEWITEMCHANGING to refuse a change).
    LRESULT EVENTRETURNVALUE = 0;

    virtual void BUTTONCLICK(CONTROLEVENT& e);
    virtual void EDITCHANGE(CONTROLEVENT&) {}
    virtual void EDITFOCUSCHANGE(FOCUSCHANGEEVENT&) {}
    virtual void LISTBOXSELECT(CONTROLEVENT&) {}
    // A list box's double click (LBN_DBLCLK).
    virtual void LISTBOXCLICK(CONTROLEVENT&) {}
    virtual void MONTHCALSELECTIONCHANGED(CONTROLEVENT&) {}
    virtual void LISTVIEWMOUSEBUTTONDOWN(LISTVIEWMOUSEEVENT&) {}
    virtual void LISTVIEWMOUSEBUTTONDOUBLECLICK(LISTVIEWMOUSEEVENT&) {}
    virtual void LISTVIEWCOLUMNCLICK(LISTVIEWCOLUMNCLICKEVENT&) {}
    virtual void LISTVIEWITEMCHANGED(LISTVIEWITEMEVENT&) {}
    virtual void LISTVIEWITEMCHANGING(LISTVIEWITEMEVENT&) {}
    virtual void VERTICALSPIN(SPINNEREVENT&) {}
    virtual void HORIZONTALSPIN(SPINNEREVENT&) {}
    virtual void TABSELECT(CONTROLEVENT&) {}
    virtual void TABSELECTIONCHANGING(CONTROLEVENT&) {}
    virtual void TREEVIEWITEMEXPANDED(TREEVIEWEVENT&) {}
    virtual void TREEVIEWMOUSEBUTTONDOWN(TREEVIEWMOUSEEVENT&) {}
    virtual void TREEVIEWMOUSEBUTTONDOUBLECLICK(TREEVIEWMOUSEEVENT&) {}
    virtual void MENUCOMMAND(MENUCOMMANDEVENT&) {}
    virtual void ACTIVATE(EVENT&) {}
    virtual void DEACTIVATE(EVENT&) {}
    virtual void RESIZE(EVENT&) {}
    virtual bool QUERYCLOSE(EVENT&) { return true; }
    virtual void CLOSE(EVENT&) {}

    // --- Key questions of the application's loop ------------------------------
    // Every window answers them; the answers here leave the keys to the
    // loop's usual handling. The loop asks the focused control's dialog (a
    // data window through its form surface and frame).
    // The key hook called before the loop's own key handling; TRUE when
    // the window used the key.
    virtual bool CHECKKEYEVENT(int nMessage, int64_t nWParam, int64_t nLParam) { return false; }
    // FALSE keeps Enter, or Up and Down, from moving between controls.
    virtual bool TRAPENTERKEY() const { return true; }
    virtual bool TRAPCURSORKEY() const { return true; }
    // A pass-through hook of the form surfaces; no window acts on it.
    virtual void CHECKBARCODE() {}

    // --- What the framework asks of every window (window_state.cpp,
    // window_placement.cpp) ----------------------------------------------------
    // TRUE when the window is the foreground window.
    bool GOTFOCUS() const;
    // TRUE when the window style shares a bit of nStyle (bit 31 alone never counts).
    bool HASSTYLE(int32_t nStyle) const;
    // The one place for all clicks of buttons and menu choices; empty here.
    virtual Value BUTTONSCLICK(Symbol, const Value& = Value()) { return Value(); }
    // Constant opacity 0..255 through the layered style, and back to opaque.
    void TRANSPARENTSET(int nAlpha);
    void TRANSPARENTRESET();
    // Moves the window, keeping its size, to the screen's top left or a
    // corner of the work area.
    void MOVETOTOP();
    void MOVETOLEFTBOTTOM();
    void MOVETORIGHTBOTTOM();
    void MOVETORIGHTTOP();
    // Records where the control is now in its alignment entry, so the next
    // change of size starts from there; a control without one: nothing.
    void UPDATEALIGN(CONTROL* oControl);

    // The window whose hooks receive the notifications of the controls on
    // this window; a form surface answers its data window.
    virtual WINDOW* ControlEventTarget() { return this; }

protected:
    // Creates a window of the layer's own window class and binds it.
    bool CreateFramed(const WindowOwner& owner, DWORD style, DWORD exStyle, HWND parent, int childId);
    // Binds a window made elsewhere (a dialog) to this object.
    void Bind(const WindowOwner& owner, HWND handle);
    // Disables the owner's top-level window until this window goes (modal use).
    void DisableOwnerWhileOpen();
    // Destroys the window handle now, giving a disabled owner back its input
    // and, when this window is active, the activation first.
    void DestroyHandle();
    void Detached() override;

private:
    LRESULT DispatchCommand(EVENT& e);
    LRESULT DispatchNotify(EVENT& e);
    LRESULT DispatchScroll(EVENT& e);
    void ReleaseOwner();
    // Places every aligned control for the surface's size now.
    void AlignControls();

    WindowOwner owner_;
    HYPERLABEL hyperLabel_;
    HWND disabledOwner_ = nullptr;
    HCURSOR cursor_ = nullptr;
    std::shared_ptr<class ACCELERATOR> accelerator_;
    std::shared_ptr<class ICON> icon_, iconSmall_;
    std::shared_ptr<class MENU> menu_, contextMenu_;
    std::shared_ptr<class BRUSH> background_;
    std::vector<std::unique_ptr<CONTROL>> controls_;
    Array alignmentTable_;

    // --- Help display ----------------------------------------------------------
public:
    // The help file F1 shows the window's help from; none unless assigned.
    // A window class may answer another window's (a dialog its owner's).
    virtual std::shared_ptr<class HELPDISPLAY> HELPDISPLAY() const { return helpDisplay_; }
    void HELPDISPLAY(std::shared_ptr<class HELPDISPLAY> display) { helpDisplay_ = std::move(display); }

private:
    std::shared_ptr<class HELPDISPLAY> helpDisplay_;
};

}  // namespace brinsolate
