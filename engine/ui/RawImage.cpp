/*
 * Sizes the rectangle to the part of the texture that the UV rectangle shows.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!texture_ || !rt) return;
    // Equal anchors span nothing, so sizeDelta alone becomes the size.
    rt->SetAnchorMax(rt->GetAnchorMin());
    rt->SetSizeDelta({static_cast<float>(texture_->width) * uvRect_.width, static_cast<float>(texture_->height) * uvRect_.height});
}

}  // namespace engine
