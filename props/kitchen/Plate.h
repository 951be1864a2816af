#pragma once

#include "engine/core/Ref.h"
#include "world/core/GravityObject.h"
#include "world/tweens/UITweener.h"

#include <utility>
#include <vector>

namespace engine {
class Collider2D;
}

// A plate: a food that fits, dropped on it, rides along with it and is drawn on top of it.
class Plate : public GravityObject {
public:
    static constexpr float kOnTop = 0.8f;

    // The widest (or highest) food that fits, exclusive.
    float m_MaxWidth = 0.55f;
    // Compare the food's height instead of its width.
    bool m_CheckHeight = false;

    static void Reflect(engine::Reflector<Plate>& r);

    // Never a character; otherwise the food's sprite (or its first child sprite) is narrower than m_MaxWidth.
    bool CanFitInOnPlate(GravityObject* food) const;

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;

private:
    // Each food carried, with the landing callback it had before it came onto the plate.
    std::vector<std::pair<engine::Ref<GravityObject>, UITweener::OnFinished>> m_Carried;

    void Land(GravityObject* food);
    // Back under the floor with its own landing callback again.
    void Leave(GravityObject* food);
};
