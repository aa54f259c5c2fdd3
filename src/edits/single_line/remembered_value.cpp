// The value remembered in the registry as "ValueStr" under the edit's key:
// read when REGSAVEDVALUE is switched on, written (a text only) when the
// edit goes. A password edit keeps nothing there: it would lie in the
// registry in the clear.
#include "core/registry/registry_functions.h"
#include "core/registry/window_registry.h"
#include "edits/single_line/single_line_edit.h"

namespace brinsolate {
namespace {

constexpr const char* kRememberedValueName = "ValueStr";

}  // namespace

bool _SINGLELINEEDIT::IsPassword() const { return HASSTYLE(ES_PASSWORD); }

void _SINGLELINEEDIT::REGSAVEDVALUE(bool lRemember) {
    remembered_ = lRemember;
    if (!lRemember || IsPassword() || !OREGISTRYHKCU) return;
    // Taken now, while the owner is whole: the edit may go with a window
    // that is being destroyed and no longer knows its class.
    rememberedKey_ = ControlRegistryKey(*this);
    QZREGCREATEKEY(rememberedKey_);
    std::string text = QZREGGETSTRING(rememberedKey_, kRememberedValueName);
    if (!QZREGSUCCESS()) return;  // nothing stored: the value stays
    if (text.size() > Width()) text.resize(Width());
    VALUE(Value(text));
}

void _SINGLELINEEDIT::WriteRememberedValue() {
    if (!remembered_ || rememberedWritten_ || rememberedKey_.empty() || IsPassword()) return;
    rememberedWritten_ = true;
    const Value value = VALUE();
    if (!value.IsString()) return;  // numbers and dates are never kept
    QZREGCREATEKEY(rememberedKey_);
    QZREGWRITESTRING(rememberedKey_, kRememberedValueName, value.AsString());
}

}  // namespace brinsolate
