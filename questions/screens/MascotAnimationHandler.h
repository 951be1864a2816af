#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

// Every mascot animation goes through here: the state played is the mascot's name, "_" and the animation's
// name, case unchanged (Duck_Intro3). One animator is shared: each public play takes the animator it is
// given. A play calls back after (clips now playing on layer 0) + 0.15 s; without a live animator nothing
// plays and nothing calls back.
class MascotAnimationHandler {
public:
    enum class Mascot { Bluebird = 0, Duck = 1, Owl = 2 };
    enum class MascotAnimation {
        Idle = 0,
        Idle_ToeTapping = 1,
        Idle_Looking_Left_Right = 2,
        Celebration = 3,
        Cheer = 4,
        Explaining = 5,
        Intro1 = 6,
        Intro2 = 7,
        Intro3 = 8,
        Intro4 = 9,
        Lever_Pull = 10,
        Lever_Push = 11,
        Learning_Time_Tracing_Game = 12,
        Pointing_Left = 13,
        Pointing_Right = 14,
        Pointing_Up = 15,
        Robot_Dance = 16,
        Startled = 17,
        Thinking = 18,
        TryAgain = 19,
        Walk = 20,
    };

    static inline engine::Ref<engine::Animator> m_mascotAnimator;
    static inline std::string mascotName = "Bluebird";
    static inline std::function<void()> animationCompleteEvent;

    // Unchecked: any number becomes a Mascot.
    static Mascot GetMascotEnum(int index) { return Mascot(index); }
    static std::string NameOf(Mascot mascot);
    static std::string NameOf(MascotAnimation animation);

    // Sets the mascot's name and plays its "_Idle" state, no callback.
    static void SetMascotName(const std::string& name);
    // Takes the animator and plays mascot `index`'s `state`.
    static void ChangeAnimationState(int index, MascotAnimation state, engine::Animator* animator,
                                     std::function<void()> OnComplete);
    // The same by a state name; the mascot's idle plays first, in the same frame, and the requested state wins.
    static void ChangeAnimationState(int index, const std::string& state, engine::Animator* animator,
                                     std::function<void()> OnComplete);
    // The current mascot's "_Idle", no callback; a debug line names the mascot.
    static void ResetAnimator();

    static void ResetStatics();

private:
    static void ChangeAnimationState(const std::string& newState, std::function<void()> OnComplete);
};
