/*
 * Turns sound requests into playback in two ways. The enum overloads of PlayOneShot index a clip
 * table and end in the clip overload, which plays on the manager's own source taken in Init. The
 * CreateAudioShot overloads end in MakeShot, which copies a template object so that the sound gets
 * a source of its own. Only the first path looks at the UI flag.
 */
#include "world/core/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "world/core/TovanaUI.h"

using namespace engine;

void SoundManager::Reflect(Reflector<SoundManager>& r) {
    r.Base<MainComponent>();
    r.Field("m_PickSounds", &SoundManager::m_PickSounds);
    r.Field("m_DropSounds", &SoundManager::m_DropSounds);
    r.Field("m_CustomSounds", &SoundManager::m_CustomSounds);
    r.Field("m_AudioShot", &SoundManager::m_AudioShot);
}

void SoundManager::Init() {
    MainComponent::Init();
    m_Source = GetComponent<AudioSource>();
}

void SoundManager::PlayFrom(const Clips& table, int value) {
    // The range check covers negative values too. Null is value 0 and passes it, so a clip stored
    // in entry 0 would play.
    if (TovanaUI::IsShown() || value < 0 || value >= int(table.size())) return;
    PlayOneShot(table[size_t(value)]);
}

void SoundManager::PlayFromDelayed(const Clips& table, int value, float delay) {
    if (TovanaUI::IsShown() || value < 0 || value >= int(table.size())) return;
    // The clip is picked from the table now, so a later change to the table does not affect a
    // sound already waiting.
    StartCoroutine(DelayedAudio(table[size_t(value)], delay));
}

void SoundManager::PlayOneShot(PickSoundType type) { PlayFrom(m_PickSounds, int(type)); }
void SoundManager::PlayOneShot(DropSoundType type) { PlayFrom(m_DropSounds, int(type)); }
void SoundManager::PlayOneShot(CustomSoundType type) { PlayFrom(m_CustomSounds, int(type)); }

void SoundManager::PlayOneShot(std::shared_ptr<AudioClip> clip) {
    if (TovanaUI::IsShown() || !clip) return;
    if (AudioSource* s = m_Source.Get()) s->PlayOneShot(std::move(clip));
}

void SoundManager::PlayOneShot(PickSoundType type, float delay) { PlayFromDelayed(m_PickSounds, int(type), delay); }
void SoundManager::PlayOneShot(DropSoundType type, float delay) { PlayFromDelayed(m_DropSounds, int(type), delay); }
void SoundManager::PlayOneShot(CustomSoundType type, float delay) {
    PlayFromDelayed(m_CustomSounds, int(type), delay);
}

// The clip is taken by value, so the coroutine keeps it alive during the wait.
Sequence SoundManager::DelayedAudio(std::shared_ptr<AudioClip> clip, float delay) {
    co_await WaitForSeconds(delay);
    PlayOneShot(clip);
}

GameObject* SoundManager::CreateAudioShot(CustomSoundType type) {
    int v = int(type);
    if (v < 0 || v >= int(m_CustomSounds.size())) {
        Debug::LogError("SoundManager: no effect sound " + std::to_string(v));
        return nullptr;
    }
    return MakeShot(m_CustomSounds[size_t(v)], nullptr, false);
}

GameObject* SoundManager::CreateAudioShot(std::shared_ptr<AudioClip> clip) { return MakeShot(std::move(clip), nullptr, false); }

GameObject* SoundManager::CreateAudioShot(std::shared_ptr<AudioClip> clip, bool loop) {
    return MakeShot(std::move(clip), nullptr, loop);
}

GameObject* SoundManager::CreateAudioShot(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    return MakeShot(std::move(clip), &volume, loop);
}

// A null volume keeps the template's own volume, which is why it is passed by pointer.
GameObject* SoundManager::MakeShot(std::shared_ptr<AudioClip> clip, const float* volume, bool loop) {
    GameObject* templ = m_AudioShot.Get();
    if (!clip || !templ) return nullptr;
    GameObject* copy = Instantiate(templ, GetTransform());
    AudioSource* source = copy->GetComponent<AudioSource>();
    if (source) {
        source->SetClip(clip);
        if (volume) source->SetVolume(*volume);
        if (loop) source->SetLoop(true);
        source->Play();
    }
    // Runs even when the copy has no source, so a one-time shot does not stay under the manager. A
    // looping shot has no end time, and the caller must destroy the returned object.
    if (!loop) Destroy(copy, clip->length);
    return copy;
}
