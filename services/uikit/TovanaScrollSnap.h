#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The onboarding's age wheel: a scroll bar (value 0 to 1) over the component's children, one age entry
// each, evenly spaced. Released, it eases towards the entry nearest the value at release by a tenth of
// the remaining distance per fixed step (50 a second); the first value change after a hold is reported
// once per enabling. A wheel of one entry never snaps; one without entries only listens.
class TovanaScrollSnap : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> scrollbar;   // holds the wheel's Scrollbar
    float scroll_pos = 0.5f;
    std::vector<float> pos;                      // i / (n - 1) for child i of n
    int defaultAge = 0;                          // not used
    bool Pointerdown = false;
    bool HasFired = false;

    static constexpr float kEase = 0.1f;
    static inline const std::string kScrolledEvent = "AgeScreen_AgeScrolled";

    // The age an entry stands for (its age tile's currentAge), nullopt for an entry without one. The
    // onboarding owns the tiles and sets this; empty: no entry has an age.
    static inline std::function<std::optional<int>(engine::GameObject*)> AgeOfEntry;
    // The onboarding manager's event report; empty: nothing is reported.
    static inline std::function<void(const std::string&)> OnBoardingEvents;

    static void Reflect(engine::Reflector<TovanaScrollSnap>& r);

    // Places the wheel on the first entry of `age`, or on the first entry when no entry has it, in either
    // layout; logs the value and listens to the scroll bar's changes (again on every call).
    void setDefaultAge(int age);
    // Reports the first change after a hold, once until the wheel is disabled.
    void OnSelectAgeValChanged(float val);

    static void ResetStatics() {
        AgeOfEntry = nullptr;
        OnBoardingEvents = nullptr;
    }

protected:
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void ComputePositions();
};
