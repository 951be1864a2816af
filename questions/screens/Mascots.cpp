/*
 * Keeps at most one mascot character alive per component and plays animations on it by name.
 * SetMascot, SetCharecterState and SetState lead into the same path: make the character if there
 * is none, then hand the index, the animation's name and the character's animator to
 * MascotAnimationHandler. The surviving component publishes itself in `instance` and as the
 * current IMascots, and withdraws from both when destroyed.
 */
#include "questions/screens/Mascots.h"

#include "questions/screens/MascotAnimationHandler.h"

#include "platform_client/account/TovanaDynamicJsonKeys.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"

using namespace engine;

// `mascot` and `mascotImg` are not listed, as they are filled at run time by
// EnableMascotHomeScreen and Start.
void Mascots::Reflect(Reflector<Mascots>& r) {
    r.Base<MonoBehaviour>();
    r.Field("mascotAnim", &Mascots::mascotAnim);
    r.Field("mascotPosition", &Mascots::mascotPosition);
    r.Field("mascotAnimator", &Mascots::mascotAnimator);
    r.Field("mascotIndex", &Mascots::mascotIndex);
    r.Field("currentSelectedMascot", &Mascots::currentSelectedMascot);
    r.Field("MascotList", &Mascots::MascotList);
    r.Field("animator", &Mascots::animator);
    r.Method("SetMascot", &Mascots::SetMascot);
    r.Method("EnableMascotHomeScreen", &Mascots::EnableMascotHomeScreen);
    r.Method("DisableMascotHomeScreen", &Mascots::DisableMascotHomeScreen);
    r.Method("EnableRaycast", &Mascots::EnableRaycast);
}

void Mascots::Awake() {
    if (Mascots* other = instance.Get(); other && other != this) {
        Destroy(GetGameObject());
        return;
    }
    instance = this;
    IMascots::SetCurrent(this);
}

// Each slot is cleared only if it still holds this object, so a duplicate destroyed by Awake
// leaves the first one registered.
void Mascots::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    if (IMascots::Current() == this) IMascots::SetCurrent(nullptr);
}

void Mascots::Start() {
    for (Image* image : GetGameObject()->GetComponentsInChildren<Image>(false)) {
        if (image->IsActiveAndEnabled()) {
            mascotImg = image;
            break;
        }
    }
}

Animator* Mascots::MascotAnimator() const {
    GameObject* m = mascot.Get();
    return m ? m->GetComponentInChildren<Animator>(true) : nullptr;
}

void Mascots::SetMascot(int index) {
    // Stored before the character is made, because the controller is picked by this index.
    mascotIndex = index;
    EnableMascotHomeScreen();
    MascotAnimationHandler::ChangeAnimationState(mascotIndex, "Idle", MascotAnimator(), nullptr);
}

void Mascots::SetCharecterState(MascotAnimation type) {
    EnableMascotHomeScreen();
    MascotAnimationHandler::ChangeAnimationState(mascotIndex, MascotAnimationName(type), MascotAnimator(), nullptr);
}

void Mascots::EnableMascotHomeScreen() {
    if (mascot) return;
    GameObject* templ = mascotAnim.Get();
    if (!templ) {
        Debug::LogError("Mascots: no mascot template");
        return;
    }
    GameObject* made = Instantiate(templ, GetTransform());
    if (Transform* at = mascotPosition.Get()) made->GetTransform()->SetPosition(at->GetPosition());
    // Index 2 of three controllers takes the last one; -1 or 3 leaves the made animator's
    // controller as it is.
    if (Animator* a = made->GetComponentInChildren<Animator>(true))
        if (mascotIndex >= 0 && mascotIndex < int(mascotAnimator.size()))
            a->SetRuntimeAnimatorController(mascotAnimator[size_t(mascotIndex)]);
    made->SetActive(true);
    mascot = made;
}

void Mascots::DisableMascotHomeScreen() {
    if (GameObject* m = mascot.Get()) Destroy(m);
    // Emptied at once, so the next EnableMascotHomeScreen makes a new character instead of
    // returning early.
    mascot = nullptr;
    // Memory is freed with the object; there is no collector to run.
}

void Mascots::EnableRaycast(bool val) {
    if (Image* image = mascotImg.Get()) image->SetRaycastTarget(val);
}

std::string Mascots::GetTitleName() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    return facade ? facade->LocalizeText(TovanaDynamicJsonKeys::PreSchool_MainMenu_Intro) : TovanaDynamicJsonKeys::PreSchool_MainMenu_Intro;
}

void Mascots::SetState(const std::string& state) {
    // Relies on the animations being numbered from 0 without gaps, with well_done2 last.
    for (int i = 0; i <= int(MascotAnimation::well_done2); ++i)
        if (MascotAnimationName(MascotAnimation(i)) == state) {
            SetCharecterState(MascotAnimation(i));
            return;
        }
}
