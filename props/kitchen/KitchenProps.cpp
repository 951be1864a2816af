// Small kitchen props: the rice bowl's toppings, plates, the ketchup bottle, the rolling pin and the potato
// holder.

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "props/kitchen/KitchenParts.h"
#include "props/kitchen/Plate.h"
#include "props/kitchen/PotatoSnapper.h"
#include "props/kitchen/Rice.h"
#include "props/kitchen/RollingPin.h"
#include "props/kitchen/Tomato.h"
#include "world/characters/Character.h"
#include "world/core/ObjectBottom.h"
#include "world/tweens/TweenRotation.h"

#include <algorithm>

using namespace engine;
using kitchen::ChildParticles;
using kitchen::Emit;

namespace {
// Rice and plate work from trigger contacts. The bowl hangs a release handler on a touching
// ingredient, while the plate adopts a held or falling food and swaps in its own landing callback.
// That callback runs Land, which seats the food or passes it to Leave, and Leave puts back the
// callback saved in m_Carried. Bottle and rolling pin hook the drag actions instead, calling the
// GravityObject version before switching their particles.
constexpr float kTiltSeconds = 0.2f;


struct Topping {
    const char* namePart;
    const char* child;
};
// Matched in order by case-sensitive substring, first hit wins. The shown child can differ from
// the ingredient: a name containing "Sushi" shows the child "Cheese".
constexpr Topping kToppings[] = {{"Sushi", "Cheese"}, {"Shrim", "Shrims"}, {"Brocol", "Brocol"}, {"Mushroom", "Mushroom"}};
}  // namespace

// ---- rice ----

void Rice::Reflect(Reflector<Rice>& r) { r.Base<MonoBehaviour>(); }

const char* Rice::ToppingFor(const std::string& ingredientName) {
    for (const Topping& t : kToppings)
        if (ingredientName.find(t.namePart) != std::string::npos) return t.child;
    return nullptr;
}

// Direct children with any other name are switched off, so a new topping replaces the last one. A
// child under the bowl that is not a topping gets hidden too.
void Rice::ShowTopping(const std::string& topping) {
    Transform* t = GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i) {
        GameObject* child = t->GetChild(i)->GetGameObject();
        child->SetActive(child->GetName() == topping);
    }
}

void Rice::OnTriggerEnter2D(Collider2D* c) {
    GravityObject* g = c ? c->GetGameObject()->GetComponent<GravityObject>() : nullptr;
    const char* topping = g ? ToppingFor(g->GetGameObject()->GetName()) : nullptr;
    if (!topping) return;
    // The handler runs later, on release, when bowl or ingredient may be gone; a Ref then reads as
    // null where a raw pointer would dangle.
    Ref<Rice> self(this);
    Ref<GameObject> ingredient(g->GetGameObject());
    std::string show = topping;
    g->AddEvent(ActionType::Up, GetGameObject(), [self, ingredient, show] {
        Rice* rice = self.Get();
        GameObject* i = ingredient.Get();
        if (!rice || !i) return;
        Destroy(i);
        rice->ShowTopping(show);
    }, kReach);
}

void Rice::OnTriggerExit2D(Collider2D* c) {
    // The bowl's object is the key the handler was added under, so an ingredient carried away
    // again is not used up when let go elsewhere.
    if (GravityObject* g = c ? c->GetGameObject()->GetComponent<GravityObject>() : nullptr)
        g->RemoveEvent(ActionType::Up, GetGameObject());
}

// ---- plate ----

void Plate::Reflect(Reflector<Plate>& r) {
    r.Base<GravityObject>();
    r.Field("m_MaxWidth", &Plate::m_MaxWidth);
    r.Field("m_CheckHeight", &Plate::m_CheckHeight);
}

bool Plate::CanFitInOnPlate(GravityObject* food) const {
    if (!food || food->GetGameObject()->GetComponent<Character>()) return false;
    GameObject* g = food->GetGameObject();
    SpriteRenderer* s = g->GetComponent<SpriteRenderer>();
    if (!s) s = g->GetComponentInChildren<SpriteRenderer>();
    if (!s) return false;
    // Extents are half sizes: 0.25 gives 0.5 and fits under the default 0.55, while 0.3 gives 0.6
    // and does not.
    Vector3 size = s->GetBounds().extents * 2.0f;
    return (m_CheckHeight ? size.y : size.x) < m_MaxWidth;
}

