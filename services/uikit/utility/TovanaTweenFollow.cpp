/*
 * Moves the object to its dummy in two steps: enabling calls Follow, which schedules _follow by
 * name.
 */
#include "services/uikit/utility/TovanaTweenFollow.h"

#include "engine/tween/Tween.h"

using namespace engine;

namespace Tovana::Tween::Utility {

void TovanaTweenFollow::Reflect(Reflector<TovanaTweenFollow>& r) {
    r.Base<MonoBehaviour>();
    r.Field("isCorrect", &TovanaTweenFollow::isCorrect);
    r.Field("spark", &TovanaTweenFollow::spark);
    r.Field("dummy", &TovanaTweenFollow::dummy);
    r.Field("deactivated", &TovanaTweenFollow::deactivated);
    r.Method("Follow", &TovanaTweenFollow::Follow);
    // Follow's Invoke uses this string, so the two names must stay the same.
    r.Method("_follow", &TovanaTweenFollow::_follow);
}

void TovanaTweenFollow::OnEnable() { Follow(); }

void TovanaTweenFollow::Follow() { Invoke("_follow", kDelay); }

void TovanaTweenFollow::_follow() {
    // The position is read when the delay ends, so a dummy moved during the wait is still met.
    if (Transform* d = dummy.Get()) tween::Tween::Move(GetGameObject(), d->GetPosition(), kMoveTime);
}

}  // namespace Tovana::Tween::Utility
