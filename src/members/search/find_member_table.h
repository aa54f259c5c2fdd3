// BASFINDMEMBER: the rows of a member search with several hits, in memory,
// for the pick grid. Texts are padded to their field widths (and cut at
// them) as in a table; the record read back has them without the padding.
#pragma once

#include <memory>

#include "platform/grid/array_server.h"

namespace brinsolate {

class DBMEMBER;
class JSONOBJECT;

class BASFINDMEMBER : public BARRAYSERVER {
    DECLARE_CLASS(BASFINDMEMBER, BARRAYSERVER)
    BASFINDMEMBER();

    // Appends one row of a search answer, each field from its key.
    void AppendAnswerRow(const JSONOBJECT& row);
    // The member of the current record: texts without trailing blanks, no card serial.
    std::shared_ptr<DBMEMBER> CurrentMember() const;
};

}  // namespace brinsolate
