// The scroll bars of a window's own frame (WS_HSCROLL / WS_VSCROLL), as
// objects: shown while the object lives, with a range, a thumb and a block
// size. The block size is what a page move steps by; it is kept by the
// object and not given to Windows as the page, so the thumb reaches the
// range's end.
#pragma once

#include "platform/gui/message_target.h"

namespace brinsolate {

struct SCROLLRANGE {
    int MIN = 0;
    int MAX = 0;
};

class WINDOWSCROLLBAR : public VOBJECT {
    DECLARE_CLASS(WINDOWSCROLLBAR, VOBJECT)
    WINDOWSCROLLBAR(const WINDOWSCROLLBAR&) = delete;
    WINDOWSCROLLBAR& operator=(const WINDOWSCROLLBAR&) = delete;
    // The bar leaves the window's frame.
    ~WINDOWSCROLLBAR() override;

    void SHOW();

    SCROLLRANGE RANGE() const;
    void RANGE(SCROLLRANGE range);
    int BLOCKSIZE() const { return blockSize_; }
    void BLOCKSIZE(int size) { blockSize_ = size; }
    // The line step; the platform's default.
    int UNITSIZE() const { return 1; }
    int THUMBPOSITION() const;
    // Held at the nearer end of the range.
    void THUMBPOSITION(int position);
    // Where the thumb being dragged is, in full 32 bits (the scroll
    // messages carry 16).
    int TrackPosition() const;

protected:
    // SB_HORZ or SB_VERT of the window `owner` shows.
    WINDOWSCROLLBAR(const MessageTarget& owner, int bar) : window_(owner.HANDLE()), bar_(bar) {}

private:
    HWND window_;
    int bar_;
    int blockSize_ = 1;
};

class WINDOWHORIZONTALSCROLLBAR : public WINDOWSCROLLBAR {
    DECLARE_CLASS(WINDOWHORIZONTALSCROLLBAR, WINDOWSCROLLBAR)
    explicit WINDOWHORIZONTALSCROLLBAR(const MessageTarget& owner) : WINDOWSCROLLBAR(owner, SB_HORZ) {}
};

class WINDOWVERTICALSCROLLBAR : public WINDOWSCROLLBAR {
    DECLARE_CLASS(WINDOWVERTICALSCROLLBAR, WINDOWSCROLLBAR)
    explicit WINDOWVERTICALSCROLLBAR(const MessageTarget& owner) : WINDOWSCROLLBAR(owner, SB_VERT) {}
};

}  // namespace brinsolate
