/*
 * Shares one scroll target, scroll_pos, between input and the per-frame step. While a pointer is
 * down the target follows the scrollbar; once it is up, the scrollbar is eased to the page whose
 * span holds the target. The same span test picks the page for the analytics event and the counter
 * scaling. Pages are the children of this object's own transform.
 */
#include "accounts/onboarding/EmailCarousel.h"

#include "accounts/AccountFlow.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

void EmailCarousel::Reflect(engine::Reflector<EmailCarousel>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("contentPanel", &EmailCarousel::contentPanel);
    r.Field("scrollbar", &EmailCarousel::scrollbar);
    r.Field("countersParent", &EmailCarousel::countersParent);
    r.Field("counterBtnGO", &EmailCarousel::counterBtnGO);
    r.Method("Click", &EmailCarousel::Click);
}

void EmailCarousel::SetCarousel(int imageCount) {
    if (engine::GameObject* content = contentPanel.Get()) {
        engine::Transform* t = content->GetTransform();
        // Runs from the last child down, so the indices still to be visited stay valid even if a
        // destroyed child leaves the list at once.
        for (int i = t->GetChildCount() - 1; i >= 0; --i) engine::Destroy(t->GetChild(i)->GetGameObject());
    }
    counters.clear();
    engine::GameObject* original = counterBtnGO.Get();
    engine::GameObject* parent = countersParent.Get();
    if (!original) return;
    for (int i = 0; i < imageCount; ++i) {
        engine::GameObject* c = engine::Instantiate(original, parent ? parent->GetTransform() : nullptr);
        c->SetActive(true);
        counters.emplace_back(c->GetComponent<engine::Image>());
    }
}

void EmailCarousel::Click(engine::Transform* counter) {
    if (!counter) return;
    index = counter->GetSiblingIndex();
    const int n = GetTransform()->GetChildCount();
    // Moves the target and leaves the scrollbar for Update to ease: index 2 of 5 pages gives 2 / 4
    // = 0.5.
    if (n > 1) scroll_pos = float(index) / float(n - 1);
}

void EmailCarousel::Update() {
    const int n = GetTransform()->GetChildCount();
    if (n <= 1) return;  // no pages to snap between
    pos.assign(std::size_t(n), 0.0f);
    for (int i = 0; i < n; ++i) pos[std::size_t(i)] = float(i) / float(n - 1);
    // Half the gap between neighbouring pages. Five pages sit 0.25 apart, so h is 0.125 and a
    // target of 0.3 belongs to page 1 (0.125 to 0.375).
    const float h = 0.5f / float(n - 1);
    engine::Scrollbar* bar = scrollbar.Get();
    const bool pointerDown = engine::Input::GetMouseButton(0) || engine::Input::GetTouchCount() > 0;
    if (pointerDown) {
        if (bar) scroll_pos = bar->GetValue();
    } else if (bar) {
        for (int i = 0; i < n; ++i) {
            const float p = pos[std::size_t(i)];
            if (scroll_pos < p + h && scroll_pos > p - h) {
                const float v = bar->GetValue();
                // Covers a tenth of the remaining way per frame: from 0.3 towards 0.25 the bar
                // goes to 0.295.
                bar->SetValue(v + (p - v) * 0.1f);
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        const float p = pos[std::size_t(i)];
        if (!(scroll_pos < p + h && scroll_pos > p - h)) continue;
        // currIndex starts at 0, so resting on the first page at the start sends no event.
        if (i != currIndex) {
            currIndex = i;
            AnalyticsValueMap map;
            map.Add("carousel_screen_index", i);
            AccountFlow::OnBoardingEvent("EnterEmail_CarouselScrolled", &map);
        }
        engine::GameObject* parent = countersParent.Get();
        if (!parent) break;
        engine::Transform* t = parent->GetTransform();
        for (int k = 0; k < t->GetChildCount(); ++k) {
            engine::Transform* c = t->GetChild(k);
            const engine::Vector3 s = c->GetLocalScale();
            const float target = k == i ? 1.3f : 0.9f;
            c->SetLocalScale({s.x + (target - s.x) * 0.1f, s.y + (target - s.y) * 0.1f, 0.0f});
        }
        break;
    }
}
