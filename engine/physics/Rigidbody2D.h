#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"  // defines the lifecycle probe TypeInfoOf needs
#include "engine/core/Reflect.h"

namespace engine {

// Marks an object's colliders (its own and its descendants' without a nearer body) as one body: colliders
// of the same body never form trigger pairs with each other. Nothing is simulated; a kinematic body is
// moved only by code, which is what every body here is.
class Rigidbody2D final : public Component {
public:
    static void Reflect(Reflector<Rigidbody2D>& r) {
        r.template Base<Component>();
        r.Field("isKinematic", &Rigidbody2D::isKinematic_);
    }

    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value) { isKinematic_ = value; }

protected:
    // Colliders look their body up again when bodies come and go.
    void OnComponentEnable() override;
    void OnComponentDestroy() override;

private:
    bool isKinematic_ = false;
};

}  // namespace engine
