#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

class InertableObject;

// Turns the two wheels of a gliding wheelchair, once per frame, by the glide's power and direction.
class WheelChair : public engine::MonoBehaviour {
public:
    engine::Ref<InertableObject> m_mainScript;
    engine::Ref<engine::Transform> m_rW;
    engine::Ref<engine::Transform> m_lW;
    float m_rotationSpeed = 0;

    static void Reflect(engine::Reflector<WheelChair>& r);

protected:
    void Update() override;
};
