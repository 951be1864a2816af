#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Assets.h"
#include "world/core/InteractableObject.h"

#include <memory>

namespace engine {
class Collider2D;
}

// A pouring vessel (jug, glass, pot): held over another vessel of its kind it tilts and the water moves over,
// one full vessel a second, in the drink's colour, until the target is full or this one empty.
class FillWaterToGlass : public InteractableObject {
public:
    static constexpr float kReach = 0.5f;
    static constexpr float kTilt = 30;
    static constexpr float kTiltTime = 0.2f;

    float m_Value = 0;
    engine::Ref<engine::GameObject> m_Source;
    std::shared_ptr<engine::Material> m_Material;
    engine::Ref<FillWaterToGlass> m_Glass;
    bool m_Entered = false;
    bool m_Distance = false;
    float m_ColliderTimer = 0;
    bool m_CanRecieveWater = false;
    bool m_CanGiveWater = false;

    static void Reflect(engine::Reflector<FillWaterToGlass>& r);

    void OnSceneStart() override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    virtual void StartPour() {}
    virtual void EndPour() {}
    virtual void FindMaterial() {}
    virtual void SetWaterLevel(float value);
    virtual void SetColor(engine::Color) {}
    bool IsCloseTrigger();

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerStay2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;

private:
    void FindTarget(engine::Collider2D* c);
    // The target's hooks, and those of a mouth on the target's object (pouring into a mouth drinks).
    void TargetStart();
    void TargetEnd();
    bool TargetIsMouth() const;
    void TiltTo(FillWaterToGlass* target);
    void TiltBack();
    void WaterSound(bool on);
};
