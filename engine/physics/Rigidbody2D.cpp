/*
 * Moves the physics world's body epoch on when a body is enabled or destroyed; without a world in
 * the runtime, nothing happens.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Physics2DWorld.h"

namespace engine {

void Rigidbody2D::OnComponentEnable() {
    if (Physics2DWorld* w = Runtime::Current().FindService<Physics2DWorld>()) w->BodiesChanged();
}

void Rigidbody2D::OnComponentDestroy() {
    if (Physics2DWorld* w = Runtime::Current().FindService<Physics2DWorld>()) w->BodiesChanged();
}

}  // namespace engine
