/*
 * Stores each SentRequest as a named section of name/value texts in TextSections. Write puts down
 * every value and then a check over all of them; WriteState rewrites the state and id and then the
 * check. Load reads each section back. A section whose first write never ended, or whose name
 * starts with no number, is removed. One whose values do not parse, or whose recomputed check
 * differs, comes back as kNotWhole with what could be read. The check is computed over the record
 * rebuilt from its texts, so a cut or partial write shows as a mismatch.
 */
#include "link/server/text_request_store.h"

#include <cstdio>
#include <utility>

#include "link/server/answer_numbers.h"
#include "link/server/server_value.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

// Written last, over every other value: see the header.
constexpr const char* kCheck = "Check";
// The Before text of a record whose earlier rows could not be read.
constexpr const char* kUnreadableRows = "unreadable";

using State = SentRequest::State;
using Values = std::vector<std::pair<const char*, std::string>>;

// The texts stored for the states. Read also compares against the "sending" text. A changed text
// makes older records' State unreadable, so they load as kNotWhole.
constexpr std::pair<State, const char*> kStateNames[] = {
    {State::kSending, "sending"}, {State::kLost, "lost"},         {State::kUnread, "unread"},
    {State::kUnseen, "unseen"},   {State::kAnswered, "answered"}, {State::kUnknownId, "unknown id"},
};

// kUnknown has no text: NameOf writes "" for it, and Named reads "" as no kind.
constexpr std::pair<SentKind, const char*> kKindNames[] = {
    {SentKind::kTopUp, "top-up"},
    {SentKind::kDeduct, "deduct"},
    {SentKind::kNewMember, "new member"},
};

template <class Key, size_t N>
const char* NameOf(const std::pair<Key, const char*> (&names)[N], Key key) {
    // A linear search; a key missing from the table gives "".
    for (const auto& [kind, name] : names)
        if (kind == key) return name;
    return "";
}

template <class Key, size_t N>
std::optional<Key> Named(const std::pair<Key, const char*> (&names)[N], const std::string& text) {
    // Any text not in the table, "" included, gives nothing.
    for (const auto& [key, name] : names)
        if (text == name) return key;
    return std::nullopt;
}

// "" (nothing read), "unreadable", the last row's id, or it and the highest
// id after ";" when they differ (an earlier version wrote one id for both).
std::string RowsText(const RowsBefore& rows) {
    switch (rows.read) {
        case RowsBefore::Read::kNotAsked: return "";
        case RowsBefore::Read::kUnreadable: return kUnreadableRows;
        case RowsBefore::Read::kRead: break;
    }
    // Last 12 and highest 15 give "12;15"; both 12 give "12".
    const std::string last = std::to_string(rows.last);
    return rows.highest == rows.last ? last : last + ";" + std::to_string(rows.highest);
}

std::string DateText(Date date) { return date.IsEmpty() ? std::string() : DateToDigits(date); }

// The values of a record, the check aside, in the order they are written.
Values ValuesOf(const SentRequest& record) {
    // This order is the order Write puts the values down and the order CheckOf hashes them, so
    // changing it fails the check of every stored record. SentUtc goes in after SentAt only when
    // it exists.
    Values values{{"Kind", NameOf(kKindNames, record.kind)},
                  {"Server", record.server},
                  {"SentAt", std::to_string(record.sentAt)},
                  {"ServerTime", record.serverMinutes ? std::to_string(*record.serverMinutes) : std::string()},
                  {"Before", RowsText(record.before)}};
    // Only where it was read: a record an earlier version kept checks as it wrote it.
    if (record.sentUtc) values.insert(values.begin() + 3, {"SentUtc", std::to_string(*record.sentUtc)});
    if (record.IsBooking()) {
        const SentBooking& booking = record.booking;
        values.insert(values.end(), {{"Member", std::to_string(booking.memberId)},
                                     {"Amount", ServerAmountText(booking.amount)},
                                     {"Remark", booking.remark},
                                     {"Computer", booking.computer},
                                     {"PaymentType", std::to_string(booking.paymentTypeId)},
                                     {"PaymentTypeName", booking.paymentTypeName}});
    } else {
        const DBMEMBER& member = record.member;
        values.insert(values.end(), {{"Code", member.CKODE},
                                     {"Name", member.CNAMA},
                                     {"Address", member.CALAMAT},
                                     {"Phone", member.CTELEPON},
                                     {"IdCard", member.CNOKTP},
                                     {"Email", member.CEMAIL},
                                     {"Remarks", member.CCATATAN},
                                     {"Born", DateText(member.DTGLLAHIR)},
                                     {"Inactive", DateText(member.DNONAKTIF)},
                                     {"Male", member.WJENISKEL == 1 ? "1" : "0"}});
    }
    // State and Id come last; WriteState rewrites just these two and the check.
    values.insert(values.end(), {{"State", NameOf(kStateNames, record.state)}, {"Id", std::to_string(record.id)}});
    return values;
}

