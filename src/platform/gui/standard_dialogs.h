// The standard dialogs: open, save-as, font and colour. They go through the
// runtime's service seam, so tests script the person's choice.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/color.h"
#include "platform/gui/font.h"
#include "platform/runtime/services.h"

namespace brinsolate {

class WINDOW;

// The common part of the open and save-as dialogs.
class STANDARDFILEDIALOG : public VOBJECT {
    DECLARE_CLASS(STANDARDFILEDIALOG, VOBJECT)
    // `initialName` may hold a folder and a pattern ("C:\Photos\*.JPG").
    STANDARDFILEDIALOG(WINDOW* owner, std::string initialName);

    void CAPTION(std::string caption) { request_.caption = std::move(caption); }
    // Sets (or clears) OFN_* flags.
    void SETSTYLE(uint32_t flags, bool on = true);
    // The extension (without the dot) added to a name typed without one.
    void SetDefaultExtension(std::string extension) { request_.defaultExtension = std::move(extension); }
    // The filters as {description, pattern}; `selected` is 1-based.
    void SETFILTER(std::vector<std::pair<std::string, std::string>> filters, uint32_t selected = 1);
    // TRUE when the user chose a file.
    virtual bool SHOW() = 0;
    // The chosen file with its path; "" before SHOW and after a cancel.
    std::string FILENAME() const { return chosen_.empty() ? std::string() : chosen_.front(); }

protected:
    bool Finish(bool accepted);
    FileDialogRequest request_;
    std::vector<std::string> chosen_;
};

class OPENDIALOG : public STANDARDFILEDIALOG {
    DECLARE_CLASS(OPENDIALOG, STANDARDFILEDIALOG)
    using STANDARDFILEDIALOG::STANDARDFILEDIALOG;
    bool SHOW() override { return Finish(Services().ShowOpenDialog(request_)); }
};

class SAVEASDIALOG : public STANDARDFILEDIALOG {
    DECLARE_CLASS(SAVEASDIALOG, STANDARDFILEDIALOG)
    using STANDARDFILEDIALOG::STANDARDFILEDIALOG;
    bool SHOW() override { return Finish(Services().ShowSaveDialog(request_)); }
};

class STANDARDFONTDIALOG : public VOBJECT {
    DECLARE_CLASS(STANDARDFONTDIALOG, VOBJECT)
    explicit STANDARDFONTDIALOG(WINDOW* owner);
    // The font the dialog starts with.
    void FONT(const std::shared_ptr<class FONT>& preset);
    // TRUE when the user confirmed.
    bool SHOW();
    // The chosen font; nullptr before SHOW, after a cancel, or when the
    // dialog gave no face.
    const std::shared_ptr<class FONT>& FONT() const { return chosen_; }

private:
    FontDialogRequest request_;
    std::shared_ptr<class FONT> chosen_;
};

class STANDARDCOLORDIALOG : public VOBJECT {
    DECLARE_CLASS(STANDARDCOLORDIALOG, VOBJECT)
    // Starts with `preset` when given, else black.
    explicit STANDARDCOLORDIALOG(WINDOW* owner, const class COLOR* preset = nullptr);
    // TRUE when the user confirmed; the choice is then in COLOR.
    bool SHOW() { return Services().ShowColorDialog(request_); }
    class COLOR COLOR() const {
        return COLOR::FromColorRef(request_.color);
    }

    // --- What the framework reads of the chosen colour (color_dialog_parts.cpp)
    // The red, green and blue parts (0 to 255) of the chosen colour.
    int32_t COLORRED() const;
    int32_t COLORGREEN() const;
    int32_t COLORBLUE() const;

private:
    ColorDialogRequest request_;
};

// The colour dialog the system's forms open.
class PALETTEDIALOG : public STANDARDCOLORDIALOG {
    DECLARE_CLASS(PALETTEDIALOG, STANDARDCOLORDIALOG)
    using STANDARDCOLORDIALOG::STANDARDCOLORDIALOG;
};

}  // namespace brinsolate
