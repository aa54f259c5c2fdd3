// The bookings sent, kept in the user's registry key of the program
// ("SentBookings", one subkey a booking): what a restart or a kill between
// a booking and its answer must not forget. Nothing secret is kept: no
// card serial, no code.
#pragma once

#include "link/server/sent_bookings.h"

namespace brinsolate {

class RegistryBookingStore : public SentBookingStore {
public:
    std::vector<SentBookingRecord> Load() override;
    void Write(SentBookingRecord& record) override;
    void WriteState(const SentBookingRecord& record) override;
    void Remove(const SentBookingRecord& record) override;
};

}  // namespace brinsolate
