/*
 * Turns the speed of a drag into a sideways glide with a matching fall and sound. Held frames feed
 * a short list of samples whose mean is the power; release freezes the starting power, and Update
 * then wears the running power down and moves the object. The starting power decides whether there
 * is a glide at all, while the running one sets speed and volume. ApplyGravity uses the predicted
 * end of the glide to choose where to land.
 */
#include "world/helpers/InertableObject.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "world/camera/CameraControll.h"
#include "world/core/App.h"
#include "world/core/GravityManager.h"

#include <cmath>

using namespace engine;

namespace {
constexpr float kStill = 0.01f;
constexpr float kGlideThreshold = 0.3f;
constexpr float kDecay = 1.05f;
constexpr float kSpeed = 10.0f;

GravityManager* Manager() {
    App* app = App::_Instance.Get();
    return app ? app->m_Gravity.Get() : nullptr;
}

// Runs a one-shot hook: it is cleared first, so a hook may arm the next one.
void RunOnce(ActionDelegate& hook) {
    if (!hook) return;
    ActionDelegate run = std::move(hook);
    // Emptied explicitly, as the move alone need not leave the hook empty. Doing this after the
    // call would wipe out a hook armed during it.
    hook = nullptr;
    run();
}
}  // namespace

void InertableObject::Reflect(Reflector<InertableObject>& r) {
    r.Base<GravityObject>();
    r.Field("m_Friction", &InertableObject::m_Friction);
    r.Field("m_FreeRide", &InertableObject::m_FreeRide);
    r.Field("m_CanSlide", &InertableObject::m_CanSlide);
    r.Field("m_Source", &InertableObject::m_Source);
}

void InertableObject::AddDragPower(float value) {
    if (int(m_DragPowerList.size()) < kSamples) {
        m_DragPowerList.push_back(value);
        return;
    }
    for (size_t i = 1; i < m_DragPowerList.size(); ++i) m_DragPowerList[i - 1] = m_DragPowerList[i];
    m_DragPowerList.back() = value;
}

float InertableObject::GetAvarageDragPower() {
    if (m_DragPowerList.empty()) return 0;
    float sum = 0;
    for (float v : m_DragPowerList) sum += v;
    return sum / float(m_DragPowerList.size());
}

// Plays the remaining glide through in one call, each turn of the loop standing for one frame as
// long as the current one. From power 1 it takes 95 turns to reach 0.01; at 60 frames a second
// that adds up to about 3.3 units. The members are not changed.
Vector3 InertableObject::getOffsetPos() {
    Vector3 p = GetTransform()->GetPosition();
    float b = m_DragPower;
    const float e = m_DragPower > 0 ? 1.0f : -1.0f;
    const float dt = Time::GetDeltaTime();
    while (std::fabs(b) > kStill) {
        b /= kDecay;
        // Multiplying by e makes the step length positive for both directions; the direction comes
        // from the target point alone.
        p = Vector3::MoveTowards(p, p + Vector3{4 * e, 0, 0}, b * dt * kSpeed * e);
    }
    if (App* app = App::_Instance.Get())
        if (CameraControll* cam = app->m_Camera.Get()) p.x = Mathf::Clamp(p.x, cam->m_MinX, cam->m_MaxX);
    return p;
}

void InertableObject::OnSceneStart() {
    GravityObject::OnSceneStart();
    if (!m_Source) m_Source = GetComponent<AudioSource>();
}

void InertableObject::ActionDown(Vector3 mousePosition) {
    MovingObject::ActionDown(mousePosition);
    PickSound();
    m_DragPowerList.clear();
    // Ends any glide in progress. On its next run Update finds no power left and runs m_StopRide
    // if one is armed.
    m_DragPower = 0;
    if (AudioSource* s = m_Source.Get(); s && s->IsPlaying()) s->Stop();
}

