#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Physics2D.h"
#include "world/core/MovingObject.h"
#include "world/core/SoundManager.h"
#include "world/tweens/UITweener.h"

#include <vector>

namespace engine {
class Collider2D;
}

// A draggable object that falls onto the ground below it when released: pick sound on touch down, drop sound
// and the landing callbacks on landing. The fall itself is GravityManager's.
class GravityObject : public MovingObject {
public:
    PickSoundType m_PickSound = PickSoundType::Pick;
    DropSoundType m_DropSound = DropSoundType::Drop;
    engine::Vector2 m_GroundTarget{};  // not read
    engine::Ref<engine::Collider2D> m_Collider;
    bool m_UseGravity = true;
    bool m_DisabledGravity = false;
    bool m_CanRecycle = true;
    bool m_CanChangeFloor = true;
    bool m_CanChangeParent = true;
    bool m_IsFalling = false;
    // Layers that count as ground: layer 8.
    int m_Mask = 256;
    UITweener::Method m_FallMethod = UITweener::Method::EaseIn;
    // Runs after each landing on ground; set by props.
    UITweener::OnFinished m_HitGroundDelegate;

    static void Reflect(engine::Reflector<GravityObject>& r);

    // Unless m_DisabledGravity, a full fall through the root's GravityManager (nothing without a root).
    virtual void ApplyGravity(bool withsound);
    virtual void PickSound();
    virtual void DropSound();

    // Base start, takes the collider, and falls silently when gravity is on at start.
    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;

    // OnSceneStart for objects created while the scene runs.
    void ManualInit() { OnSceneStart(); }
    // m_UseGravity on every GravityObject of the object.
    void EnableGravity(bool value);
    // m_IsFalling on every GravityObject of the object.
    void SetFalling(bool value);
    // Smallest distance of the three ground rays (a ray that meets nothing counts 0).
    float GetGroundDistance();
    // Object hit by the nearest ground ray, the later ray winning ties; null when that ray met nothing.
    engine::GameObject* GetGroundObject();
    static engine::GameObject* GetGroundObject(const std::vector<engine::RaycastHit2D>& hits);
    // Parents the object to g at local z -1; on release it goes back under the current floor's root.
    void MoveToAmbulance(engine::Transform* g);
};
