// "/jsphp/pelangcari.php": the members that match a search.
//
// Request: "id" (a card's member id, else 0), "kode", "nama", "alamat",
// "noktp", "email" (trimmed, "" when not searched by), "validasi" (the card's
// serial wrapped, CARDSERIALVALIDASI, or "").
// Answer: {"records": n, "rows": [member objects]}, or a text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "link/server/answer.h"

namespace brinsolate {

class DBMEMBER;
class PageLink;
struct HttpAnswer;

struct MemberQuery {
    std::int32_t id = 0;
    std::string kode;
    std::string nama;
    std::string alamat;
    std::string noKtp;
    std::string email;
    std::string validasi;
};

// The server's count and the rows that are objects (read only when the
// count is above 0), each a member without serial. How many a caller
// accepts is the caller's rule.
struct MemberSearch {
    std::int32_t records = 0;
    std::vector<std::shared_ptr<DBMEMBER>> members;
};

Answer<MemberSearch> FindMembers(PageLink& link, const MemberQuery& query);

// The answer read: refused when it is no JSON object, does not parse, its
// "records" is no whole number, or a row carries no valid member id read
// whole (answer_numbers.h; no member of such an answer may reach a card).
Answer<MemberSearch> ReadMemberSearch(const HttpAnswer& answer);

}  // namespace brinsolate
