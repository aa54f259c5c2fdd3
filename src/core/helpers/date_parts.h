// Dates from eight-digit texts and from numbers, and their parts. A text or
// numbers that name no day give the empty date; the empty date's parts are 0.
#pragma once

#include <string>

#include "platform/runtime/date.h"

namespace brinsolate {

// "20240404" -> 4 April 2024; "20230229" -> the empty date.
Date VOSTOD(const std::string& cYYYYMMDD);
Date VONTOD(int nYear, int nMonth, int nDay);
int TCYEAR(Date dDate);
int TCMONTH(Date dDate);
int TCDAY(Date dDate);
// 1 = Sunday to 7 = Saturday.
int TCDOW(Date dDate);

}  // namespace brinsolate
