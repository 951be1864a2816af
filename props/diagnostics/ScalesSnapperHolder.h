#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "props/baby_care/BabySnapperHolder.h"
#include "props/diagnostics/ScalesCounter.h"

// The baby scales: a baby lying on them shows a random weight; 0 when taken off.
class ScalesSnapperHolder : public ScalesCounter<BabySnapperHolder> {
public:
    engine::Vector2 m_RandomValues{50, 80};
    engine::Ref<engine::GameObject> m_SnapperParent;

    static void Reflect(engine::Reflector<ScalesSnapperHolder>& r);

    void OnSceneStart() override;
    void SnapDelegate(Snapper* go, bool init) override;
    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;
};
