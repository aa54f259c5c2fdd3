/*
 * Evaluates a colour condition against one record at a time. The condition text is compiled into a
 * table-engine expression over the data server's fields, plus SERVER's member names when SERVER
 * offers them, and that compiled form is reused. A failure to compile or evaluate is reported once
 * as a runtime error, and then blocks every later evaluation.
 */
#include "platform/grid/color_condition.h"

#include "platform/runtime/error.h"
#include "platform/tables/table_error.h"

namespace brinsolate {

BCOLORCONDITION::BCOLORCONDITION(std::string condition, ObjectRef server, const Value& foreground,
                                 const Value& background)
    : CONDITION(std::move(condition)), SERVER(std::move(server)) {
    if (const auto color = std::dynamic_pointer_cast<COLOR>(foreground.AsObject())) FOREGROUND = *color;
    BACKGROUND = std::dynamic_pointer_cast<BRUSH>(background.AsObject());
}

BCOLORCONDITION::~BCOLORCONDITION() = default;

bool BCOLORCONDITION::Holds(const GridDataServer& data, uint32_t recno) {
    if (unreadable_) return false;
    const auto* members = dynamic_cast<const ConditionMembers*>(SERVER.get());
    try {
        // The condition is recompiled when a different server is passed, because field positions
        // come from that server's Fields().
        if (!compiled_ || compiledFor_ != &data) {
            compiled_ = std::make_unique<tables::Expression>(
                CONDITION, data.Fields(), members ? members->MemberNames() : std::vector<std::string>{});
            compiledFor_ = &data;
        }
        const tables::FieldValue result = compiled_->Evaluate(data.ViewOf(recno, members));
        // A result that is not a logical, such as a number, counts as not met.
        return std::holds_alternative<bool>(result) && std::get<bool>(result);
    } catch (const tables::TableError& failure) {
        unreadable_ = true;
        ERROR error;
        error.SUBSYSTEM = "BBROWSER";
        error.GENCODE = EG_ARG;
        error.OPERATION = "ColorCondition";
        error.DESCRIPTION = failure.what();
        error.ARG = CONDITION;
        RaiseError(error);
        return false;
    }
}

DEFINE_CLASS(BCOLORCONDITION)

}  // namespace brinsolate
