// A flag that is TRUE for the life of a scope: work that lets the message
// queue run (a request, a box, a painting) marks itself under way, so that
// a second entry which the queue lets in sees it and does nothing. The
// scope gives back what the flag was, so a guard made inside another of the
// same flag leaves the outer one's mark standing when it ends.
#pragma once

namespace brinsolate {

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = before_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
    const bool before_;
};

}  // namespace brinsolate
