/*
 * Small casts for Windows calls, and a hand-off to SHOULDDESTROY.
 */
#include "core/helpers/casting_helpers.h"

#include "core/objects/should_destroy.h"

namespace brinsolate {

int32_t SLENINT(const std::string& cText) { return static_cast<int32_t>(cText.size()); }

uint32_t TCRGB(int nRed, int nGreen, int nBlue) {
    // Red fills the lowest byte and blue the third; 256 is cut to 0, so TCRGB(0, 0, 256) is 0.
    return (static_cast<uint32_t>(nRed) & 0xFF) | ((static_cast<uint32_t>(nGreen) & 0xFF) << 8) |
           ((static_cast<uint32_t>(nBlue) & 0xFF) << 16);
}

void OBJECTDESTROY(const ObjectRef& oObject) { SHOULDDESTROY(oObject.get()); }

}  // namespace brinsolate