void InertableObject::ActionStay(Vector3 mousePosition) {
    if (m_CanSlide) {
        AddDragPower(Input::GetAxis("Mouse X"));
        m_DragPower = Mathf::Clamp(GetAvarageDragPower(), -1.0f, 1.0f);
    }
    MovingObject::ActionStay(mousePosition);
}

void InertableObject::ActionUp(Vector3 mousePosition) {
    while (int(m_DragPowerList.size()) < kSamples) m_DragPowerList.push_back(0);
    // Keeps the held-frame power before the padded mean replaces it. With four samples the two are
    // equal, which Update relies on to spot the first glide frame. A single sample of 0.8 leaves
    // 0.8 here and 0.2 in m_DragPower.
    m_InitialDragPower = m_DragPower;
    m_DragPower = Mathf::Clamp(GetAvarageDragPower(), -1.0f, 1.0f);
    // ApplyGravity reads the starting power, so both powers are set before the base handles the
    // release.
    GravityObject::ActionUp(mousePosition);
}

void InertableObject::Update() {
    if (!m_CanSlide) return;
    const float a = m_DragPower;
    if (std::fabs(a) > kStill && !m_Pressed) {
        // The exact comparison holds only until the division below changes m_DragPower for the
        // first time.
        if (a == m_InitialDragPower) RunOnce(m_StartRide);
        if (AudioSource* s = m_Source.Get()) s->SetVolume(std::fabs(m_DragPower * 2));
        m_DragPower /= kDecay;
        // A weaker release still decays and ends with m_StopRide, but the object does not move
        // sideways.
        if (std::fabs(m_InitialDragPower) > kGlideThreshold) {
            Transform* t = GetTransform();
            // The end point is worked out anew each frame and lies within the camera's limits, so
            // the object stops there even with power left.
            t->SetPosition(Vector3::MoveTowards(t->GetPosition(), getOffsetPos(),
                                                kSpeed * std::fabs(m_DragPower) * Time::GetDeltaTime()));
            OrderObject(ZLayer::Idle);
        }
    } else if (std::fabs(a) <= kStill) {
        if (AudioSource* s = m_Source.Get(); s && s->IsPlaying()) s->Stop();
        RunOnce(m_StopRide);
    }
}

void InertableObject::ApplyGravity(bool withsound) {
    GravityManager* gm = Manager();
    if (!gm) return;
    if (!m_CanSlide || std::fabs(m_InitialDragPower) <= kGlideThreshold) {
        gm->ApplyGravity(this, withsound, Vector3{});
        return;
    }
    const float dx = getOffsetPos().x - GetTransform()->GetPosition().x;
    gm->EnableElevator(this, false);
    std::vector<RaycastHit2D> hits;
    // Probes at fifths of the way: a dx of 3 is tested at 0.6, 1.2, 1.8, 2.4 and 3.0. The furthest
    // hit decides the fall, so a higher ledge on the way does not stop it.
    for (int i = 1; i <= 5; ++i)
        for (const RaycastHit2D& h : GravityManager::GetRays(this, Vector3{dx * float(i) / 5, 0, 0})) hits.push_back(h);
    RaycastHit2D lowest = GravityManager::GetMaximumDistanceRay(hits);
    gm->ApplyGravity(this, {lowest}, lowest, withsound, Vector3{dx, 0, 0});
    // Pairs with the call that switched it off above; an early return added in between would leave
    // it off.
    gm->EnableElevator(this, true);
}

void InertableObject::DropSound() {
    if (m_CanSlide && std::fabs(m_DragPower) > kStill && !m_Pressed) {
        AudioSource* s = m_Source.Get();
        // Only a glide whose rolling sound is just starting skips the base call. If the source is
        // already playing, or the release was weak, the normal drop sound follows.
        if (std::fabs(m_InitialDragPower) > kGlideThreshold) {
            if (s && !s->IsPlaying()) {
                s->Play();
                return;
            }
        } else if (s && s->IsPlaying()) {
            s->Stop();
        }
    }
    GravityObject::DropSound();
}
