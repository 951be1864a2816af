#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

// The lock panel's wrapper: shows the panel when enabled and hides itself once the panel is gone.
class TovanaParentalLockUtility : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> ChildObject;

    static void Reflect(engine::Reflector<TovanaParentalLockUtility>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("ChildObject", &TovanaParentalLockUtility::ChildObject);
    }

protected:
    void OnEnable() override;

private:
    engine::Sequence HideWhenChildGone();
};
