/*
 * Runs the timed ending of the intro and outro screen: hide the wipe, wait, show it, then ask the
 * TovanaIntroTweener on the same object to close. OnEnable starts that sequence with the
 * configured delay, wipeScreenEnable with a short one. The close click stops the sounds through
 * the sound manager's instance.
 */
#include "questions/screens/TovanaIntroOutroDisabled.h"

#include "questions/screens/MathsTemplateSoundManager.h"
#include "questions/screens/TovanaIntroTweener.h"

#include "engine/core/Transform.h"

using namespace engine;

void TovanaIntroOutroDisabled::Reflect(Reflector<TovanaIntroOutroDisabled>& r) {
    r.Base<MonoBehaviour>();
    r.Field("timeToDisable", &TovanaIntroOutroDisabled::timeToDisable);
    r.Field("wipeScreen", &TovanaIntroOutroDisabled::wipeScreen);
    r.Method("wipeScreenEnable", &TovanaIntroOutroDisabled::wipeScreenEnable);
    r.Method("OnClickClose_StopAudioSource", &TovanaIntroOutroDisabled::OnClickClose_StopAudioSource);
    r.RequireComponent<TovanaIntroTweener>();
}

void TovanaIntroOutroDisabled::OnEnable() {
    if (IsActiveAndEnabled()) StartCoroutine(timetoDisable(timeToDisable));
}

Sequence TovanaIntroOutroDisabled::timetoDisable(float t) {
    // Hidden first, because an earlier run leaves the wipe showing.
    if (GameObject* wipe = wipeScreen.Get()) wipe->SetActive(false);
    co_await WaitForSeconds{t};
    if (GameObject* wipe = wipeScreen.Get()) {
        wipe->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        wipe->SetActive(true);
    }
    // Gives the wipe 1 s on screen before closing: with t = 0.25 the wipe shows at 0.25 s and the
    // close begins at 1.25 s.
    co_await WaitForSeconds{1.0f};
    if (TovanaIntroTweener* tweener = GetComponent<TovanaIntroTweener>()) tweener->CloseDisable();
}

void TovanaIntroOutroDisabled::wipeScreenEnable() {
    if (GetGameObject()->IsActiveInHierarchy()) StartCoroutine(timetoDisable(0.25f));
}

void TovanaIntroOutroDisabled::OnClickClose_StopAudioSource() {
    if (MathsTemplateSoundManager* s = MathsTemplateSoundManager::m_instance.Get()) s->StopAllSounds();
}
