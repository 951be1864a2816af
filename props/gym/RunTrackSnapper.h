#pragma once

#include "engine/core/Ref.h"
#include "world/characters/AnimationSnapper.h"

class HeartBeatClip;
class RunTrackButton;

// The treadmill's belt: a character stands on it and runs at the front button's speed.
class RunTrackSnapper : public AnimationSnapper {
public:
    static constexpr const char* kFrontName = "RunTrackFront";

    engine::Ref<Character> m_Character;
    // The child "RunTrackFront"'s button, found at start.
    engine::Ref<RunTrackButton> m_SpeedButton;
    engine::Ref<HeartBeatClip> m_HeartClip;

    static void Reflect(engine::Reflector<RunTrackSnapper>& r);

    void OnSceneStart() override;
    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;
    // No face at speed 0, the slot's face at 1 to 3, a laugh at 4.
    void PlayEmotion(Character* c) override;

private:
    RunTrackButton* Button();
    void HeartCheck();
};
