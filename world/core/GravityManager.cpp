/*
 * Carries an object from release to landing. The outer ApplyGravity casts the ground rays and
 * picks the nearest hit. The inner one records the object in m_FallingObjects, then either starts
 * a vertical tween whose finish callback calls HitGround or calls HitGround directly. HitGround
 * removes the record, so it spans the fall and blocks a second one. The hit found at the start is
 * kept until landing and the ground is not looked up again. The same set of rays also decides
 * whether the object is pushed sideways.
 */
#include "world/core/GravityManager.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "world/camera/CameraControll.h"
#include "world/camera/CharRepositioning.h"
#include "world/characters/Character.h"
#include "world/core/App.h"
#include "world/core/GravityObject.h"
#include "world/core/ObjectBottom.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenPositionX.h"
#include "world/tweens/TweenPositionY.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {
constexpr float kLandAtOnce = 0.1f;     // at most this far above ground: no fall tween
constexpr float kPushBackStep = 0.3f;   // side rays must differ by at least this to push back

// The lift cabin's object, when the world has one.
GameObject* Cabin() {
    // Any link from the app to the collider may be missing; the null that results matches no
    // ground and leaves nothing to switch.
    App* app = App::_Instance.Get();
    CameraControll* cam = app ? app->m_Camera.Get() : nullptr;
    TweenLocalPosition* car = cam ? cam->m_ElevatorCollider.Get() : nullptr;
    return car ? car->GetGameObject() : nullptr;
}

GameObject* HitObject(const RaycastHit2D& hit) {
    Collider2D* c = hit.GetCollider();
    return c ? c->GetGameObject() : nullptr;
}
}  // namespace

// The plain divisor reaches the upper limit at distance 20, the bounce divisor at 10. A drop of 6
// takes 0.6 plain and 1.2 with a bounce, while a drop of 0.5 is raised to 0.1 in both cases.
float GravityManager::FallDuration(float distance, bool bounce) {
    return Mathf::Clamp(distance / (bounce ? 5.0f : 10.0f), 0.1f, 2.0f);
}

std::vector<RaycastHit2D> GravityManager::GetRays(GravityObject* go, Vector3 offset) {
    std::vector<RaycastHit2D> hits;
    ObjectBottom* bottom = go ? go->m_Bottom() : nullptr;
    if (!bottom) return hits;
    for (int i = 0; i < 3; ++i) {
        Vector3 p = bottom->GetPointByIndex(i);
        // The offset moves the ray origins, not the object. Misses are stored too, so the result
        // has either no entries or three, and TweenHorizontal can rely on index 0 and 2 being the
        // sides.
        hits.push_back(Physics2D::Raycast(Vector2{p.x + offset.x, p.y + offset.y}, Vector2{0, -1}, kRayLength,
                                          go->m_Mask, nullptr));
    }
    return hits;
}

// A miss counts as 0 and therefore wins: distances 4, 0 and 6 give 0, and ApplyGravity then lands
// the object where it is.
float GravityManager::GetMinimumDistance(const std::vector<RaycastHit2D>& rays) {
    float best = std::numeric_limits<float>::max();
    for (const RaycastHit2D& h : rays) best = std::min(best, h.distance);
    return rays.empty() ? 0.0f : best;
}

float GravityManager::GetMaximumDistance(const std::vector<RaycastHit2D>& rays) {
    float best = std::numeric_limits<float>::lowest();
    for (const RaycastHit2D& h : rays) best = std::max(best, h.distance);
    return rays.empty() ? 0.0f : best;
}

// Comparing floats exactly works here because d is a copy of one of these distances, not a newly
// computed value. On a tie the earlier ray wins, so left comes before centre.
RaycastHit2D GravityManager::GetMinimumDistanceRay(const std::vector<RaycastHit2D>& rays) {
    float d = GetMinimumDistance(rays);
    for (const RaycastHit2D& h : rays)
        if (h.distance == d) return h;
    return RaycastHit2D{};
}

RaycastHit2D GravityManager::GetMaximumDistanceRay(const std::vector<RaycastHit2D>& rays) {
    float d = GetMaximumDistance(rays);
    for (const RaycastHit2D& h : rays)
        if (h.distance == d) return h;
    return RaycastHit2D{};
}

// For an empty list dist comes back as the largest float while targ and hit keep what the caller
// put in them.
void GravityManager::CalcDistanceAndTarget(float& dist, Vector2& targ, RaycastHit2D& hit,
                                           const std::vector<RaycastHit2D>& hits) {
    dist = std::numeric_limits<float>::max();
    for (const RaycastHit2D& h : hits)
        if (h.distance <= dist) {
            dist = h.distance;
            targ = h.point;
            hit = h;
        }
}

