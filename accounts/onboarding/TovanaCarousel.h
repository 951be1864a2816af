#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"

#include <vector>

// The get-started panel's carousel: shows its screens one after another, 5 s each, wrapping to the first,
// with one counter per screen (large for the shown one) and an onboarding event per screen shown. Without
// screens it creates no counters and its sequence ends at once.
class TovanaCarousel : public engine::MonoBehaviour {
public:
    static constexpr float kScreenSeconds = 5.0f;

    std::vector<engine::Ref<engine::GameObject>> screens;
    std::vector<engine::Ref<engine::Image>> counters;
    engine::Ref<engine::GameObject> countersParent;
    engine::Ref<engine::GameObject> counterImgGO;
    engine::Vector2 value1{40, 40};
    engine::Vector2 value2{20, 20};
    bool isStarted = false;

    static void Reflect(engine::Reflector<TovanaCarousel>& r);

    void Startcorousel();
    void Stopcorousel();
    void UpdateScreens();

private:
    engine::Sequence Showing();
    engine::Coroutine running_;
};
