// The top-up and deduct answer read part by part, natively: whatever stands
// between the date and the time, and answers that lack a part or hold one
// that does not read whole.
#include "link/server/pages/booking_answer.h"

#include <gtest/gtest.h>

#include "link/records/topup_deduct_record.h"

namespace brinsolate {
namespace {

TEST(BookingAnswer, EachPartIsReadWhereItStands) {
    struct AnswerCase {
        const char* answer;
        int32_t id;
        Date date;
        const char* time;
        double balance;
        bool complete;
    };
    const Date day = Date::FromYMD(2024, 1, 31);
    const AnswerCase cases[] = {
        {"Ok:57;20240131 09:30;1750000.5", 57, day, "09:30", 1750000.5, true},
        {"Ok:57;20240131T09:30;12", 57, day, "09:30", 12, true},
        {"Ok:57;2024013119:30:15;0", 57, day, "9:30:15", 0, true},  // a digit is skipped too
        {"Ok:57;20240131 09:30;", 57, day, "09:30", 0, false},
        {"Ok:57;20240131 09:30", 57, day, "09:30", 0, false},
        {"Ok:57", 57, Date(), "", 0, false},
        {"Ok:", 0, Date(), "", 0, false},
        {"Ok:57;2024;99", 57, Date(), "", 99, false},
        {"Ok:57;20240131 09:30;abc", 57, day, "09:30", 0, false},
        {"Ok:57;20240131 09:30;12abc", 57, day, "09:30", 0, false},
        {"Ok:57;20240131 09:30;1e3", 57, day, "09:30", 0, false},
        {"Ok:57;20240131 09:30; 12", 57, day, "09:30", 0, false},
        {"Ok:57;20240131 09:30;-12.5", 57, day, "09:30", -12.5, true},
        {"Ok:57;2024a131 09:30;12", 57, Date(), "09:30", 12, false},
        {"Ok:2abc;20240131 09:30;12", 0, day, "09:30", 12, false},
        {"Ok:2.5;20240131 09:30;12", 0, day, "09:30", 12, false},
        {"Ok: 57;20240131 09:30;12", 0, day, "09:30", 12, false},
    };
    for (const AnswerCase& c : cases) {
        DBTOPUPDEDUCT record;
        EXPECT_EQ(ReadBookingAnswer(c.answer, record), c.complete) << c.answer;
        EXPECT_EQ(record.LIID, c.id) << c.answer;
        EXPECT_EQ(record.DTANGGAL, c.date) << c.answer;
        EXPECT_EQ(record.CPUKUL, c.time) << c.answer;
        EXPECT_EQ(record.FSALDO, c.balance) << c.answer;
    }
}

}  // namespace
}  // namespace brinsolate
