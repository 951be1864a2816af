#pragma once

#include "props/furniture/TwoStateToggle.h"

#include <string>

namespace engine {
class Animator;
}

// A curtain played by its own animator: the bool parameter m_StateName follows the state.
class Curtains2 : public TwoStateToggle<> {
public:
    std::string m_StateName;  // an animator bool parameter
    bool m_StateActive = false;
    engine::Ref<engine::Animator> m_Animator;  // the object's own, taken on the first frame
    CustomSoundType m_OpenSound = CustomSoundType::Null;
    CustomSoundType m_CloseSound = CustomSoundType::Null;

    static void Reflect(engine::Reflector<Curtains2>& r);

    void OnSceneStart() override;
    // The base touch-down first, then the flip, the animator bool and the sound of the new state.
    void ActionDown(engine::Vector3 mousePosition) override;

protected:
    bool& ToggleState() override { return m_StateActive; }
};
