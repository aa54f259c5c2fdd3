// Deleting files with the checks and messages the operator sees.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/object.h"

namespace brinsolate {

// TRUE when the file is gone afterwards (also when it never existed); an
// error box and FALSE when it cannot be deleted.
bool VOFERASE(VOBJECT* oOwner, const std::string& cFile);
// Tries VOFERASE up to nTries times, 500 ms apart, telling the operator in a
// message window which file it is waiting for. FALSE when the file is still
// there after the last try; the caller decides how to go on.
bool VOFERASEEX(VOBJECT* oOwner, const std::string& cFile, int nTries);

// The modeless message window VOFERASEEX keeps up between its tries; closed
// when the object is destroyed.
class RetryMessageWindow {
public:
    virtual ~RetryMessageWindow() = default;
    virtual void SetMessage(const std::string& cText) = 0;
};
using RetryMessageWindowFactory = std::function<std::unique_ptr<RetryMessageWindow>(VOBJECT* oOwner)>;
// The utility windows install their message window here; without one the
// tries go on without a window.
void SetRetryMessageWindowFactory(RetryMessageWindowFactory factory);

}  // namespace brinsolate
