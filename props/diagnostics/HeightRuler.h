#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/TextMesh.h"
#include "world/core/MovingObject.h"

// The height ruler's head piece, dragged along the ruler within its border: reads 0.00 at the bottom of the
// border and 2.00 at the top, with a sliding sound that follows its speed.
class HeightRuler : public MovingObject {
public:
    float m_HeightValue = 0;
    engine::Ref<engine::TextMesh> m_Text;
    // The own sliding sound, enabled only while held.
    engine::Ref<engine::AudioSource> m_Audio;
    engine::Vector3 m_LastPositionSound{};
    float m_SoundVolume = 0;

    static void Reflect(engine::Reflector<HeightRuler>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    // Follows the finger, reads again, and eases the sliding volume 30 % toward the speed (at most 0.25).
    void ActionStay(engine::Vector3 mousePosition) override;

    // The reading from the head piece's world height, shown as "0.00".
    void CalcHeight();
};
