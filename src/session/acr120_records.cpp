/*
 * Drops each space character from a serial, keeping every other character and its order.
 */
#include "session/acr120_records.h"

#include <algorithm>

namespace brinsolate {

std::string SerialWithoutBlanks(const std::string& serial) {
    std::string trimmed = serial;
    trimmed.erase(std::remove(trimmed.begin(), trimmed.end(), ' '), trimmed.end());
    return trimmed;
}

}  // namespace brinsolate
