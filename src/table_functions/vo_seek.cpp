/*
 * Seeks a key in the controlling order and checks that a non-soft find landed on that key.
 * VOSEEKEX sends a nil or empty key to VOSEEKFAILED's end-of-file position. Otherwise it seeks
 * through the driver, converts the order key at the found record with KeyValueOf and compares it
 * with the sought value. A key that only starts with the sought text becomes a miss, and any other
 * mismatch goes to CorruptIndex, which ends the program. VOORDERKEYCOUNT counts an order's keys by
 * going to its bottom, then restores the previous order and record.
 */
#include "table_functions/vo_seek.h"

#include "core/boxes/call_stack.h"
#include "core/boxes/message_boxes.h"
#include "core/settings/global_settings.h"
#include "core/system/program_end.h"
#include "platform/runtime/frame_stack.h"
#include "platform/runtime/value_text.h"
#include "table_functions/table_driver.h"
#include "table_functions/vo_navigation.h"
#include "table_functions/vo_open.h"

namespace brinsolate {
namespace {

// Trims spaces at both ends only; an all-space text gives "".
std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The box names the index bag and the order, the record found, and the sought and found values
// trimmed, each with its untrimmed length.
[[noreturn]] void CorruptIndex(const tables::WorkArea& area, const Value& key, const Value& found) {
    const bool english = LANGUAGEGET() == 2;
    const std::string seek = ValueText(key), order = ValueText(found);
    const std::string text =
        std::string(english ? "Index File Corrupt !!! \r\nFile Name : "
                            : "File Index Rusak/Korup !!! \r\nNama File : ") +
        area.OrderBag(area.Order()) + (english ? "\r\nSeek Value  : " : "\r\nNilai Dicari  : ") + Trim(seek) +
        " Len: " + std::to_string(seek.size()) + (english ? "\r\nSeek Found  : #" : "\r\nRecord Ketemu : #") +
        std::to_string(area.RecNo()) + (english ? "\r\nOrder Name  : " : "\r\nNama Order    : ") +
        area.OrderName(area.Order()) + (english ? "\r\nOrder Value : " : "\r\nNilai Order   : ") + Trim(order) +
        " Len: " + std::to_string(order.size()) + "\r\n\r\n" +
        (english ? "SOLUTION : Run Create Indexes..." : "SOLUSI : Jalankan Proses Create Indexes...") + CALLSTACK(2);
    BOXERROR(nullptr, text);
    VOQUIT();
}

}  // namespace

// The date text is read as year, month and day at offsets 0, 4 and 6 of its "YYYYMMDD" form; a day
// number of 0 marks a blank date and gives the empty Date.
Value KeyValueOf(const tables::FieldValue& key) {
    if (const auto* text = std::get_if<std::string>(&key)) return Value(*text);
    if (const auto* number = std::get_if<double>(&key)) return Value(*number);
    if (const auto* logic = std::get_if<bool>(&key)) return Value(*logic);
    const std::string t = std::get<tables::DbfDate>(key).Text();
    return std::get<tables::DbfDate>(key).DayNumber()
               ? Value(Date::FromYMD(std::stoi(t.substr(0, 4)), std::stoi(t.substr(4, 2)), std::stoi(t.substr(6, 2))))
               : Value(Date());
}

bool VOSEEK(const Value& uKey, bool lSoft, bool lReturn) { return VOSEEKEX(uKey, lSoft, lReturn, false); }

bool VOSEEKEX(const Value& uKey, bool lSoft, bool lReturn, bool lLast) {
    BRI_FRAME("VOSEEKEX", "Func  Database");
    tables::WorkArea* area = CurrentTable();
    // The record before the seek, used when lReturn asks to go back.
    const uint32_t start = area ? area->RecNo() : 0;
    bool found = false;
    // A nil or empty key seeks nothing: the area ends past the last record with the found flag
    // off.
    if (uKey.IsNil() || (uKey.IsString() && uKey.AsString().empty())) {
        VOSEEKFAILED();
    } else {
        DriverCall("Seek", [&] {
            if (!area) throw tables::TableError(tables::TableErrorCode::BadAlias, "No table in the current work area");
            found = area->Seek(ToFieldValue(uKey), lSoft, lLast);
        });
        // Soft finds are not checked, since a soft seek may stop on the next larger key.
        if (found && !lSoft) {
            const auto key = area->KeyValue();
            // With no key value, indexKey is nil, so a text key can be neither exact nor a prefix
            // and counts as corrupt.
            const Value indexKey = key ? KeyValueOf(*key) : Value();
            // Seeking "AB" on key "ABC" is not exact but a prefix, so it becomes a miss; on key
            // "AX" it is neither, and the index is reported corrupt.
            const bool exact =
                uKey.IsString() ? indexKey.IsString() && indexKey.AsString() == uKey.AsString() : indexKey == uKey;
            // A text that only begins the key is a plain miss; anything else means the index lies.
            const bool prefix =
                uKey.IsString() && indexKey.IsString() && indexKey.AsString().starts_with(uKey.AsString());
            if (!exact && !prefix) CorruptIndex(*area, uKey, indexKey);
            if (!exact) {
                // Moving past the last record with the flag off leaves the area as an ordinary
                // failed seek would.
                area->GoTo(area->LastRec() + 1);
                area->SetFound(false);
                found = false;
            }
        }
    }
    // The return happens whether or not the key was found, with retries on.
    if (lReturn) VOGOTO(start, true);
    return found;
}

bool VOSEEKFAILED() {
    // The bottom, then one skip, reaches the end-of-file position.
    VOGOBOTTOM();
    VOSKIP(1);
    if (tables::WorkArea* area = CurrentTable()) area->SetFound(false);
    return true;
}

uint32_t VOORDERKEYCOUNT(const std::string& cOrder) {
    BRI_FRAME("VOORDERKEYCOUNT", "Func  Database");
    // Captured before the order changes so that it can be set again afterwards.
    const std::string previous = VOORDERNAME();
    const uint32_t recno = CurrentTable() ? CurrentTable()->RecNo() : 0;
    VOSETORDER(Value(cOrder));
    VOGOTOP();
    // At the bottom of the order, the key number of the last key is the count of keys.
    VOGOBOTTOM();
    uint32_t count = 0;
    DriverCall("OrdKeyNo", [&] { count = CurrentTable()->KeyNo(); });
    // Without a controlling order before, the natural order comes back.
    previous.empty() ? VOSETORDER(Value(0)) : VOSETORDER(Value(previous));
    // Returns to the record held before, with retries on.
    VOGOTO(recno, true);
    return count;
}

std::string VOORDERNAME() {
    const tables::WorkArea* area = CurrentTable();
    // Gives "" when no table is current.
    return area ? area->OrderName(area->Order()) : std::string();
}

uint16_t VOFIELDLEN(const std::string& cField) {
    BRI_FRAME("VOFIELDLEN", "Func  Database");
    const tables::WorkArea* area = CurrentTable();
    const int pos = area ? area->FieldPos(cField) : 0;
    // An unknown field, or no current table, shows a box and ends the program.
    if (pos == 0) {
        BOXERROR(nullptr, "[Alias : " + CurrentAlias() + "] -> FieldName \"" + cField + "\" not found <VOFieldLen> !" +
                              CALLSTACK(1));
        VOQUIT();
    }
    return uint16_t(area->Field(pos).length);
}

}  // namespace brinsolate
