/*
 * Turns a runtime error object into label and value pairs, in the order the reports print them.
 * Numbers, type numbers, codes, symbols and pointers are all converted to text.
 */
#include "core/errors/error_object_fields.h"

#include <cinttypes>
#include <cstdio>

#include "platform/runtime/error.h"
#include "platform/runtime/error_texts.h"

namespace brinsolate {
namespace {

std::string PointerText(const void* pointer) {
    char text[40];
    // The hex part is padded to two digits per pointer byte, and the decimal value follows after
    // two blanks: on a 64-bit build, pointer 0x1F gives "0x000000000000001F  31".
    std::snprintf(text, sizeof text, "0x%0*" PRIXPTR "  %" PRIuPTR, static_cast<int>(sizeof(void*) * 2),
                  reinterpret_cast<std::uintptr_t>(pointer), reinterpret_cast<std::uintptr_t>(pointer));
    return text;
}

}  // namespace

std::vector<ErrorObjectField> ErrorObjectFields(const ERROR& error, const std::string& osErrorText) {
    // An argument that is empty or all blanks becomes an empty text.
    const std::size_t argStart = error.ARG.find_first_not_of(' ');
    // A null METHODSELF leaves "Method Self" empty.
    return {
        {"Argument", argStart == std::string::npos ? std::string() : error.ARG.substr(argStart)},
        {"Argument Number", std::to_string(error.ARGNUM)},
        {"Argument Type", TypeName(error.ARGTYPE)},
        {"Arg Type Required", TypeName(error.ARGTYPEREQ)},
        {"Call Func Sym", error.CALLFUNCSYM.Name()},
        {"Description", error.DESCRIPTION},
        {"DOS Error", osErrorText},
        {"Sub Code", std::to_string(error.SUBCODE)},
        {"Sub Code Text", error.SUBCODETEXT},
        {"Sub System", error.SUBSYSTEM},
        {"Generated Code", GenCodeText(error.GENCODE)},
        {"Operation", error.OPERATION},
        {"File Handle", std::to_string(error.FILEHANDLE)},
        {"File Name", error.FILENAME},
        {"Func PTR", PointerText(error.FUNCPTR)},
        {"Func Symbol", error.FUNCSYM.Name()},
        {"Maximum Size", std::to_string(error.MAXSIZE)},
        {"Method Self", error.METHODSELF ? error.METHODSELF->ClassName() : std::string()},
    };
}

}  // namespace brinsolate
