// The window the picture tests place their controls on, made in code at the
// bottom left with a size in pixels.
#pragma once

#include <memory>
#include <utility>

#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

class PICTURESWINDOW : public _DIALOGWINDOW {
    DECLARE_CLASS(PICTURESWINDOW, _DIALOGWINDOW)
    // Made from "PicturesWindow", modeless, and shown.
    bool Open();

    template <class T, class... Extra>
    T* Place(int width, int height, Extra&&... extra) {
        return OwnControl(std::make_unique<T>(this, kFirstId + ++placed_, POINT{10, 10}, DIMENSION{width, height},
                                              std::forward<Extra>(extra)...));
    }

private:
    static constexpr int kFirstId = 500;
    int placed_ = 0;
};

}  // namespace brinsolate::test
