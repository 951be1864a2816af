#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "world/core/GravityObject.h"

#include <vector>

// A wheeled falling object: the finger's horizontal speed over the last four held frames becomes a glide
// power; after release it rolls on sideways, slowing by 1.05 a frame, with a rolling sound, and falls to the
// lowest ground found along its glide path.
class InertableObject : public GravityObject {
public:
    static constexpr int kSamples = 4;

    // Run once when a glide starts (set by props), then cleared.
    ActionDelegate m_StartRide;
    // Run once when the glide power has run out, then cleared.
    ActionDelegate m_StopRide;
    float m_Friction = 25;  // not read
    // While true, holders carried by this object catch nothing.
    bool m_FreeRide = false;
    std::vector<float> m_DragPowerList;
    // -1..1; the sign is the direction (positive: +x).
    float m_DragPower = 0;
    // The power of the last held frame before release.
    float m_InitialDragPower = 0;
    bool m_CanSlide = false;
    // The rolling sound; the object's own source when not set.
    engine::Ref<engine::AudioSource> m_Source;

    InertableObject() { m_DragPowerList.reserve(kSamples); }

    static void Reflect(engine::Reflector<InertableObject>& r);

    // Appends below four samples; with four, drops the oldest.
    void AddDragPower(float value);
    // The mean of the samples; 0 without samples.
    float GetAvarageDragPower();
    // Where the glide would end, as the frame of this call times it, x held in the camera's limits.
    engine::Vector3 getOffsetPos();

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    // A glide (sliding and released with more than 0.3) falls to the lowest ground along its path, sliding on;
    // anything else falls as usual (m_DisabledGravity is not looked at).
    void ApplyGravity(bool withsound) override;
    // A glide that lands keeps rolling: the rolling sound starts in place of the drop sound.
    void DropSound() override;

protected:
    void Update() override;
};
