/*
 * Plays interface sounds by key and voice-over by child name, each from an audio source below the
 * manager. Awake claims Instance, finds the voice-over root and installs two static hooks; Start
 * then caches the keyed sources. Play and the voice-over methods pass Raise first, which ends them
 * while PlaySound is off and otherwise tells the listeners. Voice-over children are looked up at
 * each call and not cached, because DownloadedSoundsAssetbundle replaces them at run time.
 */
#include "services/audio/TovanaAudioManager.h"

#include "services/overlays/TovanaPopUp.h"
#include "services/uikit/ButtonBounceAnimationScript.h"

#include "platform_client/account/SdkGameManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

using engine::Debug;

// Key and child name often differ by more than case, as with "revive" and "CompleteRevive", so a
// new sound needs a row here as well as a child. The table is built once and the reference stays
// valid.
const std::vector<std::pair<std::string, std::string>>& TovanaAudioManager::KeyTable() {
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"buttonclick", "ButtonClick"},
        {"answer_right", "AnswerRight"},
        {"answer_wrong", "AnswerWrong"},
        {"subquestion", "Subquestion"},
        {"coin_collect", "CoinCollect"},
        {"highscore_win", "HighscoreWin"},
        {"PokeSFX", "PokeSFX"},
        {"commandclick", "CommandClick"},
        {"Intro_Fala_Short", "Intro_Fala_Short"},
        {"hittingwall", "HittingWall"},
        {"loosinglife", "LoosingLife"},
        {"refreshbutton", "RefreshButton"},
        {"deletebutton", "DeleteButton"},
        {"tutorialbutton", "TutorialButton"},
        {"playbutton", "PlayButton"},
        {"revive", "CompleteRevive"},
        {"shop", "CompleteShop"},
        {"compulsory", "CompleteUnlock"},
        {"generalError", "GeneralError"},
        {"textbox", "InputKeyboard"},
        {"bar", "InputMoveBar"},
        {"Tutorial_Intro", "Tutorial_Intro"},
        {"Tutorial_Intro2", "Tutorial_Intro2"},
        {"WordBalloon", "WordBalloon"},
        {"Bobu_Video_Game", "Bobu_Video_Game"},
        {"BobuImpatient", "BobuImpatient"},
        {"Button_pressed", "Button_pressed"},
    };
    return table;
}

void TovanaAudioManager::Reflect(engine::Reflector<TovanaAudioManager>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("TovanaAudioClip", &TovanaAudioManager::TovanaAudioClip);
    r.Field("commonSource", &TovanaAudioManager::commonSource);
    r.RequireChild("VoiceOver");
    r.Method("Play", &TovanaAudioManager::Play);
    r.Method("PlayVoiceOver", &TovanaAudioManager::PlayVoiceOver);
    r.Method("StopMatrix", &TovanaAudioManager::StopMatrix);
}

void TovanaAudioManager::ResetStatics() {
    // The hooks set in Awake are left in place; they ask Instance at each call and find no manager
    // after this.
    IN_UI = PlayMusic = PlaySound = true;
    SoundNotFound = false;
    Instance = engine::Ref<TovanaAudioManager>();
}

void TovanaAudioManager::Awake() {
    // A later copy stops here, without a voice-over root or hooks, but its Start still fills its
    // own sources_.
    if (Instance) return;
    Instance = engine::Ref<TovanaAudioManager>(this);
    if (engine::Transform* root = GetTransform()->Find("VoiceOver")) voiceOverRoot_ = root->GetGameObject();
    // The pop-up's voice-over button and the press bounce play through the manager.
    TovanaPopUp::PlayVoiceOverHook = [](const std::string&) {
        // The manager is looked up at call time and not captured, so a press after it is gone does
        // nothing. The name handed to the hook is unused; the fixed "get_a_grownup" plays.
        if (TovanaAudioManager* audio = Instance.Get()) audio->PlayVoiceOverSound();
    };
    ButtonBounceAnimationScript::PlayInterfaceSound = [](const std::string& key) {
        if (TovanaAudioManager* audio = Instance.Get()) audio->Play(key);
    };
}

void TovanaAudioManager::Start() {
    for (const auto& [key, child] : KeyTable()) {
        engine::Transform* t = GetTransform()->Find(child);
        // A key whose child or audio source is missing gets no entry; Play then still raises the
        // event but makes no sound.
        if (engine::AudioSource* source = t ? t->GetGameObject()->GetComponent<engine::AudioSource>() : nullptr)
            sources_[key] = engine::Ref<engine::AudioSource>(source);
    }
}

// The listeners hear the name before any lookup, so they are also told of sounds that turn out to
// have no source. False means the caller must stop.
bool TovanaAudioManager::Raise(const std::string& name) {
    if (!PlaySound) return false;
    PlaySoundEvent.Raise(name);
    return true;
}

void TovanaAudioManager::Play(const std::string& sound) {
    if (!Raise(sound)) return;
    auto it = sources_.find(sound);
    if (it == sources_.end()) return;
    if (engine::AudioSource* source = it->second.Get()) source->Play();
}

