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

class BASFINDMEMBER : public BARRAYSERVER {
    DECLARE_CLASS(BASFINDMEMBER, BARRAYSERVER)
    BASFINDMEMBER();

    // Appends the members of a search answer; the grids hear of them once.
    void AppendMembers(const std::vector<std::shared_ptr<DBMEMBER>>& members);
    // The member of the current record: texts without trailing blanks, no card serial.
    std::shared_ptr<DBMEMBER> CurrentMember() const;

private:
    void AppendMember(const DBMEMBER& member);
};

}  // namespace brinsolate
