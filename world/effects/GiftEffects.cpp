// The gift button, the gift box, particles on press, the flash and the balloon.

#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneError.h"
#include "engine/ui/Button.h"
#include "world/camera/CameraControll.h"
#include "world/core/App.h"
#include "world/core/GravityObject.h"
#include "world/core/SoundManager.h"
#include "world/effects/BaloonRestart.h"
#include "world/effects/BlitzEffect.h"
#include "world/effects/EmitParticlesOnDown.h"
#include "world/effects/GiftOpen.h"
#include "world/effects/Particles.h"
#include "world/effects/XmasGiftsEvent.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenScale.h"
#include "world/tweens/TweenTextColor.h"

using namespace engine;

namespace {
// Null while there is no App instance or it has no particles, so callers test the result and
// simply go without the effect.
Particles* WorldParticles() {
    App* app = App::_Instance.Get();
    return app ? app->m_Particles.Get() : nullptr;
}
// Same rule as WorldParticles: a null result means no sound, not an error.
SoundManager* WorldSounds() {
    App* app = App::_Instance.Get();
    return app ? app->m_Sounds.Get() : nullptr;
}
}  // namespace

// ---- gift button ----

void XmasGiftsEvent::Reflect(Reflector<XmasGiftsEvent>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_ButtonObject", &XmasGiftsEvent::m_ButtonObject);
    r.Field("m_Gifts", &XmasGiftsEvent::m_Gifts);
    r.Field("m_GiftPositions", &XmasGiftsEvent::m_GiftPositions);
    r.Field("m_Sounds", &XmasGiftsEvent::m_Sounds);
    r.Method("OnButtonPressed", &XmasGiftsEvent::OnButtonPressed);
    r.RequireField("m_Gifts", &XmasGiftsEvent::m_Gifts);
    // The two lists run in parallel, gift i dropping at position i, so a difference in length is
    // reported at load, before InstantiateGift has to refuse the drop.
    r.Check([](const XmasGiftsEvent& e) -> std::string {
        return e.m_Gifts.size() == e.m_GiftPositions.size() ? "" : "m_Gifts and m_GiftPositions differ in length";
    });
}

void XmasGiftsEvent::OnEnable() {
    Button* button = m_ButtonObject.Get();
    if (!button) return;
    button->GetGameObject()->SetActive(true);
    // The button is shown on each enable, but the listener is added once. Without this flag,
    // enabling the component a second time would make one press drop two gifts.
    if (m_Bound) return;
    m_Bound = true;
    // The button can outlive this component, so its listener holds a Ref and does nothing once the
    // component is gone.
    Ref<XmasGiftsEvent> self(this);
    button->GetOnClick().AddListener([self] {
        if (XmasGiftsEvent* e = self.Get()) e->OnButtonPressed();
    });
}

void XmasGiftsEvent::OnButtonPressed() {
    SoundManager* sounds = m_Sounds.Get();
    if (sounds) sounds->PlayOneShot(PickSoundType::Plastic);
    // The sound object of the previous press is destroyed first, so quick presses do not pile up
    // sounds. Without a sound manager the reference ends up null.
    if (GameObject* old = m_PartyBlowerSound.Get()) Destroy(old);
    m_PartyBlowerSound = sounds ? sounds->CreateAudioShot(CustomSoundType::GiftOpen) : nullptr;
    InstantiateGift();
    // Tested after the drop, because InstantiateGift removes the gift it used: the press that
    // drops the last gift also disables and hides the button.
    if (m_Gifts.empty())
        if (Button* button = m_ButtonObject.Get()) {
            button->SetInteractable(false);
            button->GetGameObject()->SetActive(false);
        }
}

void XmasGiftsEvent::InstantiateGift() {
    // Checked at load; a list emptied by an earlier press (or set in code) drops nothing.
    if (m_Gifts.empty() || m_Gifts.size() != m_GiftPositions.size()) return;
    // The upper bound is the last valid index, so the pick stays inside the list: three gifts give
    // bounds 0 and 2, a single gift gives 0 and 0.
    const int i = Random::Range(0, int(m_Gifts.size()) - 1);
    GameObject* templ = m_Gifts[size_t(i)].Get();
    Transform* place = m_GiftPositions[size_t(i)].Get();
    if (!templ || !place)
        throw SceneError(GetGameObject()->GetPath() + ": XmasGiftsEvent: gift " + std::to_string(i) + " is missing");
    App* app = App::_Instance.Get();
    CameraControll* cam = app ? app->m_Camera.Get() : nullptr;
    // The gift is parented to the current floor's object, or has no parent when there is no app,
    // camera or floor.
    GameObject* root = cam ? cam->GetCurrentFloorObject() : nullptr;
    Vector3 at = place->GetPosition();
    GameObject* gift = Instantiate(templ, at, Quaternion::identity(), root ? root->GetTransform() : nullptr);
    if (Particles* p = WorldParticles()) p->CreateParticle(ParticleType::GiftOpen, at, 2.0f);
    if (GravityObject* g = gift->GetComponent<GravityObject>()) {
        g->m_Floor(cam ? cam->m_CurrentFloor : 0);
        g->ManualInit();
        Ref<GravityObject> ref(g);
        // Works once: the first Down event sets the mask and then removes the gift's events, this
        // one included. It is registered before the ActionUp call below, so it is in place when
        // the gift is let go.
        g->AddEvent(ActionType::Down, gift, [ref] {
            if (GravityObject* o = ref.Get()) {
                o->m_Mask = 256;
                o->RemoveAllEvents();
            }
        }, 1.0f);
        g->ActionUp(Vector3{});
    }
    // Both lists lose the same index, which keeps the pairs together: dropping index 1 of A, B, C
    // leaves A, C in each. A missing entry throws above and so stays in the lists.
    m_Gifts.erase(m_Gifts.begin() + i);
    m_GiftPositions.erase(m_GiftPositions.begin() + i);
}

