/*
 * Each time the component is enabled it schedules StopHomeScreen by name, which asks the current
 * IHomeGameScreenTweens, if one exists, to switch off.
 */
#include "questions/screens/StopResumeMascotScript.h"

#include "app/seams/IHomeGameScreenTweens.h"

#include "engine/core/Debug.h"

void StopResumeMascotScript::Reflect(engine::Reflector<StopResumeMascotScript>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Method("StopHomeScreen", &StopResumeMascotScript::StopHomeScreen);
}

void StopResumeMascotScript::OnEnable() {
    engine::Debug::Log("On Enable StopResumeMascotScript");
    // The string must match the method name registered in Reflect.
    Invoke("StopHomeScreen", 1.0f);
}

void StopResumeMascotScript::StopHomeScreen() {
    if (IHomeGameScreenTweens* tweens = IHomeGameScreenTweens::Current()) tweens->SwitchOff();
}
