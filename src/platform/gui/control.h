// CONTROL: the base of the control classes. A control object is bound to an
// item of its owner's dialog template, or creates its own window in code;
// either way its window is subclassed, so the object sees its messages
// first, and the notifications its owner receives for it (WM_COMMAND,
// WM_NOTIFY, WM_DRAWITEM, WM_MEASUREITEM, WM_CTLCOLOR*, spinner scrolls) are
// offered to it through Reflected before the owner's hooks run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/gui/canvas_coordinates.h"
#include "platform/gui/color.h"
#include "platform/gui/hyperlabel.h"
#include "platform/gui/message_target.h"
#include "platform/gui/window_text.h"
#include "platform/gui/window.h"
#include "platform/runtime/named_object.h"

namespace brinsolate {

class BRUSH;
class FIELDSPEC;
class FONT;
class MENU;
class WINDOW;

class CONTROL : public MessageTarget, public NamedObject {
    DECLARE_CLASS(CONTROL, VOBJECT)
    // Bound to the item `id` of the owner's surface; HANDLE is null when the
    // template has no such item.
    CONTROL(WINDOW* owner, int id);
    // Created in code with a Win32 window class, at `origin` (bottom left on
    // the owner's canvas) with `size`; HANDLE is null when creation failed.
    CONTROL(WINDOW* owner, int id, POINT origin, DIMENSION size, const char* win32Class, DWORD style,
            DWORD exStyle = 0);
    ~CONTROL() override;

    WINDOW* OWNER() const { return owner_; }
    int CONTROLID() const { return id_; }
    // The control's name in its form; buttons call the owner's method of this name.
    Symbol NAMESYM() const override { return hyperLabel_.NAMESYM; }
    void NAMESYM(Symbol name) { hyperLabel_.NAMESYM = name; }
    const HYPERLABEL& HyperLabel() const { return hyperLabel_; }
    // Gives the control its name and, when the label has one, its caption.
    // Subclasses that load remembered state by name hook in here.
    virtual void HyperLabel(HYPERLABEL label);

    std::string CAPTION() const { return WindowText(HANDLE()); }
    // Every assignment goes through here (hyperlabel, TEXTVALUE), so a class
    // that composes, keeps or chooses its caption (the fixed texts, the
    // two-language buttons) overrides it. During construction the control's
    // own caption is set.
    virtual void CAPTION(const std::string& text);
    POINT ORIGIN() const { return WindowOrigin(HANDLE()); }
    void ORIGIN(POINT origin) { MoveWindowToOrigin(HANDLE(), origin); }
    DIMENSION SIZE() const { return WindowSize(HANDLE()); }
    void ENABLE() { ::EnableWindow(HANDLE(), TRUE); }
    void DISABLE() { ::EnableWindow(HANDLE(), FALSE); }
    void SHOW() { ::ShowWindow(HANDLE(), SW_SHOW); }
    void HIDE() { ::ShowWindow(HANDLE(), SW_HIDE); }
    bool ISVISIBLE() const { return HANDLE() && ::IsWindowVisible(HANDLE()); }
    void SETFOCUS() const { ::SetFocus(HANDLE()); }

    // Background brush and font; the control keeps them alive while it uses them.
    virtual void BACKGROUND(std::shared_ptr<class BRUSH> brush);
    const std::shared_ptr<class BRUSH>& BACKGROUND() const { return background_; }
    void FONT(std::shared_ptr<class FONT> font);
    const std::shared_ptr<class FONT>& FONT() const { return font_; }
    virtual void CONTEXTMENU(std::shared_ptr<class MENU> menu) { contextMenu_ = std::move(menu); }
    // What the control's value is: type, length, decimals, picture. Classes
    // that show values of a type take more of it than the base, which keeps it.
    virtual void FIELDSPEC(std::shared_ptr<class FIELDSPEC> spec) { fieldSpec_ = std::move(spec); }
    const std::shared_ptr<class FIELDSPEC>& FIELDSPEC() const { return fieldSpec_; }
    const std::shared_ptr<class MENU>& CONTEXTMENU() const { return contextMenu_; }

    // --- Properties common to every control ---------------------------------
    // The control's name in its form, as text (upper case, as NAMESYM).
    std::string NAME() const { return NAMESYM().Name(); }
    // The control's value as the forms read it. Each control class gives it
    // its own meaning; the base answers and takes the window text (NIL
    // clears it).
    virtual Value VALUE() const;
    virtual void VALUE(const Value& value);
    // Keeps the ORIGIN (the bottom-left corner) where it is.
    void SIZE(DIMENSION size) { ResizeWindowKeepingOrigin(HANDLE(), size); }
    // Text colour painted on WM_CTLCOLOR*; the system's text colour until set.
    class COLOR TEXTCOLOR() const;
    virtual void TEXTCOLOR(const class COLOR& color);
    // Sets (enable TRUE) or removes the window style bits. WS_DISABLED goes
    // through EnableWindow, so the control's enabled state follows; the
    // control repaints with its new frame.
    virtual void SETSTYLE(DWORD style, bool enable = true);
    // A read-only control keeps the focus but takes no input that would
    // change its value: keys and mouse clicks end at the control. Classes
    // whose Win32 control has a read-only mode of its own (edits) use it.
    virtual bool READONLY() const { return readOnly_; }
    virtual void READONLY(bool readOnly) { readOnly_ = readOnly; }
    // TRUE for the classes that offer the read-only mode to their windows
    // (edits, check boxes, radio buttons, the framework's list and combo
    // boxes; each lists READONLY among its accesses too): a window that
    // makes all its controls read-only passes over the others.
    virtual bool OffersReadOnly() const { return false; }

