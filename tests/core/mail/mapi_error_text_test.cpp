/*
 * Checks the message MAPIERRORTEXT gives for Simple MAPI result codes; 0, a gap such as 7, 27 and
 * the largest unsigned long get none and give "###".
 */
#include "core/mail/mapi_error_text.h"

#include <gtest/gtest.h>

namespace brinsolate {
namespace {

TEST(MapiErrorText, NamesEachResultCodeOfSimpleMapi) {
    const struct {
        unsigned long code;
        const char* text;
    } cases[] = {
        {1, "User Aborted / User Batal !"},
        {6, "Access Denied !"},
        {8, "Too Many Sessions / Terlalu Banyak Sesi Yang Dibuka !"},
        {15, "Bad Reciptype !"},
        {26, "Not Supported !"},
        {0, "###"},
        {7, "###"},
        {27, "###"},
        {0xFFFFFFFFul, "###"},
    };
    for (const auto& c : cases) EXPECT_EQ(MAPIERRORTEXT(c.code), c.text) << c.code;
}

}  // namespace
}  // namespace brinsolate
