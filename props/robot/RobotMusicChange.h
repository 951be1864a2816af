#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "world/core/InteractableObject.h"

#include <memory>
#include <vector>

// The robot's music player: each press plays the next song of its list and lights that song's sprite.
class RobotMusicChange : public InteractableObject {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> m_Sounds;
    // One per song.
    std::vector<engine::Ref<engine::SpriteRenderer>> m_Sprites;
    engine::Ref<engine::AudioSource> m_Source;
    int m_Index = 0;

    static void Reflect(engine::Reflector<RobotMusicChange>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
};
