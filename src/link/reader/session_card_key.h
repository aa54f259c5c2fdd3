// The operator's card key of the current session: key A of the member-card
// sectors. The server session provides it after the login; until a provider
// is installed (and for an operator without one) the key is empty, which
// the reader driver takes as the factory key.
#pragma once

#include <functional>
#include <string>

namespace brinsolate {

using CardKeyProvider = std::function<std::string()>;

// Installs the provider the driver asks; an empty function removes it.
void SetSessionCardKeyProvider(CardKeyProvider provider);
std::string SessionCardKey();

}  // namespace brinsolate
