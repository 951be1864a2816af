#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "world/characters/CustomParentAnimationSnapper.h"

#include <string>

class Ambulance;
class CarSlidingDoor;

// The patient slot on the ambulance's stretchers: in the garage it takes a patient only through the open side
// door, while the car is away only when the cycle allows it; it also lays a shelf character there itself.
class CarBedAnimationSnapper : public CustomParentAnimationSnapper {
public:
    std::string m_StateName2;
    std::string m_LastState;
    engine::Ref<CarSlidingDoor> m_Door;
    engine::Ref<Ambulance> m_Car;
    bool m_CanUse = false;
    engine::Rect m_ColliderSettings{};
    engine::Rect m_InitColliderSettings{};

    static void Reflect(engine::Reflector<CarBedAnimationSnapper>& r);

    void SnapDelegate(Snapper* go, bool init) override;
    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;
    std::string GetStateName(bool snap) override;
    // A shelf character, each as likely, laid here (healthy ones fall sick); nothing with an empty shelf.
    void AddPatient();
};
