#include "link/server/member_save_once.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "link/records/member_record.h"
#include "link/server/page_request.h"
#include "link/server/pages/member_search.h"
#include "link/server/send_once.h"
#include "link/server/server_value.h"

namespace brinsolate {
namespace {

using State = SentRequest::State;
using Members = std::vector<std::shared_ptr<DBMEMBER>>;

// "/jsphp/pelangedit.php": a member saved, new or changed. Request: "new",
// "id" (0 for a new member), "kode", "nama", "alamat", "telepon", "noktp",
// "tgllahir", "jeniskel", "email", "catatan", "nonaktif". Answer: "Ok:" +
// the member's id, for a new member with PINs on followed by ";" + its
// first PIN (member_save_answer.h); or a text. Only SaveMemberOnce saves.
HttpAnswer PostMemberSave(PageLink& link, bool isNew, std::int32_t id, const DBMEMBER& member) {
    const PageFields fields{{"new", Value(isNew)},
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
                            {"nonaktif", Value(member.DNONAKTIF)}};
    // A new member's save is sent once; an edit saved twice changes nothing.
    constexpr std::string_view kPage = "/jsphp/pelangedit.php";
    return isNew ? link.PostOnce(kPage, fields) : link.Post(kPage, fields);
}

// The members on the server with `sent`'s entries; nothing when the search cannot tell.
std::optional<Members> MembersLike(PageLink& session, const DBMEMBER& sent) {
    const Answer<MemberSearch> found =
        FindMembers(session, {0, ServerTrimmed(sent.CKODE), ServerTrimmed(sent.CNAMA), ServerTrimmed(sent.CALAMAT),
                              ServerTrimmed(sent.CNOKTP), ServerTrimmed(sent.CEMAIL), ""});
    if (!found.Ok()) return std::nullopt;
    Members like;
    for (const auto& member : found.value.members)
        if (SameMemberEntries(sent, *member)) like.push_back(member);
    return like;
}

// The newest of `members` (member ids grow as members are registered); 0 for none.
std::int32_t NewestId(const Members& members) {
    std::int32_t newest = 0;
    for (const auto& member : members) newest = std::max(newest, member->LIID);
    return newest;
}

// "member 3 (code "C-3": "Citra E1", Jl. Mawar 1)": its id, code and the
// entries the operator knows it by.
std::string MemberNamed(const DBMEMBER& member) {
    std::string named = "member " + std::to_string(member.LIID) + " (code \"" + ServerTrimmed(member.CKODE) + "\": \"" +
                        ServerTrimmed(member.CNAMA) + "\"";
    for (const std::string* entry : {&member.CALAMAT, &member.CNOKTP, &member.CEMAIL})
        if (!ServerTrimmed(*entry).empty()) named += ", " + ServerTrimmed(*entry);
    return named + ")";
}

// The entries as the server keeps them, which is how they are remembered.
DBMEMBER EntriesOf(const DBMEMBER& member) {
    DBMEMBER entries = member;
    for (std::string* text : {&entries.CKODE, &entries.CNAMA, &entries.CALAMAT, &entries.CTELEPON, &entries.CNOKTP,
                              &entries.CEMAIL, &entries.CCATATAN})
        *text = ServerTrimmed(*text);
    return entries;
}

// The operator's text for a new member the server registered with an answer
// whose id or PIN did not read (`reason`).
std::string UnreadMemberSaveText(const DBMEMBER& member, const std::string& reason) {
    return "The new member \"" + ServerTrimmed(member.CNAMA) +
           "\" was registered, but its answer did not read; saving it again looks for the member before anything is "
           "registered\r\n\r\n" +
           reason;
}

class MemberSaveRoad : public OnceRoad {
public:
    explicit MemberSaveRoad(const DBMEMBER& member) : member_(member) {}

    HttpAnswer Send(PageLink& session) override { return PostMemberSave(session, true, 0, member_); }

