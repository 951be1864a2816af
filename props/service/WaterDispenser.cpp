// The water dispenser: a tap serves a cup that slides under the tap and fills.

#include "props/service/WaterDispenser.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "props/kitchen/FillWaterToGlass.h"
#include "world/core/App.h"
#include "world/core/GravityObject.h"
#include "world/tweens/TweenLocalPosition.h"

#include <algorithm>

using namespace engine;

void WaterDispenser::Reflect(Reflector<WaterDispenser>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Color", &WaterDispenser::m_Color);
    r.Field("m_MaskWater", &WaterDispenser::m_MaskWater);
    r.RequireChild(kCupPath);
    r.RequireChild(kStreamPath);
}

void WaterDispenser::OnSceneStart() {
    if (Transform* t = GetTransform()->Find(kCupPath)) m_CoffeCupReference = t->GetGameObject();
    Transform* s = GetTransform()->Find(kStreamPath);
    m_Particle = s ? s->GetGameObject()->GetComponent<ParticleSystem>() : nullptr;
    Stream(false);
    InteractableObject::OnSceneStart();
}

// Each tap starts its own CreateCup, so several cups can be on their way at once.
void WaterDispenser::ActionClick(Vector3 mousePosition) {
    StartCoroutine(CreateCup());
    InteractableObject::ActionClick(mousePosition);
}

void WaterDispenser::Stream(bool on) {
    if (ParticleSystem* p = m_Particle.Get()) p->GetEmission().SetEnabled(on);
}

// First starts a fill for a vessel already under the tap, then copies the template and wires up
// the copy while it is still hidden. The new cup's own fill begins only when its slide ends.
Sequence WaterDispenser::CreateCup() {
    co_await NextFrame{};
    if (ParticleSystem* p = m_Particle.Get()) {
        Vector3 from = p->GetTransform()->GetPosition();
        // Looks straight down from just below the stream's origin. With the origin at y 2 the ray
        // runs from 1.9 to 1.4. A hit without FillWaterToGlass is not filled.
        RaycastHit2D hit = Physics2D::Raycast({from.x, from.y - 0.1f}, {0, -1}, kTapRay, m_MaskWater);
        GameObject* vessel = hit ? hit.GetCollider()->GetGameObject() : nullptr;
        if (vessel && vessel->GetComponent<FillWaterToGlass>()) {
            // Started as a separate coroutine, so serving the new cup need not wait for this fill
            // to end.
            StartCoroutine(EnableParticles(vessel));
            co_await NextFrame{};
        }
    }
    GameObject* model = m_CoffeCupReference.Get();
    if (!model) co_return;
    GameObject* cup = Instantiate(model, model->GetTransform()->GetPosition(), Quaternion::identity(), GetTransform());
    // The callbacks below outlive this coroutine and the cup may be destroyed in between, so they
    // hold a Ref and test it on each use.
    Ref<GameObject> cupRef(cup);
    if (InteractableObject* touch = cup->GetComponent<InteractableObject>()) {
        // A press moves the cup from the dispenser to the current floor, so it no longer hangs on
        // the machine that served it.
        touch->AddEvent(ActionType::Down, GetGameObject(), [cupRef] {
            GameObject* c = cupRef.Get();
            App* app = App::_Instance.Get();
            GameObject* floor = app ? app->GetCurrentFloorObject() : nullptr;
            if (!c || !floor) return;
            Transform* t = c->GetTransform();
            Transform* from = t->GetParent();
            Transform* to = floor->GetTransform();
            // A cup still sliding keeps its path under the new parent.
            TweenLocalPosition* slide = c->GetComponent<TweenLocalPosition>();
            if (slide && slide->IsEnabled() && from && from != to) {
                // The slide's ends are local to the parent, so they go through world space into
                // the floor's space. With unscaled, unrotated parents and the dispenser at x 5 on
                // the floor, an end at x 1 becomes x 6.
                slide->from = to->InverseTransformPoint(from->TransformPoint(slide->from));
                slide->to = to->InverseTransformPoint(from->TransformPoint(slide->to));
            }
            t->SetParent(to);
        }, 5);
    }
    Ref<WaterDispenser> self(this);
    if (TweenLocalPosition* slide = cup->GetComponent<TweenLocalPosition>()) {
        slide->onFinished = [self, cupRef] {
            WaterDispenser* d = self.Get();
            // The slide may finish after the dispenser is gone or switched off; then no fill is
            // started.
            if (d && cupRef.Get() && d->IsActiveAndEnabled()) d->StartCoroutine(d->EnableParticles(cupRef.Get()));
        };
    }
    // Shown last, once the press event and the slide's end callback are in place.
    cup->SetActive(true);
}

Sequence WaterDispenser::EnableParticles(GameObject* glass) {
    Ref<GameObject> target(glass);
    // Listed before the first wait, so that OnDisable can release the vessel even during the pour
    // delay.
    m_Filling.emplace_back(target);
    co_await WaitForSeconds(kPourDelay);
    Stream(true);
    if (ParticleSystem* p = m_Particle.Get()) p->GetMain().SetStartColor(m_Color);
    Ref<FillWaterToGlass> vessel(target.Get() ? target->GetComponent<FillWaterToGlass>() : nullptr);
    if (FillWaterToGlass* v = vessel.Get()) v->SetColor(m_Color);
    // Ends early if the vessel is destroyed, and does not run at all for one without
    // FillWaterToGlass; the release and the stream's end follow either way. A full run of 101
    // frames takes about 1.7 s at 60 frames a second.
    for (int i = 0; i < kFillFrames && vessel.Get(); ++i) {
        vessel->SetWaterLevel(0.01f);
        co_await NextFrame{};
    }
    ReleaseCup(target.Get());
    Stream(false);
}

void WaterDispenser::ReleaseCup(GameObject* glass) {
    // Also drops entries whose object has been destroyed, so a null glass still tidies the list.
    std::erase_if(m_Filling, [glass](const Ref<GameObject>& g) { return !g.Get() || g.Get() == glass; });
    if (!glass) return;
    for (GravityObject* g : glass->GetComponents<GravityObject>()) g->m_CanDrag = true;
}

void WaterDispenser::OnDisable() {
    StopAllCoroutines();
    // ReleaseCup erases from m_Filling, so the loop walks a list of its own; erasing from the one
    // being walked would invalidate its iterators. The stopped coroutines no longer reach their
    // own release, which is why it happens here.
    std::vector<Ref<GameObject>> cut = std::move(m_Filling);
    m_Filling.clear();
    for (const Ref<GameObject>& g : cut) ReleaseCup(g.Get());
    Stream(false);
}
