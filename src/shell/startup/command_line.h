// The start-up's reading of the command line: one optional switch,
// "/CEKSALDO", starts the balance-check station instead of the operator's
// program.
#pragma once

#include <string>
#include <string_view>

namespace brinsolate {

// The switch part of a whole command line: upper-cased, everything up to and
// including the last double quote cut off (the whole line when it has
// none), leading blanks removed. `"C:\Pay\Brinsolate.exe" /cekSaldo` gives
// "/CEKSALDO"; an unquoted program path stays in front of the switch.
std::string CommandLineSwitch(std::string_view commandLine);

// TRUE when the command line asks for the balance-check station: its switch
// part is exactly "/CEKSALDO".
bool IsBalanceCheckCommandLine(std::string_view commandLine);

}  // namespace brinsolate
