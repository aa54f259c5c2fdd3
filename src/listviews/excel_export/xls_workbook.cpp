#include "listviews/excel_export/xls_workbook.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace brinsolate::xls {
namespace {

// --- Little-endian bytes ------------------------------------------------------

void Put16(std::string& out, uint32_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char((v >> 8) & 0xFF));
}
void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void Set32(std::string& out, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

// --- Texts: code page 1252 to UTF-16 --------------------------------------------

// 0x80..0x9F of code page 1252; the rest of the page is Latin-1.
constexpr uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::u16string Utf16(const std::string& text, std::size_t limit) {
    std::u16string out;
    out.reserve(std::min(text.size(), limit));
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto c = uint8_t(text[i]);
        out.push_back(c >= 0x80 && c < 0xA0 ? char16_t(kCp1252High[c - 0x80]) : char16_t(c));
    }
    return out;
}

bool FitsOneByte(const std::u16string& text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x100; });
}

// Characters from `from` to `to` in the form the flags byte announces.
void PutChars(std::string& out, const std::u16string& text, std::size_t from, std::size_t to, bool compressed) {
    for (std::size_t i = from; i < to; ++i) {
        if (compressed) out.push_back(char(text[i]));
        else Put16(out, text[i]);
    }
}

// --- BIFF8 records ---------------------------------------------------------------

constexpr std::size_t kMaxRecordData = 8224;

void Record(std::string& out, uint16_t type, const std::string& data) {
    Put16(out, type);
    Put16(out, uint32_t(data.size()));
    out += data;
}

std::string Bof(uint16_t kind) {
    std::string d;
    Put16(d, 0x0600);  // BIFF8
    Put16(d, kind);    // 0x0005 workbook globals, 0x0010 worksheet
    Put16(d, 0x0DBB);  // build
    Put16(d, 0x07CC);  // year
    Put32(d, 0);
    Put32(d, 0x06);
    return d;
}

std::string Font() {
    std::string d;
    Put16(d, 200);     // height in twips: 10 points
    Put16(d, 0);       // attributes
    Put16(d, 0x7FFF);  // colour: the window text
    Put16(d, 400);     // weight
    Put16(d, 0);       // escapement
    d.push_back(0);    // underline
    d.push_back(0);    // family
    d.push_back(0);    // character set
    d.push_back(0);
    const std::string name = "Arial";
    d.push_back(char(name.size()));
    d.push_back(0);  // one byte per character
    d += name;
    return d;
}

std::string Xf(bool style) {
    std::string d;
    Put16(d, 0);                        // font
    Put16(d, 0);                        // number format: General
    Put16(d, style ? 0xFFF5 : 0x0001);  // a style XF, or a locked cell XF of style 0
    Put16(d, 0x0020);                   // bottom aligned, no rotation
    Put16(d, style ? 0xF400 : 0x0000);  // no indent; a style XF marks every attribute group its own
    Put32(d, 0);                        // borders
    Put32(d, 0);                        // border colours
    Put16(d, 64u | (65u << 7));         // pattern colours: the system's
    return d;
}

// The shared strings, split over CONTINUE records as BIFF8 asks: a
// string's header never splits, its characters may, each continuation
// repeating the flags byte. Also notes where every eighth string starts.
struct SharedStrings {
    std::vector<std::u16string> unique;
    std::map<std::u16string, uint32_t> index;
    uint32_t total = 0;

    uint32_t Add(const std::u16string& text) {
        ++total;
        const auto [it, added] = index.emplace(text, uint32_t(unique.size()));
        if (added) unique.push_back(text);
        return it->second;
    }

    struct Bucket {
        uint32_t streamPos;
        uint16_t recordOffset;
    };

