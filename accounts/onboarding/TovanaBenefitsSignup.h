#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The three benefit screenshots of signing up, one at a time.
class TovanaBenefitsSignup : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TovanaBenefitsSignup> Instance;
    engine::Ref<engine::GameObject> _benefitsScreenOne, _benefitsScreenTwo, _benefitsScreenThree;

    static void Reflect(engine::Reflector<TovanaBenefitsSignup>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Method("ShowScreenTwo", &TovanaBenefitsSignup::ShowScreenTwo);
        r.Method("ShowScreenThree", &TovanaBenefitsSignup::ShowScreenThree);
        r.Method("HideScreens", &TovanaBenefitsSignup::HideScreens);
        r.RequireChild("BenefitsOfSignup/ScreenShot1");
        r.RequireChild("BenefitsOfSignup/ScreenShot2");
        r.RequireChild("BenefitsOfSignup/ScreenShot3");
    }
    // Brings the screens to the front with screenshot 1 alone; nothing without an instance.
    static void ShowScreenOne();
    void ShowScreenTwo() { ShowOnly(2); }
    void ShowScreenThree() { ShowOnly(3); }
    void HideScreens() { ShowOnly(0); }

    static void ResetStatics() { Instance = {}; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowOnly(int screen);
};
