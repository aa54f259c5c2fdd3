// The error log's report layout, from made-up facts.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/error_texts.h"
#include "core/errors/error_report.h"
#include "platform/runtime/error.h"

namespace brinsolate {
namespace {

class DBMEMBER : public VOBJECT {
    DECLARE_CLASS(DBMEMBER, VOBJECT)
};
DEFINE_CLASS(DBMEMBER)

FatalErrorFacts HeadingFacts() {
    FatalErrorFacts facts;
    facts.build = "BRINSOLATE, Release :  Build 2024.04.04";
    facts.runtimeVersion = "Runtime 1";
    facts.computerName = "KASIR-01";
    facts.windowsVersion = "Windows 10, Build: 19045";
    facts.dateTime = "04/04/2024 10:20:30";
    facts.workArea = {"MEMBER", 12, 40};
    facts.callStack = {{"VOOPEN", "Func  Table", 88}, {"WINTOPUP:BUTTONSIMPAN", "Win TopUp", 7}};
    facts.lastOpenedTable = "C:\\Temp_Pay\\Rep_DB\\R_PAYTOP.DBF";
    facts.remark = "ACTIVE";
    return facts;
}

// Every report starts with this exact heading, with CRLF line ends. The product line between the
// runtime version and the computer name comes from no fact, so it is the same in every report.
const char* const kHeading =
    "************************* ERROR *************************\r\n"
    "BRINSOLATE, Release :  Build 2024.04.04\r\n"
    "Runtime 1\r\n"
    "Brinsolate payment client, made by Morvek\r\n"
    "\r\n"
    "Computer : KASIR-01\r\n"
    "Windows 10, Build: 19045\r\n"
    "04/04/2024 10:20:30\r\n"
    "\r\n"
    "Error message:\r\n"
    "--------------\r\n";

// Each frame prints its module name padded to a 30-character column, then the routine and its
// line, in the order the frames were given. For example "Win TopUp" is 9 characters, so 21 blanks
// follow it before the colon.
const char* const kCallStack =
    "Call Stack:\r\n"
    "   - Func  Table                   : VOOPEN (Line: 88)\r\n"
    "   - Win TopUp                     : WINTOPUP:BUTTONSIMPAN (Line: 7)\r\n";

// Each field of the ERROR object gets its own labelled line in the report's fixed order. The
// labels are padded to 17 characters before ": ".
TEST(ErrorReport, RuntimeErrorListsEveryFieldOfTheErrorObject) {
    ERROR error;
    error.SUBSYSTEM = "DBFCDX";
    error.SUBCODE = 1012;
    // GENCODE is printed as its text on the "Generated Code" line, not as a number.
    error.GENCODE = EG_WRITE;
    // OSCODE is not printed itself; the "DOS Error" line takes facts.osErrorText.
    error.OSCODE = 5;
    // CANDEFAULT true prints "Yes", and CANRETRY, left unset, prints "No".
    error.CANDEFAULT = true;
    error.OPERATION = "Write";
    error.DESCRIPTION = "Write error";
    error.FILENAME = "MEMBER.DBF";
    error.TRIES = 3;
    error.FUNCSYM = "DBSKIP"_sym;
    // The largest 32-bit handle must come out as unsigned decimal, not as -1.
    error.FILEHANDLE = 4294967295u;
    error.ARGNUM = 2;
    error.SUBCODETEXT = "write failed";
    // Leading blanks of ARG are dropped, so "   12,50" prints as "12,50".
    error.ARG = "   12,50";
    error.ARGTYPE = TYPE_STRING;
    error.ARGTYPEREQ = TYPE_FLOAT;
    error.MAXSIZE = 10;
    error.CALLFUNCSYM = "VOAPPEND"_sym;
    // The "Method Self" line prints the class name of this object, which is why DBMEMBER is
    // declared and defined above.
    error.METHODSELF = std::make_shared<DBMEMBER>();
    FatalErrorFacts facts = HeadingFacts();
    facts.error = &error;
    facts.osErrorText = "Access denied.";

    error.FUNCPTR = reinterpret_cast<const void*>(std::uintptr_t{0x401234});
    // The pointer is printed in hex, zero-padded to the pointer's width (16 digits on 64-bit, 8 on
    // 32-bit), and then in decimal after two blanks.
    const std::string pointer = sizeof(void*) == 8 ? "0x0000000000401234  4198964" : "0x00401234  4198964";

    // The lines follow in this order: heading, error-object lines, Alias, call stack, the
    // default/retry/tries lines, the opening file, and last the remarks.
    EXPECT_EQ(ErrorReportText(facts), std::string(kHeading) +
                                          "Argument         : 12,50\r\n"
                                          "Argument Number  : 2\r\n"
                                          "Argument Type    : STRING\r\n"
                                          "Arg Type Required: FLOAT\r\n"
                                          "Call Func Sym    : VOAPPEND\r\n"
                                          "Description      : Write error\r\n"
                                          "DOS Error        : Access denied.\r\n"
                                          "Sub Code         : 1012\r\n"
                                          "Sub Code Text    : write failed\r\n"
                                          "Sub System       : DBFCDX\r\n"
                                          "Generated Code   : Write error\r\n"
                                          "Operation        : Write\r\n"
                                          "File Handle      : 4294967295\r\n"
                                          "File Name        : MEMBER.DBF\r\n"
                                          "Func PTR         : " +
                                          pointer +
                                          "\r\n"
                                          "Func Symbol      : DBSKIP\r\n"
                                          "Maximum Size     : 10\r\n"
                                          "Method Self      : DBMEMBER\r\n"
                                          "Alias            : MEMBER   Recno: 12   LastRec: 40\r\n" +
                                          kCallStack +
                                          "Can Default      : Yes\r\n"
                                          "Can Retry        : No\r\n"
                                          "Tries            : 3\r\n"
                                          "Opening File     : C:\\Temp_Pay\\Rep_DB\\R_PAYTOP.DBF\r\n"
                                          "Remarks          : ACTIVE\r\n");
}

// A message with no error object gives a single "Error" line in place of all the object lines and
// the Can Default/Retry/Tries lines.
TEST(ErrorReport, StateErrorHasTheMessageButNoErrorObjectLines) {
    FatalErrorFacts facts = HeadingFacts();
    facts.message = "Array index out of range";
    // An empty work area still prints its Alias line, with a blank alias and zero for Recno and
    // LastRec.
    facts.workArea = {};
    EXPECT_EQ(ErrorReportText(facts), std::string(kHeading) +
                                          "Error            : Array index out of range\r\n"
                                          "Alias            :    Recno: 0   LastRec: 0\r\n" +
                                          kCallStack +
                                          "Opening File     : C:\\Temp_Pay\\Rep_DB\\R_PAYTOP.DBF\r\n"
                                          "Remarks          : ACTIVE\r\n");
}

// A default ERROR with no message gives no "Error" line. Each object line is still printed, with
// an empty value.
TEST(ErrorReport, RuntimeErrorWithoutMessageOrObjectToNameHasEmptyLines) {
    ERROR error;
    FatalErrorFacts facts = HeadingFacts();
    facts.error = &error;
    const std::string report = ErrorReportText(facts);
    EXPECT_EQ(report.find("Error            : "), std::string::npos);
    // With no METHODSELF, the "Method Self" line stays empty and sits directly before the Alias
    // line.
    EXPECT_NE(report.find("\r\nMethod Self      : \r\nAlias"), std::string::npos);
    EXPECT_NE(report.find("\r\nArgument         : \r\n"), std::string::npos);
}

// A module name of 32 characters overflows the 30-character column and is printed in full, with
// the colon directly after it.
TEST(ErrorReport, LongModuleNamesAreNotCut) {
    FatalErrorFacts facts = HeadingFacts();
    facts.callStack = {{"R", "A module name longer than thirty", 1}};
    EXPECT_NE(ErrorReportText(facts).find("   - A module name longer than thirty: R (Line: 1)\r\n"), std::string::npos);
}

}  // namespace
}  // namespace brinsolate
