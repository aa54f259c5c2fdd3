/*
 * An in-memory server that answers the program's pages as text. It handles booking onto a member's
 * balance, listing a member's bookings, searching members, registering a member and reading the
 * clock. Members and bookings live in vectors, and each takes its position plus one as its id.
 * Each also carries the intent tag of the post that made it, so a test can count what a run
 * created. Held posts wait in held_ until Pass moves seconds past their arrival. Answers take the
 * server's forms: "Ok:" with fields split by ';', an error sentence ending in " !", or JSON with
 * records and rows.
 */
#include "simulated_server.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/runtime/national_format.h"

namespace brinsolate::test {
namespace {

std::string Trimmed(std::string_view text) {
    // The explicit length of 6 puts the NUL into the set; built from the literal alone, the view
    // would end at it.
    constexpr std::string_view kBlanks(" \t\n\r\0\x0B", 6);
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string Field(const PageForm& form, std::string_view name) {
    const auto at = form.find(name);
    return at == form.end() ? std::string() : at->second;
}

std::int32_t IdField(const PageForm& form, std::string_view name) {
    // A missing or non-numeric field reads as 0, which matches no id, since ids start at 1.
    return static_cast<std::int32_t>(std::atoi(Field(form, name).c_str()));
}

// "150000", "12.5": the amount in units, or -1 when it is none.
std::int64_t ParseAmount(const std::string& text) {
    // A fixed-point amount with kUnit per whole, and the fraction padded to four digits: "12.5"
    // gives 12 * kUnit + 5000.
    const std::string trimmed = Trimmed(text);
    const size_t point = trimmed.find('.');
    const std::string whole = trimmed.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : trimmed.substr(point + 1);
    const auto digits = [](const std::string& part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Refuses an empty or missing whole part (".5", ""), a sign, more than 12 whole or 4 fraction
    // digits, and any other character; Book treats the -1 as an invalid amount.
    if (whole.empty() || whole.size() > 12 || fraction.size() > 4 || !digits(whole) || !digits(fraction)) return -1;
    return std::atoll(whole.c_str()) * SimulatedServer::kUnit +
           std::atoll((fraction + std::string(4 - fraction.size(), '0')).c_str());
}

std::string AmountText(std::int64_t units) {
    // Adding kUnit before to_string keeps the fraction's leading zeros, and substr(1) drops the
    // digit it added; trailing zeros are then trimmed so that no point is written for a whole
    // amount.
    std::string fraction = std::to_string(SimulatedServer::kUnit + units % SimulatedServer::kUnit).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return std::to_string(units / SimulatedServer::kUnit) + (fraction.empty() ? "" : "." + fraction);
}

// The amount as a JSON number, as PHP's json_encode writes it.
std::string AmountNumber(std::int64_t units) {
    if (units % SimulatedServer::kUnit == 0) return std::to_string(units / SimulatedServer::kUnit);
    return AmountText(units);
}

// Only the quote, the backslash, tab, CR and LF are escaped; every other byte is copied as it is.
std::string Json(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': json += "\\\""; break;
            case '\\': json += "\\\\"; break;
            case '\t': json += "\\t"; break;
            case '\r': json += "\\r"; break;
            case '\n': json += "\\n"; break;
            default: json += c;
        }
    }
    return json + "\"";
}

Date DayOf(long long seconds) { return Date::FromYMD(1970, 1, 1).AddDays(static_cast<int>(seconds / 86400)); }

std::string TwoDigits(long long number) {
    char text[4];
    // %02lld pads to two digits; the buffer of 4 holds them and the NUL.
    std::snprintf(text, sizeof text, "%02lld", number);
    return text;
}

std::string ClockOf(long long seconds) {
    // "HH:MM" with the seconds dropped: 34215 seconds into a day gives 9 hours and 1815 seconds
    // left, so "09:30".
    return TwoDigits(seconds % 86400 / 3600) + ":" + TwoDigits(seconds % 3600 / 60);
}

std::string IsoDate(Date date) {
    if (date.IsEmpty()) return {};
    const std::string digits = DateToDigits(date);
    // "20240131" becomes "2024-01-31"; an empty date is written as "", as the JSON expects.
    return digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6, 2);
}

// A form's date ("" or YYYYMMDD); FALSE when it is no date.
bool ReadDate(const std::string& text, Date& date) {
    date = Date();
    // An empty field reads as no date and is accepted; any other text must be exactly 8 characters
    // and give a non-empty date.
    if (text.empty()) return true;
    date = DateFromDigits(text);
    return text.size() == 8 && !date.IsEmpty();
}

bool Contains(const std::string& text, const std::string& part) {
    const auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // Both texts are lowercased copies, so "smith" finds "Ann Smith".
    return lower(text).find(lower(part)) != std::string::npos;
}

std::string MemberJson(const SimulatedServer::Member& m) {
    // EmptyPIN is true only for members without a PIN, and dates are ISO or "".
    return "{\"id\":" + std::to_string(m.id) + ",\"kode\":" + Json(m.kode) + ",\"nama\":" + Json(m.nama) +
           ",\"alamat\":" + Json(m.alamat) + ",\"telepon\":" + Json(m.telepon) + ",\"noktp\":" + Json(m.noktp) +
           ",\"jeniskel\":" + std::to_string(m.jeniskel) + ",\"tgllahir\":" + Json(IsoDate(m.tgllahir)) +
           ",\"email\":" + Json(m.email) + ",\"catatan\":" + Json(m.catatan) +
           ",\"nonaktif\":" + Json(IsoDate(m.nonaktif)) + ",\"EmptyPIN\":" + (m.hasPin ? "false" : "true") + "}";
}

}  // namespace

