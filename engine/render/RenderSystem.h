#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

#include <memory>
#include <vector>

namespace engine {

class ParticleSystem;
class TrailRenderer;

// Per-runtime render state: the shared default sprite material, and the per-frame step of particle
// systems and trails at FrameStage::LateFrame (after LateUpdate, so trails see final positions).
// Entries added during the step are first stepped in the next frame.
class RenderSystem : public RuntimeService {
public:
    // "SpriteDefault" from the assets when present, else a plain white material; one per runtime.
    std::shared_ptr<Material> GetSpriteDefaultMaterial();

    void Add(ParticleSystem* ps);
    void Add(TrailRenderer* trail);
    void OnStage(FrameStage stage) override;

private:
    std::shared_ptr<Material> spriteDefault_;
    std::vector<Ref<ParticleSystem>> particles_;
    std::vector<Ref<TrailRenderer>> trails_;
};

}  // namespace engine
