/*
 * Builds and fills Win32 menus, and keeps for each menu a registry that ties item ids to
 * hyperlabels. A menu made here, whether empty or loaded from a resource, holds its handle and
 * registers itself so WCGetMenuByHandle_ can find it. The destructor unbinds it again. Appending a
 * popup hands the popup's handle to this menu, which then keeps the popup object alive in popups_.
 */
#include "platform/gui/menu.h"

#include <algorithm>

#include "platform/gui/handle_registry.h"

namespace brinsolate {
namespace {

// The first registry entry with the id (registries are searched in order).
template <class Registry>
auto FindEntry(Registry& registry, int itemId) {
    return std::find_if(registry.begin(), registry.end(), [itemId](const auto& r) { return r.itemId == itemId; });
}

}  // namespace

MENU::MENU() : menu_(::CreateMenu()), owned_(menu_) { WCRegisterMenu_(this, menu_); }

MENU::MENU(const RESOURCEID& resource) : menu_(::LoadMenuA(resource.Module(), resource.Win32Name())), owned_(menu_) {
    WCRegisterMenu_(this, menu_);
}

MENU::~MENU() { gui_detail::MenuMap().UnbindObject(this); }

bool MENU::APPENDITEM(int itemId, const std::string& caption) {
    // Id -1 means a separator: the caption is not used and the separator gets id 0.
    if (itemId == -1) return ::AppendMenuA(menu_, MF_SEPARATOR, 0, nullptr);
    return ::AppendMenuA(menu_, MF_STRING, UINT_PTR(itemId), caption.c_str());
}

bool MENU::APPENDITEM(int itemId, const struct HYPERLABEL& label) {
    // The label is registered only after Windows has accepted the item.
    if (!APPENDITEM(itemId, label.CAPTION)) return false;
    REGISTERITEM(itemId, label);
    return true;
}

bool MENU::APPENDITEM(std::shared_ptr<MENU> popup, const std::string& caption) {
    if (!popup || !::AppendMenuA(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(popup->HANDLE()), caption.c_str()))
        return false;
    (void)popup->owned_.release();  // the parent menu destroys it with itself
    popups_.push_back(std::move(popup));
    return true;
}

void MENU::REGISTERITEM(int itemId, const struct HYPERLABEL& label) {
    // An existing entry keeps its place and only its label changes, so this call never adds a
    // second entry for an id already present.
    const auto it = FindEntry(registry_, itemId);
    if (it != registry_.end()) it->label = label;
    else registry_.push_back({itemId, label, nullptr});
}

void MENU::UNREGISTERITEM(int itemId) {
    const auto it = FindEntry(registry_, itemId);
    if (it != registry_.end()) registry_.erase(it);
}

const HYPERLABEL* MENU::HYPERLABEL(int itemId) const {
    const auto it = FindEntry(registry_, itemId);
    return it == registry_.end() ? nullptr : &it->label;
}

DEFINE_CLASS(MENU)

}  // namespace brinsolate
