/*
 * Lists the entries matching a mask through a Win32 directory search and turns each accepted entry
 * into an eleven-element row. VODIR filters with VODIRISVALIDFILEATTRIB and converts with
 * VODIRFINDDATACONVERT, which takes its dates and times from VOUTC2DATETIME and its letters from
 * VODIRATTRIBUTE2STRING. ADDDIRECTORY picks one column out of those rows.
 */
#include "core/files/folder_listing.h"

#include "core/system/system_clock.h"
#include "platform/win32/handles.h"

namespace brinsolate {

namespace {

// An entry carrying any of these bits is left out of a listing unless the caller asks for that
// bit.
constexpr uint32_t kAttributesListedOnlyWhenWanted = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM |
                                                     FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_COMPRESSED |
                                                     FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_TEMPORARY;

}  // namespace

Array VODIR(const std::string& cMask, uint32_t nAttributes) {
    Array rows;
    WIN32_FIND_DATAA found;
    const FindHandle search(::FindFirstFileA(cMask.c_str(), &found));
    // No match gives the empty array.
    if (!search) return rows;
    do {
        if (VODIRISVALIDFILEATTRIB(nAttributes, found.dwFileAttributes)) rows.Add(VODIRFINDDATACONVERT(found));
    } while (::FindNextFileA(search.get(), &found));
    return rows;
}

Array VODIRFINDDATACONVERT(const WIN32_FIND_DATAA& pFindData) {
    const Array written = VOUTC2DATETIME(pFindData.ftLastWriteTime);
    const Array accessed = VOUTC2DATETIME(pFindData.ftLastAccessTime);
    const Array created = VOUTC2DATETIME(pFindData.ftCreationTime);
    const int64_t size = (static_cast<int64_t>(pFindData.nFileSizeHigh) << 32) | pFindData.nFileSizeLow;
    const std::string shortName =
        pFindData.cAlternateFileName[0] != '\0' ? pFindData.cAlternateFileName : pFindData.cFileName;
    // Each date-time pair is split into its two elements, which keeps the row flat.
    return Array{Value(pFindData.cFileName),
                 Value(size),
                 written[0],
                 written[1],
                 Value(VODIRATTRIBUTE2STRING(pFindData.dwFileAttributes)),
                 accessed[0],
                 accessed[1],
                 created[0],
                 created[1],
                 Value(shortName),
                 Value(static_cast<int64_t>(pFindData.dwFileAttributes))};
}

std::string VODIRATTRIBUTE2STRING(uint32_t nAttributes) {
    static const struct {
        uint32_t bit;
        char letter;
    } kLetters[] = {
        {FILE_ATTRIBUTE_COMPRESSED, 'C'}, {FILE_ATTRIBUTE_REPARSE_POINT, 'O'}, {FILE_ATTRIBUTE_TEMPORARY, 'T'},
        {FILE_ATTRIBUTE_ARCHIVE, 'A'},    {FILE_ATTRIBUTE_DIRECTORY, 'D'},     {FILE_ATTRIBUTE_SYSTEM, 'S'},
        {FILE_ATTRIBUTE_HIDDEN, 'H'},     {FILE_ATTRIBUTE_READONLY, 'R'},
    };
    std::string letters;
    for (const auto& entry : kLetters) {
        // Archive plus read-only (0x21) gives "AR".
        if (nAttributes & entry.bit) letters += entry.letter;
    }
    return letters;
}

bool VODIRISVALIDFILEATTRIB(uint32_t nWanted, uint32_t nAttributes) {
    // Only the gated bits count: an archive or read-only file passes with any nWanted, while a
    // hidden file passes only when nWanted has the hidden bit.
    return (nAttributes & kAttributesListedOnlyWhenWanted & ~nWanted) == 0;
}

Array ADDDIRECTORY(Array aList, const std::string& cMask, int nColumn) {
    // FILE_ATTRIBUTE_NORMAL carries none of the gated bits, so folders and hidden, system,
    // compressed, reparse-point and temporary entries are left out.
    const Array rows = VODIR(cMask, FILE_ATTRIBUTE_NORMAL);
    for (const Value& row : rows.Items()) {
        const Array columns = row.AsArray();
        // nColumn counts from 1; a column outside the row's range adds nothing.
        if (nColumn >= 1 && static_cast<size_t>(nColumn) <= columns.Size()) aList.Add(columns[nColumn - 1]);
    }
    return aList;
}

}  // namespace brinsolate
