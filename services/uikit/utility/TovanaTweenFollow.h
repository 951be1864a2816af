#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Tovana::Tween::Utility {

// Snaps a dragged answer tile back onto its placeholder: 0.1 s after Follow (and after every enable)
// the tile moves to the dummy's world position in 0.1 s. Only `dummy` takes part.
class TovanaTweenFollow : public engine::MonoBehaviour {
public:
    bool isCorrect = false;
    engine::Ref<engine::GameObject> spark;
    engine::Ref<engine::Transform> dummy;
    bool deactivated = false;

    static constexpr float kDelay = 0.1f;
    static constexpr float kMoveTime = 0.1f;

    static void Reflect(engine::Reflector<TovanaTweenFollow>& r);

    // Runs _follow by name 0.1 s of game time later.
    void Follow();
    // Moves to the dummy's world position in 0.1 s; nothing without a dummy.
    void _follow();

protected:
    void OnEnable() override;
};

}  // namespace Tovana::Tween::Utility
