// What an object hears from the single-line edits it listens to
// (REEDITCHANGEADD, REKILLFOCUSADD): a change of their text and the loss of
// their focus, each with the edit's control id.
#pragma once

namespace brinsolate {

class EditListener {
public:
    virtual ~EditListener() = default;
    virtual void REEDITCHANGE(int nControlID) {}
    virtual void REKILLFOCUS(int nControlID) {}
};

}  // namespace brinsolate
