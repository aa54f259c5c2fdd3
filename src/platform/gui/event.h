// Event objects: one message as the window hooks receive it. EVENT is the
// raw message; the subclasses add typed readings of the notifications that
// have their own hooks (control commands, focus changes, list-view mouse,
// column and item notifications, spinners, tree views, menu commands).
#pragma once

#include <memory>

#include "platform/runtime/object.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

class WINDOW;
class CONTROL;
class MENU;

class EVENT : public VOBJECT {
    DECLARE_CLASS(EVENT, VOBJECT)
    EVENT(HWND handle, UINT message, ::WPARAM wParam, ::LPARAM lParam)
        : handle_(handle), message_(message), wParam_(wParam), lParam_(lParam) {}

    HWND Handle() const { return handle_; }  // the window the message was sent to
    UINT MESSAGE() const { return message_; }
    ::WPARAM WPARAM() const { return wParam_; }
    ::LPARAM LPARAM() const { return lParam_; }

private:
    HWND handle_;
    UINT message_;
    ::WPARAM wParam_;
    ::LPARAM lParam_;
};

// A notification of a control (WM_COMMAND from a control, WM_NOTIFY, a scroll
// message from a spinner), delivered to the control's owner window.
class CONTROLEVENT : public EVENT {
    DECLARE_CLASS(CONTROLEVENT, EVENT)
    CONTROLEVENT(const EVENT& e, class CONTROL* control, HWND controlHandle, UINT notifyCode)
        : EVENT(e), control_(control), controlHandle_(controlHandle), notifyCode_(notifyCode) {}

    // The control object, or nullptr for a control the layer did not bind.
    class CONTROL* CONTROL() const {
        return control_;
    }
    HWND ControlHandle() const { return controlHandle_; }
    int CONTROLID() const { return ::GetDlgCtrlID(controlHandle_); }
    Symbol NAMESYM() const;                          // the control's name; the null symbol without control
    UINT NotifyCode() const { return notifyCode_; }  // BN_CLICKED, EN_CHANGE, LVN_..., ...

private:
    class CONTROL* control_;
    HWND controlHandle_;
    UINT notifyCode_;
};

// EN_SETFOCUS or EN_KILLFOCUS of an edit.
class FOCUSCHANGEEVENT : public CONTROLEVENT {
    DECLARE_CLASS(FOCUSCHANGEEVENT, CONTROLEVENT)
    using CONTROLEVENT::CONTROLEVENT;
    bool GOTFOCUS() const { return NotifyCode() == EN_SETFOCUS; }
};

// NM_CLICK, NM_RCLICK, NM_DBLCLK, NM_RDBLCLK of a list view.
class LISTVIEWMOUSEEVENT : public CONTROLEVENT {
    DECLARE_CLASS(LISTVIEWMOUSEEVENT, CONTROLEVENT)
    using CONTROLEVENT::CONTROLEVENT;
    // 1-based row under the mouse; 0 when the press hit no row.
    int ITEMINDEX() const;
    bool POINTONITEM() const { return ITEMINDEX() > 0; }
    // The row under the mouse, read from the list view; nullptr off the rows.
    std::shared_ptr<class LISTVIEWITEM> LISTVIEWITEM() const;
    bool ISRIGHTBUTTON() const { return NotifyCode() == UINT(NM_RCLICK) || NotifyCode() == UINT(NM_RDBLCLK); }
    bool ISLEFTBUTTON() const { return !ISRIGHTBUTTON(); }
};

// NM_CLICK, NM_RCLICK, NM_DBLCLK, NM_RDBLCLK of a tree view. The
// notification carries no point: the node is the one under the cursor
// when the message was sent.
class TREEVIEWMOUSEEVENT : public CONTROLEVENT {
    DECLARE_CLASS(TREEVIEWMOUSEEVENT, CONTROLEVENT)
    using CONTROLEVENT::CONTROLEVENT;
    // The node under the mouse (on its label or picture), or null.
    HTREEITEM ITEMHANDLE() const;
    bool POINTONITEM() const { return ITEMHANDLE() != nullptr; }
    // The node under the mouse, read from the tree view; nullptr off the nodes.
    std::shared_ptr<class TREEVIEWITEM> TREEVIEWITEM() const;
    bool ISRIGHTBUTTON() const { return NotifyCode() == UINT(NM_RCLICK) || NotifyCode() == UINT(NM_RDBLCLK); }
    bool ISLEFTBUTTON() const { return !ISRIGHTBUTTON(); }
};

class LISTVIEWCOLUMNCLICKEVENT : public CONTROLEVENT {
    DECLARE_CLASS(LISTVIEWCOLUMNCLICKEVENT, CONTROLEVENT)
    using CONTROLEVENT::CONTROLEVENT;
    int COLUMNINDEX() const;  // 1-based
};

// LVN_ITEMCHANGED and LVN_ITEMCHANGING: the LPARAM is the NMLISTVIEW.
class LISTVIEWITEMEVENT : public CONTROLEVENT {
    DECLARE_CLASS(LISTVIEWITEMEVENT, CONTROLEVENT)
    using CONTROLEVENT::CONTROLEVENT;
    const NMLISTVIEW& Notification() const { return *reinterpret_cast<const NMLISTVIEW*>(LPARAM()); }
    int ITEMINDEX() const { return Notification().iItem + 1; }  // 1-based; 0 for "all rows"
    UINT NEWSTATE() const { return Notification().uNewState; }
    UINT OLDSTATE() const { return Notification().uOldState; }
};

// A spinner moved (WM_VSCROLL or WM_HSCROLL from an up-down control).
class SPINNEREVENT : public CONTROLEVENT {
    DECLARE_CLASS(SPINNEREVENT, CONTROLEVENT)
    using CONTROLEVENT::CONTROLEVENT;
    class CONTROL* SPINNER() const {
        return CONTROL();
    }
    int POSITION() const;  // the spinner's position after the move
};

// TVN_ITEMEXPANDED: the LPARAM is the NMTREEVIEW.
class TREEVIEWEVENT : public CONTROLEVENT {
    DECLARE_CLASS(TREEVIEWEVENT, CONTROLEVENT)
    using CONTROLEVENT::CONTROLEVENT;
    const NMTREEVIEWA& Notification() const { return *reinterpret_cast<const NMTREEVIEWA*>(LPARAM()); }
    HTREEITEM ITEMHANDLE() const { return Notification().itemNew.hItem; }
    bool EXPANDED() const { return (Notification().itemNew.state & TVIS_EXPANDED) != 0; }
};

// A menu item or accelerator command (WM_COMMAND without control).
class MENUCOMMANDEVENT : public EVENT {
    DECLARE_CLASS(MENUCOMMANDEVENT, EVENT)
    MENUCOMMANDEVENT(const EVENT& e, class MENU* menu, class CONTROL* contextControl)
        : EVENT(e), menu_(menu), contextControl_(contextControl) {}
    int ITEMID() const { return LOWORD(WPARAM()); }
    bool FromAccelerator() const { return HIWORD(WPARAM()) == 1; }
    // The menu the item belongs to: the window's menu or the context menu
    // open at the time; nullptr for an accelerator.
    class MENU* MENU() const {
        return menu_;
    }
    // For a context menu opened on a control: that control.
    class CONTROL* ContextControl() const {
        return contextControl_;
    }

private:
    class MENU* menu_;
    class CONTROL* contextControl_;
};

}  // namespace brinsolate
