/*
 * Builds the media player dialog. INIT creates the player control from the given class and passes
 * the address on to POSTINIT, which hands it to the player before the base POSTINIT runs.
 */
#include "utility/media_player/wmv_player_window.h"

#include <memory>

#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/icon.h"

namespace brinsolate {

bool WINWMVPLAYER::INIT(WINDOW* oOwner, const std::string& cAddress, const CLSID& playerClass) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinWMVPlayer", true)) return false;
    player_ = OwnControl(std::make_unique<WMPLAYEROCX7>(this, kIdPlayer, playerClass));
    player_->NAMESYM("OCX_WMPLAYER1"_sym);
    player_->OWNERALIGNMENT(1408);
    CAPTION("Windows Media Player");
    HyperLabel(HYPERLABEL("WINWMVPLAYER"_sym, "Windows Media Player"));
    ICON(std::make_shared<class ICON>(RESOURCEID("ICON_WINDOWS"), DIMENSION{32, 32}));
    ICONSM(std::make_shared<class ICON>(RESOURCEID("ICON_WINDOWS"), DIMENSION{16, 16}));
    BACKGROUND(std::make_shared<BRUSH>(COLOR(0)));
    // The address travels as POSTINIT's second argument, and the base POSTINIT receives it too.
    POSTINIT(Value(RefTo(oOwner)), Value(cAddress));
    return true;
}

void WINWMVPLAYER::POSTINIT(const Value& oOwner, const Value& cAddress) {
    player_->URL(cAddress.AsString());
    _DIALOGWINDOW::POSTINIT(oOwner, cAddress);
}

DEFINE_CLASS(WINWMVPLAYER)

}  // namespace brinsolate
