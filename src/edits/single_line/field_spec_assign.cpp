/*
 * Assigns a field spec to the single-line edit and raises an argument error for a null spec.
 */
#include "edits/single_line/single_line_edit.h"
#include "platform/runtime/error.h"
#include "platform/runtime/field_spec.h"

namespace brinsolate {

void _SINGLELINEEDIT::FIELDSPEC(std::shared_ptr<class FIELDSPEC> oFieldSpec) {
    if (!oFieldSpec) {
        ERROR error;
        error.SUBSYSTEM = "BASE";
        error.GENCODE = EG_ARG;
        error.ARGNUM = 1;
        error.OPERATION = "FIELDSPEC";
        error.DESCRIPTION = "Argument error: a FIELDSPEC is required";
        RaiseError(error);
        return;
    }
    // Character specs (VALTYPE "C") skip SINGLELINEEDIT's handling and go straight to CONTROL's;
    // every other type goes through SINGLELINEEDIT.
    if (oFieldSpec->VALTYPE() != "C") SINGLELINEEDIT::FIELDSPEC(std::move(oFieldSpec));
    else CONTROL::FIELDSPEC(std::move(oFieldSpec));
}

}  // namespace brinsolate
