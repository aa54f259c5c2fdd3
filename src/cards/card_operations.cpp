/*
 * Drives one card write through WINISSUEACR120; the issue and write-off calls only choose the data
 * and the clear flag for the member sector.
 */
#include "cards/card_operations.h"

#include "link/reader/acr120.h"
#include "cards/card_layout.h"
#include "cards/issue_window.h"
#include "link/server/server_session.h"

namespace brinsolate {

std::string ACR120CARDWRITE(WINDOW* oOwner, std::uint8_t bSector, const std::string& cData, const std::string& cDefault,
                            bool lClear) {
    if (!TheBranch().LUSEACR120) return cDefault;
    // Fitted before the reader opens, so the window always gets exactly 16 bytes.
    const std::string record = card_layout::FitRecord(cData);
    std::string answer = cDefault;
    ACR120 reader(oOwner);
    if (reader.OPEN(0)) {
        WINISSUEACR120 window;
        if (window.INIT(oOwner, &reader)) {
            if (lClear) window.ForWritingOff();
            window.BWRITESECTOR = bSector;
            window.CWRITEDATA = record;
            window.SHOW();
            // Result 1 comes only when the window wrote a card; the serial is read after SHOW
            // returns, while the reader is still open.
            if (window.RESULT() == 1) answer = reader.SERIALNUMBERTRIM();
        }
    }
    // Closed on every path, also when OPEN failed.
    reader.CLOSE();
    return answer;
}

std::string ACR120ISSUECARD(WINDOW* oOwner, const std::string& cData, const std::string& cDefault) {
    return ACR120CARDWRITE(oOwner, card_layout::kMemberSector, cData, cDefault, false);
}

std::string ACR120CLEARCARD(WINDOW* oOwner, const std::string& cDefault) {
    // Four zero bytes; FitRecord then appends twelve new random letters.
    return ACR120CARDWRITE(oOwner, card_layout::kMemberSector, card_layout::MemberIdBytes(0), cDefault, true);
}

}  // namespace brinsolate
