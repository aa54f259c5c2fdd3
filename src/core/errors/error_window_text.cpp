/*
 * Builds the text of the error window and its closing question, in English or Indonesian.
 * ErrorWindowBody picks a set of labels and adds either the error object's lines or just the
 * message. It then lists the call stack under the position heading.
 */
#include "core/errors/error_window_text.h"

#include "platform/runtime/error_texts.h"
#include "platform/runtime/error.h"

namespace brinsolate {

namespace {

struct Labels {
    const char* heading;
    const char* description;
    const char* argumentDiff;
    const char* remarks1;
    const char* remarks2;
    const char* position;
};

constexpr Labels kEnglish{
    "APPLICATION ERROR!!!", "Description : ", "Argument Diff : ", "Remarks 1 : ", "Remarks 2 : ", "Error Position : "};
constexpr Labels kIndonesian{
    "APLIKASI ERROR!!!", "Keterangan : ", "Argument Beda : ", "Catatan 1 : ", "Catatan 2 : ", "Posisi Error : "};

std::string LabelLine(const char* label, const std::string& value) { return std::string(label) + "\t" + value + kCrlf; }

std::string ErrorObjectLines(const FatalErrorFacts& facts, const Labels& labels) {
    const ERROR& error = *facts.error;
    // The description and its dash come first only when a description exists: an empty DESCRIPTION
    // with EG_OPEN and argument "ABC" gives "Open error (ABC) ".
    const std::string description = error.DESCRIPTION.empty() ? std::string() : error.DESCRIPTION + " - ";
    std::string lines =
        LabelLine(labels.description, description + GenCodeText(error.GENCODE) + " (" + error.ARG + ") ");
    lines += LabelLine("DOS Error : ", facts.osErrorText);
    // The type line appears only when the argument's type differs from the required one.
    if (error.ARGTYPE != error.ARGTYPEREQ)
        lines += LabelLine(labels.argumentDiff, TypeName(error.ARGTYPE) + " dan " + TypeName(error.ARGTYPEREQ));
    lines += LabelLine(labels.remarks1, facts.remark);
    lines += LabelLine(labels.remarks2, facts.message);
    // A blank line follows, to set the error lines apart from the position list.
    lines += LabelLine("Open File : ", facts.lastOpenedTable) + kCrlf;
    return lines;
}

}  // namespace

std::string ErrorWindowBody(const FatalErrorFacts& facts, long language) {
    // Language 1 selects the Indonesian labels; any other value selects English.
    const Labels& labels = language == 1 ? kIndonesian : kEnglish;
    std::string body = std::string(labels.heading) + kCrlf + kCrlf;
    if (facts.error) body += ErrorObjectLines(facts, labels);
    else body += LabelLine(labels.description, facts.message) + kCrlf;
    body += std::string(labels.position) + kCrlf;
    for (const Activation& activation : facts.callStack)
        body += activation.module + ":" + activation.routine + " Baris ke: " + std::to_string(activation.line) + kCrlf;
    return body;
}

std::string ErrorWindowQuestion(long language) {
    // Here only language 2 gets the English question, and every other value, 1 included, gets the
    // Indonesian one.
    return language == 2 ? "Save this error into JPEG picture file ?" : "Simpan error ini ke dalam file gambar JPEG ?";
}

}  // namespace brinsolate