void TovanaAudioManager::StopMatrix() {
    // Goes past Raise, so the intro can be stopped while PlaySound is off, and no event is raised.
    auto it = sources_.find("Intro_Fala_Short");
    if (it != sources_.end())
        if (engine::AudioSource* source = it->second.Get()) source->Stop();
}

// Depends on neither PlaySound nor the event; only a missing or busy common source keeps the clip
// from playing.
void TovanaAudioManager::PlayOneTime(std::shared_ptr<engine::AudioClip> clip) {
    engine::AudioSource* source = commonSource.Get();
    if (!source || source->IsPlaying()) return;
    source->PlayOneShot(std::move(clip));
}

engine::AudioSource* TovanaAudioManager::VoiceOverSource(const std::string& name) const {
    engine::GameObject* root = voiceOverRoot_.Get();
    if (!root) return nullptr;
    engine::Transform* rootT = root->GetTransform();
    for (int i = 0; i < rootT->GetChildCount(); ++i) {
        engine::GameObject* child = rootT->GetChild(i)->GetGameObject();
        // Children waiting to be destroyed are passed over: right after a package is loaded, an
        // old child may still stand beside a new one of the same name.
        if (child->GetName() == name && !child->IsDestroyPending())
            if (auto* source = child->GetComponent<engine::AudioSource>()) return source;
    }
    return nullptr;
}

void TovanaAudioManager::PlayVoiceOverSound(const std::string& sound, const std::string& subtopicID,
                                            const std::string& questionID, const std::string& operation,
                                            const std::string& sublevel) {
    if (!Raise(sound)) return;
    // With the language "da", "get_a_grownup" looks for the child "get_a_grownup_da"; with no
    // account the name ends in the bare underscore.
    engine::AudioSource* source = VoiceOverSource(sound + "_" + GetLanguage());
    // Written only after Raise let the call through, so with PlaySound off the flag keeps the
    // result of an earlier lookup.
    SoundNotFound = source == nullptr;
    if (source) {
        source->Play();
        return;
    }
    Debug::LogWarning("failed to find voice audio: " + sound + "  &&    subtopic id :::  " + subtopicID +
                      "  &&    question id ::: " + questionID + "  &&    operation  is ::: " + operation +
                      "  &&    sublevel is ::: " + sublevel);
}

void TovanaAudioManager::PlayVoiceOverSound() {
    const std::string sound = "get_a_grownup";
    if (!Raise(sound)) return;
    engine::AudioSource* source = VoiceOverSource(sound + "_" + GetLanguage());
    SoundNotFound = source == nullptr;
    if (source) source->Play();
}

void TovanaAudioManager::PlayVoiceOver(const std::string& voiceOverName) {
    if (!Raise(voiceOverName)) return;
    // The name is used as given, so the caller must include the language ending itself.
    engine::AudioSource* source = VoiceOverSource(voiceOverName);
    SoundNotFound = source == nullptr;
    if (!source) return;
    source->Play();
    Debug::Log("PlayVoiceOver  " + voiceOverName);
}

void TovanaAudioManager::StopVoiceOverSound(const std::string& sound) {
    if (!Raise(sound)) return;
    if (engine::AudioSource* source = VoiceOverSource(sound + "_" + GetLanguage())) source->Stop();
    else Debug::LogWarning("failed to find voice audio: " + sound);
}

std::string TovanaAudioManager::GetLanguage() {
    SdkGameManager* account = SdkGameManager::Instance.Get();
    return account ? account->ConvertedLang() : std::string();
}

void TovanaAudioManager::DownloadedSoundsAssetbundle(const std::vector<std::shared_ptr<engine::AudioClip>>& request) {
    TovanaAudioManager* manager = Instance.Get();
    engine::GameObject* root = manager ? manager->voiceOverRoot_.Get() : nullptr;
    if (!root) {
        Debug::LogWarning("TovanaAudioManager: no voice-over root for the sound package");
        return;
    }
    engine::Transform* rootT = root->GetTransform();
    // Runs from the last child to the first, so the indexes still to come hold even when a child
    // leaves the list.
    for (int i = rootT->GetChildCount() - 1; i >= 0; --i) Destroy(rootT->GetChild(i)->GetGameObject());
    engine::GameObject* original = manager->TovanaAudioClip.Get();
    if (!original) {
        Debug::LogWarning("TovanaAudioManager: no voice-over template");
        return;
    }
    for (const auto& clip : request) {
        if (!clip) continue;
        engine::GameObject* child = engine::Instantiate(original, rootT);
        if (auto* source = child->GetComponent<engine::AudioSource>()) source->SetClip(clip);
        // The clip's name becomes the key for VoiceOverSource, so clips must already be named like
        // "get_a_grownup_da" to be found by PlayVoiceOverSound.
        child->SetName(clip->name);
    }
}

engine::AudioSource* TovanaAudioManager::GetVideoAudio() {
    engine::Transform* t = GetTransform()->Find("VideoAudio");
    engine::AudioSource* source = t ? t->GetGameObject()->GetComponent<engine::AudioSource>() : nullptr;
    // Looping is set at each call from the manager's state at that moment; a later change shows
    // only after the next call.
    if (source) source->SetLoop(IsEnabled());
    return source;
}