// FNV-1a over every name and text: what a cut or unfinished write changes.
std::string CheckOf(const Values& values) {
    std::uint64_t hash = 14695981039346656037ULL;
    // Each text is hashed byte by byte and then closed with 0xFF. Without that closing byte, names
    // and texts like "ab","c" and "a","bc" would hash the same.
    const auto add = [&hash](std::string_view text) {
        for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ULL;
        hash = (hash ^ 0xFF) * 1099511628211ULL;  // ends the text
    };
    for (const auto& [name, text] : values) {
        add(name);
        add(text);
    }
    char text[17];
    // Sixteen hex digits plus the terminating NUL fill the 17 characters.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::optional<RowsBefore> RowsOf(const std::string& text) {
    // "" means nothing was asked and "12" means last and highest are both 12. A part that is no
    // 32-bit number, as in "12;x", fails the whole text.
    if (text.empty()) return RowsBefore{};
    if (text == kUnreadableRows) return RowsBefore{RowsBefore::Read::kUnreadable};
    const size_t separator = text.find(';');
    const std::optional<std::int32_t> last = AsInt32(WholeNumberText(text.substr(0, separator)));
    const std::optional<std::int32_t> highest =
        separator == std::string::npos ? last : AsInt32(WholeNumberText(text.substr(separator + 1)));
    if (!last || !highest) return std::nullopt;
    return RowsBefore{RowsBefore::Read::kRead, *last, *highest};
}

std::optional<Date> DateOf(const std::string& text) {
    // "" is the empty date. Anything else must be exactly eight digits forming a real date.
    if (text.empty()) return Date();
    const Date date = DateFromDigits(text);
    if (date.IsEmpty() || text.size() != 8) return std::nullopt;
    return date;
}

// Fills `record` from its section's texts; FALSE when one does not read.
bool Fill(SentRequest& record, TextSections& sections) {
    // Fills what it can even when a value fails, so a kNotWhole record keeps its times and entries
    // for ageing and for MayBe.
    const auto text = [&](const char* value) { return sections.Text(record.name, value); };
    const std::optional<SentKind> kind = Named(kKindNames, text("Kind"));
    record.server = text("Server");
    record.kind = kind.value_or(SentKind::kUnknown);
    const std::optional<std::int64_t> sentAt = WholeNumberText(text("SentAt"));
    const std::string sentUtcText = text("SentUtc");
    const std::optional<std::int64_t> sentUtc = WholeNumberText(sentUtcText);
    const std::string serverTime = text("ServerTime");
    const std::optional<std::int64_t> serverMinutes = WholeNumberText(serverTime);
    const std::optional<RowsBefore> before = RowsOf(text("Before"));
    const std::optional<State> state = Named(kStateNames, text("State"));
    const std::optional<std::int32_t> id = AsInt32(WholeNumberText(text("Id")));
    // The times are taken even when the rest fails, so DropOld can still age a record that is not
    // whole.
    if (sentAt) record.sentAt = *sentAt;
    if (sentUtc) record.sentUtc = *sentUtc;
    if (serverMinutes) record.serverMinutes = *serverMinutes;
    // SentUtc and ServerTime may be empty (not kept, or no server minutes) but not present and
    // unreadable. SentAt, Before, State and Id must all read.
    bool read =
        sentAt && (sentUtc || sentUtcText.empty()) && (serverMinutes || serverTime.empty()) && before && state && id;
    // Before, state and id are taken only together. Otherwise they keep their defaults, and Read
    // marks the record kNotWhole anyway.
    if (read) {
        record.before = *before;
        record.state = *state;
        record.id = *id;
    }
    // Its times read, a record of no kind known may be anything (SentRequest::MayBe).
    if (!kind) return false;
    if (record.IsBooking()) {
        SentBooking& booking = record.booking;
        const std::optional<std::int32_t> member = AsInt32(WholeNumberText(text("Member")));
        const std::optional<double> amount = AmountText(text("Amount"));
        const std::optional<std::uint32_t> paymentType = AsUint32(WholeNumberText(text("PaymentType")));
        // A booking value that fails to read stays 0, and the return value reports the failure.
        booking.memberId = member.value_or(0);
        booking.amount = amount.value_or(0);
        booking.remark = text("Remark");
        booking.computer = text("Computer");
        booking.paymentTypeId = paymentType.value_or(0);
        booking.paymentTypeName = text("PaymentTypeName");
        return read && member && amount && paymentType;
    }
    DBMEMBER& member = record.member;
    const std::pair<std::string*, const char*> texts[] = {{&member.CKODE, "Code"},      {&member.CNAMA, "Name"},
                                                          {&member.CALAMAT, "Address"}, {&member.CTELEPON, "Phone"},
                                                          {&member.CNOKTP, "IdCard"},   {&member.CEMAIL, "Email"},
                                                          {&member.CCATATAN, "Remarks"}};
    // Texts are taken as stored; none of them can fail.
    for (const auto& [field, value] : texts) *field = text(value);
    const std::optional<Date> born = DateOf(text("Born"));
    const std::optional<Date> inactive = DateOf(text("Inactive"));
    const std::string male = text("Male");
    member.DTGLLAHIR = born.value_or(Date());
    member.DNONAKTIF = inactive.value_or(Date());
    member.WJENISKEL = male == "1" ? 1 : 0;
    // Male must be exactly "1" or "0". Any other text reads as 0 but leaves the record not whole.
    return read && born && inactive && (male == "1" || male == "0");
}

