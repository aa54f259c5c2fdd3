// What the day's steps share: the member's card laid on the reader for
// one of the program's member look-ups, the receipt window's print, and
// requests made to the server as the day's operator (the history made long
// for the statement).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "program.h"
#include "reader/card_folder.h"

namespace brinsolate::day {

// Whole units as the program shows them in the national format of the day's
// Windows user: dots between the thousands ("150.000").
std::string GroupedAmount(long long whole);
// Whole units as receipts print them and balances show them: grouped, with
// two decimals after a comma ("150.000,00").
std::string PrintedAmount(long long whole);

// Lays `card` on the reader for the program's member look-up `caption` and
// leaves it there, as a member's card lies at the counter; FALSE when the
// look-up window stayed open.
bool ServeCard(const Program& app, const reader_sim::CardFolder& cards, const std::string& card,
               const std::string& caption);

// Picks `item` in a drop-down list with the keys an operator uses once the
// list is open (with a click, or Alt+Down): Home, Down to the item, Enter.
void PickComboItem(HWND combo, const std::string& item);

// Prints from the receipt window ("Print"; its question whether to preview
// answered No), reads the printed pages back and closes the window; no pages
// (and a failure of the test) when there was no window.
std::vector<std::string> PrintFromReceiptWindow(const Program& app);
// Closes the receipt window unprinted; FALSE when there was none.
bool CloseReceiptWindow(const Program& app);

// Runs bash `commands` with the test server's client (tests/server/tests/
// client.sh: `post PAGE NAME=VALUE...`) bound to `address` as operator
// `operatorId` at branch 1; answers their output, nothing when they failed.
std::optional<std::string> AsOperator(const std::string& address, const std::string& operatorId,
                                      const std::string& commands);

}  // namespace brinsolate::day
