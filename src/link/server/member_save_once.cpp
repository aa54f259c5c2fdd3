#include "link/server/member_save_once.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "link/records/member_record.h"
#include "link/server/answer_kind.h"
#include "link/server/page_request.h"
#include "link/server/pages/member_save.h"
#include "link/server/pages/member_search.h"
#include "link/server/qzhttp.h"
#include "link/server/server_value.h"

namespace brinsolate {
namespace {

// A new member whose save got no readable answer, on the server it was sent to.
struct LostSave {
    std::string server;
    DBMEMBER member;
    LocalTime sentClock;  // for the operator's question
};

std::vector<LostSave>& LostSaves() {
    static std::vector<LostSave> lost;
    return lost;
}

// A text as it travels to the server, and as the server keeps it.
std::string SentText(const std::string& text) { return ServerValueText(Value(text)); }

// The same entries; a code left to the server is not compared.
bool SameEntries(const DBMEMBER& sent, const DBMEMBER& other) {
    if (!SentText(sent.CKODE).empty() && SentText(sent.CKODE) != SentText(other.CKODE)) return false;
    const std::pair<const std::string&, const std::string&> texts[] = {
        {sent.CNAMA, other.CNAMA},   {sent.CALAMAT, other.CALAMAT}, {sent.CTELEPON, other.CTELEPON},
        {sent.CNOKTP, other.CNOKTP}, {sent.CEMAIL, other.CEMAIL},   {sent.CCATATAN, other.CCATATAN}};
    for (const auto& [one, two] : texts)
        if (SentText(one) != SentText(two)) return false;
    return sent.DTGLLAHIR == other.DTGLLAHIR && sent.DNONAKTIF == other.DNONAKTIF &&
           (sent.WJENISKEL == 1) == (other.WJENISKEL == 1);
}

// The id of the newest member on the server with `sent`'s entries: 0 when
// there is none, nothing when the search cannot tell.
std::optional<std::int32_t> RegisteredId(QZHTTP& session, const DBMEMBER& sent) {
    const Answer<MemberSearch> found =
        FindMembers(session, {0, SentText(sent.CKODE), SentText(sent.CNAMA), SentText(sent.CALAMAT),
                              SentText(sent.CNOKTP), SentText(sent.CEMAIL), ""});
    if (!found.Ok()) return std::nullopt;
    std::int32_t newest = 0;
    for (const auto& member : found.value.members)
        if (SameEntries(sent, *member)) newest = std::max(newest, member->LIID);
    return newest;
}

// The operator's question when the search cannot tell whether `lost` was registered.
std::string UncheckedSaveQuestion(const LostSave& lost) {
    char sentAt[8];
    std::snprintf(sentAt, sizeof sentAt, "%02d:%02d", lost.sentClock.hour % 100, lost.sentClock.minute % 100);
    return "The new member \"" + SentText(lost.member.CNAMA) + "\" saved at " + sentAt +
           " got no answer and may have been registered; search for the member before saving it again\r\n\r\n"
           "Save this member now ?";
}

Answer<SavedMember> SavedAs(std::int32_t id) { return {AnswerKind::Ok, {id, {}}, {}}; }

// The answer read: the "Ok:" values whole, else the failure as it came.
Answer<SavedMember> ReadSaveAnswer(const HttpAnswer& answer) {
    const Answer<std::string> ok = OkValuesOf(answer);
    return ok.Ok() ? ReadSavedMember(ok.value) : ok.With(SavedMember{});
}

}  // namespace

std::optional<Answer<SavedMember>> SaveMemberOnce(QZHTTP& session, bool isNew, std::int32_t id, const DBMEMBER& member,
                                                  const AskOperator& ask) {
    if (!isNew) return ReadSaveAnswer(PostMemberSave(session, false, id, member));
    std::vector<LostSave>& lost = LostSaves();
    // The same member saved before without an answer: found, it is this save's answer.
    for (auto earlier = lost.begin(); earlier != lost.end();) {
        if (earlier->server != session.CSERVER || !SameEntries(earlier->member, member)) {
            ++earlier;
            continue;
        }
        const std::optional<std::int32_t> registered = RegisteredId(session, earlier->member);
        if (!registered && !ask(UncheckedSaveQuestion(*earlier))) return std::nullopt;
        // Looked up, or the operator has decided: the earlier save is settled either way.
        earlier = lost.erase(earlier);
        if (registered.value_or(0) > 0) return SavedAs(*registered);
    }

    LostSave sending{session.CSERVER, member, Services().Now()};
    const HttpAnswer answer = PostMemberSave(session, true, id, member);
    const Answer<SavedMember> saved = ReadSaveAnswer(answer);
    if (saved.Ok()) return saved;
    if (saved.kind == AnswerKind::Lost) {
        if (const std::optional<std::int32_t> registered = RegisteredId(session, member); registered.value_or(0) > 0)
            return SavedAs(*registered);
        lost.push_back(std::move(sending));
    } else if (IsOkAnswer(answer.text) && answer.outcome == HttpOutcome::Answered) {
        // Registered, but its id cannot be read: refused, and looked up before it is saved again.
        lost.push_back(std::move(sending));
    }
    return saved;
}

}  // namespace brinsolate
