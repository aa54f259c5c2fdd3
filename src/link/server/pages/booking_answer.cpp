#include "link/server/pages/booking_answer.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/helpers/date_parts.h"
#include "link/records/topup_deduct_record.h"

namespace brinsolate {
namespace {

// A number as the server writes it ("." as decimal point); FALSE, leaving
// `number` as it was, when the text does not begin with one.
template <class T>
bool ReadBookingNumber(std::string_view text, T& number) {
    const size_t begin = std::min(text.find_first_not_of(' '), text.size());
    return std::from_chars(text.data() + begin, text.data() + text.size(), number).ec == std::errc();
}

}  // namespace

bool ReadBookingAnswer(std::string_view answer, DBTOPUPDEDUCT& oRecord) {
    constexpr size_t kDateLength = 8;
    const std::string_view rest = answer.substr(std::min<size_t>(3, answer.size()));
    const size_t first = rest.find(';');
    oRecord.LIID = 0;
    ReadBookingNumber(rest.substr(0, first), oRecord.LIID);
    if (first == std::string_view::npos) return false;
    // The date and time part ends at the next ";"; the character between
    // date and time is skipped whatever it is.
    const size_t second = rest.find(';', first + 1);
    const std::string_view stamp =
        rest.substr(first + 1, second == std::string_view::npos ? second : second - first - 1);
    oRecord.DTANGGAL = VOSTOD(std::string(stamp.substr(0, kDateLength)));
    oRecord.CPUKUL = std::string(stamp.substr(std::min(stamp.size(), kDateLength + 1)));
    if (second == std::string_view::npos) return false;
    return ReadBookingNumber(rest.substr(second + 1), oRecord.FSALDO);
}

}  // namespace brinsolate
