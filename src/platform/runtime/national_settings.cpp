/*
 * Holds one program-wide NationalSettings, made on first use; National reads it and
 * SetNationalSettings overwrites it whole.
 */
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

NationalSettings& Current() {
    static NationalSettings settings;
    return settings;
}

}  // namespace

const NationalSettings& National() { return Current(); }
void SetNationalSettings(const NationalSettings& settings) { Current() = settings; }

}  // namespace brinsolate
