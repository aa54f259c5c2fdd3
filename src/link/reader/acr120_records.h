// What the reader driver answers: the reader's status and the results of a
// card read and a card write.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/object.h"

namespace brinsolate {

// A serial text "1A 2B 3C 4D" without its blanks: "1A2B3C4D".
std::string SerialWithoutBlanks(const std::string& serial);

class ACR120STATUS : public VOBJECT {
    DECLARE_CLASS(ACR120STATUS, VOBJECT)
    std::string CFIRMVERSION;  // all 20 bytes of the firmware text, zero bytes included
    uint8_t BMIFAREINTERFACETYPE = 0;
    uint32_t DWCARDSSUPPORTED = 0;
    uint8_t BCARDOPMODE = 0;
    uint8_t BFWI = 0;
    uint8_t BRFU = 0;
    uint16_t WRFU2 = 0;
};

class ACR120READ : public VOBJECT {
    DECLARE_CLASS(ACR120READ, VOBJECT)
    std::string CSERIALNUMBER;  // "XX XX XX XX"
    std::string CDATA;          // the 16 block bytes; empty when the login or the read failed
    uint8_t BSECTOR = 0;
    uint8_t BBLOCK = 0;  // within the sector
    std::string SERIALNUMBERTRIM() const { return SerialWithoutBlanks(CSERIALNUMBER); }
};

class ACR120WRITE : public VOBJECT {
    DECLARE_CLASS(ACR120WRITE, VOBJECT)
    std::string CSERIALNUMBER;
    bool LSTATUS = false;  // TRUE when the block was written
    uint8_t BSECTOR = 0;
    uint8_t BBLOCK = 0;
    std::string SERIALNUMBERTRIM() const { return SerialWithoutBlanks(CSERIALNUMBER); }
};

}  // namespace brinsolate
