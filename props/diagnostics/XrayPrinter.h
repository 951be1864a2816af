#pragma once

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "world/core/InteractableObject.h"
#include "world/tweens/UITweener.h"

#include <memory>
#include <vector>

// The printer: every press sounds and replays its animations; while a patient lies on the table it prints
// what the ray camera sees into a new photo that slides out.
class XrayPrinter : public InteractableObject {
public:
    engine::Ref<engine::GameObject> m_PrinterLights;
    std::shared_ptr<engine::Texture2D> m_XRayTexture;  // the ray camera's render texture
    engine::Ref<engine::GameObject> m_PhotoReference;  // "XRay_Photo", hidden
    engine::Ref<engine::Transform> m_TweenTarget;      // "TweenTarget"
    std::vector<engine::Ref<UITweener>> m_Tweens;

    static void Reflect(engine::Reflector<XrayPrinter>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    // A copy of the photo template holding its own copy of the render texture's pixels; the first touch
    // puts it on the current floor. Null without a template.
    engine::GameObject* CreatePhoto();
};
