#pragma once

#include "engine/core/Transform.h"
#include "world/core/GravityObject.h"

// A printed X-ray picture: lies tilted on the floor, straight in the hand, half transparent on the board.
class XRayPhoto : public GravityObject {
public:
    engine::Ref<engine::Transform> m_PhotoSprite;  // "XRay_Photo"

    static void Reflect(engine::Reflector<XRayPhoto>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    // 75 % opaque (true) or opaque.
    void SetTransparent(bool value);
};