    // Appends SST, its CONTINUEs and EXTSST to `out`.
    void Write(std::string& out) const {
        const uint32_t perBucket = std::max<uint32_t>(8, uint32_t((unique.size() + 127) / 128));
        std::vector<Bucket> buckets;
        std::string data;
        Put32(data, total);
        Put32(data, uint32_t(unique.size()));
        std::size_t recordStart = out.size();  // where the record being filled will begin
        uint16_t recordType = 0x00FC;
        auto flush = [&] {
            Record(out, recordType, data);
            data.clear();
            recordType = 0x003C;
            recordStart = out.size();
        };
        for (std::size_t s = 0; s < unique.size(); ++s) {
            const std::u16string& text = unique[s];
            const bool compressed = FitsOneByte(text);
            const std::size_t charSize = compressed ? 1 : 2;
            // The header and at least one character must share a record.
            if (data.size() + 3 + (text.empty() ? 0 : charSize) > kMaxRecordData) flush();
            if (s % perBucket == 0)
                buckets.push_back({uint32_t(recordStart + 4 + data.size()), uint16_t(4 + data.size())});
            Put16(data, uint32_t(text.size()));
            data.push_back(compressed ? 0 : 1);
            std::size_t done = 0;
            while (true) {
                const std::size_t room = (kMaxRecordData - data.size()) / charSize;
                const std::size_t take = std::min(room, text.size() - done);
                PutChars(data, text, done, done + take, compressed);
                done += take;
                if (done == text.size()) break;
                flush();
                data.push_back(compressed ? 0 : 1);
            }
        }
        flush();
        std::string ext;
        Put16(ext, perBucket);
        for (const Bucket& b : buckets) {
            Put32(ext, b.streamPos);
            Put16(ext, b.recordOffset);
            Put16(ext, 0);
        }
        Record(out, 0x00FF, ext);
    }
};

std::string Globals(const std::string& sheetName, const SharedStrings& strings, std::size_t& sheetPosAt) {
    std::string out;
    Record(out, 0x0809, Bof(0x0005));
    {
        std::string d;
        Put16(d, 1200);  // BIFF8 texts are UTF-16
        Record(out, 0x0042, d);
    }
    {
        std::string d;  // WINDOW1: the workbook window
        for (uint32_t v : {0u, 0u, 0x3A5Cu, 0x23BEu, 0x0038u, 0u, 0u, 1u, 0x0258u}) Put16(d, v);
        Record(out, 0x003D, d);
    }
    // Font 4 does not exist in BIFF; four fonts fill 0..3.
    for (int i = 0; i < 4; ++i) Record(out, 0x0031, Font());
    for (int i = 0; i < 15; ++i) Record(out, 0x00E0, Xf(true));
    Record(out, 0x00E0, Xf(false));  // XF 15: the cells'
    {
        std::string d;  // the built-in style "Normal" on XF 0
        Put16(d, 0x8000);
        d.push_back(0);
        d.push_back(char(0xFF));
        Record(out, 0x0293, d);
    }
    {
        const std::u16string name = Utf16(sheetName, 31);
        std::string d;
        Put32(d, 0);     // the sheet's BOF position, set once known
        d.push_back(0);  // visible
        d.push_back(0);  // worksheet
        d.push_back(char(name.size()));
        const bool compressed = FitsOneByte(name);
        d.push_back(compressed ? 0 : 1);
        PutChars(d, name, 0, name.size(), compressed);
        sheetPosAt = out.size() + 4;
        Record(out, 0x0085, d);
    }
    strings.Write(out);
    Record(out, 0x000A, {});
    return out;
}

std::string Sheet(const Rows& rows, const std::vector<std::vector<uint32_t>>& cells) {
    std::string out;
    Record(out, 0x0809, Bof(0x0010));
    std::size_t columns = 0;
    for (const auto& row : rows) columns = std::max(columns, row.size());
    {
        std::string d;
        Put32(d, 0);
        Put32(d, uint32_t(rows.size()));
        Put16(d, 0);
        Put16(d, uint32_t(columns));
        Put16(d, 0);
        Record(out, 0x0200, d);
    }
    {
        std::string d;  // WINDOW2: grid lines, headers, zeros, the first sheet selected
        Put16(d, 0x06B6);
        Put16(d, 0);
        Put16(d, 0);
        Put16(d, 64);
        Put16(d, 0);
        Put16(d, 0);
        Put16(d, 0);
        Put32(d, 0);
        Record(out, 0x023E, d);
    }
    for (std::size_t r = 0; r < cells.size(); ++r) {
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            std::string d;  // LABELSST
            Put16(d, uint32_t(r));
            Put16(d, uint32_t(c));
            Put16(d, 15);
            Put32(d, cells[r][c]);
            Record(out, 0x00FD, d);
        }
    }
    Record(out, 0x000A, {});
    return out;
}

// --- The compound file ---------------------------------------------------------------

constexpr uint32_t kSector = 512;
constexpr uint32_t kFree = 0xFFFFFFFF;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kDifatSector = 0xFFFFFFFC;
constexpr uint32_t kHeaderDifat = 109;
constexpr uint32_t kPerSector = kSector / 4;

