// TEXTBOX: a system message box with a caption, a message and a MB_* type.
// SHOW waits for the answer and answers the button chosen (IDOK, IDYES, ...).
#pragma once

#include <string>

#include "platform/runtime/object.h"

namespace brinsolate {

class WINDOW;

class TEXTBOX : public VOBJECT {
    DECLARE_CLASS(TEXTBOX, VOBJECT)
    explicit TEXTBOX(WINDOW* owner = nullptr, std::string caption = {}, std::string message = {}, int type = 0)
        : owner_(owner), caption_(std::move(caption)), message_(std::move(message)), type_(type) {}

    const std::string& CAPTION() const { return caption_; }
    void CAPTION(std::string caption) { caption_ = std::move(caption); }
    const std::string& MESSAGE() const { return message_; }
    void MESSAGE(std::string message) { message_ = std::move(message); }
    int TYPE() const { return type_; }
    void TYPE(int type) { type_ = type; }

    int SHOW() const;

private:
    WINDOW* owner_;
    std::string caption_;
    std::string message_;
    int type_;
};

}  // namespace brinsolate
