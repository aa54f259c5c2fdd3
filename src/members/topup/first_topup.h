// The first top-up offered once a new member has been saved.
#pragma once

#include <memory>

namespace brinsolate {

class DBMEMBER;
class WINDOW;

// Asks "Top Up Value ?" (Yes by default); on Yes loads the payment types and
// shows the top-up dialog for the member, owned by `form`.
void OfferFirstTopUp(WINDOW& form, const std::shared_ptr<DBMEMBER>& oMember);

}  // namespace brinsolate
