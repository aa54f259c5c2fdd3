/*
 * Turns a sent request's local send time into the texts the operator is shown, counting whole
 * minutes from sentAt.
 */
#include "link/server/sent_request_texts.h"

#include <cstdio>

#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

constexpr long long kMinutesADay = 1440;

// "HH:MM" of minutes since 1970.
std::string ClockText(long long minutes) {
    char clock[8];
    // The hour comes from the minute of the day: 2010 minutes leaves 570, which gives "09:30".
    std::snprintf(clock, sizeof clock, "%02lld:%02lld", minutes % kMinutesADay / 60, minutes % 60);
    return clock;
}

}  // namespace

std::string SentWhen(const SentRequest& request, std::int64_t nowLocal) {
    const long long sent = request.sentAt / 60;
    if (sent / kMinutesADay == nowLocal / 60 / kMinutesADay) return "at " + ClockText(sent);
    return "on " + DateToText(Date::FromYMD(1970, 1, 1).AddDays(sent / kMinutesADay)) + " at " + ClockText(sent);
}

std::string MayArriveUntil(const SentRequest& request) {
    // Six minutes after it went: sent at 10:42 gives "10:48".
    return ClockText(request.sentAt / 60 + kMayStillArriveMinutes);
}

}  // namespace brinsolate
