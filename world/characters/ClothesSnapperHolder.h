#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "world/characters/SnapperHolder.h"

class ClothesHolderLine;

// A hanger on a clothes rail: dragged, it slides along the rail (pushing its neighbours); pulled more than
// 0.3 off the rail it hands its garment to the finger.
class ClothesSnapperHolder : public SnapperHolder {
public:
    engine::Vector3 m_LastPosition{};
    engine::Vector3 m_DragStartPosition{};
    engine::Ref<ClothesHolderLine> m_Parent;

    static void Reflect(engine::Reflector<ClothesSnapperHolder>& r);

    void StartPosition();
    // The snap without a glide.
    void FastSnap(Snapper* go);
    void SnapDelegate(Snapper* go, bool init) override;
    // The point of segment A-B nearest P, measured in x and y.
    static engine::Vector3 GetClosetPoint(engine::Vector3 A, engine::Vector3 B, engine::Vector3 P);
    void InstantMoveToHolder(engine::GameObject* g, engine::Vector3 offset);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    void OnOverlapExit(engine::Collider2D* c) override;

private:
    void Snap(Snapper* go, bool fast);
};
