// A shown, modeless window on which the device controls' tests place their
// controls, with the application object the framework's loop needs.
#pragma once

#include <functional>
#include <vector>

#include "devices_controls_test_ids.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "windows/app/app_object.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

class DEVICESCONTROLSHOST : public _DIALOGWINDOW {
    DECLARE_CLASS(DEVICESCONTROLSHOST, _DIALOGWINDOW)
    // PREINIT, INIT from the test template, POSTINIT, shown in front.
    bool Create();
};

class DevicesControlsHostScope {
public:
    DevicesControlsHostScope();
    ~DevicesControlsHostScope();
    DevicesControlsHostScope(const DevicesControlsHostScope&) = delete;
    DevicesControlsHostScope& operator=(const DevicesControlsHostScope&) = delete;

    _APP app;
    DEVICESCONTROLSHOST window;
};

// The application's queue-only passes for a moment, as after a key press.
void SettleDevicesHost(unsigned milliseconds = 100);

// The active window when its caption is `title`, else null.
HWND ActiveDialogTitled(const char* title);
// Steps for a modal dialog captioned `title`: the focus on its control
// `controlId` (asked again until it holds, as the dialog settles its own
// focus first), then each key, waiting until the key has left the queue.
void AddKeysOnControl(std::vector<testing::ModalScript::Step>& steps, const char* title, int controlId,
                      const std::vector<WORD>& keys);

}  // namespace brinsolate::test
