/*
 * Holds only the DEFINE_CLASS counterpart of FIXEDTEXTEX's DECLARE_CLASS.
 */
#include "edits/fixed_texts/text_with_ending.h"

namespace brinsolate {

DEFINE_CLASS(FIXEDTEXTEX)

}  // namespace brinsolate
