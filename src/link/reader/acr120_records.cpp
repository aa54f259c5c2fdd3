/*
 * Removes the blanks from reader serial texts, and holds the class definitions of the three reader
 * result records.
 */
#include "link/reader/acr120_records.h"

#include <algorithm>

namespace brinsolate {

std::string SerialWithoutBlanks(const std::string& serial) {
    std::string trimmed = serial;
    // Every blank goes, inner ones included.
    trimmed.erase(std::remove(trimmed.begin(), trimmed.end(), ' '), trimmed.end());
    return trimmed;
}

DEFINE_CLASS(ACR120STATUS)
DEFINE_CLASS(ACR120READ)
DEFINE_CLASS(ACR120WRITE)

}  // namespace brinsolate
