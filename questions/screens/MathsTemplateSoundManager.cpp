/*
 * Plays the question screens' sounds through one shared helper, PlayOn, which the Play methods
 * call with a source, a clip and a volume. The first component to wake becomes `m_instance`, the
 * handle through which TovanaIntroOutroDisabled stops the sounds. The spoken hint is fetched at
 * run time: Start requests it, and PlayCorrectAnswerHintVO requests it again while the field is
 * empty.
 */
#include "questions/screens/MathsTemplateSoundManager.h"

#include "services/audio/AudioUtility.h"
#include "services/audio/TovanaAudioManager.h"

#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

using namespace engine;

void MathsTemplateSoundManager::Reflect(Reflector<MathsTemplateSoundManager>& r) {
    r.Base<MonoBehaviour>();
    r.Field("correctOptionSound", &MathsTemplateSoundManager::correctOptionSound);
    r.Field("wrongOptionSound", &MathsTemplateSoundManager::wrongOptionSound);
    r.Field("correctMascotSound", &MathsTemplateSoundManager::correctMascotSound);
    r.Field("wrongMascotSound", &MathsTemplateSoundManager::wrongMascotSound);
    r.Field("pokeMascotSound", &MathsTemplateSoundManager::pokeMascotSound);
    r.Field("impatientMascotSound", &MathsTemplateSoundManager::impatientMascotSound);
    r.Field("questionCounterSound", &MathsTemplateSoundManager::questionCounterSound);
    r.Field("correctAnswerHintSound", &MathsTemplateSoundManager::correctAnswerHintSound);
    r.Field("introScreenSound", &MathsTemplateSoundManager::introScreenSound);
    r.Field("outroScreenSound", &MathsTemplateSoundManager::outroScreenSound);
    r.Field("m_audioSource", &MathsTemplateSoundManager::m_audioSource);
    r.Field("m_audioSource2", &MathsTemplateSoundManager::m_audioSource2);
    r.RequireField("m_audioSource", &MathsTemplateSoundManager::m_audioSource);
    r.RequireField("m_audioSource2", &MathsTemplateSoundManager::m_audioSource2);
}

void MathsTemplateSoundManager::Awake() {
    if (MathsTemplateSoundManager* other = m_instance.Get(); other && other != this) {
        Destroy(GetGameObject());
        return;
    }
    m_instance = this;
}

// A duplicate removed in Awake also passes here, and the comparison keeps it from clearing the
// surviving instance.
void MathsTemplateSoundManager::OnDestroy() {
    if (m_instance.Get() == this) m_instance = nullptr;
}

void MathsTemplateSoundManager::Start() { GetCorrectHintVoiceOver(); }

// Volume and clip are set before Play so that the sound starts with its own settings. An empty
// clip still replaces the previous one and stops the source, so asking for an unset sound cuts
// whatever was playing there.
void MathsTemplateSoundManager::PlayOn(AudioSource* source, const std::shared_ptr<AudioClip>& clip, float vol) {
    if (!source) return;
    source->SetVolume(vol);
    source->SetClip(clip);
    if (clip) source->Play();
    else source->Stop();
}

void MathsTemplateSoundManager::PlayCorrectSound(float vol) { PlayOn(m_audioSource.Get(), correctOptionSound, vol); }
void MathsTemplateSoundManager::PlayWrongSound(float vol) { PlayOn(m_audioSource.Get(), wrongOptionSound, vol); }
void MathsTemplateSoundManager::PlayCorrectMascotSound(float vol) {
    PlayOn(m_audioSource.Get(), correctMascotSound, vol);
}
void MathsTemplateSoundManager::PlayWrongMascotSound(float vol) { PlayOn(m_audioSource.Get(), wrongMascotSound, vol); }
void MathsTemplateSoundManager::PlayPokeSound(float vol) { PlayOn(m_audioSource.Get(), pokeMascotSound, vol); }
void MathsTemplateSoundManager::PlayImpatientSound(float vol) {
    PlayOn(m_audioSource.Get(), impatientMascotSound, vol);
}

void MathsTemplateSoundManager::PlayCounterSound(float vol) {
    AudioSource* first = m_audioSource.Get();
    // With the first source free the counter plays there; if it is busy or absent the second is
    // used, so an answer sound still running is not cut. PlayOn ignores the call if the second is
    // absent too.
    PlayOn(first && !first->IsPlaying() ? first : m_audioSource2.Get(), questionCounterSound, vol);
}

void MathsTemplateSoundManager::PlayQuestionClip(std::shared_ptr<AudioClip> m_clip, float vol) {
    PlayOn(m_audioSource.Get(), m_clip, vol);
}

void MathsTemplateSoundManager::PlayIntroScreenSound(float vol) {
    PlayOn(m_audioSource.Get(), introScreenSound, vol);
    // Goes to a separate player, so it is requested even when introScreenSound is empty.
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("Intro_Fala_Short");
}

void MathsTemplateSoundManager::PlayOutroScreenSound(float vol) { PlayOn(m_audioSource.Get(), outroScreenSound, vol); }

void MathsTemplateSoundManager::PlayCorrectAnswerHintVO(float vol) {
    if (!correctAnswerHintSound) {
        GetCorrectHintVoiceOver();
        return;
    }
    PlayOn(m_audioSource2.Get(), correctAnswerHintSound, vol);
}

void MathsTemplateSoundManager::StopAllSounds() {
    if (AudioSource* s = m_audioSource.Get()) s->Stop();
    if (AudioSource* s = m_audioSource2.Get()) s->Stop();
}

void MathsTemplateSoundManager::GetCorrectHintVoiceOver() {
    std::string address = "VoiceOver_Solution_Text";
    if (TovanaDLLManager* facade = TovanaDLLManager::GetInstance()) address = facade->LocalizeText(address);
    if (!GetGameObject()->IsActiveInHierarchy()) return;  // a sequence cannot run here; the next hint asks again
    // The download can outlast this component, so the callback holds a Ref and looks the object up
    // again instead of using `this`. An empty clip delivered here leaves the field empty, and the
    // next PlayCorrectAnswerHintVO starts another download.
    Ref<MathsTemplateSoundManager> self(this);
    StartCoroutine(AudioUtility::DownloadAudioClip(address, [self](std::shared_ptr<AudioClip> clip) {
        if (MathsTemplateSoundManager* m = self.Get()) m->correctAnswerHintSound = std::move(clip);
    }));
}
