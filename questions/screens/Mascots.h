#pragma once

#include "app/seams/IMascots.h"

#include "questions/screens/MascotAnimation.h"
#include "questions/screens/MascotAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

// The home screens' mascot: one character made on demand from `mascotAnim`, posed by name, switched between
// the three mascots, and destroyed again to free memory.
class Mascots : public engine::MonoBehaviour, public IMascots {
public:
    static inline engine::Ref<Mascots> instance;

    engine::Ref<engine::GameObject> mascotAnim;          // template of the character, with an animator
    engine::Ref<engine::Transform> mascotPosition;       // where the character stands
    std::vector<engine::AnimatorController> mascotAnimator;  // controller per mascot (Bluebird, Duck, Owl)
    int mascotIndex = 0;
    engine::Ref<engine::GameObject> mascot;             // the made character, or none
    engine::Ref<engine::Image> mascotImg;               // found on the first frame
    engine::Ref<MascotAnimationController> currentSelectedMascot;
    std::vector<engine::Ref<MascotAnimationController>> MascotList;
    engine::Ref<engine::Animator> animator;

    static void Reflect(engine::Reflector<Mascots>& r);

    // Makes the character when absent, then plays its "Idle".
    void SetMascot(int index) override;
    void SetCharecterState(MascotAnimation type);
    // Makes the character when absent (the controller is chosen only then); nothing when it exists.
    void EnableMascotHomeScreen() override;
    void DisableMascotHomeScreen() override;
    void EnableRaycast(bool val) override;
    int GetCurrentMascotIndex() const { return mascotIndex; }
    // The localised "PreSchool_MainMenu_Intro".
    std::string GetTitleName() override;
    // The home screens' state by its animation's name; an unknown name changes nothing.
    void SetState(const std::string& state) override;

    static void ResetStatics() { instance = nullptr; }

protected:
    // A later copy destroys its object.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Animator* MascotAnimator() const;
};
