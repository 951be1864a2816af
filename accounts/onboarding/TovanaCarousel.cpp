/*
 * Runs a timed loop over a list of screens, activating one at a time and resizing a matching row
 * of counter images. Starting rebuilds the counters and replaces the running coroutine, while
 * stopping lowers a flag that the loop reads between waits. A separate manual step moves on by one
 * among exactly three screens and finds its position from their active states, not from the loop's
 * index.
 */
#include "accounts/onboarding/TovanaCarousel.h"

#include "accounts/AccountFlow.h"

#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"

namespace {
void SetSize(engine::Image* image, engine::Vector2 size) {
    if (!image) return;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(image->GetTransform())) rt->SetSizeDelta(size);
}
void SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    engine::Color c = image->GetColor();
    c.a = alpha;
    image->SetColor(c);
}
}  // namespace

void TovanaCarousel::Reflect(engine::Reflector<TovanaCarousel>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("screens", &TovanaCarousel::screens);
    r.Field("countersParent", &TovanaCarousel::countersParent);
    r.Field("counterImgGO", &TovanaCarousel::counterImgGO);
    r.Field("value1", &TovanaCarousel::value1);
    r.Field("value2", &TovanaCarousel::value2);
    r.Method("Startcorousel", &TovanaCarousel::Startcorousel);
    r.Method("Stopcorousel", &TovanaCarousel::Stopcorousel);
    r.Method("UpdateScreens", &TovanaCarousel::UpdateScreens);
}

void TovanaCarousel::Startcorousel() {
    for (auto& c : counters)
        if (engine::Image* i = c.Get()) engine::Destroy(i->GetGameObject());
    counters.clear();
    engine::GameObject* original = counterImgGO.Get();
    engine::GameObject* parent = countersParent.Get();
    if (original)
        for (std::size_t i = 0; i < screens.size(); ++i) {
            engine::GameObject* c = engine::Instantiate(original, parent ? parent->GetTransform() : nullptr);
            c->SetActive(true);
            // A copy without an Image still takes a slot, so counters[i] stays paired with
            // screens[i].
            counters.emplace_back(c->GetComponent<engine::Image>());
        }
    // Raised before the coroutine starts, because its loop ends at once when the flag is down.
    isStarted = true;
    // The old coroutine has to go first: with the flag raised again it would carry on beside the
    // new one.
    if (running_.IsValid()) StopCoroutine(running_);
    running_ = {};
    if (GetGameObject()->IsActiveInHierarchy()) running_ = StartCoroutine(Showing());
}

// The loop notices the flag after its current wait, and the screen shown at that moment stays
// active.
void TovanaCarousel::Stopcorousel() { isStarted = false; }

engine::Sequence TovanaCarousel::Showing() {
    std::size_t index = 0;
    while (isStarted && !screens.empty()) {
        // Checked at the top of each pass against the current size, so a list that shrank during
        // the wait is covered too. With three screens the index runs 0, 1, 2, and then 3 becomes
        // 0.
        if (index >= screens.size()) index = 0;
        for (std::size_t i = 0; i < screens.size(); ++i) {
            engine::GameObject* s = screens[i].Get();
            engine::Image* counter = i < counters.size() ? counters[i].Get() : nullptr;
            if (i == index) {
                if (s) s->SetActive(true);
                SetSize(counter, {40, 40});
                AnalyticsValueMap map;
                map.Add("carousel_screen_index", std::to_string(i));
                AccountFlow::OnBoardingEvent("GetStarted_Carousel_moves", &map);
            } else {
                if (s) s->SetActive(false);
                SetSize(counter, {20, 20});
            }
        }
        co_await engine::WaitForSeconds{kScreenSeconds};
        ++index;
    }
    // Forgets the finished coroutine, so the next start does not try to stop it.
    running_ = {};
}

void TovanaCarousel::UpdateScreens() {
    if (screens.size() != 3) return;
    auto active = [this](std::size_t i) {
        engine::GameObject* s = screens[i].Get();
        return s && s->IsActiveSelf();
    };
    // With neither of the first two active, the third counts as current. So if screen 2 or none is
    // active, the next is (2 + 1) % 3 = 0.
    const std::size_t from = active(0) ? 0 : active(1) ? 1 : 2;
    const std::size_t to = (from + 1) % 3;
    if (engine::GameObject* s = screens[from].Get()) s->SetActive(false);
    if (engine::GameObject* s = screens[to].Get()) s->SetActive(true);
    if (from < counters.size()) {
        SetAlpha(counters[from].Get(), 0.55f);
        SetSize(counters[from].Get(), value2);
    }
    if (to < counters.size()) {
        SetAlpha(counters[to].Get(), 1.0f);
        SetSize(counters[to].Get(), value1);
    }
}
