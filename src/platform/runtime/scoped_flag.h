// A flag that is TRUE for the life of a scope: work that lets the message
// queue run (a request, a box, a painting) marks itself under way, so that
// a second entry which the queue lets in sees it and does nothing.
#pragma once

namespace brinsolate {

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace brinsolate
