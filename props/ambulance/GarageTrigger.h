#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

class Ambulance;

// Starts the ambulance's first arrival 1 s after the garage first comes into view (its renderer seen by a
// camera).
class GarageTrigger : public engine::MonoBehaviour {
public:
    bool m_First = true;
    engine::Ref<Ambulance> m_Car;

    static void Reflect(engine::Reflector<GarageTrigger>& r);

    void Delayed();
    // Whether an active camera that draws its layer has the object's renderer in view.
    bool IsVisible() const;

protected:
    // Watches for the moment the object becomes visible.
    void Update() override;

private:
    bool m_WasVisible = false;
};