std::string DirectoryEntry(const std::u16string& name, uint8_t type, uint32_t child, uint32_t start, uint32_t size) {
    std::string d;
    for (char16_t c : name) Put16(d, c);
    Put16(d, 0);
    d.resize(64, '\0');
    Put16(d, uint32_t(name.empty() ? 0 : (name.size() + 1) * 2));
    d.push_back(char(type));
    d.push_back(1);   // black
    Put32(d, kFree);  // left sibling
    Put32(d, kFree);  // right sibling
    Put32(d, child);
    d.resize(d.size() + 16 + 4 + 16, '\0');  // class id, state bits, times
    Put32(d, start);
    Put32(d, size);
    Put32(d, 0);
    return d;
}

// One stream "Workbook" in sectors of 512 bytes; a stream under 4096 bytes
// would belong in the mini stream, so the workbook is padded to that size.
std::string CompoundFile(std::string stream) {
    if (stream.size() < 4096) stream.resize(4096, '\0');
    const uint32_t streamSize = uint32_t(stream.size());
    stream.resize((stream.size() + kSector - 1) / kSector * kSector, '\0');
    const uint32_t dataSectors = uint32_t(stream.size() / kSector);
    const uint32_t dirSectors = 1;
    uint32_t fatSectors = 1, difatSectors = 0;
    for (;;) {
        const uint32_t total = dataSectors + dirSectors + fatSectors + difatSectors;
        const uint32_t needFat = (total + kPerSector - 1) / kPerSector;
        const uint32_t needDifat =
            needFat > kHeaderDifat ? (needFat - kHeaderDifat + kPerSector - 2) / (kPerSector - 1) : 0;
        if (needFat == fatSectors && needDifat == difatSectors) break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    // Sectors: the stream, the FAT, the DIFAT, the directory.
    const uint32_t firstFat = dataSectors;
    const uint32_t firstDifat = firstFat + fatSectors;
    const uint32_t dirSector = firstDifat + difatSectors;

    std::vector<uint32_t> fat(std::size_t(fatSectors) * kPerSector, kFree);
    for (uint32_t s = 0; s < dataSectors; ++s) fat[s] = s + 1 < dataSectors ? s + 1 : kEndOfChain;
    for (uint32_t s = 0; s < fatSectors; ++s) fat[firstFat + s] = kFatSector;
    for (uint32_t s = 0; s < difatSectors; ++s) fat[firstDifat + s] = kDifatSector;
    fat[dirSector] = kEndOfChain;

    std::string out;
    out += std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    out.resize(24, '\0');
    Put16(out, 0x003E);
    Put16(out, 0x0003);
    Put16(out, 0xFFFE);
    Put16(out, 9);  // 512-byte sectors
    Put16(out, 6);  // 64-byte mini sectors
    out.resize(out.size() + 6, '\0');
    Put32(out, 0);  // directory sectors: not counted in version 3
    Put32(out, fatSectors);
    Put32(out, dirSector);
    Put32(out, 0);
    Put32(out, 4096);
    Put32(out, kEndOfChain);  // no mini FAT
    Put32(out, 0);
    Put32(out, difatSectors ? firstDifat : kEndOfChain);
    Put32(out, difatSectors);
    for (uint32_t i = 0; i < kHeaderDifat; ++i) Put32(out, i < fatSectors ? firstFat + i : kFree);

    out += stream;
    for (uint32_t v : fat) Put32(out, v);
    // DIFAT sectors: 127 FAT sector numbers each, then the next DIFAT sector.
    uint32_t listed = kHeaderDifat;
    for (uint32_t d = 0; d < difatSectors; ++d) {
        for (uint32_t i = 0; i < kPerSector - 1; ++i, ++listed)
            Put32(out, listed < fatSectors ? firstFat + listed : kFree);
        Put32(out, d + 1 < difatSectors ? firstDifat + d + 1 : kEndOfChain);
    }
    out += DirectoryEntry(u"Root Entry", 5, 1, kEndOfChain, 0);
    out += DirectoryEntry(u"Workbook", 2, kFree, 0, streamSize);
    out += DirectoryEntry(u"", 0, kFree, 0, 0);
    out += DirectoryEntry(u"", 0, kFree, 0, 0);
    return out;
}

}  // namespace

std::string WorkbookFile(const std::string& sheetName, const Rows& rows) {
    SharedStrings strings;
    std::vector<std::vector<uint32_t>> cells(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const std::string& text : rows[r]) cells[r].push_back(strings.Add(Utf16(text, kMaxCellText)));
    std::size_t sheetPosAt = 0;
    std::string stream = Globals(sheetName, strings, sheetPosAt);
    // The EXTSST positions count from the stream's start, which the globals are.
    Set32(stream, sheetPosAt, uint32_t(stream.size()));
    stream += Sheet(rows, cells);
    return CompoundFile(std::move(stream));
}

}  // namespace brinsolate::xls
