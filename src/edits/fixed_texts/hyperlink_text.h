// FIXEDTEXTHYPERLINK: a blue hover text that opens LINK (a web address, a
// file, a mail address), or its caption when LINK is empty, with the shell's
// "Open" when it is clicked. What the shell makes of it is not looked at.
#pragma once

#include <string>

#include "edits/fixed_texts/hover_text.h"

namespace brinsolate {

class FIXEDTEXTHYPERLINK : public FIXEDTEXTSPECIAL {
    DECLARE_CLASS(FIXEDTEXTHYPERLINK, FIXEDTEXTSPECIAL)
    FIXEDTEXTHYPERLINK(WINDOW* oOwner, int xID, DWORD kStyle = 0, DWORD kExStyle = 0);
    FIXEDTEXTHYPERLINK(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                       DWORD kStyle = 0, DWORD kExStyle = 0);

    LRESULT DISPATCH(EVENT& oEvent) override;

    std::string LINK;

private:
    void MakeBlue();
};

}  // namespace brinsolate
