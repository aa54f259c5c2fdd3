/*
 * Creates a table file from a structure array whose elements are {name, type, length, decimals}.
 * VOCREATE first erases the table and its .FPT and .CDX files. It then has VOVALIDDBSTRUCT check
 * the structure through StructureFault and FieldFault, and checks the file name. Next it builds
 * driver field definitions with FieldDefs and asks the driver to create the file. A driver error,
 * or a file that is absent afterwards, is shown with its operating-system text and gives FALSE.
 */
#include "table_functions/vo_create.h"

#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "core/files/file_checks.h"
#include "core/files/file_erase.h"
#include "core/helpers/path_names.h"
#include "core/system/program_end.h"
#include "table_functions/table_driver.h"
#include "platform/runtime/error_texts.h"
#include "platform/runtime/frame_stack.h"
#include "platform/runtime/national_format.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {
namespace {

std::string Count(size_t n) { return std::to_string(n); }

// The fault of one field definition, "" when it is sound.
std::string FieldFault(const std::string& table, const Array& field) {
    const std::string name = field[0].AsString();
    const std::string type = field[1].AsString();
    const Value& length = field[2];
    const Value& decimals = field[3];
    // Length and decimals are judged as floats, so a fractional value meets the same bounds; a C
    // length of 2000.5 is over 2000.
    const double len = length.AsFloat(), dec = decimals.AsFloat();
    // Only the name's length is checked here: 1 to 10 characters pass.
    if (name.empty() || name.size() > 10) return "[" + table + "] Invalid Field Name '" + name + "' !";
    if (type != "C" && type != "N" && type != "D" && type != "L" && type != "M")
        return "[" + table + "][Field: " + name + "] Invalid FIELD Type '" + type + "' !";
    const std::string where = "[" + table + "][Field: " + name + "] [Type: " + type + "]";
    // A memo's length is not checked. C takes 1 to 2000, N 1 to 19, D exactly 8 and L exactly 1,
    // so {"QTY","N",20,0} fails here.
    if ((type != "M" && len <= 0) || (type == "C" && len > 2000) || (type == "N" && len > 19) ||
        (type == "D" && len != 8) || (type == "L" && len != 1))
        return where + " Invalid FIELD Length '" + NumberText(length) + "' !";
    // Only N may carry decimals, at most 15; negative decimals pass for every type.
    if ((type != "N" && dec > 0) || (type == "N" && dec > 15))
        return where + " Invalid Field Decimal '" + NumberText(decimals) + "' !";
    return {};
}

// Returns the first fault in element order: an empty array, an element that is not an array, fewer
// than 4 items, a bad field, then a name already used. Element numbers in the texts start at 1.
std::string StructureFault(const std::string& table, const Array& structure) {
    if (structure.Size() == 0) return "[" + table + "] Invalid Structure Info [Empty Structure] !";
    for (size_t i = 0; i < structure.Size(); ++i) {
        const std::string n = Count(i + 1);
        if (!structure[i].IsArray())
            return "[" + table + "] Invalid Structure Info [Element is not an array] element no: " + n + " !";
        const Array field = structure[i].AsArray();
        if (field.Size() < 4)
            return "[" + table + "] Invalid Structure Info '" + Count(field.Size()) + "' element no: " + n + " !";
        if (std::string fault = FieldFault(table, field); !fault.empty()) return fault;
        const std::string name = field[0].AsString();
        // Only earlier elements are compared, so the second of two equal names is the one
        // reported; the comparison is case-sensitive.
        for (size_t j = 0; j < i; ++j)
            if (structure[j].AsArray()[0].AsString() == name)
                return "[" + table + "] Duplicate Field Name '" + name + "' !";
    }
    return {};
}

// Strips the extension only when the last dot comes after the last backslash, so "C:\DATA.V1\CUST"
// stays whole while "C:\DATA\CUST.DBF" becomes "C:\DATA\CUST".
std::string BaseName(const std::string& file) {
    const size_t dot = file.rfind('.');
    const size_t slash = file.rfind('\\');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? file.substr(0, dot) : file;
}

// The bare name must hold no NUL, 0xFF or space. A path with a backslash must begin with a drive
// letter and ":\", so "sub\a.dbf" is refused while "a.dbf" passes.
bool ValidName(const std::string& file, const std::string& bare) {
    // The explicit length 3 keeps the NUL inside the searched set; a plain literal would end at
    // it.
    if (bare.find_first_of(std::string("\0\xFF ", 3)) != std::string::npos) return false;
    return file.find('\\') == std::string::npos || file.compare(1, 2, ":\\") == 0;
}

std::vector<tables::FieldDef> FieldDefs(const Array& structure) {
    std::vector<tables::FieldDef> defs;
    for (const Value& element : structure.Items()) {
        const Array f = element.AsArray();
        // Only the first character of the type text becomes the field type. The structure has
        // already passed VOVALIDDBSTRUCT, so every element here is an array of at least 4 items.
        defs.push_back({f[0].AsString(), f[1].AsString()[0], f[2].AsLong(), f[3].AsLong()});
    }
    return defs;
}

}  // namespace

bool VOVALIDDBSTRUCT(VOBJECT* oOwner, const std::string& cName, const Array& aStruct) {
    BRI_FRAME("VOVALIDDBSTRUCT", "Func  Database");
    const std::string fault = StructureFault(cName, aStruct);
    if (fault.empty()) return true;
    BOXERROR(oOwner, fault + CALLSTACK(2));
    VOQUIT();
}

bool VOCREATE(VOBJECT* oOwner, const std::string& cFile, const Array& aStruct) {
    BRI_FRAME("VOCREATE", "Func  Database");
    const std::string base = BaseName(cFile);
    const std::string bare = VORETFILENAME(cFile);
    // The old files go first, and any erase that fails returns FALSE before anything is checked or
    // created.
    for (const std::string& old : {cFile, base + ".FPT", base + ".CDX"})
        if (!VOFERASE(oOwner, old)) return false;
    // Its result is not used: a fault shows a box and ends the program inside the call.
    VOVALIDDBSTRUCT(oOwner, bare, aStruct);
    if (!ValidName(cFile, bare)) {
        BOXERROR(oOwner, "[VOCreate] Invalid File Name : " + cFile + " !");
        return false;
    }
    try {
        TableAreas().Create(cFile, FieldDefs(aStruct));
    } catch (const tables::TableError& e) {
        // An operating-system code, when the error carries one, is shown in place of the driver's
        // own message.
        const std::string reason = e.OsError() ? OsErrorText(uint32_t(e.OsError())) : std::string(e.what());
        BOXERROR(oOwner, "[VOCreate:lRetCode] Failed creating file : " + cFile + " !\r\nDOS Error: " + reason);
        return false;
    }
    // A driver call that succeeded is still confirmed by looking for the file on disk.
    if (!VOFILE(cFile)) {
        const DWORD osError = ::GetLastError();  // what the file check found
        BOXERROR(oOwner,
                 "[VOCreate:VOFile] Failed creating file : " + cFile + " !\r\nDOS Error: " + OsErrorText(osError));
        return false;
    }
    return true;
}

}  // namespace brinsolate
