#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "world/characters/MountRefactor.h"

#include <string>

class TweenLocalPosition;

// A tethered mount (a drip, a heart clip, a breath mask on a hose): while it sits on a character that character
// (and the holder it lies in) stays within the prop's radius of its machine and may not change floor; let go
// unmounted, it springs home under its parent and clicks when it arrives.
class LimitedPositionMount : public MountRefactor {
public:
    // The moving part the prop hangs from; its parent is checked against the lift car.
    engine::Ref<engine::Transform> m_MovingParent;
    // The home parent and local position, taken when created.
    engine::Ref<engine::Transform> m_Parent;
    engine::Vector3 m_StartPosition{};
    engine::Ref<TweenLocalPosition> m_TweenReturn;
    // Two tethered props of different groups never stay on one character together.
    std::string m_MountGroup;

    static void Reflect(engine::Reflector<LimitedPositionMount>& r);

    // Refused for a character standing in the lift car (or when the moving part rides it).
    bool CanMount(CharacterTrigger* ct) override;
    // The mount, then the character (and the holder it lies in, when that has a GravityObject) tethered to
    // the prop's radius and centre; neither may change floor; the prop's own audio source plays.
    void ApplyMountVisual(CharacterTrigger* ct) override;
    // The reset, the tethers released, floors free again; home when the prop is not held.
    void ResetVisual(CharacterTrigger* ct) override;
    // The GravityObject release; home when it ended unmounted.
    void ActionUp(engine::Vector3 mousePosition) override;
    // Back under the home parent; with a TweenLocalPosition it glides to the home position (its own duration
    // and ease) and the snap sound is asked for that duration later; without one it stays where it is.
    void EnableTweenReturn();

protected:
    void Awake() override;
    // A mounted prop enabled again restarts its expression on the character.
    void OnEnable() override;

private:
    void Tether(GravityObject* g, bool value);
};
