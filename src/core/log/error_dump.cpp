/*
 * Builds the log text for a runtime error object in one string stream. ErrorDumpText writes a
 * header, then one labelled line per field through DumpLines, which pads each label and ends every
 * line with CR LF. The stack text is split into lines under a single "Stack" label. For an
 * operating-system exception, five fields are shown in hex under the names of the exception
 * record.
 */
#include "core/log/error_dump.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "platform/runtime/error.h"
#include "platform/runtime/error_texts.h"
#include "platform/runtime/national_format.h"
#include "platform/runtime/services.h"
#include "platform/runtime/value_text.h"

namespace brinsolate {
namespace {

// An operating-system exception: its fields hold the exception record.
constexpr std::uint32_t kExceptionSubCode = 5333;

// At least eight uppercase hex digits, zero-padded on the left; a wider value keeps all its
// digits, and 16 digits fit in the 24-byte buffer.
std::string Hex(std::uintptr_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%08llX", static_cast<unsigned long long>(value));
    return text;
}

class DumpLines {
public:
    void Line(const std::string& text) { out_ << text << "\r\n"; }
    // `name` padded to 16 characters, then ":" and the value.
    void Field(const std::string& name, const std::string& value) {
        // A name of 16 or more characters gets no padding, so its colon follows at once; for
        // example "SubSystem" (9 characters) gets 7 blanks.
        Line(name + std::string(name.size() < 16 ? 16 - name.size() : 0, ' ') + ":" + value);
    }
    std::string Text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

std::string Text(const Value& value) { return ValueText(value); }

void StackLines(DumpLines& dump, const std::string& stack) {
    std::istringstream lines(stack);
    std::string line;
    bool first = true;
    while (std::getline(lines, line)) {
        // Lines are cut at LF, and a CR left at the end is dropped. The first empty line ends the
        // stack, so nothing after it is dumped.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) break;
        // Only the first line carries the label; the rest get an empty label padded to the same
        // column, so the values line up.
        dump.Field(first ? "Stack" : "", "'" + line + "'");
        first = false;
    }
}

}  // namespace

std::string ErrorDumpText(const ERROR& e) {
    DumpLines dump;
    dump.Line("***********************ERROR********************************");
    dump.Line(RuntimeVersionText());
    const LocalTime now = Services().Now();
    dump.Line(DateToText(now.date) + " " + TimeText(now));
    dump.Line(" ");
    dump.Line("Error Object created:");
    dump.Line("--------------------");
    dump.Field("SubSystem", e.SUBSYSTEM);
    dump.Field("SubCode", Text(Value(e.SUBCODE)));
    dump.Field("GenCode", GenCodeText(e.GENCODE));
    StackLines(dump, e.STACK);
    // For this subcode the fields hold the exception record, so they are printed in hex under its
    // names, and the symbol is shown as its hash.
    if (e.SUBCODE == kExceptionSubCode) {
        dump.Field("ExceptionCode", Hex(e.OSCODE));
        dump.Field("ExceptionFlags", Hex(e.ARGTYPE));
        dump.Field("ExceptionAddress", Hex(reinterpret_cast<std::uintptr_t>(e.FUNCPTR)));
        dump.Field("ParamNumber", Text(Value(e.ARGNUM)));
        dump.Field("ExceptionInfo", Hex(std::hash<Symbol>{}(e.FUNCSYM)));
    } else {
        dump.Field("OsCode", Text(Value(e.OSCODE)));
        dump.Field("ArgType", TypeName(e.ARGTYPE));
        dump.Field("FuncPtr", PointerText(e.FUNCPTR));
        dump.Field("ArgNum", Text(Value(e.ARGNUM)));
        dump.Field("FuncSym", Text(Value(e.FUNCSYM)));
    }
    dump.Field("Severity", Text(Value(e.SEVERITY)));
    dump.Field("CanDefault", Text(Value(e.CANDEFAULT)));
    dump.Field("CanRetry", Text(Value(e.CANRETRY)));
    dump.Field("CanSubstitute", Text(Value(e.CANSUBSTITUTE)));
    dump.Field("Operation", e.OPERATION);
    dump.Field("Description", e.DESCRIPTION);
    dump.Field("FileName", e.FILENAME);
    dump.Field("Tries", Text(Value(e.TRIES)));
    dump.Field("FileHandle", Text(Value(e.FILEHANDLE)));
    dump.Field("SubCodeText", e.SUBCODETEXT);
    dump.Field("Arg", e.ARG);
    dump.Field("ArgTypeReq", TypeName(e.ARGTYPEREQ));
    dump.Field("MaxSize", Text(Value(e.MAXSIZE)));
    dump.Field("SubstituteType", TypeName(e.SUBSTITUTETYPE));
    dump.Field("CallFuncSym", Text(Value(e.CALLFUNCSYM)));
    dump.Line("--------------------");
    return dump.Text();
}

}  // namespace brinsolate
