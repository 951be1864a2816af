#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "world/camera/Intro.h"

#include <string>

// The bridge between world and platform: enters the floor the title screen asked for once "compulsory" is
// granted, and pauses the world's audio while the platform UI is shown. One per app, kept across loads.
class TovanaManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TovanaManager> instance_;
    int floor = 0;
    Intro::FloorSide side = Intro::FloorSide::Left;

    static void Reflect(engine::Reflector<TovanaManager>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("floor", &TovanaManager::floor);
        r.Field("side", &TovanaManager::side);
    }

    // Subscribes CollectReward exactly once; asks nothing itself.
    void LoadOnlyMainLevel();
    // Logs the id; "compulsory" enters the stored floor and side; always unsubscribes.
    void CollectReward(std::string rewardId, float rewardAmount);
    // Up: pauses the characters' audio list except "Intro_Fala_Short"; down: resumes it. Destroyed entries
    // are skipped.
    void ToggleTovanaUI(bool enabled);

    static void ResetStatics() { instance_ = nullptr; }

protected:
    // A second bridge destroys its object; the first survives scene loads.
    void Awake() override;
    // Listens to the UI flag and raises it.
    void Start() override;
};
