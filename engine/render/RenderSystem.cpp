/*
 * Steps particle systems and trails once per late frame and hands out one sprite material, made on
 * first request. The registered_ flag on each component mirrors its presence in the list here: Add
 * sets it, and the step clears it when it drops a live component.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

std::shared_ptr<Material> RenderSystem::GetSpriteDefaultMaterial() {
    if (!spriteDefault_) {
        spriteDefault_ = Assets::Get<Material>("SpriteDefault");
        if (!spriteDefault_) {
            spriteDefault_ = std::make_shared<Material>();
            spriteDefault_->name = "SpriteDefault";
            spriteDefault_->shader = "Sprite";
            spriteDefault_->colours["_Color"] = Color::white();
        }
    }
    return spriteDefault_;
}

void RenderSystem::Add(ParticleSystem* ps) {
    // The flag makes repeated adds harmless; without it a component would be stepped twice per
    // frame.
    if (!ps || ps->registered_) return;
    ps->registered_ = true;
    particles_.emplace_back(ps);
}

void RenderSystem::Add(TrailRenderer* trail) {
    if (!trail || trail->registered_) return;
    trail->registered_ = true;
    trails_.emplace_back(trail);
}

void RenderSystem::OnStage(FrameStage stage) {
    if (stage != FrameStage::LateFrame) return;
    float scaled = Time::GetDeltaTime(), unscaled = Time::GetUnscaledDeltaTime(), now = Time::GetTime();

    // The count is fixed before stepping, and the loops use indices because an Add during a step
    // can reallocate the vector.
    size_t n = particles_.size();
    for (size_t i = 0; i < n; ++i)
        if (ParticleSystem* ps = particles_[i].Get()) ps->Simulate(scaled, unscaled);
    // Compacts in place, keeping order: alive, finished, alive leaves the first and third entries
    // with keep at 2. Destroyed entries give null and are dropped.
    size_t keep = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        ParticleSystem* ps = particles_[i].Get();
        if (ps && ps->IsAlive()) {
            particles_[keep++] = particles_[i];
        } else if (ps) {
            ps->registered_ = false;  // back on Play or Emit
        }
    }
    particles_.resize(keep);

    n = trails_.size();
    for (size_t i = 0; i < n; ++i) {
        TrailRenderer* t = trails_[i].Get();
        if (t && t->IsActiveAndEnabled()) t->Record(now);
    }
    keep = 0;
    for (size_t i = 0; i < trails_.size(); ++i) {
        TrailRenderer* t = trails_[i].Get();
        if (t && t->IsActiveAndEnabled()) {
            trails_[keep++] = trails_[i];
        } else if (t) {
            // Left set, this would make Add ignore the trail when it is enabled again.
            t->registered_ = false;
        }
    }
    trails_.resize(keep);
}

}  // namespace engine
