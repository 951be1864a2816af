#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"

// Closes the intro and outro screen by itself: `timeToDisable` s after it is enabled a wipe covers the
// screen, 1 s later the screen closes with its own tween. The screen's 6 s hand-back needs the screen still
// up at 6 s, so timeToDisable + 1 + the close time must exceed 6 s.
class TovanaIntroOutroDisabled : public engine::MonoBehaviour {
public:
    float timeToDisable = 0.0f;
    engine::Ref<engine::GameObject> wipeScreen;

    static void Reflect(engine::Reflector<TovanaIntroOutroDisabled>& r);

    engine::Sequence timetoDisable(float t);
    // The same sequence with 0.25 s.
    void wipeScreenEnable();
    void OnClickClose_StopAudioSource();

protected:
    void OnEnable() override;
};