std::int32_t SimulatedServer::AddMember(const std::string& nama, std::int64_t balance) {
    Member member;
    // Position plus one gives unique ids only while members are only appended.
    member.id = static_cast<std::int32_t>(members_.size()) + 1;
    member.kode = "M-" + std::to_string(member.id);
    member.nama = nama;
    member.balance = balance;
    members_.push_back(member);
    return member.id;
}

std::string SimulatedServer::Handle(std::string_view path, const PageForm& form, int intent) {
    if (path == "/jsphp/mutasidebet.php") return Book(form, true, intent);
    if (path == "/jsphp/mutasikredit.php") return Book(form, false, intent);
    if (path == "/jsphp/mutasilist.php") return History(form);
    if (path == "/jsphp/pelangcari.php") return Search(form);
    if (path == "/jsphp/pelangedit.php") return SaveNewMember(form, intent);
    if (path == "/jsphp/getserverdatetime.php") return Clock();
    // Any other path gets this answer, and the state is unchanged.
    return "Page not found !";
}

void SimulatedServer::Hold(long long arrival, std::string_view path, PageForm form, int intent) {
    held_.push_back({arrival, std::string(path), std::move(form), intent});
}

void SimulatedServer::Pass(long long passing) {
    // Each held post that arrives by `until` is handled in order of arrival, with min_element
    // taking the earliest held among ties; its answer is dropped and the clock ends at `until`.
    const long long until = seconds + passing;
    while (true) {
        const auto next = std::min_element(held_.begin(), held_.end(),
                                           [](const Held& a, const Held& b) { return a.arrival < b.arrival; });
        if (next == held_.end() || next->arrival > until) break;
        const Held held = *next;
        held_.erase(next);
        // max keeps a post whose arrival has already passed from moving the clock back.
        seconds = std::max(seconds, held.arrival);
        Handle(held.path, held.form, held.intent);
    }
    seconds = until;
}

// Tells a test whether some post with this intent is still on its way.
bool SimulatedServer::Holds(int intent) const {
    return std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.intent == intent; });
}

