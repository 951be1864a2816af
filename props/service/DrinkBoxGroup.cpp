// A slot of the drinks machine: each touch drops the front drink into the output tray.

#include "props/service/DrinkBoxGroup.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "world/core/App.h"
#include "world/core/GravityObject.h"
#include "world/core/ObjectBottom.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenRotation.h"

#include <cmath>

using namespace engine;

void DrinkBoxGroup::Reflect(Reflector<DrinkBoxGroup>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Sound", &DrinkBoxGroup::m_Sound);
    r.Field("m_Drinks", &DrinkBoxGroup::m_Drinks);
    r.Field("m_CanCreate", &DrinkBoxGroup::m_CanCreate);
    r.Field("m_DropTarget", &DrinkBoxGroup::m_DropTarget);
    r.Field("m_RandomHeight", &DrinkBoxGroup::m_RandomHeight);
    r.Field("m_RandomWidth", &DrinkBoxGroup::m_RandomWidth);
    r.Field("m_RotateBack", &DrinkBoxGroup::m_RotateBack);
    r.Field("m_drinksRemain", &DrinkBoxGroup::m_drinksRemain);
    r.RequireField("m_Drinks", &DrinkBoxGroup::m_Drinks, kDrinks);
    r.RequireField("m_DropTarget", &DrinkBoxGroup::m_DropTarget);
}

// Records where the three drinks stand before the first one moves. CreateDrink slides to these
// fixed points, not to a neighbour's current position, so a drink ends exactly on a place however
// often the row moves up. An empty entry leaves its point at zero.
void DrinkBoxGroup::OnSceneStart() {
    Transform* parent = GetTransform()->GetParent();
    Transform* machine = parent ? parent->GetParent() : nullptr;
    m_MainAnim = machine ? machine->GetGameObject()->GetComponent<Animator>() : nullptr;
    Vector3* slots[kDrinks] = {&v1, &v2, &v3};
    // Both bounds matter: the list may be shorter than kDrinks, and a longer one would run past
    // the three slots.
    for (size_t i = 0; i < m_Drinks.size() && i < size_t(kDrinks); ++i)
        if (GameObject* d = m_Drinks[i].Get()) *slots[i] = d->GetTransform()->GetPosition();
}

void DrinkBoxGroup::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    if (!m_CanCreate) return;
    // Closed here for the whole drop. It opens again when the front drink has finished sliding up,
    // or in OnDisable if the drop is cut during the wait.
    m_CanCreate = false;
    StartCoroutine(Animate());
    App* app = App::_Instance.Get();
    if (SoundManager* s = app ? app->m_Sounds.Get() : nullptr) s->PlayOneShot(m_Sound);
}

Sequence DrinkBoxGroup::Animate() {
    // Marks the time between the touch and the fall. It is cleared before CreateDrink, so
    // OnDisable can tell a drop that is still waiting from one whose drink has already left the
    // list.
    m_Giving = true;
    if (Animator* a = m_MainAnim.Get()) a->SetTrigger("Give");
    co_await WaitForSeconds(kGiveDelay);
    m_Giving = false;
    CreateDrink();
}

// Moves the drink that now stands at entry, so the list must be shifted before the call. Just one
// call per drop passes last; the end of that slide lets the slot take touches again.
void DrinkBoxGroup::Slide(int entry, Vector3 from, Vector3 to, bool last) {
    GameObject* d = m_Drinks[size_t(entry)].Get();
    if (!d) {
        if (last) m_CanCreate = true;  // nothing to wait for
        return;
    }
    // The callback belongs to a tween on the drink, not on the slot, so it holds a Ref and checks
    // it before reopening.
    Ref<DrinkBoxGroup> self(this);
    UITweener::OnFinished done;
    if (last)
        done = [self] {
            if (DrinkBoxGroup* g = self.Get()) g->m_CanCreate = true;
        };
    TweenPosition::Begin(d, kSlideTime, to, from, done, UITweener::Method::Linear);
}

