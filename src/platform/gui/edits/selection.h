// SELECTION: a range of an edit's text, from START to FINISH (0-based
// character positions; FINISH -1 reaches to the end of the text).
#pragma once

#include "platform/runtime/object.h"

namespace brinsolate {

class SELECTION : public VOBJECT {
    DECLARE_CLASS(SELECTION, VOBJECT)
    SELECTION(int start, int finish) : start_(start), finish_(finish) {}

    int START() const { return start_; }
    int FINISH() const { return finish_; }
    bool operator==(const SELECTION& other) const { return start_ == other.start_ && finish_ == other.finish_; }

private:
    int start_;
    int finish_;
};

}  // namespace brinsolate
