/*
 * Keeps a single bridge object that reacts to two events. Start subscribes ToggleTovanaUI to the
 * UI flag, which pauses or resumes the characters' audio. LoadOnlyMainLevel subscribes
 * CollectReward, which uses the floor and side stored at the moment the reward arrives, so both
 * must be set before then.
 */
#include "world/core/TovanaManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "world/characters/Character.h"
#include "world/core/TovanaRewardSystem.h"
#include "world/core/TovanaUI.h"

using namespace engine;

void TovanaManager::Awake() {
    if (TovanaManager* other = instance_.Get(); other && other != this) {
        Destroy(GetGameObject());
        return;
    }
    instance_ = this;
    // Only a root object is marked to persist; a bridge under a parent depends on that parent's
    // lifetime.
    if (!GetTransform()->GetParent()) DontDestroyOnLoad(GetGameObject());
}

void TovanaManager::Start() {
    if (instance_.Get() != this) return;  // a duplicate on its way out
    Debug::Log("TovanaUI.Instance.Toggle");
    TovanaUI* ui = TovanaUI::Instance.Get();
    if (!ui) {
        Debug::LogError("TovanaManager: no TovanaUI to listen to");
        return;
    }
    ui->UIToggleEvent.Add(Ref<TovanaManager>(this), &TovanaManager::ToggleTovanaUI);
    // Subscribing first lets this bridge hear the change. If the flag is already up, Toggle raises
    // nothing and no audio is paused here.
    ui->Toggle(true);
}

void TovanaManager::LoadOnlyMainLevel() {
    Ref<TovanaManager> self(this);
    // Add would stack a second registration, so a repeated call first removes the earlier one.
    TovanaRewardSystem::RewardEvent.Remove(self, &TovanaManager::CollectReward);
    TovanaRewardSystem::RewardEvent.Add(self, &TovanaManager::CollectReward);
}

void TovanaManager::CollectReward(std::string rewardId, float) {
    Debug::Log(rewardId);
    if (rewardId == "compulsory") {
        if (Intro* intro = Intro::instance_.Get()) intro->LoadFloor(floor, side);
        else Debug::LogError("TovanaManager: no title screen to enter floor " + std::to_string(floor));
    }
    // Removing the handler from within its own call is fine because a raise runs over a snapshot.
    TovanaRewardSystem::RewardEvent.Remove(Ref<TovanaManager>(this), &TovanaManager::CollectReward);
}

void TovanaManager::ToggleTovanaUI(bool enabled) {
    Debug::Log(std::string("Tovanatoggleeeeee :- ") + (enabled ? "True" : "False"));
    for (const Ref<AudioSource>& ref : Character::allAudioSources) {
        AudioSource* s = ref.Get();
        if (!s) continue;  // a finished audio object: the rest of the list still needs its call
        if (enabled) {
            if (s->GetGameObject()->GetName() != "Intro_Fala_Short") s->Pause();
        } else {
            Debug::Log(s->GetGameObject()->GetName() + "audiostop");
            s->UnPause();
        }
    }
}