    // The newest member with the entries that was not there before it was
    // sent: after the newest the search listed then. A search that listed
    // none places nothing (it may have been short, and a namesake be there
    // already), nor one never read: a member with the entries then cannot
    // be told, and the question names it.
    LookedUp LookUp(PageLink& session, const SentRequest& sent) override {
        const std::optional<Members> like = MembersLike(session, sent.member);
        if (!like) return {LookedUp::Result::kCannotTell, 0, {}, {}, false, {RowsBefore::Read::kUnreadable}};
        const std::int32_t newest = NewestId(*like);
        LookedUp lookedUp;
        lookedUp.rows = {RowsBefore::Read::kRead, newest, newest};
        const bool placing = sent.before.read == RowsBefore::Read::kRead && sent.before.highest > 0;
        std::shared_ptr<DBMEMBER> found;
        for (const auto& member : *like)
            if ((!placing || member->LIID > sent.before.highest) && (!found || member->LIID > found->LIID))
                found = member;
        if (!found) {
            lookedUp.result = LookedUp::Result::kNotThere;
            return lookedUp;
        }
        if (!placing) {
            lookedUp.result = LookedUp::Result::kCannotTell;
            lookedUp.found = "the member search shows " + MemberNamed(*found) + " with its entries";
            return lookedUp;
        }
        lookedUp.result = LookedUp::Result::kFound;
        lookedUp.id = found->LIID;
        lookedUp.found = "the member " + MemberNamed(*found) + " with its entries was registered after it";
        lookedUp.okValues = std::to_string(found->LIID);
        lookedUp.pinUnseen = !found->LEMPTYPIN;
        return lookedUp;
    }

    // Read for a typed code too: a member that holds the code and the
    // entries already is not this one (the server refuses the code again).
    RowsBefore RowsBeforeSending(PageLink& session, const SentRequest& request) override {
        const std::optional<Members> like = MembersLike(session, request.member);
        if (!like) return {RowsBefore::Read::kUnreadable};
        const std::int32_t newest = NewestId(*like);
        return {RowsBefore::Read::kRead, newest, newest};
    }

    // Registered; its id or PIN unreadable, it is looked up before it is saved again.
    State StateOfOk(const std::string& values, std::int32_t& id) override {
        const Answer<SavedMember> saved = ReadSavedMember(values);
        id = saved.Ok() ? saved.value.id : 0;
        return saved.Ok() ? State::kAnswered : State::kUnread;
    }

    // The form goes on to its PIN, card and first top-up: what the operator sees next.
    State AnswersSave() const override { return State::kAnswered; }

    RequestNames NamesOf(const SentRequest& request) const override {
        return {"The new member \"" + ServerTrimmed(request.member.CNAMA) + "\" saved",
                request.kind == SentKind::kUnknown ? "A booking or new member sent" : "A new member saved",
                "registered",
                "is not registered yet",
                "the member search does not show it",
                "search for the member before saving it again",
                "Save this member now ?",
                "No keeps that member as this one and registers nothing now"};
    }

private:
    const DBMEMBER& member_;
};

}  // namespace

std::optional<Answer<SavedMember>> SaveMemberOnce(PageLink& session, bool isNew, std::int32_t id,
                                                  const DBMEMBER& member, const AskOperator& ask) {
    if (!isNew) {
        const Answer<std::string> values = OkValuesOf(PostMemberSave(session, false, id, member));
        return values.Ok() ? ReadSavedMember(values.value) : values.With(SavedMember{});
    }
    SentRequest request;
    request.kind = SentKind::kNewMember;
    request.member = EntriesOf(member);
    MemberSaveRoad road(member);
    const std::optional<OnceEnd> end = SendOnce(session, std::move(request), road, ask);
    if (!end) return std::nullopt;
    // Found: its PIN, if it got one, was only in an answer that was lost, or
    // that came with an id or PIN that did not read.
    if (end->how == OnceEnd::How::kFound) {
        using UnseenPin = SavedMember::UnseenPin;
        const bool unread = end->earlier && end->earlier->state == State::kUnread;
        const UnseenPin unseen = !end->found.pinUnseen ? UnseenPin::kNone
                                 : unread              ? UnseenPin::kAnswerUnread
                                                       : UnseenPin::kAnswerLost;
        return Answer<SavedMember>{AnswerKind::Ok, {end->found.id, {}, unseen}, {}};
    }
    if (!end->answer.Ok()) return end->answer.With(SavedMember{});
    const Answer<SavedMember> saved = ReadSavedMember(end->answer.value);
    if (saved.Ok()) return saved;
    return Answer<SavedMember>{saved.kind, SavedMember{}, UnreadMemberSaveText(member, saved.text)};
}

std::string LostMemberSaveText(const DBMEMBER& member, const std::string& reason) {
    return "The new member \"" + ServerTrimmed(member.CNAMA) +
           "\" got no answer and may have been registered; saving it again looks for the member before anything is "
           "registered\r\n\r\n" +
           reason;
}

}  // namespace brinsolate
