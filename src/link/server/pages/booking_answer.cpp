#include "link/server/pages/booking_answer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "link/records/member_id.h"
#include "link/records/topup_deduct_record.h"
#include "link/server/answer_numbers.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {

bool ReadBookingAnswer(std::string_view answer, DBTOPUPDEDUCT& oRecord) {
    constexpr size_t kDateLength = 8;
    const std::string_view rest = answer.substr(std::min<size_t>(3, answer.size()));
    const size_t first = rest.find(';');
    // Booking ids are handed out like member ids: 1 to 2^31-1.
    const std::optional<std::int32_t> id = CheckedMemberId(rest.substr(0, first));
    oRecord.LIID = id.value_or(0);
    if (first == std::string_view::npos) return false;
    // The date and time part ends at the next ";"; the character between
    // date and time is skipped whatever it is.
    const size_t second = rest.find(';', first + 1);
    const std::string_view stamp =
        rest.substr(first + 1, second == std::string_view::npos ? second : second - first - 1);
    oRecord.DTANGGAL = DateFromDigits(stamp.substr(0, kDateLength));
    oRecord.CPUKUL = std::string(stamp.substr(std::min(stamp.size(), kDateLength + 1)));
    if (second == std::string_view::npos) return false;
    const std::optional<double> balance = AmountText(rest.substr(second + 1));
    if (balance) oRecord.FSALDO = *balance;
    return id && !oRecord.DTANGGAL.IsEmpty() && balance;
}

}  // namespace brinsolate
