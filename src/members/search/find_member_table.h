// BASFINDMEMBER: the rows of a member search with several hits, in memory,
// for the pick grid. Texts are padded to their field widths (and cut at
// them) as in a table; the record read back has them without the padding.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/grid/array_server.h"

namespace brinsolate {

class DBMEMBER;
class JSONOBJECT;

// A member search answer read: "records" and the rows that are objects, or
// the error box's text when the answer is no JSON object or does not parse.
struct MemberSearchAnswer {
    std::string error;
    int32_t records = 0;
    std::vector<std::shared_ptr<JSONOBJECT>> rows;
};
MemberSearchAnswer ReadMemberSearchAnswer(const std::string& answer);

class BASFINDMEMBER : public BARRAYSERVER {
    DECLARE_CLASS(BASFINDMEMBER, BARRAYSERVER)
    BASFINDMEMBER();

    // Appends the rows of a search answer, each field from its key; the
    // grids hear of them once.
    void AppendAnswerRows(const std::vector<std::shared_ptr<JSONOBJECT>>& rows);
    // The member of the current record: texts without trailing blanks, no card serial.
    std::shared_ptr<DBMEMBER> CurrentMember() const;

private:
    void AppendAnswerRow(const JSONOBJECT& row);
};

}  // namespace brinsolate
