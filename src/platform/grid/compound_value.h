// BCOMPOUNDVALUE: a caption made of several values, each drawn at its own
// place in the caption cell, in its own font when it has one.
#pragma once

#include <memory>
#include <vector>

#include "platform/gui/font.h"

namespace brinsolate {

class BCOMPOUNDVALUE : public VOBJECT {
    DECLARE_CLASS(BCOMPOUNDVALUE, VOBJECT)
    struct Part {
        Value VALUE;
        int X = 0, Y = 0;            // from the cell's left and top; -1 for Y: centred
        int WIDTH = 0, HEIGHT = -1;  // -1: to the cell's edge
        std::shared_ptr<class FONT> FONT;
    };
    BCOMPOUNDVALUE() = default;

    void ADD(const Value& value, int x, int y, int width, int height, std::shared_ptr<class FONT> font = nullptr) {
        parts_.push_back({value, x, y, width, height, std::move(font)});
    }
    std::vector<Part>& VALUELIST() { return parts_; }
    const std::vector<Part>& VALUELIST() const { return parts_; }

private:
    std::vector<Part> parts_;
};

}  // namespace brinsolate
