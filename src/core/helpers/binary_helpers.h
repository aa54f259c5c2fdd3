// Little-endian byte texts: the header numbers of table files are read and
// written as texts of up to four characters, the lowest byte first.
#pragma once

#include <cstdint>
#include <string>

namespace brinsolate {

// Sum of code(i) * 256^(i-1) over up to four characters; "" gives 0.
uint32_t VOBYTE2VALUE(const std::string& cBytes);
// nValue as nBytes characters, lowest byte first (inverse of VOBYTE2VALUE).
std::string VOVALUE2BYTE(uint32_t nValue, int nBytes);

}  // namespace brinsolate
