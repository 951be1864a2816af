#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/core/InteractableObject.h"

#include <memory>
#include <string>

namespace engine {
class Collider2D;
}
class RotateOnDown;

// A vessel that exchanges liquid (glass, bottle, cup, pot, a mouth, a blood bag): dragged so that its tip
// dips into another container of the same type, after a 0.4 s dwell it takes, gives, is drunk from or fills
// under a running tap, tilting toward the partner and moving both levels by 1 per second.
class LiquidContainer : public InteractableObject {
public:
    enum class LiquidType { Food = 0, Medical = 1 };
    static constexpr float kDwell = 0.4f;

    float m_Value = 0;
    engine::Ref<engine::GameObject> m_Source;
    std::shared_ptr<engine::Material> m_Material;
    engine::Ref<LiquidContainer> m_Other;
    bool m_Entered = false;
    bool m_Distance = false;
    float m_ColliderTimer = 0;
    bool m_CanRecieveWater = false;
    bool m_CanGiveWater = false;
    bool m_CanTakeWater = false;
    bool m_CanSpillWater = false;
    bool m_Drinkable = false;
    bool m_IsMouth = false;
    std::string m_ActionToDo;
    bool m_IsBloodBag = false;
    std::shared_ptr<engine::Material> m_Blood1;
    std::shared_ptr<engine::Material> m_Blood2;
    float m_GroundRotation = 0;
    engine::Ref<RotateOnDown> m_Rotation;
    bool m_RotateToTarget = false;
    float m_Timer = 0;
    engine::Ref<engine::Collider2D> m_OtherC;
    engine::Ref<engine::Transform> m_Tip;
    LiquidType m_Type = LiquidType::Food;

    static void Reflect(engine::Reflector<LiquidContainer>& r);

    // Hooks of a partner that receives a drink or a pour.
    virtual void StartPour() {}
    virtual void EndPour() {}
    // A blood bag's two materials from its children, else the "PotWater" child's own material.
    virtual void FindMaterial();
    // Adds `value` to the level (kept in 0..1) and shows it as the material float "_Alpha".
    virtual void SetWaterLevel(float value);
    virtual void SetColor(engine::Color c);

    bool IsCloseEnough();
    // A one-shot latch until the next release or exit.
    bool IsCloseTrigger();
    void CheckWhatToDo();
    void PlayWaterSound(bool value);
    void RotateToClicked();
    void RotateToTarget();
    // Back to the rest tilt: none while mounted, upright in a holder, else the ground rotation.
    void RotateToIdle();

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override { OverlapEnter(c); }
    void OnTriggerStay2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;

private:
    void OverlapEnter(engine::Collider2D* c);
    // The partner's EndPour, when the partner is still there.
    void EndPartnerPour();
    engine::Color MaterialColor() const;
};
