/*
 * Checks the text ErrorDumpText builds from an ERROR: a starred banner, a header block, one line
 * per field under a fixed-width label ending in CRLF, and a closing dashed line. The stack lines
 * and the exception-record form are each checked by slicing the dump at the labels around them.
 */
#include "core/log/error_dump.h"

#include <gtest/gtest.h>

#include "platform/runtime/error.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate {
namespace {

// The CRLF after the line makes the value run to the line end, so "SubCode         :1001" would
// not match a dump holding "SubCode         :10012".
bool Has(const std::string& dump, const std::string& line) { return dump.find(line + "\r\n") != std::string::npos; }

TEST(ErrorDump, FramesTheFieldsUnderFixedLabels) {
    RecordingServices seam;
    ERROR error;
    error.SUBSYSTEM = "DBFCDX";
    error.SUBCODE = 1001;
    error.OPERATION = "Open";
    error.CANRETRY = true;
    const std::string dump = ErrorDumpText(error);
    // rfind with start 0 only looks at position 0, so this checks that the dump begins with the
    // banner.
    EXPECT_EQ(dump.rfind("***********************ERROR********************************\r\n", 0), 0u);
    EXPECT_TRUE(Has(dump, "\r\n \r\nError Object created:\r\n--------------------"));
    EXPECT_TRUE(Has(dump, "SubSystem       :DBFCDX"));
    EXPECT_TRUE(Has(dump, "SubCode         :1001"));
    EXPECT_TRUE(Has(dump, "Operation       :Open"));
    EXPECT_NE(dump.find("OsCode          :"), std::string::npos);
    EXPECT_EQ(dump.find("Stack"), std::string::npos);
    // The last 22 characters are 20 dashes plus CRLF, so the dump must end on the dashed line.
    EXPECT_EQ(dump.substr(dump.size() - 22), "--------------------\r\n");
}

TEST(ErrorDump, StackLinesEndAtTheFirstEmptyLine) {
    const struct {
        const char* stack;
        const char* lines;
    } cases[] = {
        {"", ""},
        {"\r\nMAIN (1)", ""},
        {"OPEN (12)\r\nMAIN (3)\r\n\r\nLOST (9)", "Stack           :'OPEN (12)'\r\n                :'MAIN (3)'\r\n"},
    };
    for (const auto& c : cases) {
        ERROR error;
        error.STACK = c.stack;
        const std::string dump = ErrorDumpText(error);
        const std::size_t from = dump.find("GenCode");
        const std::size_t after = dump.find("\r\n", from) + 2;
        EXPECT_EQ(dump.substr(after, dump.find("OsCode") - after), c.lines) << c.stack;
    }
}

TEST(ErrorDump, AnExceptionShowsItsRecordInHex) {
    ERROR error;
    error.SUBCODE = 5333;
    error.OSCODE = 0xC0000005;
    error.ARGTYPE = 1;
    error.ARGNUM = 2;
    const std::string dump = ErrorDumpText(error);
    EXPECT_TRUE(Has(dump, "ExceptionCode   :C0000005"));
    EXPECT_TRUE(Has(dump, "ExceptionFlags  :00000001"));
    EXPECT_TRUE(Has(dump, "ExceptionAddress:00000000"));
    EXPECT_TRUE(Has(dump, "ParamNumber     :2"));
    EXPECT_EQ(dump.find("OsCode"), std::string::npos);
}

}  // namespace
}  // namespace brinsolate
