// What the framework adds to every edit, platform edits included.
#include "platform/gui/edits/edit.h"

namespace brinsolate {

std::string EDIT::CURRENTTEXTEX() const { return ISENABLE() ? CURRENTTEXT() : std::string(); }

}  // namespace brinsolate
