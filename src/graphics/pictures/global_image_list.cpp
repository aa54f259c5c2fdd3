/*
 * Builds the shared image list once, adding each icon of BRI_SHARED_IMAGES in its listed order.
 */
#include "graphics/pictures/global_image_list.h"

#include "graphics/pictures/picture_classes.h"

namespace brinsolate {
namespace {

constexpr int kInitialCount = 8;

std::shared_ptr<IMAGELIST> MakeSharedImages() {
    auto images = std::make_shared<IMAGELIST>(kInitialCount, DIMENSION{16, 16});
#define BRI_ADD_SHARED_IMAGE(NAME) images->ADD(NAME());
    BRI_SHARED_IMAGES(BRI_ADD_SHARED_IMAGE)
#undef BRI_ADD_SHARED_IMAGE
    return images;
}

}  // namespace

std::shared_ptr<IMAGELIST> GLOBALIMAGELIST() {
    // A function-local static is made only once, even when first calls run at the same time; each
    // call returns a copy that shares it.
    static const std::shared_ptr<IMAGELIST> images = MakeSharedImages();
    return images;
}

}  // namespace brinsolate
