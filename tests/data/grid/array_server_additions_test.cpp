// What the framework adds to the array server.
#include <gtest/gtest.h>

#include "data/grid/framework_array_server.h"

namespace brinsolate::test {
namespace {

TEST(ArrayServerAdditions, FieldLenAnswersTheFieldsWidthByPositionOrName) {
    _BARRAYSERVER server(Array{Array{"NAMA", "C", 30, 0}, Array{"SALDO", "N", 12, 2}}, Value(), Value(2), Value(1));
    EXPECT_EQ(server.FIELDLEN(Value("NAMA")), 30);
    EXPECT_EQ(server.FIELDLEN(Value(2)), 12);
    EXPECT_EQ(server.FIELDLEN(Value("NONE")), 0);
    EXPECT_EQ(server.ClassName(), "_BARRAYSERVER");
}

}  // namespace
}  // namespace brinsolate::test
