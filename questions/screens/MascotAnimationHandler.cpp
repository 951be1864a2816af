/*
 * Builds a state name from a mascot and an animation and plays it on one shared static animator.
 * The public overloads store the animator and the mascot's name first, then hand the full state
 * name to the private overload, which plays it and schedules the callback. SetMascotName and
 * ResetAnimator take no animator, so they act on the one stored last.
 */
#include "questions/screens/MascotAnimationHandler.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tween.h"

#include <exception>

using namespace engine;

std::string MascotAnimationHandler::NameOf(Mascot mascot) {
    switch (mascot) {
        case Mascot::Bluebird: return "Bluebird";
        case Mascot::Duck: return "Duck";
        case Mascot::Owl: return "Owl";
    }
    // Reached for numbers outside the enum, since GetMascotEnum casts unchecked: 3 gives "3", and
    // the state asked for becomes "3_Idle".
    return std::to_string(int(mascot));
}

std::string MascotAnimationHandler::NameOf(MascotAnimation animation) {
    // Indexed by the enum's number, so the order must match it: 8 gives "Intro3".
    static const char* const names[] = {"Idle",           "Idle_ToeTapping", "Idle_Looking_Left_Right",
                                        "Celebration",    "Cheer",           "Explaining",
                                        "Intro1",         "Intro2",          "Intro3",
                                        "Intro4",         "Lever_Pull",      "Lever_Push",
                                        "Learning_Time_Tracing_Game",        "Pointing_Left",
                                        "Pointing_Right", "Pointing_Up",     "Robot_Dance",
                                        "Startled",       "Thinking",        "TryAgain",
                                        "Walk"};
    const int i = int(animation);
    return i >= 0 && i < int(std::size(names)) ? names[i] : std::to_string(i);
}

void MascotAnimationHandler::SetMascotName(const std::string& name) {
    mascotName = name;
    ChangeAnimationState(mascotName + "_Idle", nullptr);
}

void MascotAnimationHandler::ChangeAnimationState(int index, MascotAnimation state, Animator* animator,
                                                  std::function<void()> OnComplete) {
    // Stored before the play, because the private overload reads the animator from this static.
    m_mascotAnimator = animator;
    mascotName = NameOf(GetMascotEnum(index));
    ChangeAnimationState(mascotName + "_" + NameOf(state), std::move(OnComplete));
}

void MascotAnimationHandler::ChangeAnimationState(int index, const std::string& state, Animator* animator,
                                                  std::function<void()> OnComplete) {
    m_mascotAnimator = animator;
    SetMascotName(NameOf(GetMascotEnum(index)));
    ChangeAnimationState(mascotName + "_" + state, std::move(OnComplete));
}

void MascotAnimationHandler::ResetAnimator() {
    ChangeAnimationState(mascotName + "_Idle", nullptr);
    Debug::Log("ResetAnimator " + mascotName);
}

void MascotAnimationHandler::ChangeAnimationState(const std::string& newState, std::function<void()> OnComplete) {
    Animator* animator = m_mascotAnimator.Get();
    if (!animator) return;
    try {
        animator->Play(Animator::StringToHash(newState));
    } catch (const std::exception& e) {
        // The failure ends here, so the callback is still scheduled below and a caller waiting on
        // it goes on.
        Debug::LogError(std::string("Exception in mascot animation play :") + e.what());
    }
    const size_t clips = animator->GetCurrentAnimatorClipInfo(0).size();
    animationCompleteEvent = OnComplete;
    // The delay counts clips, not their length: one clip gives 1.15 s. The lambda holds its own
    // copy of the callback, so a later play that overwrites animationCompleteEvent does not
    // replace this one.
    tween::Tween::DelayedCall(animator, float(clips) + 0.15f, [OnComplete] {
        if (OnComplete) OnComplete();
    });
}

void MascotAnimationHandler::ResetStatics() {
    m_mascotAnimator = nullptr;
    mascotName = "Bluebird";
    animationCompleteEvent = nullptr;
}
