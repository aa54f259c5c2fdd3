/*
 * Holds only the class definition of the DBTOPUPDEDUCT record.
 */
#include "link/records/topup_deduct_record.h"

namespace brinsolate {

DEFINE_CLASS(DBTOPUPDEDUCT)

}  // namespace brinsolate