// Takes the front drink out, closes up the row and then lets the drink fall. With A, B, C and a
// count of 3, the list becomes B, C, empty and the count 2; the next drop leaves C alone, and the
// third leaves nothing and a count of 0.
void DrinkBoxGroup::CreateDrink() {
    // The cases below index entries 0 to 2 directly, so a shorter list is first filled up with
    // empty ones.
    m_Drinks.resize(std::max(m_Drinks.size(), size_t(kDrinks)));
    // Kept before the shift, which overwrites entry 0.
    Ref<GameObject> falling = m_Drinks[0];
    switch (m_drinksRemain) {
    case 3:
        m_Drinks[0] = m_Drinks[1];
        m_Drinks[1] = m_Drinks[2];
        m_Drinks[2] = nullptr;
        Slide(0, v2, v1, true);
        Slide(1, v3, v2, false);
        break;
    case 2:
        m_Drinks[0] = m_Drinks[1];
        m_Drinks[1] = nullptr;
        Slide(0, v2, v1, true);
        break;
    // Nothing is left to slide, so m_CanCreate stays false after the last drink.
    case 1:
        m_Drinks[0] = nullptr;
        break;
    // No drinks left: the slot's collider goes off, and the return skips the decrement, so the
    // count does not fall below 0.
    default:
        if (BoxCollider2D* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
        return;
    }
    --m_drinksRemain;
    GameObject* d = falling.Get();
    if (!d) return;
    // The fall is set up first: its ray is cast before the drink's colliders are switched on
    // below, so they cannot be what it hits.
    if (GravityObject* g = d->GetComponent<GravityObject>()) AnimateFalling(g);
    if (PolygonCollider2D* p = d->GetComponent<PolygonCollider2D>()) p->SetEnabled(true);
    for (BoxCollider2D* b : d->GetComponents<BoxCollider2D>()) b->SetEnabled(true);
}

Vector3 DrinkBoxGroup::GetRandomOffset() {
    return {Random::Range(-m_RandomWidth, m_RandomWidth), Random::Range(0.0f, m_RandomHeight), 0};
}

// Drops the drink to the tray while tipping it on its side. The ray only measures how far there is
// to fall, which sets turn; the landing point comes from m_DropTarget, or from the drink's own
// position without one.
void DrinkBoxGroup::AnimateFalling(GravityObject* drink) {
    GameObject* go = drink->GetGameObject();
    ObjectBottom* bottom = go->GetComponent<ObjectBottom>();
    Vector3 centre = bottom ? bottom->GetCenterPoint() : go->GetTransform()->GetPosition();
    Vector3 centreOffset = bottom ? bottom->m_Center : Vector3{};
    RaycastHit2D hit = Physics2D::Raycast({centre.x, centre.y}, {0, -1}, kDownRay, drink->m_Mask);
    float distance = hit ? std::hypot(hit.point.x - centre.x, hit.point.y - centre.y) : 0;
    Transform* target = m_DropTarget.Get();
    Vector3 landing = (target ? target->GetPosition() : go->GetTransform()->GetPosition()) + GetRandomOffset() - centreOffset;
    // A drop of 4 units gives 0.5, and a ray that hits nothing gives 0. The same value is used to
    // tip the drink over and later to set it upright.
    float turn = distance * kTurnPerUnit;
    Ref<DrinkBoxGroup> self(this);
    Ref<GravityObject> body(drink);
    TweenPosition::Begin(go, kFallTime, landing, go->GetTransform()->GetPosition(), [self, body, turn] {
        GravityObject* b = body.Get();
        DrinkBoxGroup* slot = self.Get();
        if (!b) return;
        b->DropSound();
        b->OrderObject(ZLayer::Idle);
        if (!slot || !slot->m_RotateBack) return;
        Ref<GameObject> partner(slot->GetGameObject());
        // Added only after landing, so a touch during the fall does not free the drink. The slot's
        // object is the key under which the handler is added and removed; it takes itself off, so
        // the drink is freed just once.
        b->AddEvent(ActionType::Down, slot->GetGameObject(), [body, partner, turn] {
            GravityObject* d = body.Get();
            if (!d) return;
            // Out of the machine: a free prop of the floor, upright again.
            App* app = App::_Instance.Get();
            if (GameObject* floor = app ? app->GetCurrentFloorObject() : nullptr)
                d->GetTransform()->SetParent(floor->GetTransform());
            d->EnableOrder(true);
            d->EnableGravity(true);
            TweenRotation::Begin(d->GetGameObject(), turn, Vector3{});
            d->RemoveEvent(ActionType::Down, partner.Get());
        }, 5);
    }, UITweener::Method::EaseIn);
    TweenRotation::Begin(go, turn, Vector3{0, 0, -90});
}

// While m_Giving is set CreateDrink has not run, so the drinks and their count are still whole and
// only the flags need putting back. Later than that there is nothing to undo.
void DrinkBoxGroup::OnDisable() {
    if (!m_Giving) return;
    // The drop was cut before its drink fell: the slot takes the next touch.
    StopAllCoroutines();
    m_Giving = false;
    m_CanCreate = true;
}
