// The writing half of JSONPARSER: the root tree as compact text, or indented
// by four blanks per level with CR LF line ends. Strings are written as
// bytes 32 to 126 only; everything else is escaped.
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <cstring>

#include "core/json/json_parser.h"

namespace brinsolate {

bool JSONPARSER::SAVETOMEMORY(bool lIndent) {
    LOK = true;
    CERRMSG.clear();
    DWLENGTH = 0;
    WRITEVALUE(*OROOTJSON, -1, lIndent);
    return LOK;
}

std::string JSONPARSER::SAVETOSTRING(bool lIndent) {
    if (!SAVETOMEMORY(lIndent)) return {};
    return std::string(SavedText());
}

bool JSONPARSER::SAVETOFILE(const std::string& fileName, bool lIndent) {
    if (!SAVETOMEMORY(lIndent) || DWLENGTH == 0) return false;
    std::FILE* file = std::fopen(fileName.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(PBUFFER.get(), 1, DWLENGTH, file) == DWLENGTH;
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
        case kJsonLogic: ADDTOBUFFER(value.VALASLOGIC() ? "true" : "false"); break;
        case kJsonNull: ADDTOBUFFER("null"); break;
        case kJsonObject:
            if (const auto object = value.VALASOBJECT()) WRITEOBJECT(*object, nLevel + 1, lIndent);
            else ADDTOBUFFER("null");
            break;
        case kJsonArray:
            if (const auto array = value.VALASARRAY()) WRITEARRAY(*array, nLevel + 1, lIndent);
            else ADDTOBUFFER("null");
            break;
        default: break;
    }
}

void JSONPARSER::WRITEOBJECT(const JSONOBJECT& object, int nLevel, bool lIndent) {
    const std::size_t indent = lIndent && nLevel > 0 ? 4 * static_cast<std::size_t>(nLevel) : 0;
    ADDTOBUFFER(lIndent ? "{\r\n" : "{");
    const auto& keys = object.ALLKEYS();
    const auto& values = object.AVALUES();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (lIndent) AddBlanks(indent + 4);
        AddQuotedString(keys[i]);
        ADDTOBUFFER(lIndent ? " : " : ":");
        WRITEVALUE(*values[i], nLevel, lIndent);
        if (i + 1 < values.size()) ADDTOBUFFER(",");
        if (lIndent) ADDTOBUFFER("\r\n");
    }
    AddBlanks(indent);
    ADDTOBUFFER(lIndent && nLevel <= 0 ? "}\r\n" : "}");
}

void JSONPARSER::WRITEARRAY(const JSONARRAY& array, int nLevel, bool lIndent) {
    const std::size_t indent = lIndent && nLevel > 0 ? 4 * static_cast<std::size_t>(nLevel) : 0;
    ADDTOBUFFER(lIndent ? "[\r\n" : "[");
    const auto& values = array.AVALUES();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (lIndent) AddBlanks(indent + 4);
        WRITEVALUE(*values[i], nLevel, lIndent);
        if (i + 1 < values.size()) ADDTOBUFFER(",");
        if (lIndent) ADDTOBUFFER("\r\n");
    }
    AddBlanks(indent);
    ADDTOBUFFER(lIndent && nLevel <= 0 ? "]\r\n" : "]");
}

void JSONPARSER::AddBlanks(std::size_t count) {
    static constexpr std::string_view kBlanks = "                                ";
    for (; count > kBlanks.size(); count -= kBlanks.size()) ADDTOBUFFER(kBlanks);
    ADDTOBUFFER(kBlanks.substr(0, count));
}

void JSONPARSER::AddQuotedString(std::string_view text) {
    // The bytes written as they are, "/" aside.
    static constexpr auto kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = 32; c <= 126; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
        return plain;
    }();
    // Written in place when the buffer holds the worst case (every byte six);
    // else piece by piece, so the buffer grows only to the text's own size.
    const std::size_t room = PBUFFER ? DWBUFFERSIZE - DWLENGTH : 0;
    const bool inPlace = room >= 2 && text.size() <= (room - 2) / 6;
    char local[8];
    char* out = inPlace ? PBUFFER.get() + DWLENGTH : local;
    const auto put = [&](std::string_view piece) {
        if (!inPlace) return ADDTOBUFFER(piece);
        std::memcpy(out, piece.data(), piece.size());
        out += piece.size();
    };
    put("\"");
    std::size_t plain = 0;  // start of the run of bytes that go out unchanged
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (kPlain[c] && (c != '/' || !LESCAPESLASHESONOUTPUT)) continue;
        put(text.substr(plain, i - plain));
        plain = i + 1;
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
    if (inPlace) DWLENGTH = static_cast<std::size_t>(out - PBUFFER.get());
}

}  // namespace brinsolate
