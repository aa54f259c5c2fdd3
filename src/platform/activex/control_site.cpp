/*
 * Implements the container side of one hosted control. The interface lookup hands out one of the
 * three bases, and the site deletes itself when its last reference goes. The in-place calls report
 * the container window, its client area and the root window. Activation changes are passed to the
 * application, which gains or drops the control's active object.
 */
#include "platform/activex/control_site.h"

#include "platform/gui/app.h"

namespace brinsolate {

HRESULT ControlSite::QueryInterface(REFIID riid, void** object) {
    if (!object) return E_POINTER;
    // IUnknown is always answered through the client-site base, so every query for it returns the
    // same pointer.
    if (riid == IID_IUnknown || riid == IID_IOleClientSite) *object = static_cast<IOleClientSite*>(this);
    else if (riid == IID_IOleWindow || riid == IID_IOleInPlaceSite) *object = static_cast<IOleInPlaceSite*>(this);
    else if (riid == IID_IOleInPlaceUIWindow || riid == IID_IOleInPlaceFrame)
        *object = static_cast<IOleInPlaceFrame*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG ControlSite::Release() {
    // Counting starts at one in the constructor, so the creator's reference is released like any
    // other.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT ControlSite::GetContainer(IOleContainer** container) {
    if (container) *container = nullptr;
    return E_NOINTERFACE;
}

HRESULT ControlSite::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = container_;
    return S_OK;
}

HRESULT ControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position,
                                      LPRECT clip, LPOLEINPLACEFRAMEINFO info) {
    if (!frame || !document || !position || !clip || !info) return E_POINTER;
    // The frame handed out carries its own reference, for the control to release.
    AddRef();
    *frame = this;
    *document = nullptr;
    ::GetClientRect(container_, position);
    *clip = *position;
    info->fMDIApp = FALSE;
    info->hwndFrame = ::GetAncestor(container_, GA_ROOT);
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
}

HRESULT ControlSite::OnUIDeactivate(BOOL) {
    App().SetInPlaceActiveObject(nullptr);
    return S_OK;
}

HRESULT ControlSite::SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR) {
    App().SetInPlaceActiveObject(object);
    return S_OK;
}

void ControlSite::Fit(IOleObject* control) const {
    RECT area{};
    ::GetClientRect(container_, &area);
    IOleInPlaceObject* inPlace = nullptr;
    // The client area serves as both the position and the clip rectangle.
    if (control->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace)) == S_OK) {
        inPlace->SetObjectRects(&area, &area);
        inPlace->Release();
    }
}

}  // namespace brinsolate
