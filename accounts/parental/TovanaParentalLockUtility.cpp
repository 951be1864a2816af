/*
 * Activates a child object when enabled, then polls it and switches its own object off once the
 * child is destroyed or inactive.
 */
#include "accounts/parental/TovanaParentalLockUtility.h"

void TovanaParentalLockUtility::OnEnable() {
    if (engine::GameObject* c = ChildObject.Get()) c->SetActive(true);
    StartCoroutine(HideWhenChildGone());
}

engine::Sequence TovanaParentalLockUtility::HideWhenChildGone() {
    co_await engine::WaitForSeconds{0.1f};
    // The predicate holds its own Ref, so it does not depend on this.
    engine::Ref<engine::GameObject> child = ChildObject;
    engine::WaitUntil gone{[child] {
        engine::GameObject* c = child.Get();
        return !c || !c->IsActiveInHierarchy();
    }};
    co_await gone;
    GetGameObject()->SetActive(false);
}