std::optional<long long> SimulatedServer::NextArrival() const {
    const auto next = std::min_element(held_.begin(), held_.end(),
                                       [](const Held& a, const Held& b) { return a.arrival < b.arrival; });
    if (next == held_.end()) return std::nullopt;
    return next->arrival;
}

int SimulatedServer::CountOf(int intent) const {
    // Members made by AddMember keep the Member default tag, so this counts only what the posts
    // made.
    return static_cast<int>(
        std::count_if(members_.begin(), members_.end(), [&](const Member& m) { return m.intent == intent; }) +
        std::count_if(bookings_.begin(), bookings_.end(), [&](const Booking& b) { return b.intent == intent; }));
}

const SimulatedServer::Member* SimulatedServer::MemberById(std::int32_t id) const {
    const auto at = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.id == id; });
    return at == members_.end() ? nullptr : &*at;
}

const SimulatedServer::Booking* SimulatedServer::BookingById(std::int32_t id) const {
    const auto at = std::find_if(bookings_.begin(), bookings_.end(), [&](const Booking& b) { return b.id == id; });
    return at == bookings_.end() ? nullptr : &*at;
}

std::string SimulatedServer::Book(const PageForm& form, bool credit, int intent) {
    // Checks run in order: a valid positive amount, then the member, then, when taking, the
    // balance; "0" and "abc" are both refused here.
    const std::int64_t amount = ParseAmount(Field(form, "nilai"));
    if (amount <= 0) return "Invalid amount : " + Field(form, "nilai") + " !";
    auto member =
        std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.id == IdField(form, "id"); });
    if (member == members_.end()) return "Member not found !";
    // Taking exactly the balance is allowed and leaves it at zero.
    if (!credit && amount > member->balance) return "Insufficient balance ! Balance : " + AmountText(member->balance);
    member->balance += credit ? amount : -amount;
    Booking booking;
    booking.id = static_cast<std::int32_t>(bookings_.size()) + 1;
    booking.member = member->id;
    booking.seconds = ClockSeconds();
    booking.catatan = Trimmed(Field(form, "catatan"));
    booking.computer = Field(form, "computer");
    (credit ? booking.debet : booking.kredit) = amount;
    booking.saldo = member->balance;
    booking.intent = intent;
    bookings_.push_back(booking);
    // For example "Ok:3;20240131 09:30;150": the booking id, its day and minute, then the new
    // balance.
    return "Ok:" + std::to_string(booking.id) + ";" + DateToDigits(DayOf(booking.seconds)) + " " +
           ClockOf(booking.seconds) + ";" + AmountText(booking.saldo);
}

std::string SimulatedServer::History(const PageForm& form, long long withoutNewest) const {
    std::vector<const Booking*> listed;
    for (const Booking& b : bookings_)
        if (b.member == IdField(form, "id")) listed.push_back(&b);
    // Drops the last withoutNewest bookings of the member in booking order; a negative count drops
    // none, and a count beyond the list leaves none.
    listed.resize(listed.size() - std::min<size_t>(listed.size(), size_t(std::max(0LL, withoutNewest))));
    // By minute ascending, and within one minute the higher id first; otherwise the list stays in
    // booking order.
    if (historyByTime)
        std::sort(listed.begin(), listed.end(), [](const Booking* a, const Booking* b) {
            return a->seconds / 60 != b->seconds / 60 ? a->seconds / 60 < b->seconds / 60 : a->id > b->id;
        });
    std::string rows;
    for (const Booking* b : listed) {
        if (!rows.empty()) rows += ",";
        rows += "{\"id\":" + std::to_string(b->id) + ",\"tanggal\":" + Json(DateToDigits(DayOf(b->seconds))) +
                ",\"pukul\":" + Json(ClockOf(b->seconds)) + ",\"catatan\":" + Json(b->catatan) +
                ",\"debet\":" + AmountNumber(b->debet) + ",\"kredit\":" + AmountNumber(b->kredit) +
                ",\"saldo\":" + AmountNumber(b->saldo) +
                ",\"cabang\":\"\",\"inputIP\":\"127.0.0.1\",\"inputComputer\":" + Json(b->computer) + "}";
    }
    // records counts the rows sent, after any were dropped.
    return "{\"records\":" + std::to_string(listed.size()) + ",\"rows\":[" + rows + "]}";
}

