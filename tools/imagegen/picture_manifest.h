// The list of pictures the program's resources hold: one line per resource,
//   bitmap NAME WxH@BPP
//   icon   NAME WxH@BPP [WxH@BPP ...]
// with '#' starting a comment. The resource name is the class name that
// loads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "picture_files.h"

namespace brinsolate::imagegen {

struct PictureEntry {
    bool isIcon = false;
    std::string name;
    std::vector<ImageSpec> images;  // a bitmap has exactly one
};

// Throws std::invalid_argument naming the line for anything it cannot read,
// so a typo stops the build instead of leaving a picture out.
std::vector<PictureEntry> ParseManifest(std::string_view text);

// The resource script lines that put the generated files into the program.
std::string ResourceScript(const std::vector<PictureEntry>& entries);

}  // namespace brinsolate::imagegen
