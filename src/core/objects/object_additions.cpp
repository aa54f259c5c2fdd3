/*
 * Provides helpers every object can use. NAMESYM prefers an object's own name and falls back to
 * its class name. Error display routes through an object's own SHOWERROR when the object offers
 * one, and the quitting variant always ends through VOQUIT. LVCOLUMNLIST turns list-view columns
 * into {caption, name} pairs for the column configuration.
 */
#include "core/objects/object_additions.h"

#include "core/boxes/message_boxes.h"
#include "core/settings/global_settings.h"
#include "core/system/program_end.h"
#include "platform/gui/lists/list_view_column.h"
#include "platform/runtime/named_object.h"

namespace brinsolate {

Symbol NAMESYM(VOBJECT& object) {
    if (const auto* named = dynamic_cast<const NamedObject*>(&object)) return named->NAMESYM();
    return object.Class().NameSymbol();
}

void SHOWERROR(std::string_view text) { BOXERROR(nullptr, text); }

void SHOWERRORQUIT(VOBJECT& object, const std::string& text) {
    // The owner-less box is shown only when the object does not implement OwnErrorDisplay.
    if (auto* own = dynamic_cast<OwnErrorDisplay*>(&object)) own->SHOWERROR(text);
    else SHOWERROR(text);
    VOQUIT();
}

Array LVCOLUMNLIST(const Array& aColumns) {
    Array list;
    for (const Value& item : aColumns.Items()) {
        // Items that are not list-view columns are skipped silently.
        const auto* column = dynamic_cast<const LISTVIEWCOLUMN*>(item.AsObject().get());
        if (column == nullptr) continue;
        const Symbol name = column->NAMESYM();
        const std::string& shown = column->CAPTION();
        // A non-empty caption always wins. Among uncaptioned columns, only GENDER and RECNO get a
        // fixed caption, and the GENDER caption depends on the language setting.
        if (!shown.empty()) list.Add(Array{Value(shown), Value(name)});
        else if (name == "GENDER"_sym)
            list.Add(Array{Value(LANGUAGEGET() == 2 ? "Gender" : "Jenis Kelamin"), Value(name)});
        else if (name == "RECNO"_sym) list.Add(Array{Value("No. Record"), Value(name)});
    }
    return list;
}

// A count of 0 gives an empty string.
std::string REPLICATETAB(std::uint32_t nCount) { return std::string(nCount, '\t'); }

}  // namespace brinsolate
