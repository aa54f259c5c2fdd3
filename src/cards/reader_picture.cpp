#include "cards/reader_picture.h"

namespace brinsolate {

// Resource names ignore case: this is the "BMPACR120" of the templates.
BMPACR120::BMPACR120() : BITMAP(RESOURCEID("BmpACR120")) {}

DEFINE_CLASS(BMPACR120)

}  // namespace brinsolate
