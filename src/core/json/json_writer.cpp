// The writing half of JSONPARSER: the root tree as compact text, or indented
// by four blanks per level with CR LF line ends. Strings are written as
// bytes 32 to 126 only; everything else is escaped.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "core/json/json_parser.h"

namespace brinsolate {
namespace {

using namespace std::string_view_literals;

// One to seven bytes as a word, filled up with "a"s. Loaded in two
// overlapping pieces rather than copied byte by byte: a word read back from
// bytes just stored stalls the processor.
std::uint64_t LoadWord(const char* bytes, std::size_t count) {
    constexpr std::uint64_t kPlain = 0x6161616161616161;
    const auto load = [bytes, count]<class Piece>(Piece) -> std::uint64_t {
        Piece low, high;
        std::memcpy(&low, bytes, sizeof low);
        std::memcpy(&high, bytes + count - sizeof high, sizeof high);
        return low | (std::uint64_t{high} << ((count - sizeof high) * 8));
    };
    std::uint64_t word = count >= 4   ? load(std::uint32_t{})
                         : count >= 2 ? load(std::uint16_t{})
                                      : static_cast<unsigned char>(bytes[0]);
    return word | (kPlain << (count * 8));
}

static_assert(std::endian::native == std::endian::little, "the first byte of a word is its lowest");
constexpr std::uint64_t kOnes = 0x0101010101010101, kHighBits = 0x8080808080808080;

// The high bits of the bytes of `word` that are escaped: bytes 32 to 126 go
// out as they are, but for the quote, the backslash and, when asked, "/".
// Each test marks the lowest byte it finds exactly (bytes above it may be
// marked falsely), so the lowest mark of all is a byte to escape.
std::uint64_t EscapeMarks(std::uint64_t word, bool slash) {
    const auto zeroByte = [](std::uint64_t bytes) { return (bytes - kOnes) & ~bytes; };
    std::uint64_t found = word | ((word - kOnes * 32) & ~word) | zeroByte(word ^ (kOnes * 127)) |
                          zeroByte(word ^ (kOnes * '"')) | zeroByte(word ^ (kOnes * '\\'));
    if (slash) found |= zeroByte(word ^ (kOnes * '/'));
    return found & kHighBits;
}

// The offset of the first byte of `text` from `p` on that is escaped, or
// the text's size; eight bytes at a time, since most texts have none. With
// `out`, the bytes looked at are copied there (at their offsets from `p`) on
// the way, whole words: up to seven bytes more than the text's.
std::size_t NextByteToEscape(std::string_view text, std::size_t p, bool slash, char* out = nullptr) {
    for (std::size_t at = p; at < text.size(); at += 8) {
        const std::size_t count = std::min<std::size_t>(8, text.size() - at);
        std::uint64_t word;
        if (count == 8) std::memcpy(&word, text.data() + at, sizeof word);
        else word = LoadWord(text.data() + at, count);
        if (out) std::memcpy(out + (at - p), &word, sizeof word);
        if (const std::uint64_t marks = EscapeMarks(word, slash))
            return at + static_cast<std::size_t>(std::countr_zero(marks) / 8);
    }
    return text.size();
}

}  // namespace

bool JSONPARSER::SAVETOMEMORY(bool lIndent) {
    LOK = true;
    CERRMSG.clear();
    DWLENGTH = 0;
    WRITEVALUE(*OROOTJSON, -1, lIndent);
    return LOK;
}

std::string JSONPARSER::SAVETOSTRING(bool lIndent) {
    if (!SAVETOMEMORY(lIndent)) return {};
    // A short text is copied and the buffer kept for the next one; a text
    // filling most of the buffer takes the buffer itself instead of a second
    // copy of its bytes, and the next save makes a new one.
    if (DWLENGTH < PBUFFER.size() / 2) return std::string(SavedText());
    PBUFFER.resize(DWLENGTH);
    std::string text = std::exchange(PBUFFER, std::string());
    DWLENGTH = 0;
    return text;
}

bool JSONPARSER::SAVETOFILE(const std::string& fileName, bool lIndent) {
    if (!SAVETOMEMORY(lIndent) || DWLENGTH == 0) return false;
    std::FILE* file = std::fopen(fileName.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(PBUFFER.data(), 1, DWLENGTH, file) == DWLENGTH;
    // Closing flushes; a failed flush means not all bytes reached the file.
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

void JSONPARSER::WRITEVALUE(const JSONVALUE& value, int nLevel, bool lIndent) {
    switch (value.JSONTYPE()) {
        case kJsonString: AddQuotedString(value.StoredString()); break;
        case kJsonInteger:
        case kJsonFloat: {
            if (const auto whole = value.HeldWholeNumber()) {
                char digits[16];
                const auto written = std::to_chars(digits, std::end(digits), *whole).ptr;
                ADDTOBUFFER({digits, static_cast<std::size_t>(written - digits)});
                break;
            }
            const JsonFloat number = value.FloatWithDecimals();
            ADDTOBUFFER(std::isfinite(number.value) ? JsonFloatText(number) : "null");  // JSON has no infinity
            break;
        }
        case kJsonLogic: ADDTOBUFFER(value.VALASLOGIC() ? "true"sv : "false"sv); break;
        case kJsonNull: ADDTOBUFFER("null"); break;
        // Through the held pointer: a copy of it would count up and down for nothing.
        case kJsonObject:
            if (const auto* object = std::get_if<std::shared_ptr<JSONOBJECT>>(&value.UVALUE); object && *object)
                WRITEOBJECT(**object, nLevel + 1, lIndent);
            else ADDTOBUFFER("null");
            break;
        case kJsonArray:
            if (const auto* array = std::get_if<std::shared_ptr<JSONARRAY>>(&value.UVALUE); array && *array)
                WRITEARRAY(**array, nLevel + 1, lIndent);
            else ADDTOBUFFER("null");
            break;
        default: break;
    }
}

void JSONPARSER::WRITEOBJECT(const JSONOBJECT& object, int nLevel, bool lIndent) {
    const std::size_t indent = lIndent && nLevel > 0 ? 4 * static_cast<std::size_t>(nLevel) : 0;
    ADDTOBUFFER(lIndent ? "{\r\n"sv : "{"sv);
    const auto& keys = object.ALLKEYS();
    const auto& values = object.AVALUES();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (lIndent) AddBlanks(indent + 4);
        AddQuotedString(keys[i]);
        ADDTOBUFFER(lIndent ? " : "sv : ":"sv);
        WRITEVALUE(*values[i], nLevel, lIndent);
        if (i + 1 < values.size()) ADDTOBUFFER(",");
        if (lIndent) ADDTOBUFFER("\r\n");
    }
    AddBlanks(indent);
    ADDTOBUFFER(lIndent && nLevel <= 0 ? "}\r\n"sv : "}"sv);
}

void JSONPARSER::WRITEARRAY(const JSONARRAY& array, int nLevel, bool lIndent) {
    const std::size_t indent = lIndent && nLevel > 0 ? 4 * static_cast<std::size_t>(nLevel) : 0;
    ADDTOBUFFER(lIndent ? "[\r\n"sv : "["sv);
    const auto& values = array.AVALUES();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (lIndent) AddBlanks(indent + 4);
        WRITEVALUE(*values[i], nLevel, lIndent);
        if (i + 1 < values.size()) ADDTOBUFFER(",");
        if (lIndent) ADDTOBUFFER("\r\n");
    }
    AddBlanks(indent);
    ADDTOBUFFER(lIndent && nLevel <= 0 ? "]\r\n"sv : "]"sv);
}

void JSONPARSER::AddBlanks(std::size_t count) {
    static constexpr std::string_view kBlanks = "                                ";
    for (; count > kBlanks.size(); count -= kBlanks.size()) ADDTOBUFFER(kBlanks);
    ADDTOBUFFER(kBlanks.substr(0, count));
}

void JSONPARSER::AddQuotedString(std::string_view text) {
    // Written in place when the buffer holds the worst case (every byte six);
    // else piece by piece, so the buffer grows only to the text's own size.
    const std::size_t room = PBUFFER.size() - DWLENGTH;
    const bool inPlace = room >= 2 && text.size() <= (room - 2) / 6;
    // Most texts have nothing to escape: copied while looked at, when the
    // buffer has room for the whole words.
    if (inPlace && room >= text.size() + 9) {
        char* out = PBUFFER.data() + DWLENGTH;
        out[0] = '"';
        const std::size_t plain = NextByteToEscape(text, 0, LESCAPESLASHESONOUTPUT, out + 1);
        if (plain == text.size()) {
            out[plain + 1] = '"';
            DWLENGTH += plain + 2;
            return;
        }
    }
    std::size_t next = NextByteToEscape(text, 0, LESCAPESLASHESONOUTPUT);
    char local[8];
    char* out = inPlace ? PBUFFER.data() + DWLENGTH : local;
    const auto put = [&](std::string_view piece) {
        if (!inPlace) return ADDTOBUFFER(piece);
        std::memcpy(out, piece.data(), piece.size());
        out += piece.size();
    };
    put("\"");
    std::size_t plain = 0;  // start of the run of bytes that go out unchanged
    for (; next < text.size(); next = NextByteToEscape(text, plain, LESCAPESLASHESONOUTPUT)) {
        put(text.substr(plain, next - plain));
        plain = next + 1;
        const auto c = static_cast<unsigned char>(text[next]);
        switch (c) {
            case '"': put("\\\""); break;
            case '\\': put("\\\\"); break;
            case '/': put("\\/"); break;
            case 8: put("\\b"); break;
            case 12: put("\\f"); break;
            case 10: put("\\n"); break;
            case 13: put("\\r"); break;
            case 9: put("\\t"); break;
            default: {
                static constexpr char kHex[] = "0123456789ABCDEF";
                const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
                put({escape, sizeof escape});
            }
        }
    }
    put(text.substr(plain));
    put("\"");
    if (inPlace) DWLENGTH = static_cast<std::size_t>(out - PBUFFER.data());
}

}  // namespace brinsolate
