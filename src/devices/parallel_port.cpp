/*
 * Opens a parallel device for overlapped writes, writes through WriteOverlapped and closes the
 * handle, recording failures through Fail.
 */
#include "devices/parallel_port.h"

#include "core/boxes/message_boxes.h"
#include "devices/device_name.h"
#include "devices/overlapped_write.h"

namespace brinsolate {

bool PARALEL::OPEN(const std::string& deviceName) {
    if (ISOPEN()) CLOSE();  // reopening must not leak the old handle
    // Opened through DevicePath, with no sharing, and overlapped, as WriteOverlapped requires.
    device_.reset(::CreateFileA(DevicePath(deviceName).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OVERLAPPED | FILE_ATTRIBUTE_NORMAL, nullptr));
    if (ISOPEN()) return true;
    Fail("Failed to open " + deviceName + " port !");
    // The box shows the text that Fail just recorded.
    BOXERROR(nullptr, ERRORDESC());
    return false;
}

bool PARALEL::CLOSE() {
    // Closing a port that is not open answers false without recording a failure.
    if (!ISOPEN()) return false;
    if (device_.reset()) return true;
    Fail("CloseHandle failed.");
    return false;
}

uint32_t PARALEL::WRITE(const std::string& bytes) {
    return WriteOverlapped(*this, device_.get(), bytes,
                           {"CreateEvent failed in Paralel:Write.", "WriteFile failed in Paralel:Write."});
}

DEFINE_CLASS(PARALEL)

}  // namespace brinsolate
