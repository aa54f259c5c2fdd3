/*
 * Gives the bookings a store kept in the registry; lost member saves start empty.
 */
#include "link/server/unanswered_requests.h"

#include "link/server/registry_booking_store.h"

namespace brinsolate {

UnansweredRequests::UnansweredRequests() : bookings(std::make_unique<RegistryBookingStore>()) {}

}  // namespace brinsolate
