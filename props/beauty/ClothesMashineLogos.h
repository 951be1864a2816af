#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

#include <vector>

// The shirt machine's logo chooser: its children are the logos, one shown at a time; a switch slides the old
// one out, scrolls the shirts and slides the new one in.
class ClothesMashineLogos : public engine::MonoBehaviour {
public:
    int m_Index = 0;
    std::vector<engine::Ref<engine::GameObject>> m_Logos;
    engine::Ref<engine::Transform> m_Shirts;  // sibling "Shirts"

    static constexpr float kSlideSeconds = 0.14f;
    static constexpr float kSlideDistance = 0.85f;

    static void Reflect(engine::Reflector<ClothesMashineLogos>& r);

    // `step` logos on; a step below the first wraps to the end. No logos: nothing.
    void SwitchLogo(int step);
    int GetIndex() { return m_Index; }

protected:
    void Start() override;
};
