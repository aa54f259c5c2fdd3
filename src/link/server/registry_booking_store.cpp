/*
 * Keeps sent bookings in the registry, one subkey per booking under "SentBookings". Write stores
 * every field and then the state through WriteState. Load reads each subkey back and deletes any
 * whose state, amount or send time does not read, which drops a booking written only in part.
 * WriteState can also be called on its own to rewrite just the id and the state, and Remove
 * deletes the subkey.
 */
#include "link/server/registry_booking_store.h"

#include <cstdio>
#include <sstream>

#include "core/registry/registry_functions.h"
#include "link/server/answer_numbers.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {
namespace {

constexpr std::string_view kSection = "SentBookings";
// Written last: a subkey without it holds a booking that never went.
constexpr const char* kStateValue = "State";
// Marks a before-set that is not known, which is distinct from an empty set: an empty set is
// stored as "" and reads back as empty.
constexpr const char* kUnknownIds = "unknown";

using State = SentBookingRecord::State;

// Both directions map through this one table. NameOf gives "" for a state not listed here, and
// StateNamed reads "" as no state, so Load would drop that record.
constexpr std::pair<State, const char*> kStateNames[] = {
    {State::kSending, "sending"},
    {State::kLost, "lost"},
    {State::kAnswered, "answered"},
    {State::kUnknownId, "unknown id"},
};

std::string SectionOf(const std::string& name) { return std::string(kSection) + "\\" + name; }

std::optional<State> StateNamed(const std::string& text) {
    for (const auto& [state, name] : kStateNames)
        if (text == name) return state;
    return std::nullopt;
}

const char* NameOf(State state) {
    for (const auto& [kind, name] : kStateNames)
        if (kind == state) return name;
    return "";
}

std::string IdsText(const std::optional<std::set<std::int32_t>>& ids) {
    if (!ids) return kUnknownIds;
    std::string text;
    // Ids are joined with commas in ascending set order, so {12, 3} gives "3,12".
    for (const std::int32_t id : *ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

std::optional<std::set<std::int32_t>> IdsOf(const std::string& text) {
    if (text == kUnknownIds) return std::nullopt;
    std::set<std::int32_t> ids;
    std::istringstream list(text);
    for (std::string id; std::getline(list, id, ',');)
        if (const std::optional<std::int32_t> read = AsInt32(WholeNumberText(id))) ids.insert(*read);
        else return std::nullopt;  // unreadable: as good as unknown
    return ids;
}

std::string StoredAmount(double amount) {
    char text[48];
    // Fixed notation with four decimals, so 12.5 is stored as "12.5000" and read back by
    // AmountText.
    std::snprintf(text, sizeof text, "%.4f", amount);
    return text;
}

// The record of subkey `name`; nothing when its state was never written.
std::optional<SentBookingRecord> Read(const std::string& name) {
    const std::string section = SectionOf(name);
    const auto text = [&](const char* value) { return QZREGGETSTRINGEX(section, value, ""); };
    const std::optional<State> state = StateNamed(text(kStateValue));
    const std::optional<double> amount = AmountText(text("Amount"));
    const std::optional<std::int64_t> sentAt = WholeNumberText(text("SentAt"));
    // Only the state, amount and send time are required; the other text values fall back to ""
    // when absent.
    if (!state || !amount || !sentAt) return std::nullopt;
    SentBookingRecord record;
    record.name = name;
    record.server = text("Server");
    // The braces follow SentBooking's order: page, member, amount, remark, computer.
    record.booking = {text("Page"), QZREGGETINT(section, "Member"), *amount, text("Remark"), text("Computer")};
    record.paymentTypeId = QZREGGETDWORD(section, "PaymentType");
    record.paymentTypeName = text("PaymentTypeName");
    record.sentAt = *sentAt;
    record.sentClock = text("SentClock");
    record.before = IdsOf(text("Before"));
    record.state = *state;
    record.id = QZREGGETINT(section, "Id");
    return record;
}

}  // namespace

std::vector<SentBookingRecord> RegistryBookingStore::Load() {
    std::vector<SentBookingRecord> records;
    for (const std::string& name : RegistrySectionSubkeys(kSection)) {
        // A subkey that does not read is deleted at once, so each Load clears away what an
        // interrupted Write left behind.
        if (std::optional<SentBookingRecord> record = Read(name)) records.push_back(std::move(*record));
        else QZREGDELETEKEY(SectionOf(name));
    }
    return records;
}

void RegistryBookingStore::Write(SentBookingRecord& record) {
    // One count for every store of the process: a session made anew must not
    // name a booking as the one before it named one in the same second.
    static unsigned sequence = 0;
    // A name is made only on the first write and kept in the record, so later Write and WriteState
    // calls reach the same subkey. For example, sentAt 500 in process 4242 as the third booking
    // gives "500-4242-3".
    if (record.name.empty())
        record.name = std::to_string(record.sentAt) + "-" + std::to_string(::GetCurrentProcessId()) + "-" +
                      std::to_string(++sequence);
    const std::string section = SectionOf(record.name);
    const SentBooking& booking = record.booking;
    const std::pair<const char*, std::string> texts[] = {
        {"Server", record.server},
        {"Page", booking.page},
        {"Amount", StoredAmount(booking.amount)},
        {"Remark", booking.remark},
        {"Computer", booking.computer},
        {"PaymentTypeName", record.paymentTypeName},
        {"SentAt", std::to_string(record.sentAt)},
        {"SentClock", record.sentClock},
        {"Before", IdsText(record.before)},
    };
    for (const auto& [value, text] : texts) QZREGWRITESTRING(section, value, text);
    QZREGWRITEINT(section, "Member", booking.memberId);
    QZREGWRITEDWORD(section, "PaymentType", record.paymentTypeId);
    // Ending with WriteState leaves the state as the last value written, after the id.
    WriteState(record);
}

void RegistryBookingStore::WriteState(const SentBookingRecord& record) {
    const std::string section = SectionOf(record.name);
    QZREGWRITEINT(section, "Id", record.id);
    QZREGWRITESTRING(section, kStateValue, NameOf(record.state));
}

void RegistryBookingStore::Remove(const SentBookingRecord& record) { QZREGDELETEKEY(SectionOf(record.name)); }

}  // namespace brinsolate
