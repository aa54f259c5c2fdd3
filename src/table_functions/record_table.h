// A remembered position in a table: record number, BOF and EOF.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/object.h"

namespace brinsolate {

class RECORDTABLE : public VOBJECT {
    DECLARE_CLASS(RECORDTABLE, VOBJECT)

    // The cursor of the work area `alias` (the current one when empty): with
    // lSeekFailed the area is first moved past its last record.
    explicit RECORDTABLE(bool lSeekFailed = false, std::string alias = {});

    uint32_t RECORDNUMBER() const { return nRecord; }
    bool ISBOF() const { return lBof; }
    bool ISEOF() const { return lEof; }
    void LOADRECORD();
    void SEEKFAILED();
    // Back to the stored record when the work area has moved; no message, no retry.
    void VALIDATERECORD();

protected:
    std::string cAlias;
    uint32_t nRecord = 0;
    bool lBof = false;
    bool lEof = false;
};

}  // namespace brinsolate
