/*
 * Hosts one in-process OLE control inside a CONTROL's window, and falls back to a shell link when
 * it cannot. CREATEEMBEDDING creates the object, gives it a ControlSite, activates it in place
 * over the client area and fits it. DISPATCH refits the control on WM_SIZE and releases it on
 * WM_DESTROY. HANDOVER stores the address, creates a SysLink child once, and opens the address
 * through the services. A click or Enter on that link opens the stored address again.
 */
#include "platform/activex/ole_control.h"

#include "platform/activex/control_site.h"
#include "platform/gui/window.h"
#include "platform/runtime/services.h"

namespace brinsolate {

namespace {

// OLE once per GUI thread, for the rest of the process: the controls'
// libraries stay loaded while any window may still create one.
bool OleReady() {
    // The static makes OleInitialize run once, on the first call. A failure is remembered, so
    // every later embedding is refused.
    static const bool ready = SUCCEEDED(::OleInitialize(nullptr));
    return ready;
}

}  // namespace

OLECONTROL::OLECONTROL(WINDOW* oOwner, int nID) : CONTROL(oOwner, nID) {
    // WS_CLIPCHILDREN keeps the container's own painting out of the areas of the embedded
    // control's and the link's child windows.
    if (HANDLE()) ::SetWindowLongPtrA(HANDLE(), GWL_STYLE, ::GetWindowLongPtrA(HANDLE(), GWL_STYLE) | WS_CLIPCHILDREN);
}

OLECONTROL::~OLECONTROL() { Release(); }

bool OLECONTROL::CREATEEMBEDDING(const CLSID& clsid) {
    // Any earlier control is dropped first, so a second call replaces it instead of leaking it.
    Release();
    if (!HANDLE() || !OleReady()) return false;
    IOleObject* control = nullptr;
    if (FAILED(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                  reinterpret_cast<void**>(&control))))
        return false;
    site_ = new ControlSite(HANDLE());
    control_ = control;
    IPersistStreamInit* persist = nullptr;
    if (control_->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&persist)) == S_OK) {
        persist->InitNew();
        persist->Release();
    }
    RECT area{};
    ::GetClientRect(HANDLE(), &area);
    // The site is set before activation because in-place activation goes through the client site.
    // On either failure both objects are released and the container stays empty.
    if (FAILED(control_->SetClientSite(site_)) ||
        FAILED(control_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site_, 0, HANDLE(), &area))) {
        Release();
        return false;
    }
    site_->Fit(control_);
    return true;
}

void* OLECONTROL::ControlInterface(REFIID riid) const {
    void* object = nullptr;
    if (control_ && control_->QueryInterface(riid, &object) == S_OK) return object;
    return nullptr;
}

void OLECONTROL::Release() {
    if (control_) {
        // The control is closed, then detached from the site, then released, so it drops its hold
        // on the site before the site itself is released.
        control_->Close(OLECLOSE_NOSAVE);
        control_->SetClientSite(nullptr);
        control_->Release();
        control_ = nullptr;
    }
    if (site_) {
        site_->Release();
        site_ = nullptr;
    }
}

bool OLECONTROL::HANDOVER(const std::string& cAddress) {
    address_ = cAddress;
    if (HANDLE() && !link_) {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LINK_CLASS};
        ::InitCommonControlsEx(&classes);
        RECT area{};
        ::GetClientRect(HANDLE(), &area);
        link_ = ::CreateWindowExA(0, "SysLink", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 8, 8, area.right - 16, 40,
                                  HANDLE(), nullptr, ::GetModuleHandleA(nullptr), nullptr);
    }
    if (link_) ::SetWindowTextA(link_, ("<a>" + cAddress + "</a>").c_str());
    return OpenAddress();
}

bool OLECONTROL::OpenAddress() const {
    ShellOpenRequest request;
    request.owner = reinterpret_cast<uintptr_t>(OWNER() ? OWNER()->HANDLE() : nullptr);
    request.verb = "Open";
    request.file = address_;
    // A result above 32 counts as success.
    return Services().ShellOpen(request) > 32;
}

LRESULT OLECONTROL::DISPATCH(EVENT& oEvent) {
    switch (oEvent.MESSAGE()) {
        case WM_SIZE:
            if (site_) site_->Fit(control_);
            break;
        case WM_NOTIFY: {
            const auto* note = reinterpret_cast<const NMHDR*>(oEvent.LPARAM());
            if (note->hwndFrom == link_ && (note->code == NM_CLICK || note->code == NM_RETURN)) {
                OpenAddress();
                return 0;
            }
            break;
        }
        case WM_DESTROY: Release(); break;
    }
    return CONTROL::DISPATCH(oEvent);
}

DEFINE_CLASS(OLECONTROL)

}  // namespace brinsolate
