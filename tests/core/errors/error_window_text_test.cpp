// The error window's texts in both interface languages.
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/error_texts.h"
#include "core/errors/error_window_text.h"
#include "platform/runtime/error.h"

namespace brinsolate {
namespace {

// Every field other than the error and the message is fixed here. A null error gives a state error
// that carries only its message.
FatalErrorFacts FactsOf(const ERROR* error, const std::string& message) {
    FatalErrorFacts facts;
    facts.error = error;
    facts.osErrorText = "Access denied.";
    facts.message = message;
    facts.remark = "ACTIVE";
    facts.lastOpenedTable = "C:\\Data\\MEMBER.DBF";
    facts.callStack = {{"VOOPEN", "Func  Table", 88}, {"START", "Start", 3}};
    return facts;
}

// ARGTYPE and ARGTYPEREQ differ here, so the window shows its argument-difference line.
ERROR OpenError() {
    ERROR error;
    error.DESCRIPTION = "Cannot open";
    error.GENCODE = EG_OPEN;
    error.ARG = "MEMBER";
    error.ARGTYPE = TYPE_STRING;
    error.ARGTYPEREQ = TYPE_LONGINT;
    return error;
}

// Each frame prints as module, colon, routine and "Baris ke" with the line number. This text is
// the same in both languages.
const char* const kPositions = "Func  Table:VOOPEN Baris ke: 88\r\nStart:START Baris ke: 3\r\n";

// The Description line joins DESCRIPTION, " - ", the GENCODE text and ARG in brackets, ending in a
// blank. Remark fills the first remarks line and message the second. Both languages join the two
// types with "dan".
TEST(ErrorWindowText, RuntimeErrorInBothLanguages) {
    const ERROR error = OpenError();
    EXPECT_EQ(ErrorWindowBody(FactsOf(&error, "extra"), 2),
              std::string("APPLICATION ERROR!!!\r\n\r\n"
                          "Description : \tCannot open - Open error (MEMBER) \r\n"
                          "DOS Error : \tAccess denied.\r\n"
                          "Argument Diff : \tSTRING dan LONGINT\r\n"
                          "Remarks 1 : \tACTIVE\r\n"
                          "Remarks 2 : \textra\r\n"
                          "Open File : \tC:\\Data\\MEMBER.DBF\r\n\r\n"
                          "Error Position : \r\n") +
                  kPositions);
    // Language 1 swaps only the labels and the title. Every value and the position lines stay the
    // same.
    EXPECT_EQ(ErrorWindowBody(FactsOf(&error, "extra"), 1),
              std::string("APLIKASI ERROR!!!\r\n\r\n"
                          "Keterangan : \tCannot open - Open error (MEMBER) \r\n"
                          "DOS Error : \tAccess denied.\r\n"
                          "Argument Beda : \tSTRING dan LONGINT\r\n"
                          "Catatan 1 : \tACTIVE\r\n"
                          "Catatan 2 : \textra\r\n"
                          "Open File : \tC:\\Data\\MEMBER.DBF\r\n\r\n"
                          "Posisi Error : \r\n") +
                  kPositions);
}

// With no DESCRIPTION the line starts at the GENCODE text, without a dash. With equal argument
// types the difference line is left out entirely.
TEST(ErrorWindowText, EmptyDescriptionAndEqualTypesLeaveTheirPartsOut) {
    ERROR error = OpenError();
    error.DESCRIPTION.clear();
    error.ARGTYPEREQ = error.ARGTYPE;
    const std::string body = ErrorWindowBody(FactsOf(&error, ""), 2);
    EXPECT_NE(body.find("\r\n\r\nDescription : \tOpen error (MEMBER) \r\nDOS Error : "), std::string::npos);
    EXPECT_EQ(body.find("Argument Diff"), std::string::npos);
}

// With no error object, only the message shows under Description. The DOS error, remarks and
// open-file lines are left out even though the facts hold them. An empty stack leaves the position
// header with nothing after it.
TEST(ErrorWindowText, StateErrorShowsItsMessage) {
    FatalErrorFacts facts = FactsOf(nullptr, "Array index out of range");
    facts.callStack.clear();
    EXPECT_EQ(ErrorWindowBody(facts, 2),
              "APPLICATION ERROR!!!\r\n\r\nDescription : \tArray index out of range\r\n\r\nError Position : \r\n");
    EXPECT_EQ(ErrorWindowBody(facts, 1),
              "APLIKASI ERROR!!!\r\n\r\nKeterangan : \tArray index out of range\r\n\r\nPosisi Error : \r\n");
}

// Only language 2 gives the English question, and language 0 falls back to the other text. The
// body, however, is English for language 0.
TEST(ErrorWindowText, QuestionIsEnglishOnlyForLanguageTwo) {
    EXPECT_EQ(ErrorWindowQuestion(2), "Save this error into JPEG picture file ?");
    EXPECT_EQ(ErrorWindowQuestion(1), "Simpan error ini ke dalam file gambar JPEG ?");
    EXPECT_EQ(ErrorWindowQuestion(0), "Simpan error ini ke dalam file gambar JPEG ?");
    EXPECT_EQ(ErrorWindowBody(FactsOf(nullptr, "x"), 0).substr(0, 20), "APPLICATION ERROR!!!");
}

}  // namespace
}  // namespace brinsolate
