#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

#include <functional>
#include <string>

// Notification hooks for an embedding host; all empty by default. Raise* with an empty slot does nothing.
class GameLoopDelegates : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<GameLoopDelegates>& r) { r.Base<engine::MonoBehaviour>(); }

    static inline std::function<void()> OnApplicationStarted;
    static inline std::function<void()> OnLevelSelectEnteredFromStart;
    static inline std::function<void()> OnLevelSelectEnteredFromGame;
    static inline std::function<void()> OnIntroEnteredFromLevelSelect;
    // Gets the floor number as decimal text.
    static inline std::function<void(const std::string&)> OnGameEnteredFromMenu;

    // A copy runs: a host's hook may clear or replace itself while it runs.
    static void Raise(const std::function<void()>& hook) {
        if (std::function<void()> run = hook) run();
    }
    static void Raise(const std::function<void(const std::string&)>& hook, const std::string& arg) {
        if (std::function<void(const std::string&)> run = hook) run(arg);
    }
    static void ResetStatics() {
        OnApplicationStarted = nullptr;
        OnLevelSelectEnteredFromStart = nullptr;
        OnLevelSelectEnteredFromGame = nullptr;
        OnIntroEnteredFromLevelSelect = nullptr;
        OnGameEnteredFromMenu = nullptr;
    }
};
