#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "props/diagnostics/ScalesCounter.h"
#include "world/characters/AnimationSnapper.h"

// The scales a character stands on: shows a random weight while loaded, 0 when unloaded; takes nobody while
// another slot of its group holds someone.
class ScalesCharSnapperHolder : public ScalesCounter<AnimationSnapper> {
public:
    // Bounds of the random weight.
    engine::Vector2 m_RandomValues{50, 80};
    // Optional: the object whose slots (its own and its children's) form the group.
    engine::Ref<engine::GameObject> m_SnapperParent;

    static void Reflect(engine::Reflector<ScalesCharSnapperHolder>& r);

    void OnSceneStart() override;
    // Nothing while the group is busy.
    void SnapDelegate(Snapper* go, bool init) override;
    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;

protected:
    // The moving part goes forward for a load (0.1 or more), back for 0.
    void OnCountStart(float target) override { PlayPart(target >= 0.1f); }
};
