#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

#include <vector>

namespace engine {

class Animator;

// Steps every active and enabled animator once per frame at FrameStage::Animation, in the order they
// were enabled. An animator enabled during the pass first steps in the next frame.
class AnimatorSystem : public RuntimeService {
public:
    void Add(Animator* animator);
    void OnStage(FrameStage stage) override;

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
