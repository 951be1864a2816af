#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

#include <memory>

// The question screens' own sound player. Almost everything plays on the first source, so a new sound cuts
// the one before; the counter sound falls back to the second source while the first is busy, and the spoken
// hint always takes the second. Each play sets the volume, puts its clip on the source and starts it (an
// empty clip stops the source and plays nothing).
class MathsTemplateSoundManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<MathsTemplateSoundManager> m_instance;

    std::shared_ptr<engine::AudioClip> correctOptionSound;
    std::shared_ptr<engine::AudioClip> wrongOptionSound;
    std::shared_ptr<engine::AudioClip> correctMascotSound;
    std::shared_ptr<engine::AudioClip> wrongMascotSound;
    std::shared_ptr<engine::AudioClip> pokeMascotSound;
    std::shared_ptr<engine::AudioClip> impatientMascotSound;
    std::shared_ptr<engine::AudioClip> questionCounterSound;
    std::shared_ptr<engine::AudioClip> correctAnswerHintSound;  // downloaded at run time; none until it arrives
    std::shared_ptr<engine::AudioClip> introScreenSound;
    std::shared_ptr<engine::AudioClip> outroScreenSound;
    engine::Ref<engine::AudioSource> m_audioSource;
    engine::Ref<engine::AudioSource> m_audioSource2;

    static void Reflect(engine::Reflector<MathsTemplateSoundManager>& r);

    void PlayCorrectSound(float vol);
    void PlayWrongSound(float vol);
    void PlayCorrectMascotSound(float vol);
    void PlayWrongMascotSound(float vol);
    void PlayPokeSound(float vol);
    void PlayImpatientSound(float vol);
    // First source when it is quiet, else the second.
    void PlayCounterSound(float vol);
    void PlayQuestionClip(std::shared_ptr<engine::AudioClip> m_clip, float vol);
    // Also the platform audio manager's "Intro_Fala_Short", which StopAllSounds leaves alone.
    void PlayIntroScreenSound(float vol);
    void PlayOutroScreenSound(float vol);
    // Second source; without a clip yet it starts the download again and plays nothing this time.
    void PlayCorrectAnswerHintVO(float vol);
    void StopAllSounds();
    // Downloads the spoken hint from the remote text "VoiceOver_Solution_Text" (the key itself when missing).
    void GetCorrectHintVoiceOver();

    static void ResetStatics() { m_instance = nullptr; }

protected:
    // A later copy destroys its object.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void PlayOn(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip, float vol);
};
