// Guarded moves in the current work area: each checks that it happened and
// tells the operator when it did not.
#pragma once

#include <cstdint>

namespace brinsolate {

class VOBJECT;

// Tries a go-to at most this many times when asked to retry.
inline constexpr int kGotoTries = 5;

bool VOGOTO(uint32_t nRecord, bool lRetry);
// VOGOTO, then FALSE with a box when the record carries a deletion date (TGL_HAPUS).
bool VOGOTONODELETE(VOBJECT* oOwner, uint32_t nRecord, bool lRetry);
bool VOGOTOP();
bool VOGOBOTTOM();
bool VOSKIP(int32_t nRecords);

}  // namespace brinsolate
