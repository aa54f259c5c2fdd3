// One recorded top-up or deduct: what the server accepted, with the payment
// type, amount and remark the operator gave. The receipt's work table is
// written from it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/date.h"
#include "platform/runtime/object.h"

namespace brinsolate {

class DBTOPUPDEDUCT : public VOBJECT {
    DECLARE_CLASS(DBTOPUPDEDUCT, VOBJECT)
    std::int32_t LIID = 0;         // the transaction's id on the server
    std::uint32_t DWLUNTIPID = 0;  // payment type; 0 when none was chosen
    std::string CLUNTIPE;          // its name as shown
    double FNILAI = 0.0;           // the amount
    double FSALDO = 0.0;           // the member's balance after the operation
    std::string CREMARKS;          // trimmed
    Date DTANGGAL;
    std::string CPUKUL;  // the time as the server wrote it
};

}  // namespace brinsolate
