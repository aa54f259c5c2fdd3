// The window the fixed-text tests put their texts on: a framework dialog
// (so hover tracking and transparent texts work as in the program) that
// notes the calls its clickable texts and keys make.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fixed_texts_test_ids.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

using Log = std::vector<std::string>;

class TEXTSDIALOG : public _DIALOGWINDOW {
    DECLARE_CLASS(TEXTSDIALOG, _DIALOGWINDOW)
    // Made from "TextsDialog", modeless, and shown.
    bool Open();
    template <class Control, class... Args>
    Control* Make(Args&&... args) {
        return OwnControl(std::make_unique<Control>(this, std::forward<Args>(args)...));
    }

    Value BUTTONSCLICK(Symbol name, const Value&) override;
    // The template's default button, pressed by Enter.
    void BUTTONCLICK(CONTROLEVENT& oEvent) override;
    // Called by name.
    void BUTTONABOUT() { log.push_back("BUTTONABOUT"); }
    void FALLBACK() { log.push_back("FALLBACK"); }
    void FIXEDTSHORTCUT(int nKey) override { log.push_back("FIXEDTSHORTCUT " + std::to_string(nKey)); }
    void PRESSKEYSHIFT() override { log.push_back("PRESSKEYSHIFT"); }
    void KEYCOMMAND(int nParam) { log.push_back("KEYCOMMAND " + std::to_string(nParam)); }

    Log log;
};

// A one-line text in `font` as the font measures it, in pixels: its width
// by the advance widths, the first letter's left bearing (where its ink
// starts within that width) and the ink's top below the line's top (the
// tallest of its letters). Where a centred or top-aligned text shows its
// letters depends on them.
struct TextInk {
    int width = 0;
    int left = 0;
    int top = 0;
};
TextInk TextInkOf(HFONT font, const std::string& text);

}  // namespace brinsolate::test
