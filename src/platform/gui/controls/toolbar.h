// TOOLBAR: a row of picture buttons at the top of the owner's surface. The
// pictures come from one strip BITMAP cut into IMAGECOUNT images; each
// button stands for a menu item id, and a click reaches the owner's
// MENUCOMMAND hook as that menu command would. The tip of each button is
// kept in TIPSTEXT, where the window's menu may fill it in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/control.h"

namespace brinsolate {

class BITMAP;

// The tip of one toolbar button: the button's menu item id and its text.
class TOOLBARTIP : public VOBJECT {
    DECLARE_CLASS(TOOLBARTIP, VOBJECT)
    TOOLBARTIP(int menuItemId, std::string tipText) : MENUITEMID(menuItemId), TIPTEXT(std::move(tipText)) {}
    int MENUITEMID;
    std::string TIPTEXT;
};

class TOOLBAR : public CONTROL {
    DECLARE_CLASS(TOOLBAR, CONTROL)
    explicit TOOLBAR(WINDOW* owner, int id = 0, DWORD style = TBSTYLE_FLAT);

    // The picture strip and the number of images in it; the strip is taken
    // into the toolbar once both are known, and kept alive while it shows.
    void BITMAP(std::shared_ptr<class BITMAP> strip);
    const std::shared_ptr<class BITMAP>& BITMAP() const { return strip_; }
    void IMAGECOUNT(int count);
    int IMAGECOUNT() const { return imageCount_; }

    // Adds a button showing picture `image` (1-based in the strip) for the
    // menu item `menuItemId`, with its tip.
    void APPENDITEM(int image, int menuItemId, const std::string& tipText = {});
    std::vector<TOOLBARTIP>& TIPSTEXT() { return tips_; }

    std::optional<LRESULT> Reflected(const EVENT& notification) override;

private:
    void AddStrip();
    const TOOLBARTIP* TipOf(int menuItemId) const;

    std::shared_ptr<class BITMAP> strip_;
    int imageCount_ = 0;
    bool stripAdded_ = false;
    std::vector<TOOLBARTIP> tips_;
};

}  // namespace brinsolate
