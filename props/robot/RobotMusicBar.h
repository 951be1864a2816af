#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

// The level meter of the music player: children "Music0", "Music1", ... as bars, bar i lit while i * 0.2 is
// below the level the scene's animation drives. An animator on the meter's object learns through its bool
// "Playing" whether the music player (the parent's audio source) plays a song, so its curve moves only then.
class RobotMusicBar : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> m_Bars;
    float m_Value = 0;

    static void Reflect(engine::Reflector<RobotMusicBar>& r);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::AudioSource> m_Player;
};
