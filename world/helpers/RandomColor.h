#pragma once

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

#include <vector>

// On its first frame tints its sprite renderer with one colour of m_Colors (uniform); none: nothing.
class RandomColor : public engine::MonoBehaviour {
public:
    std::vector<engine::Color> m_Colors;

    static void Reflect(engine::Reflector<RandomColor>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_Colors", &RandomColor::m_Colors);
    }

protected:
    void Start() override;
};
