/*
 * Checks JpegFileName. A name without an extension gets .JPG appended; .jpg in any case is kept as
 * written; any other last extension, .jpeg included, becomes .JPG. A dot in a folder name is never
 * taken as an extension.
 */
#include <gtest/gtest.h>

#include "windows/capture/jpeg_file_name.h"

namespace brinsolate {
namespace {

TEST(JpegFileName, EndsInJpgWithoutLeavingTheChosenFolder) {
    const struct {
        const char* chosen;
        const char* saved;
    } cases[] = {
        {"C:\\Shots\\20261214", "C:\\Shots\\20261214.JPG"},
        {"C:\\Shots\\screen.jpg", "C:\\Shots\\screen.jpg"},
        {"C:\\Shots\\screen.JpG", "C:\\Shots\\screen.JpG"},
        {"C:\\Shots\\screen.png", "C:\\Shots\\screen.JPG"},
        {"C:\\Shots\\screen.old.png", "C:\\Shots\\screen.old.JPG"},
        {"C:\\Shots\\screen.", "C:\\Shots\\screen.JPG"},
        {"C:\\a.b\\shot", "C:\\a.b\\shot.JPG"},  // the folder's dot is no extension
        {"C:\\a.b\\shot.bmp", "C:\\a.b\\shot.JPG"},
        {"shot", "shot.JPG"},
        {"x.jpeg", "x.JPG"},
    };
    for (const auto& c : cases) EXPECT_EQ(JpegFileName(c.chosen), c.saved) << c.chosen;
}

}  // namespace
}  // namespace brinsolate
