#pragma once

#include "services/uikit/utility/TweenButton.h"
#include "services/uikit/utility/TweenPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One option slot of a tap template, as the template file wires it.
struct OptionData {
    engine::Ref<engine::GameObject> m_buttonObject;  // hidden when the question has fewer options than slots
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_buttonImage;
    engine::Ref<Tovana::Tween::Utility::TweenPanel> m_tweenPanel;
    engine::Ref<Tovana::Tween::Utility::TweenButton> m_tweenButton;
    engine::Ref<engine::Text> m_buttonText;

    static void Reflect(engine::Reflector<OptionData>& r) {
        r.Field("m_buttonObject", &OptionData::m_buttonObject);
        r.Field("m_button", &OptionData::m_button);
        r.Field("m_buttonImage", &OptionData::m_buttonImage);
        r.Field("m_tweenPanel", &OptionData::m_tweenPanel);
        r.Field("m_tweenButton", &OptionData::m_tweenButton);
        r.Field("m_buttonText", &OptionData::m_buttonText);
    }
};