// ---- gift box ----

void GiftOpen::Reflect(Reflector<GiftOpen>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Gifts", &GiftOpen::m_Gifts);
    r.Method("GrowDone", &GiftOpen::GrowDone);
}

void GiftOpen::ActionClick(Vector3 mousePosition) {
    InteractableObject::ActionClick(mousePosition);
    Transform* parent = GetTransform()->GetParent();
    // The contents move to the box's own parent before the tween starts. As children of the box
    // they would grow with it and be destroyed with it in GrowDone.
    for (const Ref<Transform>& g : m_Gifts)
        if (Transform* t = g.Get()) t->SetParent(parent);
    // The box may be destroyed during the growth; the Ref then yields null and the burst is
    // dropped.
    Ref<GiftOpen> self(this);
    TweenScale::Begin(GetGameObject(), 0.4f, Vector3{1.3f, 1.3f, 1.3f}, [self] {
        if (GiftOpen* box = self.Get()) box->GrowDone();
    });
}

void GiftOpen::GrowDone() {
    if (SoundManager* s = WorldSounds()) s->PlayOneShot(CustomSoundType::GiftOpen);
    if (Particles* p = WorldParticles())
        p->CreateParticle(ParticleType::GiftOpen, GetTransform()->GetPosition() + Vector3{0, 0, 0.1f}, 2.0f);
    for (const Ref<Transform>& g : m_Gifts)
        if (Transform* t = g.Get()) t->GetGameObject()->SetActive(true);
    Destroy(GetGameObject(), 0.05f);
}

// ---- particles while pressed ----

void EmitParticlesOnDown::OnSceneStart() {
    InteractableObject::OnSceneStart();
    // An assigned particle system wins; the object's own one is only the fallback.
    if (!m_Particles) m_Particles = GetComponent<ParticleSystem>();
    // Fetched once here; ActionDown and ActionUp switch this stored module, so a system assigned
    // later is not picked up.
    if (ParticleSystem* p = m_Particles.Get()) m_Emmision = p->GetEmission();
}

void EmitParticlesOnDown::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // Tests the system, not the module: with no system found, or one destroyed since, the stored
    // module has nothing to switch.
    if (m_Particles.Get()) m_Emmision.SetEnabled(true);
}

void EmitParticlesOnDown::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    if (m_Particles.Get()) m_Emmision.SetEnabled(false);
}

// ---- flash ----

void BlitzEffect::Reflect(Reflector<BlitzEffect>& r) {
    r.Base<MonoBehaviour>();
    r.Method("Blitz", &BlitzEffect::Blitz);
    r.RequireChild("White");
}

void BlitzEffect::Start() {
    Transform* white = GetTransform()->Find("White");
    if (!white) throw SceneError(GetGameObject()->GetPath() + ": missing child \"White\"");
    m_Tween = white->GetGameObject()->GetComponent<TweenTextColor>();
    m_Instance = this;
}

void BlitzEffect::Blitz() {
    Transform* white = GetTransform()->Find("White");
    if (!white) throw SceneError(GetGameObject()->GetPath() + ": missing child \"White\"");
    white->GetGameObject()->SetActive(true);
    // Start normally fills this in; the lookup here covers a Blitz that comes before Start.
    if (!m_Tween) m_Tween = white->GetGameObject()->GetComponent<TweenTextColor>();
    if (TweenTextColor* t = m_Tween.Get()) {
        // Rewinds before enabling, so a flash asked for during an earlier one plays from its
        // beginning. Without a tween the child is just shown.
        t->Reset();
        t->SetEnabled(true);
    }
}

// ---- balloon ----

void BaloonRestart::ReplayTween() {
    TweenLocalPosition* t = GetComponent<TweenLocalPosition>();
    if (!t) return;
    // A whole number from 30 to at most 49, set before the restart so that the new run already
    // waits for it.
    t->delay = float(Random::Range(30, 49));
    t->Reset();
    t->SetEnabled(true);
}
