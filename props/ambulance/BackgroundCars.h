#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

#include <vector>

class TweenPosition;

// Sends one of three background cars ("BGCar1".."BGCar3") from its start to "Destination" every 2 to 6 s.
class BackgroundCars : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> m_Destination;
    std::vector<engine::Ref<TweenPosition>> m_Cars;
    std::vector<engine::Vector3> m_StartPositions;

    static void Reflect(engine::Reflector<BackgroundCars>& r);

    // One car, each as likely, drives; the next drive is planned when it arrives.
    void RandomCarDrive();
    // Hides the car `time` seconds later.
    engine::Sequence DelayedDeactivation(int car, float time);

protected:
    void Start() override;

private:
    // The pending hide of each car, so a new drive of that car can call it off.
    std::vector<engine::Coroutine> m_PendingHide;
};