// Falls are recorded by GameObject, so several GravityObject components on one object share a
// single fall.
bool GravityManager::IsAlreadyFalling(GravityObject* go) {
    Ref<GameObject> g(go->GetGameObject());
    return std::find(m_FallingObjects.begin(), m_FallingObjects.end(), g) != m_FallingObjects.end();
}

// Switching off depends on the object, switching on does not: whoever passes true gets the cabin
// back. The object is read only when value is false.
void GravityManager::EnableElevator(GravityObject* go, bool value) {
    GameObject* cabin = Cabin();
    Collider2D* c = cabin ? cabin->GetComponent<Collider2D>() : nullptr;
    if (!c) return;
    if (!value && !go->m_CanChangeFloor) c->SetEnabled(false);
    if (value) c->SetEnabled(true);
}

void GravityManager::ApplyGravity(GravityObject* go, bool useSounds, Vector3 offset) {
    if (!go) return;
    EnableElevator(go, false);
    // The rays must come after the cabin is switched off, or its collider could still be chosen as
    // ground.
    std::vector<RaycastHit2D> hits = GetRays(go, offset);
    RaycastHit2D h = GetMinimumDistanceRay(hits);
    // The cabin goes back on even when the fall's first step fails.
    struct CabinBack {
        GravityManager* m;
        GravityObject* g;
        ~CabinBack() { m->EnableElevator(g, true); }
    } back{this, go};
    // The guard lives until this call returns, so the cabin also stays off for the side ray cast
    // in TweenHorizontal. A tweened landing happens later, with the collider on again, but uses
    // the hit found here.
    ApplyGravity(go, hits, h, useSounds, offset);
}

void GravityManager::ApplyGravity(GravityObject* go, const std::vector<RaycastHit2D>& hits,
                                  const RaycastHit2D& predefinedHit, bool useSounds, Vector3 offset) {
    if (!go || IsAlreadyFalling(go)) return;
    // Recorded before either branch because HitGround erases the record. Added after an immediate
    // landing, it would remain and refuse every later fall.
    m_FallingObjects.emplace_back(go->GetGameObject());
    float d = predefinedHit.distance;
    if (d > kLandAtOnce)
        TweenVertical(go, d, predefinedHit.point, predefinedHit, useSounds);
    else
        HitGround(go, predefinedHit, useSounds);
    // Uses the rays from before the fall, so the push is judged from the release position even if
    // the object has already landed.
    TweenHorizontal(hits, d, go, offset);
}

void GravityManager::TweenVertical(GravityObject* go, float distance, Vector2 target, const RaycastHit2D& hit,
                                   bool useSound) {
    go->SetFalling(true);
    GameObject* ground = HitObject(hit);
    float groundZ = ground ? ground->GetTransform()->GetPosition().z : 0.0f;
    ObjectBottom* bottom = go->m_Bottom();
    // The centre of the bottom is treated as an offset from the object's position. With ground at
    // y -3 and an offset of -1.5 the object stops at -1.5, which puts its bottom on the ground.
    float toY = target.y - (bottom ? bottom->m_Center.y : 0.0f);
    float fromY = go->GetTransform()->GetPosition().y;
    bool bounce = go->m_FallMethod == UITweener::Method::BounceIn;
    float duration = FallDuration(distance, bounce);
    // The landing runs later, when the manager or the object may be gone, so both are held as Refs
    // and tested then. The hit is captured by value because the caller's copy does not last that
    // long.
    Ref<GravityManager> self(this);
    Ref<GravityObject> obj(go);
    UITweener::OnFinished land = [self, obj, hit, useSound] {
        GravityManager* m = self.Get();
        GravityObject* o = obj.Get();
        if (m && o) m->HitGround(o, hit, useSound);
    };
    GameObject* g = go->GetGameObject();
    if (bounce)
        TweenPositionY::Begin(g, duration, fromY, toY, groundZ, true, go->m_FallMethod, nullptr, land, go->m_Floor());
    else
        TweenPositionY::Begin(g, duration, fromY, toY, groundZ, true, go->m_FallMethod, land, go->m_Floor());
}

void GravityManager::OrderObject(GravityObject* go, const RaycastHit2D& hit) {
    Transform* t = go->GetTransform();
    Vector3 r;
    try {
        r = go->GetOrderedPosition(t->GetPosition(), ZLayer::Idle, go->m_Floor());
    } catch (const OrderError&) {
        // Leaving before SetPosition keeps x, y and z as they were; HitGround still goes on with
        // the rest of the landing.
        return;  // logged; an object off every floor keeps its place
    }
    // The ordered depth is taken relative to the ground: an ordered z of -0.2 on ground at z 5
    // gives 4.8.
    if (GameObject* ground = HitObject(hit)) r.z += ground->GetTransform()->GetPosition().z;
    t->SetPosition(r);
}