    // A notification for this control that arrived at its owner (the
    // original message number, wParam and lParam). Answer a result to end
    // the message there; nothing lets the owner's hooks run. The base paints
    // the BACKGROUND brush on WM_CTLCOLOR*.
    virtual std::optional<LRESULT> Reflected(const EVENT& notification);

    // Opens the CONTEXTMENU on a right click; the owner gets the command.
    LRESULT DISPATCH(EVENT& e) override;

    // --- Focus hook and owner alignment ----------------------------------------
    // The control gained or lost the keyboard focus; the event's GOTFOCUS
    // tells which. Buttons, edits (before the owner's EDITFOCUSCHANGE), list
    // and combo boxes (a combo box also for its edit field) and list views
    // raise it from their own notifications.
    virtual void FOCUSCHANGE(FOCUSCHANGEEVENT&) {}
    // FALSE keeps the application's loop from turning Enter, or Up and
    // Down, in this control into moves between controls.
    virtual bool TRAPENTERKEY() const { return true; }
    virtual bool TRAPCURSORKEY() const { return true; }
    // How the control follows the size of its owner's surface (a bit set,
    // see owner_alignment.h); the owner records the control's rectangle now.
    void OWNERALIGNMENT(int alignment);

    // --- What the framework asks of every control (control_state.cpp,
    // control_drawing.cpp) ----------------------------------------------------
    // Swaps places with `other` and goes directly behind it in the tab order.
    void CHANGEPOSITION(CONTROL& other);
    void SHOWORHIDE(bool lShow);
    // FALSE once the owner dialog has been ended.
    bool OWNEROK() const;
    void REDRAWCONTROL(bool lErase = false);
    bool ISGOTFOCUS() const;
    bool HASSTYLE(int32_t nStyle) const;
    bool HASSTYLEEX(int32_t nStyle) const;
    bool ISENABLE() const;
    // VALUE while the control is enabled (VALUEONSTATEEX: and visible), else
    // the empty value of VALUE's type: "", the empty date, FALSE or 0.
    Value VALUEONSTATE() const;
    Value VALUEONSTATEEX() const;
    // Background and frame of an owner-drawn text field.
    void DRAWTEXTCONTROL(HDC hDC, const RECT& rect, bool lEnabled, bool lReadOnly, bool lBottomLine) const;
    // A text in the engraved look of disabled text; the text colour stays grey.
    void DRAWTEXTDISABLE(HDC hDC, const RECT& rect, const std::string& cText, UINT nFormat) const;

    // The maker of control class T for the class registry (ControlMaker,
    // below); nullptr for a class that cannot be made in code.
    template <class T>
    static const ClassMaker* MakerOf();

private:
    WINDOW* owner_;
    int id_;
    bool createdInCode_ = false;
    HYPERLABEL hyperLabel_;
    std::shared_ptr<class BRUSH> background_;
    std::shared_ptr<class FONT> font_;
    std::shared_ptr<class MENU> contextMenu_;
    std::shared_ptr<class FIELDSPEC> fieldSpec_;
    std::optional<class COLOR> textColor_;
    bool readOnly_ = false;

    void Detached() override;
};

// Where and how a control is made by its class name: owner, id, origin,
// size and style, and a text for the classes that take one.
struct ControlPlace {
    WINDOW* owner;
    int id;
    POINT origin;
    DIMENSION size;
    DWORD style;
    std::optional<std::string> text;
};

// Makes the control class it was registered for (a control class's
// ClassInfo::Maker is one).
class ControlMaker : public ClassMaker {
public:
    // A class that takes a text is made with it when one is given, else
    // with the style; a class that takes neither, with its place alone.
    virtual std::unique_ptr<CONTROL> Make(const ControlPlace& place) const = 0;
};

namespace control_making {

template <class T>
constexpr bool kTakesTextAndStyle = std::is_constructible_v<T, WINDOW*, int, POINT, DIMENSION, std::string, DWORD>;
template <class T>
constexpr bool kTakesText = std::is_constructible_v<T, WINDOW*, int, POINT, DIMENSION, std::string>;
template <class T>
constexpr bool kTakesStyle = std::is_constructible_v<T, WINDOW*, int, POINT, DIMENSION, DWORD>;
template <class T>
constexpr bool kTakesPlace = std::is_constructible_v<T, WINDOW*, int, POINT, DIMENSION>;

// A class whose constructor takes no style keeps its own.
template <class T>
class MakerOf final : public ControlMaker {
public:
    std::unique_ptr<CONTROL> Make(const ControlPlace& p) const override {
        if (p.text || !(kTakesStyle<T> || kTakesPlace<T>)) {
            const std::string text = p.text.value_or(std::string());
            if constexpr (kTakesTextAndStyle<T>)
                return std::make_unique<T>(p.owner, p.id, p.origin, p.size, text, p.style);
            else if constexpr (kTakesText<T>) return std::make_unique<T>(p.owner, p.id, p.origin, p.size, text);
        }
        if constexpr (kTakesStyle<T>) return std::make_unique<T>(p.owner, p.id, p.origin, p.size, p.style);
        else if constexpr (kTakesPlace<T>) return std::make_unique<T>(p.owner, p.id, p.origin, p.size);
        else return nullptr;  // not reached: the class takes a text
    }
};

}  // namespace control_making

template <class T>
const ClassMaker* CONTROL::MakerOf() {
    using namespace control_making;
    if constexpr (kTakesTextAndStyle<T> || kTakesText<T> || kTakesStyle<T> || kTakesPlace<T>) {
        static const control_making::MakerOf<T> maker;
        return &maker;
    } else {
        return nullptr;
    }
}

}  // namespace brinsolate
