/*
 * Maps a Simple MAPI result code to the operator's text through a fixed table indexed by the code.
 * The table has 27 slots, and slots 0 and 7 are empty, so every code outside 1..26, and codes 0
 * and 7, share one placeholder. The texts are static literals, and each call copies one into a new
 * string.
 */
#include "core/mail/mapi_error_text.h"

#include <array>

namespace brinsolate {

std::string MAPIERRORTEXT(unsigned long nCode) {
    // Indexed by the code; 0 (success) and 7 have no text.
    static constexpr std::array<const char*, 27> kTexts = {
        nullptr,
        "User Aborted / User Batal !",
        "Failure / Gagal !",
        "Logon Failure / Logon Gagal !",
        "Disk Full / Disk Penuh !",
        "Insufficient Memory / Memory Tidak Cukup !",
        "Access Denied !",
        nullptr,
        "Too Many Sessions / Terlalu Banyak Sesi Yang Dibuka !",
        "Too Many Files Attachment / Terlalu Banyak File Attachment !",
        "Too Many Recipients / Terlalu Banyak Penerima Email !",
        "Attachment Not Found / File Attachment Tidak Ditemukan !",
        "Attachment Open Failure / Gagal Membuka File Attachment !",
        "Attachment Write Failure / Gagal Menulis File Attachment !",
        "Unknown Recipient / Penerima Email Tidak Dikenal !",
        "Bad Reciptype !",
        "No Messages !",
        "Invalid Message !",
        "Text Too Large / Kalimat Terlalu Panjang !",
        "Invalid Session / Sesi Yang Salah !",
        "Type Not Supported / Tipe Tidak Dikenal !",
        "Ambiguous Recipient / Penerima Email Tidak Dikenal !",
        "Message In Use !",
        "Network Failure / Network Gagal !",
        "Invalid Edit Fields !",
        "Invalid Recipient !",
        "Not Supported !",
    };
    // The size check comes before the index, so a code of 27 or above never reads past the table.
    // Example: 3 gives the logon-failure text, while 0, 7 and 500 all give "###".
    return nCode < kTexts.size() && kTexts[nCode] ? kTexts[nCode] : "###";
}

}  // namespace brinsolate
