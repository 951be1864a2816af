#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

#include <vector>

// Three page dots that follow the avatar picker's horizontal scroll bar: up to 0.35 the first, up to 0.8
// the second, beyond the third.
class PickAvatarScroll : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Scrollbar> horizontalscroll;
    std::vector<engine::Ref<engine::Image>> counters;  // exactly three
    engine::Ref<engine::ScrollRect> horizontalRect;    // optional

    static void Reflect(engine::Reflector<PickAvatarScroll>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("horizontalscroll", &PickAvatarScroll::horizontalscroll);
        r.Field("counters", &PickAvatarScroll::counters);
        r.Field("horizontalRect", &PickAvatarScroll::horizontalRect);
    }
    static int DotFor(float value) { return value <= 0.35f ? 0 : value <= 0.8f ? 1 : 2; }

protected:
    void Start() override;
    void Update() override;
};