// The record of section `name`; nothing when its first write never ended (no
// check, and no state past "sending": its request never went), or the name
// is none of this store's.
std::optional<SentRequest> Read(TextSections& sections, const std::string& name) {
    const std::string check = sections.Text(name, kCheck);
    const std::string state = sections.Text(name, "State");
    // Names begin with the send seconds before a '-' (NewName(sentAt)). A name that begins with no
    // number is none of this store's.
    const std::optional<std::int64_t> namedAt = WholeNumberText(name.substr(0, name.find('-')));
    // No check, and no state or still "sending", means the first Write was cut before the request
    // went. A record with a check and "sending" was written whole, and the constructor then makes
    // it lost.
    if (!namedAt || (check.empty() && (state.empty() || state == NameOf(kStateNames, State::kSending))))
        return std::nullopt;
    SentRequest record;
    record.name = name;
    // The time from the name stands in until Fill reads SentAt, so even a record whose SentAt
    // fails has a send time.
    record.sentAt = *namedAt;
    // The check is recomputed from the record as it read back. Any value that was cut or left from
    // an older write changes it.
    if (!Fill(record, sections) || CheckOf(ValuesOf(record)) != check) record.state = State::kNotWhole;
    return record;
}

}  // namespace

TextRequestStore::TextRequestStore(std::unique_ptr<TextSections> sections) : sections_(std::move(sections)) {}

std::vector<SentRequest> TextRequestStore::Load() {
    std::vector<SentRequest> records;
    for (const std::string& name : sections_->Names()) {
        if (std::optional<SentRequest> record = Read(*sections_, name)) records.push_back(std::move(*record));
        else sections_->Remove(name);
    }
    return records;
}

void TextRequestStore::Write(SentRequest& record) {
    // Named once, on the first Write, from its send time. Later writes reuse the name.
    if (record.name.empty()) record.name = sections_->NewName(record.sentAt);
    // Every value goes before the check, so a write cut part way leaves a missing or mismatched
    // check.
    for (const auto& [value, text] : ValuesOf(record)) sections_->Write(record.name, value, text);
    WriteCheck(record);
}

void TextRequestStore::WriteState(const SentRequest& record) {
    // Only the state and id change here, but the check is recomputed over the whole record,
    // because it hashes every value.
    sections_->Write(record.name, "State", NameOf(kStateNames, record.state));
    sections_->Write(record.name, "Id", std::to_string(record.id));
    WriteCheck(record);
}

void TextRequestStore::Remove(const SentRequest& record) { sections_->Remove(record.name); }

void TextRequestStore::WriteCheck(const SentRequest& record) {
    sections_->Write(record.name, kCheck, CheckOf(ValuesOf(record)));
}

}  // namespace brinsolate
