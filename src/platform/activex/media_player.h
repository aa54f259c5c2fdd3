// WMPLAYEROCX7: the system's media player control in an OLECONTROL. Where it
// cannot be created, assigning URL hands the address to the user's player
// (OLECONTROL::HANDOVER).
#pragma once

#include <string>

#include "platform/activex/ole_control.h"

namespace brinsolate {

// The class of Windows Media Player 7 and later.
inline constexpr CLSID kMediaPlayerClass = {
    0x6BF52A52, 0x394A, 0x11D3, {0xB1, 0x53, 0x00, 0xC0, 0x4F, 0x79, 0xFA, 0xA6}};

class WMPLAYEROCX7 : public OLECONTROL {
    DECLARE_CLASS(WMPLAYEROCX7, OLECONTROL)
    WMPLAYEROCX7(WINDOW* oOwner, int nID, const CLSID& clsid = kMediaPlayerClass);

    // Opens the address in the player.
    void URL(const std::string& cAddress);
};

}  // namespace brinsolate
