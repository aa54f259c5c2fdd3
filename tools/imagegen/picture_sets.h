// The drawings beside the button glyphs, by kind of picture; the glyphs
// themselves are in meaningful_pictures.cpp, which looks a name up in all.
#pragma once

#include <span>

#include "picture_parts.h"

namespace brinsolate::imagegen {

// The ICON_* set and the online pages' MASTER_ICON.
std::span<const NamedDrawing> IconDrawings();
// The pictures larger than a glyph: the login's padlock, the receipt
// window's image buttons, the splash, the about box, the messenger logos.
std::span<const NamedDrawing> LargeDrawings();

}  // namespace brinsolate::imagegen
