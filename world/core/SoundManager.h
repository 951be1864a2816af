#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "world/core/MainComponent.h"

#include <memory>
#include <vector>

enum class PickSoundType {
    Null, Pick, Glass, Clothes, Metal, Wood, Clay, Plastic, Hand, Metal2, Shampoo, Spray, Shake, Shock,
    HanteliaiDu, Hantelis, Ramentai, Itvarai, Paper, Blanknotas, Viduriai, Sirdis, Kepenys, Plauciai, Skrandis,
    Bones, Kibiras, Vata, PaperNew, Vezimelis, Lateksas, Miau
};

enum class DropSoundType {
    Null, Drop, Glass, Clothes, Metal, Wood, Clay, Plastic, Metal2, Shoes, Virdulys, Ball, Hantelis, Ramentai,
    Paper, Bones, Kibiras, Vata, PaperNew, Vezimelis, Lateksas
};

enum class CustomSoundType {
    Null, CurtainsOpen, CurtainsClose, DoorsOpen, DoorsClose, SnapSound, WaterPliupt, Bling, Trash, ATM, CashOpen,
    CashClose, Water, Shampoo, Coffee, Vending, CashBeep, LightOn, LightOff, Svarstykles, RobotClick, RobotExtend,
    RobotContract, JoystickDown, JoystickUp, RadioClick, PaperSnap, TermometrasOn, TermometrasJam, CarHit,
    Perdzia1, Perdzia2, Perdzia3, Bubbles, Nosis1, Nosis2, Nosis3, GiftOpen
};

// The world's sound service: three clip tables, one-shots on its own source (silent while the platform UI is
// shown), delayed one-shots and short-lived audio objects (never silenced by the UI flag).
class SoundManager : public MainComponent {
public:
    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

    Clips m_PickSounds;
    Clips m_DropSounds;
    Clips m_CustomSounds;
    engine::Ref<engine::AudioSource> m_Source;
    engine::Ref<engine::GameObject> m_AudioShot;

    static void Reflect(engine::Reflector<SoundManager>& r);

    // Takes the object's audio source.
    void Init() override;

    // Silent when the UI is shown, the value lies beyond its table or the entry has no clip.
    void PlayOneShot(PickSoundType type);
    void PlayOneShot(DropSoundType type);
    void PlayOneShot(CustomSoundType type);
    void PlayOneShot(std::shared_ptr<engine::AudioClip> clip);
    // After `delay` s of game time; never scheduled while the UI is shown, and the flag is checked again
    // when the sound comes due.
    void PlayOneShot(PickSoundType type, float delay);
    void PlayOneShot(DropSoundType type, float delay);
    void PlayOneShot(CustomSoundType type, float delay);
    engine::Sequence DelayedAudio(std::shared_ptr<engine::AudioClip> clip, float delay);

    // A copy of m_AudioShot under the manager playing the clip, destroyed after the clip's length unless it
    // loops. Null when the clip (or the template) is missing or the value lies beyond the table.
    engine::GameObject* CreateAudioShot(CustomSoundType type);
    engine::GameObject* CreateAudioShot(std::shared_ptr<engine::AudioClip> clip);
    engine::GameObject* CreateAudioShot(std::shared_ptr<engine::AudioClip> clip, bool loop);
    engine::GameObject* CreateAudioShot(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop);

private:
    void PlayFrom(const Clips& table, int value);
    void PlayFromDelayed(const Clips& table, int value, float delay);
    engine::GameObject* MakeShot(std::shared_ptr<engine::AudioClip> clip, const float* volume, bool loop);
};
