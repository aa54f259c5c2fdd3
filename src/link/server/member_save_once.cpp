#include "link/server/member_save_once.h"

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "link/records/member_record.h"
#include "link/server/answer_kind.h"
#include "link/server/page_request.h"
#include "link/server/pages/member_search.h"
#include "link/server/qzhttp.h"
#include "link/server/server_value.h"
#include "link/server/unanswered_requests.h"

namespace brinsolate {
namespace {

using MemberIds = std::set<std::int32_t>;

// "/jsphp/pelangedit.php": a member saved, new or changed. Request: "new",
// "id" (0 for a new member), "kode", "nama", "alamat", "telepon", "noktp",
// "tgllahir", "jeniskel", "email", "catatan", "nonaktif". Answer: "Ok:" +
// the member's id, for a new member with PINs on followed by ";" + its
// first PIN (member_save_answer.h); or a text. Only SaveMemberOnce saves.
HttpAnswer PostMemberSave(QZHTTP& link, bool isNew, std::int32_t id, const DBMEMBER& member) {
    return PostPage(link, "/jsphp/pelangedit.php",
                    {{"new", Value(isNew)},
                     {"id", Value(id)},
                     {"kode", Value(member.CKODE)},
                     {"nama", Value(member.CNAMA)},
                     {"alamat", Value(member.CALAMAT)},
                     {"telepon", Value(member.CTELEPON)},
                     {"noktp", Value(member.CNOKTP)},
                     {"tgllahir", Value(member.DTGLLAHIR)},
                     {"jeniskel", Value(std::int32_t(member.WJENISKEL))},
                     {"email", Value(member.CEMAIL)},
                     {"catatan", Value(member.CCATATAN)},
                     {"nonaktif", Value(member.DNONAKTIF)}});
}

// The server gives the code: nothing but the entries tells its members apart.
bool CodeLeftToServer(const DBMEMBER& member) { return ServerTrimmed(member.CKODE).empty(); }

// The same entries; a code left to the server is not compared.
bool SameEntries(const DBMEMBER& sent, const DBMEMBER& other) {
    if (!CodeLeftToServer(sent) && ServerTrimmed(sent.CKODE) != ServerTrimmed(other.CKODE)) return false;
    const std::pair<const std::string&, const std::string&> texts[] = {
        {sent.CNAMA, other.CNAMA},   {sent.CALAMAT, other.CALAMAT}, {sent.CTELEPON, other.CTELEPON},
        {sent.CNOKTP, other.CNOKTP}, {sent.CEMAIL, other.CEMAIL},   {sent.CCATATAN, other.CCATATAN}};
    for (const auto& [one, two] : texts)
        if (ServerTrimmed(one) != ServerTrimmed(two)) return false;
    return sent.DTGLLAHIR == other.DTGLLAHIR && sent.DNONAKTIF == other.DNONAKTIF &&
           (sent.WJENISKEL == 1) == (other.WJENISKEL == 1);
}

// The members on the server with `sent`'s entries; nothing when the search cannot tell.
std::optional<std::vector<std::shared_ptr<DBMEMBER>>> MembersLike(QZHTTP& session, const DBMEMBER& sent) {
    const Answer<MemberSearch> found =
        FindMembers(session, {0, ServerTrimmed(sent.CKODE), ServerTrimmed(sent.CNAMA), ServerTrimmed(sent.CALAMAT),
                              ServerTrimmed(sent.CNOKTP), ServerTrimmed(sent.CEMAIL), ""});
    if (!found.Ok()) return std::nullopt;
    std::vector<std::shared_ptr<DBMEMBER>> like;
    for (const auto& member : found.value.members)
        if (SameEntries(sent, *member)) like.push_back(member);
    return like;
}

// The ids of those members, taken before a member whose code the server
// gives is sent: a look-up after its answer is lost must not take one of
// them (a namesake registered before) for it. Codes typed are unique on the
// server, so a member with a typed code needs none.
std::optional<MemberIds> MembersBefore(QZHTTP& session, const DBMEMBER& member) {
    if (!CodeLeftToServer(member)) return MemberIds{};
    const auto like = MembersLike(session, member);
    if (!like) return std::nullopt;
    MemberIds ids;
    for (const auto& found : *like) ids.insert(found->LIID);
    return ids;
}

enum class LookUp { kFound, kNotThere, kCannotTell };

struct Registered {
    LookUp lookUp = LookUp::kNotThere;
    std::shared_ptr<DBMEMBER> member;  // the newest with the entries that was not there before
};

Registered LookUpRegistered(QZHTTP& session, const DBMEMBER& sent, const std::optional<MemberIds>& before) {
    const auto like = MembersLike(session, sent);
    // Without the members of before, one with the entries may be a namesake.
    if (!like || (!before && !like->empty())) return {LookUp::kCannotTell, nullptr};
    Registered registered;
    for (const auto& member : *like)
        if (!before->contains(member->LIID) && (!registered.member || member->LIID > registered.member->LIID))
            registered = {LookUp::kFound, member};
    return registered;
}

// The operator's question when the search cannot tell whether `lost` was registered.
std::string UncheckedSaveQuestion(const LostMemberSave& lost) {
    char sentAt[8];
    std::snprintf(sentAt, sizeof sentAt, "%02d:%02d", lost.sentClock.hour % 100, lost.sentClock.minute % 100);
    return "The new member \"" + ServerTrimmed(lost.member.CNAMA) + "\" saved at " + sentAt +
           " got no answer and may have been registered; search for the member before saving it again\r\n\r\n"
           "Save this member now ?";
}

// The member found as its save would have answered it; its PIN, if it got
// one, was only in the answer that was lost.
Answer<SavedMember> SavedAs(const DBMEMBER& found) { return {AnswerKind::Ok, {found.LIID, {}, !found.LEMPTYPIN}, {}}; }

// The answer read: the "Ok:" values whole, else the failure as it came.
Answer<SavedMember> ReadSaveAnswer(const HttpAnswer& answer) {
    const Answer<std::string> ok = OkValuesOf(answer);
    return ok.Ok() ? ReadSavedMember(ok.value) : ok.With(SavedMember{});
}

}  // namespace

std::optional<Answer<SavedMember>> SaveMemberOnce(QZHTTP& session, bool isNew, std::int32_t id, const DBMEMBER& member,
                                                  const AskOperator& ask) {
    if (!isNew) return ReadSaveAnswer(PostMemberSave(session, false, id, member));
    std::vector<LostMemberSave>& lost = session.Unanswered().memberSaves;
    // The same member saved before without an answer: found, it is this save's answer.
    for (auto earlier = lost.begin(); earlier != lost.end();) {
        if (earlier->server != session.CSERVER || !SameEntries(earlier->member, member)) {
            ++earlier;
            continue;
        }
        const Registered registered = LookUpRegistered(session, earlier->member, earlier->before);
        if (registered.lookUp == LookUp::kCannotTell && !ask(UncheckedSaveQuestion(*earlier))) return std::nullopt;
        // Looked up, or the operator has decided: the earlier save is settled either way.
        earlier = lost.erase(earlier);
        if (registered.lookUp == LookUp::kFound) return SavedAs(*registered.member);
    }

    LostMemberSave sending{session.CSERVER, member, MembersBefore(session, member), Services().Now()};
    const HttpAnswer answer = PostMemberSave(session, true, id, member);
    const Answer<SavedMember> saved = ReadSaveAnswer(answer);
    if (saved.Ok()) return saved;
    if (saved.kind == AnswerKind::Lost) {
        const Registered registered = LookUpRegistered(session, member, sending.before);
        if (registered.lookUp == LookUp::kFound) return SavedAs(*registered.member);
        lost.push_back(std::move(sending));
    } else if (IsOkAnswer(answer.text) && answer.outcome == HttpOutcome::Answered) {
        // Registered, but its id cannot be read: refused, and looked up before it is saved again.
        lost.push_back(std::move(sending));
    }
    return saved;
}

}  // namespace brinsolate
