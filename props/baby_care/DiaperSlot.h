#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "props/baby_care/Baby.h"
#include "world/characters/Snapper.h"
#include "world/characters/SnapperHolder.h"

// The steps the baby's diaper and pampers slots share.
namespace diaper_slot {
// The item g slides down from (g + offset) to the ground below the baby in 0.2 s and then lands with its drop
// sound; a slot standing below the current floor's rectangle sends it to 0.2 above that rectangle's bottom.
void TweenMountDown(SnapperHolder* slot, Baby* baby, engine::GameObject* g, engine::Vector3 offset);
}  // namespace diaper_slot

// A slot on the baby's body that a new item replaces: the worn one is pushed off and slides down to the
// ground. `Base` is SnapperHolder or RotatingSnapperHolder.
template <class Base>
class DiaperSlot : public Base {
public:
    // The baby this slot belongs to.
    engine::Ref<Baby> m_Baby;

    static void Reflect(engine::Reflector<DiaperSlot>& r) {
        r.template Base<Base>();
        r.Field("m_Baby", &DiaperSlot::m_Baby);
        r.RequireField("m_Baby", &DiaperSlot::m_Baby);
    }

    // Offers an accepted pressed snapper the slot even while it holds one (a new one replaces it); never the
    // slot's own parent or a snapper already under the slot.
    void OnOverlapEnter(engine::Collider2D* c) override {
        if (!this->Accepts(c)) return;
        Snapper* s = c->GetGameObject()->template GetComponent<Snapper>();
        if (!s || !s->m_Pressed) return;
        engine::Transform* st = s->GetTransform();
        if (this->HasChild(st) || st == this->GetTransform()->GetParent()) return;
        this->AddSnappEvent(s);
    }
    // Withdraws the offer, also while holding.
    void OnOverlapExit(engine::Collider2D* c) override {
        if (!this->Accepts(c)) return;
        Snapper* s = c->GetGameObject()->template GetComponent<Snapper>();
        if (s && s->m_Pressed) this->RemoveSnapDelegate(s);
    }
    // A worn item is pushed off (ReplaceOld), slides down and lands; then the new one snaps in.
    void SnapDelegate(Snapper* go, bool init) override {
        Snapper* old = this->IsHolding() ? this->m_SnapObject.Get() : nullptr;
        if (old && old != go) {
            this->RemoveSnapDelegate(old);
            ReplaceOld(old);
            TweenMountDown(old->GetGameObject(), engine::Vector3{});
            this->ReleaseSnap(old);
            if (go)
                if (engine::Collider2D* col = go->template GetComponent<engine::Collider2D>()) OnOverlapEnter(col);
        }
        Base::SnapDelegate(go, init);
    }
    void TweenMountDown(engine::GameObject* g, engine::Vector3 offset) {
        diaper_slot::TweenMountDown(this, m_Baby.Get(), g, offset);
    }

protected:
    // What happens to the pushed-off item before it slides (the diaper folds).
    virtual void ReplaceOld(Snapper* old) { (void)old; }
    // The baby smiles at a new item.
    void Smile() {
        if (Baby* b = m_Baby.Get()) b->PlayMouthAnimation(BabyEmotion::Smile);
    }
};
