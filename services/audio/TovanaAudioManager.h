#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The platform screens' interface sounds and voice-over. Interface sounds are the audio sources of 27
// children with fixed names, played by fixed keys (matched exactly, case included); voice-over clips are
// the children of "VoiceOver", named "<sound>_<language>" after the session's converted language.
class TovanaAudioManager : public engine::MonoBehaviour {
public:
    engine::Event<const std::string&> PlaySoundEvent;  // the key or voice-over name, before each attempt
    engine::Ref<engine::GameObject> TovanaAudioClip;   // template of a voice-over child (an audio source)
    engine::Ref<engine::AudioSource> commonSource;     // source of the one-shot clips

    static inline bool IN_UI = true;        // set by the platform screens; not read here
    static inline bool PlayMusic = true;    // not read here
    static inline bool PlaySound = true;    // master switch of the keyed sounds and the voice-over
    static inline bool SoundNotFound = false;  // the last voice-over lookup found no clip
    static inline engine::Ref<TovanaAudioManager> Instance;  // the first manager made

    // Key -> child name of the interface sounds.
    static const std::vector<std::pair<std::string, std::string>>& KeyTable();

    static void Reflect(engine::Reflector<TovanaAudioManager>& r);

    // A key of the table plays its child's source from the start; any other key (or PlaySound off) plays
    // nothing. The event is raised first, whenever PlaySound is on.
    void Play(const std::string& sound);
    void StopMatrix();  // stops "Intro_Fala_Short"
    // Plays the clip once on the common source unless that source is playing already (the clip is dropped).
    void PlayOneTime(std::shared_ptr<engine::AudioClip> clip);
    // The voice-over of `sound` in the session's language; a missing clip sets SoundNotFound and logs one
    // warning with all five values.
    void PlayVoiceOverSound(const std::string& sound, const std::string& subtopicID, const std::string& questionID,
                            const std::string& operation, const std::string& sublevel);
    // The voice-over "get_a_grownup", without the warning.
    void PlayVoiceOverSound();
    // The voice-over child named exactly `voiceOverName`.
    void PlayVoiceOver(const std::string& voiceOverName);
    void StopVoiceOverSound(const std::string& sound);
    // The session's converted language code; "" when none is known.
    static std::string GetLanguage();
    // Rebuilds the voice-over children of the manager instance from the clips of a loaded package: the old
    // ones go, one copy of the template per clip, named after it. Null entries are skipped.
    static void DownloadedSoundsAssetbundle(const std::vector<std::shared_ptr<engine::AudioClip>>& request);
    // The source of the child "VideoAudio", looping while the manager is enabled; null without the child.
    engine::AudioSource* GetVideoAudio();

    engine::GameObject* VoiceOverRoot() const { return voiceOverRoot_.Get(); }

    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::AudioSource* VoiceOverSource(const std::string& name) const;
    bool Raise(const std::string& name);

    std::map<std::string, engine::Ref<engine::AudioSource>> sources_;  // by key
    engine::Ref<engine::GameObject> voiceOverRoot_;
};