void GravityManager::HitGround(GravityObject* go, const RaycastHit2D& hit, bool useSounds) {
    // Ordering comes first, so it uses the floor the object had during the fall, before a landing
    // on the cabin may change it below.
    OrderObject(go, hit);
    GameObject* ground = HitObject(hit);
    if (go->m_CanChangeParent) {
        // The inner ApplyGravity can be handed a hit on the cabin directly. An object that may not
        // change floor then keeps its current parent instead of riding along.
        bool intoCabin = ground && ground == Cabin() && !go->m_CanChangeFloor;
        if (!intoCabin) go->GetTransform()->SetParent(ground ? ground->GetTransform() : nullptr);
        // A passenger that lands after the ride began missed the ride's floor change: it takes the car's floor,
        // or a later drag would keep it inside the old floor's rectangle, over no ground.
        if (!intoCabin && ground && ground == Cabin())
            if (App* app = App::_Instance.Get())
                if (CameraControll* cam = app->m_Camera.Get()) go->m_Floor(cam->m_CurrentFloor);
    }
    Ref<GameObject> self(go->GetGameObject());
    // The record and the falling flag are cleared before the callbacks, so a callback may start a
    // new fall; with the record still there IsAlreadyFalling would refuse it.
    m_FallingObjects.erase(std::remove(m_FallingObjects.begin(), m_FallingObjects.end(), self),
                           m_FallingObjects.end());
    go->SetFalling(false);
    if (!ground) return;
    if (useSounds) go->DropSound();
    for (GravityObject* g : go->GetComponents<GravityObject>()) {
        // A copy runs: a landing callback may replace or clear itself while it runs.
        if (UITweener::OnFinished landed = g->m_HitGroundDelegate) landed();
    }
    if (go->GetComponent<Character>())
        if (App* app = App::_Instance.Get())
            if (CharRepositioning* r = app->m_Reposition.Get()) r->RepositionCharacters();
}

void GravityManager::TweenHorizontal(const std::vector<RaycastHit2D>& hits, float distance, GravityObject* go,
                                     Vector3 offset) {
    if (offset != Vector3{} || hits.size() < 3) return;
    ObjectBottom* bottom = go->m_Bottom();
    if (!bottom) return;
    float dL = hits[0].distance, dR = hits[2].distance;
    bool leftOverhangs = dL > dR;
    float nearD = leftOverhangs ? dR : dL;
    const RaycastHit2D& far = leftOverhangs ? hits[0] : hits[2];
    Vector3 side = leftOverhangs ? bottom->GetLeftSidePoint() : bottom->GetRightSidePoint();
    float dir = leftOverhangs ? 1.0f : -1.0f;
    // Side distances of 5 and 2 differ by 3, so the left side overhangs and the object has to move
    // right. Equal sides give 0 and stop here.
    if (std::fabs(far.distance - nearD) < kPushBackStep) return;
    // Starts at the overhanging side, lowered by the nearer distance to the height where that side
    // will be after the fall, and looks towards the support. The length of the ray is how far the
    // object must move: 0.4 from x 10 ends at 10.4. A miss gives 0, and the object stays at its x.
    RaycastHit2D h = Physics2D::Raycast(Vector2{side.x, side.y - nearD}, Vector2{dir, 0}, kRayLength, go->m_Mask,
                                        nullptr);
    float s = h.distance;
    float x = go->GetTransform()->GetPosition().x;
    // Uses the plain timing even for a bouncing fall: at distance 8 the push takes 0.8 and the
    // bounce 1.6.
    TweenPositionX::Begin(go->GetGameObject(), FallDuration(distance, false), x, x + dir * s, true,
                          UITweener::Method::EaseIn, nullptr);
}

void GravityManager::TweenHorizontal(GravityObject* go, float offset) {
    // The cabin is not switched off here, so it counts as ground for the timing. With no rays the
    // distance is 0 and the slide takes the minimum of 0.1.
    float d = GetMinimumDistanceRay(GetRays(go, Vector3{})).distance;
    float x = go->GetTransform()->GetPosition().x;
    TweenPositionX::Begin(go->GetGameObject(), FallDuration(d, false), x, x + offset, true, UITweener::Method::EaseIn,
                          nullptr);
}
