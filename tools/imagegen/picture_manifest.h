// The list of pictures the program's resources hold: one line per resource,
//   bitmap NAME WxH@BPP
//   icon   NAME WxH@BPP [WxH@BPP ...]
// with '#' starting a comment. The resource name is the class name that
// loads it. A series of slide-show pictures, JPEG files beside the program
// ("STEM 01.jpg" to "STEM NN.jpg", no resource), is
//   slides FOLDER/STEM COUNT WxH@24
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "picture_files.h"

namespace brinsolate::imagegen {

struct PictureEntry {
    bool isIcon = false;
    int slides = 0;  // above 0: a slide series of that many files, `name` its path stem
    std::string name;
    std::vector<ImageSpec> images;  // a bitmap has exactly one
};

// Throws std::invalid_argument naming the line for anything it cannot read,
// so a typo stops the build instead of leaving a picture out.
std::vector<PictureEntry> ParseManifest(std::string_view text);

// The resource script lines that put the generated files into the program
// (slide series are files of their own).
std::string ResourceScript(const std::vector<PictureEntry>& entries);

// The file of picture `number` (from 1) of a slide series: "STEM 01.jpg".
std::string SlideFileName(const PictureEntry& entry, int number);

}  // namespace brinsolate::imagegen