void Plate::OnTriggerEnter2D(Collider2D* c) {
    GravityObject* food = c ? c->GetGameObject()->GetComponent<GravityObject>() : nullptr;
    // A food at rest is ignored, so a plate moved against one does not take it.
    if (!food || food == this || !(food->m_Pressed || food->m_IsFalling) || !CanFitInOnPlate(food)) return;
    food->GetTransform()->SetParent(GetTransform());
    // Saving again on a second contact would store the plate's own callback as the original, and
    // Leave would restore the wrong one. The save must also come before the assignment below.
    auto it = std::find_if(m_Carried.begin(), m_Carried.end(), [&](const auto& e) { return e.first.Get() == food; });
    // A food already on the plate keeps the callback it came with.
    if (it == m_Carried.end()) m_Carried.emplace_back(Ref<GravityObject>(food), food->m_HitGroundDelegate);
    Ref<Plate> self(this);
    Ref<GravityObject> carried(food);
    food->m_HitGroundDelegate = [self, carried] {
        if (Plate* p = self.Get())
            if (GravityObject* f = carried.Get()) p->Land(f);
    };
}

void Plate::Land(GravityObject* food) {
    ObjectBottom* bottom = food->m_Bottom();
    float foot = bottom ? bottom->GetCenterPoint().y : food->GetTransform()->GetPosition().y;
    // With the plate at y 1.0, a foot at 1.1 stays on it and one at 0.8 leaves.
    if (GetTransform()->GetPosition().y > foot) {
        Leave(food);  // fell beside the plate
        return;
    }
    // Landing hands the food to the ground it hit; it belongs to the plate.
    food->GetTransform()->SetParent(GetTransform());
    Vector3 p = food->GetTransform()->GetPosition();
    food->GetTransform()->SetPosition({p.x, p.y, p.z - kOnTop});
}

void Plate::Leave(GravityObject* food) {
    // This is the plate's floor, not the food's. Without a floor root the food keeps its parent,
    // but its callback is still restored.
    if (Transform* root = kitchen::FloorRoot(this)) food->GetTransform()->SetParent(root);
    auto it = std::find_if(m_Carried.begin(), m_Carried.end(), [&](const auto& e) { return e.first.Get() == food; });
    if (it == m_Carried.end()) return;
    food->m_HitGroundDelegate = it->second;
    m_Carried.erase(it);
}

void Plate::OnTriggerExit2D(Collider2D* c) {
    GravityObject* food = c ? c->GetGameObject()->GetComponent<GravityObject>() : nullptr;
    // A food resting on the plate stays carried even if the contact ends; only a direct child that
    // is held or falling is let go.
    if (!food || food->GetTransform()->GetParent() != GetTransform() || !(food->m_Pressed || food->m_IsFalling)) return;
    Leave(food);
}

// ---- ketchup bottle ----

void Tomato::Reflect(Reflector<Tomato>& r) {
    r.Base<GravityObject>();
    r.Field("m_Angle", &Tomato::m_Angle);
    r.RequireChild("Particle");
}

void Tomato::OnSceneStart() {
    GravityObject::OnSceneStart();
    m_Particles = ChildParticles(GetTransform());
    Emit(m_Particles, false);
}

void Tomato::ActionDown(Vector3 mousePosition) {
    GravityObject::ActionDown(mousePosition);
    TweenRotation::Begin(GetGameObject(), kTiltSeconds, Vector3{0, 0, m_Angle});
    Emit(m_Particles, true);
}

void Tomato::ActionUp(Vector3 mousePosition) {
    GravityObject::ActionUp(mousePosition);
    TweenRotation::Begin(GetGameObject(), kTiltSeconds, Vector3{});
    Emit(m_Particles, false);
}

// ---- rolling pin ----

void RollingPin::Reflect(Reflector<RollingPin>& r) {
    r.Base<GravityObject>();
    r.RequireChild("Particle");
}

void RollingPin::OnSceneStart() {
    GravityObject::OnSceneStart();
    m_Particle = ChildParticles(GetTransform());
    Emit(m_Particle, false);
}

void RollingPin::ActionUp(Vector3 mousePosition) {
    GravityObject::ActionUp(mousePosition);
    Emit(m_Particle, false);
}

// ---- potato holder ----

void PotatoSnapper::OnSnapped(Snapper* g) {
    // Locked in: no collider to pick it out by.
    if (BoxCollider2D* box = g ? g->GetGameObject()->GetComponent<BoxCollider2D>() : nullptr) box->SetEnabled(false);
}
