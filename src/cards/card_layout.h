// Where the system keeps its data on a Mifare 1K member card: one 16-byte
// record in sector 10 block 1 (the member id little-endian in bytes 0-3,
// twelve random capitals after it), and the operator's card key as key A of
// sectors 6 to 10. Member id 0 is a blank card: newly registered or written off.
#pragma once

#include <cstdint>
#include <string>

namespace brinsolate::card_layout {

constexpr std::uint8_t kMemberSector = 10;
constexpr std::uint8_t kMemberBlock = 1;
constexpr std::uint8_t kFirstKeySector = 6;
constexpr std::uint8_t kLastKeySector = 10;
constexpr std::size_t kRecordSize = 16;
constexpr std::size_t kMemberIdSize = 4;

// The four bytes of a member id as the card holds them (little-endian):
// what callers pass to ACR120ISSUECARD.
std::string MemberIdBytes(std::int32_t id);
// The member id of a record read from the card; 0 for a record shorter
// than the id (nothing was read).
std::int32_t MemberIdOf(const std::string& record);
// The record fitted to 16 bytes: shorter data gets random capitals
// appended (no letter equal to the one before it), longer data is cut.
std::string FitRecord(const std::string& data);

}  // namespace brinsolate::card_layout
