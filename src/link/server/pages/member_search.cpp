/*
 * Posts a member search and reads its JSON answer into a record count and a list of DBMEMBER
 * objects. FindMembers only sends the query fields. ReadMemberSearch does all the reading and
 * takes any HttpAnswer, so it can be used on its own. One row that fails ReadMemberFromAnswerRow
 * refuses the whole answer, so a partial list is never returned.
 */
#include "link/server/pages/member_search.h"

#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_value.h"
#include "link/records/member_record.h"
#include "link/server/answer_numbers.h"
#include "link/server/page_request.h"

namespace brinsolate {

Answer<MemberSearch> FindMembers(PageLink& link, const MemberQuery& query) {
    return ReadMemberSearch(PostPage(link, "/jsphp/pelangcari.php",
                                     {{"id", Value(query.id)},
                                      {"kode", Value(query.kode)},
                                      {"nama", Value(query.nama)},
                                      {"alamat", Value(query.alamat)},
                                      {"noktp", Value(query.noKtp)},
                                      {"email", Value(query.email)},
                                      {"validasi", Value(query.validasi)}}));
}

Answer<MemberSearch> ReadMemberSearch(const HttpAnswer& answer) {
    const Answer<std::shared_ptr<JSONOBJECT>> root = JsonRootOf(answer);
    // A failed root keeps its kind and text; With carries that failure over with an empty
    // MemberSearch as its value.
    if (!root.Ok()) return root.With(MemberSearch{});
    MemberSearch found;
    const std::optional<std::int32_t> records = AsInt32(JsonWholeNumber(*root.value, "records"));
    if (!records)
        return {AnswerKind::Refused, MemberSearch{},
                InvalidAnswerText("record count", JsonAsWritten(*root.value, "records"))};
    found.records = *records;
    const JsonValueRef rowsValue = root.value->GETJSONVALUE("rows");
    const std::shared_ptr<JSONARRAY> rows = rowsValue ? rowsValue->VALASARRAY() : nullptr;
    // A count of 0 or below, or a "rows" that is missing or not an array, is still Ok: the count
    // is kept and the list stays empty. For example, {"records": 0} gives records 0 and no
    // members.
    if (found.records <= 0 || !rows) return {AnswerKind::Ok, std::move(found), {}};
    found.members.reserve(rows->AVALUES().size());
    for (const JsonValueRef& element : rows->AVALUES()) {
        const std::shared_ptr<JSONOBJECT> row = element ? element->VALASOBJECT() : nullptr;
        // Null or non-object elements are skipped, so members can hold fewer entries than "rows"
        // has.
        if (!row) continue;
        auto member = std::make_shared<DBMEMBER>();
        // The first row whose reader returns a non-empty text ends the read, refusing with that
        // text and an empty MemberSearch instead of the rows read so far.
        if (std::string refusal = ReadMemberFromAnswerRow(*member, *row); !refusal.empty())
            return {AnswerKind::Refused, MemberSearch{}, std::move(refusal)};
        found.members.push_back(std::move(member));
    }
    return {AnswerKind::Ok, std::move(found), {}};
}

}  // namespace brinsolate
