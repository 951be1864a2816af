/*
 * Keeps one live instance in a static reference and shows at most one of three child screens,
 * looked up by path when the object wakes. The static entry point goes through that instance, and
 * all showing and hiding ends in one routine that takes a screen number.
 */
#include "accounts/onboarding/TovanaBenefitsSignup.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

void TovanaBenefitsSignup::Awake() {
    // A second instance removes just its own component and returns before the lookup, so its
    // screen references stay unset.
    if (Instance && Instance.Get() != this) {
        engine::Debug::LogWarning("TovanaBenefitsSignup already exists!");
        engine::Destroy(this);
        return;
    }
    Instance = engine::Ref<TovanaBenefitsSignup>(this);
    engine::Transform* t = GetTransform();
    auto find = [t](const char* path) {
        engine::Transform* c = t->Find(path);
        return engine::Ref<engine::GameObject>(c ? c->GetGameObject() : nullptr);
    };
    _benefitsScreenOne = find("BenefitsOfSignup/ScreenShot1");
    _benefitsScreenTwo = find("BenefitsOfSignup/ScreenShot2");
    _benefitsScreenThree = find("BenefitsOfSignup/ScreenShot3");
}

void TovanaBenefitsSignup::OnDestroy() {
    // The check keeps a destroyed duplicate from clearing the surviving instance's reference.
    if (Instance.Get() == this) Instance = {};
}

void TovanaBenefitsSignup::ShowScreenOne() {
    TovanaBenefitsSignup* b = Instance.Get();
    if (!b) return;
    b->GetTransform()->SetAsLastSibling();
    b->ShowOnly(1);
}

void TovanaBenefitsSignup::ShowOnly(int screen) {
    if (engine::GameObject* s = _benefitsScreenOne.Get()) s->SetActive(screen == 1);
    if (engine::GameObject* s = _benefitsScreenTwo.Get()) s->SetActive(screen == 2);
    if (engine::GameObject* s = _benefitsScreenThree.Get()) s->SetActive(screen == 3);
}
