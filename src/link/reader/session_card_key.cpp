/*
 * Keeps a single process-wide card key provider and asks it each time the key is wanted.
 */
#include "link/reader/session_card_key.h"

#include <utility>

namespace brinsolate {
namespace {

CardKeyProvider& Provider() {
    // A function-local static is built on first use, so it exists whenever either function is
    // called.
    static CardKeyProvider provider;
    return provider;
}

}  // namespace

void SetSessionCardKeyProvider(CardKeyProvider provider) { Provider() = std::move(provider); }

std::string SessionCardKey() { return Provider() ? Provider()() : std::string(); }

}  // namespace brinsolate