std::string SimulatedServer::Search(const PageForm& form) const {
    const std::string kode = Trimmed(Field(form, "kode"));
    const std::pair<const char*, std::string Member::*> parts[] = {
        {"nama", &Member::nama}, {"alamat", &Member::alamat}, {"noktp", &Member::noktp}, {"email", &Member::email}};
    bool any = !kode.empty();
    for (const auto& [name, field] : parts) any = any || !Trimmed(Field(form, name)).empty();
    // Refused only when kode and all four text parts are blank after trimming.
    if (!any) return "Empty search !";
    std::vector<const Member*> found;
    for (const Member& m : members_) {
        // kode must match exactly and with its case, while each other part given must appear in
        // the member's field in any case.
        bool match = kode.empty() || m.kode == kode;
        for (const auto& [name, field] : parts) {
            const std::string part = Trimmed(Field(form, name));
            match = match && (part.empty() || Contains(m.*field, part));
        }
        if (match) found.push_back(&m);
    }
    // Stable, so members with equal codes, such as several without one, stay in id order.
    std::stable_sort(found.begin(), found.end(), [](const Member* a, const Member* b) { return a->kode < b->kode; });
    std::string rows;
    for (const Member* m : found) rows += (rows.empty() ? "" : ",") + MemberJson(*m);
    return "{\"records\":" + std::to_string(found.size()) + ",\"rows\":[" + rows + "]}";
}

std::string SimulatedServer::SaveNewMember(const PageForm& form, int intent) {
    Member member;
    member.kode = Trimmed(Field(form, "kode"));
    member.nama = Trimmed(Field(form, "nama"));
    member.alamat = Field(form, "alamat");
    member.telepon = Field(form, "telepon");
    member.noktp = Field(form, "noktp");
    member.email = Field(form, "email");
    member.catatan = Field(form, "catatan");
    // 1 stays 1; any other value, or none, becomes 0.
    member.jeniskel = IdField(form, "jeniskel") == 1 ? 1 : 0;
    if (!ReadDate(Field(form, "tgllahir"), member.tgllahir)) return "Invalid date in field tgllahir !";
    if (!ReadDate(Field(form, "nonaktif"), member.nonaktif)) return "Invalid date in field nonaktif !";
    if (member.nama.empty()) return "Empty field Name !";
    // An empty kode may repeat, while a given one must be new.
    if (!member.kode.empty() &&
        std::any_of(members_.begin(), members_.end(), [&](const Member& m) { return m.kode == member.kode; }))
        return "Code already exists : " + member.kode + " !";
    member.id = static_cast<std::int32_t>(members_.size()) + 1;
    member.hasPin = true;
    member.intent = intent;
    members_.push_back(member);
    // The second field is 100000 + id % 900000, always six digits for a positive id: id 5 gives
    // 100005.
    return "Ok:" + std::to_string(member.id) + ";" + std::to_string(100000 + member.id % 900000);
}

std::string SimulatedServer::Clock() const {
    const long long seconds = ClockSeconds();
    // YYYYMMDDHH, to which kFull adds minutes and seconds to make 14 digits, while kHourOnly sends
    // the 10 alone.
    const std::string hour = DateToDigits(DayOf(seconds)) + TwoDigits(seconds % 86400 / 3600);
    switch (clockPage) {
        case ClockPage::kFull: return hour + TwoDigits(seconds % 3600 / 60) + TwoDigits(seconds % 60);
        case ClockPage::kHourOnly: return hour;
        case ClockPage::kFailing: break;
    }
    // kFailing answers the refusal, which ReadServerClock does not read as a clock.
    return "Not allowed !";
}

}  // namespace brinsolate::test
