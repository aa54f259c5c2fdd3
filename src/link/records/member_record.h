// One member (or voucher) as the client knows it: filled from a search answer,
// a pick table or the member form, and handed to every window that works on
// that member.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/date.h"
#include "platform/runtime/object.h"

namespace brinsolate {

class JSONOBJECT;

class DBMEMBER : public VOBJECT {
    DECLARE_CLASS(DBMEMBER, VOBJECT)
    Date DNONAKTIF;         // inactive from this date; empty = active
    std::int32_t LIID = 0;  // the id on the server; 0 = not saved yet
    std::string CKODE;
    std::string CNAMA;
    std::string CALAMAT;
    std::string CTELEPON;
    std::string CNOKTP;
    std::uint16_t WJENISKEL = 0;  // 1 = male, anything else female
    Date DTGLLAHIR;
    std::string CEMAIL;
    std::string CCATATAN;
    std::string CSERIALNUM;  // blank-free serial of the member's card, when known
    bool LEMPTYPIN = false;  // no PIN yet: the balance station asks for none

    // The card serial wrapped for the server's "validasi" field.
    std::string VALIDASI() const;
};

// The server's "validasi" form of a blank-free card serial: the hexadecimal
// codes of two random capitals, the serial's first six characters, the codes
// of three more random capitals, then the rest of the serial. The server reads
// the serial back from characters 7-12 and from 22 on. "" for an empty serial.
std::string CARDSERIALVALIDASI(const std::string& cSerial);

// The record of one row of a member search answer, each field from its key
// with the typed getters; texts exactly as received, no serial. Answers why
// the row is no member, or "" when it is: its "id" is no member id
// (member_id.h), and `member` no member, or its "jeniskel" does not read
// whole (answer_numbers.h).
std::string ReadMemberFromAnswerRow(DBMEMBER& member, const JSONOBJECT& row);

}  // namespace brinsolate
