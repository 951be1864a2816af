/*
 * Polls the scrollbar each frame and restyles the dots to match, so a drag and a scroll set from
 * code are both followed.
 */
#include "accounts/onboarding/PickAvatarScroll.h"

#include "platform_client/account/ITovanaSetupController.h"
#include "accounts/AccountFlow.h"

#include "engine/ui/RectTransform.h"

void PickAvatarScroll::Start() {
    // Outside portrait mode the picker is put at its left end.
    if (!AccountFlow::Root().IsPortraitMode)
        if (engine::ScrollRect* r = horizontalRect.Get()) r->SetHorizontalNormalizedPosition(0.0f);
}

void PickAvatarScroll::Update() {
    engine::Scrollbar* bar = horizontalscroll.Get();
    if (!bar) return;
    const int current = DotFor(bar->GetValue());
    for (int i = 0; i < int(counters.size()); ++i) {
        engine::Image* dot = counters[std::size_t(i)].Get();
        if (!dot) continue;
        // A bar value of 0.5 selects index 1: that dot becomes 28 wide and opaque, the others 14
        // and 0.55 opaque.
        const bool on = i == current;
        if (auto* rt = dynamic_cast<engine::RectTransform*>(dot->GetTransform()))
            rt->SetSizeDelta(on ? engine::Vector2{28, 28} : engine::Vector2{14, 14});
        // Changing a copy of the colour's alpha keeps the dot's own tint.
        engine::Color c = dot->GetColor();
        c.a = on ? 1.0f : 0.55f;
        dot->SetColor(c);
    }
}
