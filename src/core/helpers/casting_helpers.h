// Typed conversions for Windows calls, and releasing an object early.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/object.h"

namespace brinsolate {

// The text's length as the signed count that drawing calls take.
int32_t SLENINT(const std::string& cText);
// Windows colour value; each part is cut to its low 8 bits first.
uint32_t TCRGB(int nRed, int nGreen, int nBlue);
// Lets an object release what it holds now (SHOULDDESTROY); no object is fine.
void OBJECTDESTROY(const ObjectRef& oObject);

}  // namespace brinsolate
