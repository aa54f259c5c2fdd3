/*
 * DBRECCOPY builds a list of {source name, target name} pairs at construction, and DOCOPY later
 * assigns them in order. Both steps look up their work areas by alias inside DriverCall. So a
 * missing alias or field becomes a "DBFCDX" error for the error block.
 */
#include "table_functions/db_rec_copy.h"

#include "table_functions/table_driver.h"

namespace brinsolate {
namespace {

// Matches text items exactly, including case; a list that is not an array leaves nothing out.
bool Contains(const Value& list, const std::string& name) {
    if (!list.IsArray()) return false;
    for (const Value& v : list.AsArray().Items())
        if (v.IsString() && v.AsString() == name) return true;
    return false;
}

// FieldPos answers 0 for an unknown name, which this turns into a NoSuchField error naming
// alias->field.
int FieldPosOrFail(const tables::WorkArea& area, const std::string& name) {
    const int pos = area.FieldPos(name);
    if (!pos)
        throw tables::TableError(tables::TableErrorCode::NoSuchField,
                                 "Field " + area.Alias() + "->" + name + " does not exist");
    return pos;
}

}  // namespace

DBRECCOPY::DBRECCOPY(std::string cSourceAlias, std::string cTargetAlias, const Value& aLeaveOut,
                     const Value& aExtraPairs, const Value& lMatchByName)
    : cSource(std::move(cSourceAlias)), cTarget(std::move(cTargetAlias)) {
    if (lMatchByName.IsNil() || lMatchByName.AsLogic()) {
        DriverCall("FieldName", [&] {
            const tables::WorkArea* target = TableAreas().Find(cTarget);
            const tables::WorkArea* source = TableAreas().Find(cSource);
            if (!target || !source)
                throw tables::TableError(tables::TableErrorCode::BadAlias,
                                         "Alias does not exist: " + (target ? cSource : cTarget));
            for (int i = 1; i <= target->FieldCount(); ++i) {
                const std::string& name = target->Field(i).name;
                // Pairs follow the target's field order. The aExtraPairs are appended afterwards
                // without any check, so a field can appear in more than one pair.
                if (!Contains(aLeaveOut, name) && source->FieldPos(name)) aFields.Add(Array{Value(name), Value(name)});
            }
        });
    }
    if (aExtraPairs.IsArray())
        for (const Value& pair : aExtraPairs.AsArray().Items()) aFields.Add(pair);
}

void DBRECCOPY::DOCOPY() {
    for (const Value& pair : aFields.Items()) {
        const Array names = pair.AsArray();
        // Each pair gets its own DriverCall and the result is ignored, so a failing pair does not
        // stop the pairs after it.
        DriverCall("Assign", [&] {
            tables::WorkArea* source = TableAreas().Find(cSource);
            tables::WorkArea* target = TableAreas().Find(cTarget);
            if (!target || !source)
                throw tables::TableError(tables::TableErrorCode::BadAlias,
                                         "Alias does not exist: " + (target ? cSource : cTarget));
            const Value value = FieldValueOf(*source, FieldPosOrFail(*source, names[0].AsString()));
            target->Put(FieldPosOrFail(*target, names[1].AsString()), ToFieldValue(value));
        });
    }
}

DEFINE_CLASS(DBRECCOPY)

}  // namespace brinsolate
