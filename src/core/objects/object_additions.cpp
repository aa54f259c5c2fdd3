#include "core/objects/object_additions.h"

#include "core/boxes/message_boxes.h"
#include "core/settings/global_settings.h"
#include "core/system/program_end.h"

namespace brinsolate {

Symbol NAMESYM(VOBJECT& object) {
    if (object.IsAccess("NAMESYM"_sym)) return object.Access("NAMESYM"_sym).AsSymbol();
    return object.Class().NameSymbol();
}

void SHOWERROR(std::string_view text) { BOXERROR(nullptr, text); }

void SHOWERRORQUIT(VOBJECT& object, const std::string& text) {
    if (auto* own = dynamic_cast<OwnErrorDisplay*>(&object)) own->SHOWERROR(text);
    else SHOWERROR(text);
    VOQUIT();
}

Array LVCOLUMNLIST(const Array& aColumns) {
    Array list;
    for (const Value& item : aColumns.Items()) {
        VOBJECT* column = item.AsObject().get();
        if (column == nullptr) continue;
        const Symbol name = NAMESYM(*column);
        const std::string shown =
            column->IsAccess("CAPTION"_sym) ? column->Access("CAPTION"_sym).AsString() : std::string();
        if (!shown.empty()) list.Add(Array{Value(shown), Value(name)});
        else if (name == "GENDER"_sym)
            list.Add(Array{Value(LANGUAGEGET() == 2 ? "Gender" : "Jenis Kelamin"), Value(name)});
        else if (name == "RECNO"_sym) list.Add(Array{Value("No. Record"), Value(name)});
    }
    return list;
}

std::string REPLICATETAB(std::uint32_t nCount) { return std::string(nCount, '\t'); }

}  // namespace brinsolate
