#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

// The outro part of the intro and outro screen: the closing header and the dancing duck.
class TovanaOutroScript : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> OutroHeaderText;
    engine::Ref<engine::Animator> mascotAnimator;
    float mascotVolume = 0.5f;

    static void Reflect(engine::Reflector<TovanaOutroScript>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("OutroHeaderText", &TovanaOutroScript::OutroHeaderText);
        r.Field("mascotAnimator", &TovanaOutroScript::mascotAnimator);
        r.Field("mascotVolume", &TovanaOutroScript::mascotVolume);
    }

    // `success` is not read.
    void SetOutro(const std::string& outroText, std::function<void()> success = nullptr) {
        (void)success;
        if (engine::Text* t = OutroHeaderText.Get()) t->SetText(outroText);
    }

protected:
    // The duck dances and the outro sound plays.
    void OnEnable() override;
};
