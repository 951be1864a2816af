#pragma once
#include "engine/core/Ref.h"

#include <string>

// What the home screens use of the mascots until the question flow builds them: which mascot, its
// animation state, the home screen's mascot and its touches, and the title text of the tracing page.
class IMascots {
public:
    virtual ~IMascots() = default;
    virtual void SetMascot(int mascot) = 0;             // 0 Bluebird, 1 Duck, 2 Owl
    virtual void SetState(const std::string& state) = 0;  // "Idle", "Thinking", "Pointing_Right", ...
    virtual void EnableMascotHomeScreen() = 0;          // shows the home mascot, made when absent
    virtual void DisableMascotHomeScreen() = 0;
    virtual void EnableRaycast(bool enabled) = 0;
    // The localised "PreSchool_MainMenu_Intro".
    virtual std::string GetTitleName() = 0;

    static IMascots* Current() { return current_.Get(); }
    static void SetCurrent(IMascots* mascots) { current_ = engine::Ref<IMascots>(mascots); }

private:
    static inline engine::Ref<IMascots> current_;
};
