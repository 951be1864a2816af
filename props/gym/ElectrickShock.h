#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "world/characters/Character.h"
#include "world/core/GravityObject.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/UITweener.h"

#include <vector>

// The defibrillator paddle: held against characters it plays a shock animation, a vibrating laugh and a
// sound; let go, it glides home. It heals nothing.
class ElectrickShock : public GravityObject {
public:
    engine::Ref<engine::Transform> m_Parent;
    engine::Vector3 m_StartPosition{};
    engine::Ref<TweenLocalPosition> m_TweenReturn;
    ExpressionType m_EmotionType = ExpressionType::Laugh;
    std::vector<engine::Ref<Character>> m_Characters;
    float m_Timer = 1;
    // The second paddle, child "HeartBeat1".
    engine::Ref<engine::Transform> m_OtherPart;
    engine::Vector3 m_OtherPartInitPosition{};
    engine::Ref<engine::BoxCollider2D> m_Coll;
    std::vector<engine::Ref<UITweener>> m_Tweens;
    engine::Ref<engine::GameObject> m_HeartTween;

    static void Reflect(engine::Reflector<ElectrickShock>& r);

    // Takes its home and parts; neither ordering nor falling at start.
    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    // Shocks again every second of overlap.
    virtual void OnOverlapStay(engine::Collider2D* c);

    // Back under its home parent, gliding to its start; a snap sound 0.4 s later.
    void EnableTweenReturn();

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerStay2D(engine::Collider2D* c) override { OnOverlapStay(c); }
    void OnTriggerExit2D(engine::Collider2D* c) override;

private:
    void Shock(Character* c);
};
