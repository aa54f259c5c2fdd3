/*
 * Embeds the media player control and sets its URL property through late-bound IDispatch. URL
 * looks up the property's DISPID by name and invokes a property put with one named argument. When
 * there is no control or the name is unknown, the address goes to HANDOVER instead.
 */
#include "platform/activex/media_player.h"

#include "platform/activex/bstr_text.h"

namespace brinsolate {

WMPLAYEROCX7::WMPLAYEROCX7(WINDOW* oOwner, int nID, const CLSID& clsid) : OLECONTROL(oOwner, nID) {
    CREATEEMBEDDING(clsid);
}

void WMPLAYEROCX7::URL(const std::string& cAddress) {
    auto* player = static_cast<IDispatch*>(ControlInterface(IID_IDispatch));
    DISPID property = DISPID_UNKNOWN;
    wchar_t name[] = L"URL";
    LPOLESTR names[] = {name};
    if (!player || FAILED(player->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &property))) {
        if (player) player->Release();
        HANDOVER(cAddress);
        return;
    }
    BstrText address(cAddress);
    VARIANT value;
    ::VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = address.get();
    // A property put must name its single argument DISPID_PROPERTYPUT. The BSTR stays owned by
    // BstrText, so the variant is not cleared.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS arguments{&value, &named, 1, 1};
    player->Invoke(property, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &arguments, nullptr, nullptr,
                   nullptr);
    player->Release();
}

DEFINE_CLASS(WMPLAYEROCX7)

}  // namespace brinsolate
