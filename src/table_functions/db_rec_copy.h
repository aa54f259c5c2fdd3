// Copies the current record of one work area into the current record of
// another, field by field, by pairs of field names.
#pragma once

#include <string>

#include "platform/runtime/object.h"

namespace brinsolate {

class DBRECCOPY : public VOBJECT {
    DECLARE_CLASS(DBRECCOPY, VOBJECT)

    // With lMatchByName NIL or TRUE every target field that the source also
    // has is paired, except the upper-case names in aLeaveOut; aExtraPairs
    // {source field, target field} are added as they are.
    DBRECCOPY(std::string cSourceAlias, std::string cTargetAlias, const Value& aLeaveOut = {},
              const Value& aExtraPairs = {}, const Value& lMatchByName = {});

    Array FIELDS() const { return aFields; }
    // Assigns each pair; nothing is appended, locked or committed. A missing
    // field or a value the target cannot hold goes to the error block.
    void DOCOPY();

private:
    Array aFields;
    std::string cSource, cTarget;
};

}  // namespace brinsolate
