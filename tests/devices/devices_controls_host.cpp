#include "devices_controls_host.h"

namespace brinsolate::test {

bool DEVICESCONTROLSHOST::Create() {
    PREINIT();
    if (!INIT(nullptr, "DevicesControlsHost", false)) return false;
    POSTINIT();
    SHOW();
    ::SetForegroundWindow(HANDLE());
    return true;
}

DevicesControlsHostScope::DevicesControlsHostScope() {
    SetAppObject_(&app);
    window.Create();
}

DevicesControlsHostScope::~DevicesControlsHostScope() { SetAppObject_(nullptr); }

void SettleDevicesHost(unsigned milliseconds) { testing::PumpFor(milliseconds); }

DEFINE_CLASS(DEVICESCONTROLSHOST)

}  // namespace brinsolate::test
