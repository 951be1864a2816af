/*
 * Each time the outro is enabled, sets the duck dancing and plays the outro sound, which is
 * skipped if there is no sound manager.
 */
#include "questions/screens/TovanaOutroScript.h"

#include "questions/screens/MascotAnimationHandler.h"
#include "questions/screens/MathsTemplateSoundManager.h"

void TovanaOutroScript::OnEnable() {
    MascotAnimationHandler::SetMascotName("Duck");
    MascotAnimationHandler::ChangeAnimationState(1, "Robot_Dance", mascotAnimator.Get(), nullptr);
    if (MathsTemplateSoundManager* s = MathsTemplateSoundManager::m_instance.Get()) s->PlayOutroScreenSound(mascotVolume);
}
