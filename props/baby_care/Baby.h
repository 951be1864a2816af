#pragma once

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/core/GravityObject.h"
#include "world/core/SoundList.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
}

// The baby's faces; the names are also the states of its mouth animator.
enum class BabyEmotion { Idle = 0, Smile = 1, Open = 2, Eat = 3 };

// The state name of an emotion ("Idle", "Smile", "Open", "Eat").
const char* BabyEmotionName(BabyEmotion e);

// The baby patient of the baby ward: a draggable body that sits when free, takes the pose of the holder it is
// in, and makes faces with a sound.
class Baby : public GravityObject {
public:
    static constexpr const char* kMouthPath = "BabyHead/Mouth";

    // The latest emotion sound's audio object.
    engine::Ref<engine::GameObject> m_AudioSource;
    // One clip list per BabyEmotion value, in value order.
    std::vector<SoundList> m_EmotionSound;
    // The pose bool of the holder the baby is in; "" when free.
    std::string m_lastState;
    std::vector<std::shared_ptr<engine::Sprite>> m_MouthSprites;
    // The mouth animator of "BabyHead/Mouth", taken when the baby is enabled.
    engine::Ref<engine::Animator> m_Emotion;

    static void Reflect(engine::Reflector<Baby>& r);

    // Pick sound, then "Sit" off.
    void ActionDown(engine::Vector3 mousePosition) override;
    // The base release (a snap happens inside it); then "Sit" on unless a holder still may take the baby.
    void ActionUp(engine::Vector3 mousePosition) override;

    // The mouth plays the state named like e and the next clip of e's list sounds as an audio shot; a
    // missing list or clip leaves the baby silent.
    void PlayMouthAnimation(BabyEmotion e);

    // The body animator (on the baby's own object); null when it has none.
    engine::Animator* Body() const;

protected:
    void OnEnable() override;
};
