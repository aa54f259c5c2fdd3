// FIXEDTEXTSPECIAL: a text that takes its selected colours while the mouse
// is over it and its normal ones when the mouse leaves. The window bases'
// hover tracking tells it (MouseOverHooks), so it reports mouse input
// (SS_NOTIFY). TEXTCOLOR, BACKGROUND and BACKGROUNDEX set the normal colours
// and show them; the four colour assigns below only remember.
#pragma once

#include <memory>
#include <optional>

#include "edits/fixed_texts/fixed_text_base.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"

namespace brinsolate {

class FIXEDTEXTSPECIAL : public _FIXEDTEXT, public MouseOverHooks {
    DECLARE_CLASS(FIXEDTEXTSPECIAL, _FIXEDTEXT)
    FIXEDTEXTSPECIAL(WINDOW* oOwner, int xID, DWORD kStyle = 0, DWORD kExStyle = 0);
    FIXEDTEXTSPECIAL(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText,
                     DWORD kStyle = 0, DWORD kExStyle = 0);

    void TEXTCOLOR(const class COLOR& oColor) override;
    using _FIXEDTEXT::TEXTCOLOR;
    void BACKGROUND(std::shared_ptr<class BRUSH> oBrush) override;
    using _FIXEDTEXT::BACKGROUND;

    // The selected colours, each when set.
    void MOUSEENTER() override;
    // The normal colours, each when set; a selected one shown without a
    // normal one to go back to gives way to what was shown before.
    void MOUSEEXIT() override;

    const std::optional<class COLOR>& STDTEXTCOLOR() const { return stdTextColor_; }
    void STDTEXTCOLOR(const class COLOR& oColor) { stdTextColor_ = oColor; }
    const std::shared_ptr<class BRUSH>& STDBACKGROUND() const { return stdBackground_; }
    void STDBACKGROUND(std::shared_ptr<class BRUSH> oBrush) { stdBackground_ = std::move(oBrush); }
    const std::optional<class COLOR>& SELTEXTCOLOR() const { return selTextColor_; }
    void SELTEXTCOLOR(const class COLOR& oColor) { selTextColor_ = oColor; }
    const std::shared_ptr<class BRUSH>& SELBACKGROUND() const { return selBackground_; }
    void SELBACKGROUND(std::shared_ptr<class BRUSH> oBrush) { selBackground_ = std::move(oBrush); }
    // A framework colour code (or COLOR's own) made into the framework's brush.
    void SELBACKGROUND(int nColorCode);

private:
    std::optional<class COLOR> stdTextColor_;
    std::shared_ptr<class BRUSH> stdBackground_;
    std::optional<class COLOR> selTextColor_;
    std::shared_ptr<class BRUSH> selBackground_;
    // What MOUSEENTER replaced, for a part without a normal colour.
    std::optional<class COLOR> replacedTextColor_;
    std::optional<std::shared_ptr<class BRUSH>> replacedBackground_;
};

}  // namespace brinsolate
