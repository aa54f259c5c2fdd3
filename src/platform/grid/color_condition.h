// BCOLORCONDITION: rows whose record meets a condition are drawn in other
// colours. The condition is a text read by the table engine's expression
// evaluator over the grid's data server; "Server:" names the object the
// condition is read on: the data server's fields, or the members of an
// object that offers some (a check column's "Server:Checked").
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/grid/grid_data_server.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"

namespace brinsolate {

// An object whose members a condition may read.
class ConditionMembers : public tables::ExpressionMembers {
public:
    virtual std::vector<std::string> MemberNames() const = 0;
};

class BCOLORCONDITION : public VOBJECT {
    DECLARE_CLASS(BCOLORCONDITION, VOBJECT)
    // `foreground` a COLOR, `background` a BRUSH; NIL keeps the row's own.
    BCOLORCONDITION(std::string condition, ObjectRef server, const Value& foreground = {},
                    const Value& background = {});
    ~BCOLORCONDITION() override;

    const std::string CONDITION;
    const ObjectRef SERVER;
    std::optional<COLOR> FOREGROUND;
    std::shared_ptr<BRUSH> BACKGROUND;

    // TRUE when record `recno` of `data` meets the condition. A text the
    // evaluator cannot read is a runtime error naming it, once; the
    // condition then never holds.
    bool Holds(const GridDataServer& data, uint32_t recno);

private:
    std::unique_ptr<tables::Expression> compiled_;
    const GridDataServer* compiledFor_ = nullptr;
    bool unreadable_ = false;
};

}  // namespace brinsolate
