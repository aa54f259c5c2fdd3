// WINWMVPLAYER: plays one media file or stream, given when the window is
// made, in the media player control that fills the window.
#pragma once

#include <string>

#include "platform/activex/media_player.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class WINWMVPLAYER : public _DIALOGWINDOW {
    DECLARE_CLASS(WINWMVPLAYER, _DIALOGWINDOW)
    static constexpr int kIdPlayer = 100;

    // Creates the modal dialog, hidden, playing `cAddress`; FALSE when
    // Windows refuses it.
    bool INIT(WINDOW* oOwner, const std::string& cAddress, const CLSID& playerClass = kMediaPlayerClass);
    // Hands the address to the player.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& cAddress) override;

    WMPLAYEROCX7* Player() const { return player_; }

private:
    WMPLAYEROCX7* player_ = nullptr;
};

}  // namespace brinsolate
