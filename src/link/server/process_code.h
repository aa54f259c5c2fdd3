// Decoding the process code that "/_getcode.php" hands out.
//
// The server answers "Kode:" followed by three decimal digits per character;
// each number is a character of the process code combined by exclusive-or
// with the character at the same place of the operator's web code.
#pragma once

#include <string>
#include <string_view>

namespace brinsolate {

// The coded digits of the exchange's answer: the text after "Kode:", or,
// when the answer has no "Kode:", the text from its fifth character on.
std::string CodedTextOfAnswer(std::string_view answer);

// Groups of three digits from the left (a rest of one or two is ignored),
// each giving one character (its low eight bits), then XOR-ed with the web
// code. A web code shorter than the decoded text gives the empty code.
std::string GETCODEDECODE(std::string_view coded, std::string_view webCode);

}  // namespace brinsolate
