// The kitchen's cooking: the food machine, the wood fire with its pizza oven, the grill, and what is eatable.

#include "engine/animation/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "props/kitchen/CanEatFood.h"
#include "props/kitchen/FlameResizer.h"
#include "props/kitchen/FoodExchanger.h"
#include "props/kitchen/HamburgerOven.h"
#include "props/kitchen/KitchenParts.h"
#include "props/kitchen/PicaBake.h"
#include "world/core/App.h"
#include "world/core/GravityObject.h"
#include "world/helpers/ObjectInstanceCreator.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenScale.h"

#include <algorithm>

using namespace engine;
using kitchen::ChildParticles;
using kitchen::Emit;

namespace {
constexpr const char* kFoodTag = "FoodExchangable";
constexpr const char* kFoodNoEatTag = "FoodExchangableNoEat";
// The three times run one after another in AnimateParticle: the puff ends at 0.1 s, the steam
// starts at 1.0 s and ends at 2.4 s.
constexpr float kPuffSeconds = 0.1f;
constexpr float kPuffToSteam = 0.9f;
constexpr float kSteamSeconds = 1.4f;
constexpr float kShrunk = 0.1f;

void OneShot(CustomSoundType t) {
    App* app = App::_Instance.Get();
    if (SoundManager* s = app ? app->m_Sounds.Get() : nullptr) s->PlayOneShot(t);
}
// A missing particle system counts as not emitting.
bool Emitting(const Ref<ParticleSystem>& p) {
    ParticleSystem* ps = p.Get();
    return ps && ps->GetEmission().GetEnabled();
}
// Acts just on a change of state. The pizza oven calls this every frame, and a plain Play each
// time would keep starting the sound over.
void Sound(const Ref<AudioSource>& a, bool on) {
    AudioSource* s = a.Get();
    if (!s) return;
    if (on && !s->IsPlaying()) s->Play();
    if (!on && s->IsPlaying()) s->Stop();
}
}  // namespace

// ---- eatable ----

void CanEatFood::Reflect(Reflector<CanEatFood>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_CharactersWontEat", &CanEatFood::m_CharactersWontEat);
    r.Field("m_Eatable", &CanEatFood::m_Eatable);
}

// Empty entries are skipped, so a null character is not mistaken for a refused one: nobody on the
// list matches it.
bool CanEatFood::CharacterEat(Character* character) const {
    return std::none_of(m_CharactersWontEat.begin(), m_CharactersWontEat.end(),
                        [&](const Ref<Character>& c) { return c.Get() && c.Get() == character; });
}

bool CanEatFood::CanEat(Character* character) const { return m_Eatable && CharacterEat(character); }

// ---- food machine ----

void FoodExchanger::Reflect(Reflector<FoodExchanger>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Sound", &FoodExchanger::m_Sound);
    r.Field("m_Changables", &FoodExchanger::m_Changables);
    r.Field("m_CanChange", &FoodExchanger::m_CanChange);
    r.Field("m_CreateObject", &FoodExchanger::m_CreateObject);
    r.RequireChild("Particle_flow");
    r.RequireChild("Particle");
    r.RequireChild("DestroyPosition");
    r.RequireChild("CreatePosition");
    // Registered by name because AnimateMashine schedules it through Invoke with that string; the
    // two must stay the same.
    r.Method("CreateObject", &FoodExchanger::CreateObject);
}

void FoodExchanger::OnSceneStart() {
    InteractableObject::OnSceneStart();
    Transform* t = GetTransform();
    m_ParticleTop = ChildParticles(t, "Particle_flow");
    m_Particles = ChildParticles(t, "Particle");
    m_DestroyPosition = t->Find("DestroyPosition");
    m_CreatePosition = t->Find("CreatePosition");
}

// A click is just for show: animation, puffs and sound run, but no food is converted and
// m_CanChange is not touched, so it also works while a dish is being made.
void FoodExchanger::ActionClick(Vector3 mousePosition) {
    InteractableObject::ActionClick(mousePosition);
    PlayMachine();
    StartCoroutine(AnimateParticle());
    OneShot(m_Sound);
}

void FoodExchanger::PlayMachine() {
    // Layer 0 from time 0, so a repeated call restarts the animation instead of letting it run on.
    if (Animator* a = GetComponent<Animator>(); a && a->HasController()) a->Play(kAnimationState, 0, 0);
}

// Entering converts nothing yet; it hangs a handler on the food that runs when the player lets go.
// While a dish is being made no handler is added.
void FoodExchanger::OnTriggerEnter2D(Collider2D* c) {
    if (!c || !m_CanChange) return;
    GameObject* food = c->GetGameObject();
    if (!food->CompareTag(kFoodTag) && !food->CompareTag(kFoodNoEatTag)) return;
    InteractableObject* touch = food->GetComponent<InteractableObject>();
    if (!touch) return;
    m_CurrentTargetObject = food;
    // Each food's release converts that food, whichever was seen last.
    Ref<FoodExchanger> self(this);
    // Held as references and looked up at the release, because machine or food may be gone by
    // then.
    Ref<GameObject> released(food);
    // The machine's own object is the key under which OnTriggerExit2D later removes this handler.
    touch->AddEvent(ActionType::Up, GetGameObject(), [self, released] {
        if (FoodExchanger* m = self.Get())
            if (GameObject* f = released.Get()) m->Exchange(f);
    }, kReach);
}

void FoodExchanger::OnTriggerExit2D(Collider2D* c) {
    if (!c) return;
    GameObject* food = c->GetGameObject();
    // Withdrawn for every food that leaves, so none keeps a stale offer after a conversion.
    if (InteractableObject* touch = food->GetComponent<InteractableObject>()) touch->RemoveEvent(ActionType::Up, GetGameObject());
    // Another food leaving does not clear the current one.
    if (m_CanChange && food == m_CurrentTargetObject.Get()) m_CurrentTargetObject = nullptr;
}

// Claims the machine for one food. m_CanChange goes false before the intake starts, so a second
// food released meanwhile is turned away, and CreateObject's end makes it true again.
void FoodExchanger::Exchange(GameObject* food) {
    // A food let go while a dish is being made stays where it falls.
    if (!m_CanChange || !food) return;
    OneShot(m_Sound);
    // The first matching recipe that has an output wins; a match without one is passed over and
    // the search goes on. With no match the sound has played but the food stays as it was.
    for (ChangableObject& recipe : m_Changables) {
        if (!recipe.IsInputEqual(food)) continue;
        GameObject* output = recipe.GetOutput();
        if (!output) continue;
        m_CanChange = false;
        m_CreateObject = output;
        DestroyObject(food);
        return;
    }
}

// Despite the name, the food is first drawn into the machine; AnimateMashine destroys it when the
// position tween ends.
void FoodExchanger::DestroyObject(GameObject* food) {
    Transform* into = m_DestroyPosition.Get();
    if (!food || !into) return;
    // Falling would work against the tween that carries the food to the intake.
    if (GravityObject* g = food->GetComponent<GravityObject>()) g->EnableGravity(false);
    // Removes this component alone; the food object lives on until the tween has finished.
    if (ObjectInstanceCreator* d = food->GetComponent<ObjectInstanceCreator>()) engine::Destroy(d);
    Vector3 p = food->GetTransform()->GetPosition();
    Vector3 end = into->GetPosition();
    Ref<FoodExchanger> self(this);
    Ref<GameObject> eaten(food);
    // The end point comes before the start point here, while TweenScale takes start before end.
    // The start keeps the food's x and y but already has the intake's z, so the depth does not
    // shift on the way.
    TweenPosition::Begin(food, kIntakeSeconds, end, Vector3{p.x, p.y, end.z}, [self, eaten] {
        if (FoodExchanger* m = self.Get()) m->AnimateMashine(eaten.Get());
    }, UITweener::Method::EaseInOut);
    Vector3 s = food->GetTransform()->GetLocalScale();
    TweenScale::Begin(food, 0.2f, s, Vector3::one() * kShrunk, 0.1f, UITweener::Method::EaseIn);
}

// The food may have vanished during the intake. The dish is still made, because the machine is
// already locked and CreateObject is what opens it again.
void FoodExchanger::AnimateMashine(GameObject* food) {
    if (food) engine::Destroy(food);
    PlayMachine();
    Invoke("CreateObject", kMachineSeconds);
    StartCoroutine(AnimateParticle());
}

// Runs beside the conversion and does not time it; the dish is timed by the Invoke in
// AnimateMashine.
Sequence FoodExchanger::AnimateParticle() {
    Emit(m_ParticleTop, true);
    co_await WaitForSeconds{kPuffSeconds};
    Emit(m_ParticleTop, false);
    co_await WaitForSeconds{kPuffToSteam};
    Emit(m_Particles, true);
    co_await WaitForSeconds{kSteamSeconds};
    Emit(m_Particles, false);
}

void FoodExchanger::OnDisable() {
    // The steam sequence ends with the object; its puffs must not stay on.
    Emit(m_ParticleTop, false);
    Emit(m_Particles, false);
}

void FoodExchanger::CreateObject() {
    GameObject* output = m_CreateObject.Get();
    Transform* at = m_CreatePosition.Get();
    // Cleared before the checks so no finished order lingers; the local pointer serves for the
    // rest of the method.
    m_CreateObject = nullptr;
    if (!output || !at) {
        // The template is gone: the machine takes food again instead of waiting for a dish forever.
        m_CanChange = true;
        return;
    }
    // A random sideways shift, applied to both ends of the path, keeps successive dishes from
    // landing on exactly the same spot.
    float r = Random::Range(-kSpread, kSpread);
    Vector3 from = at->GetPosition();
    GameObject* dish = Instantiate(output, from, Quaternion::identity(), kitchen::FloorRoot(this));
    dish->SetName(output->GetName());
    // The template may be inactive in the scene; its copy must show.
    dish->SetActive(true);
    TweenScale::Begin(dish, kOutputSeconds, Vector3::one() * kShrunk, Vector3::one(), 0, UITweener::Method::EaseOut);
    Vector3 shift{r, 0, 0};
    Ref<FoodExchanger> self(this);
    // The dish travels from the machine's outlet to the template's own position, so moving the
    // template moves the place where dishes land. The machine takes food again when this tween
    // ends, not when the dish appears.
    TweenPosition::Begin(dish, kOutputSeconds, output->GetTransform()->GetPosition() + shift, from + shift, [self] {
        if (FoodExchanger* m = self.Get()) m->m_CanChange = true;
    }, UITweener::Method::EaseInOut);
}

// ---- wood fire ----

void FlameResizer::Reflect(Reflector<FlameResizer>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Timer", &FlameResizer::m_Timer);
    r.Field("m_Multiplier", &FlameResizer::m_Multiplier);
}

// Fills three lists in step, so one index means the same flame in each. Direct children without a
// TweenScale are left out, and the y values stand for the whole size.
void FlameResizer::Start() {
    Transform* t = GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i) {
        TweenScale* tw = t->GetChild(i)->GetGameObject()->GetComponent<TweenScale>();
        if (!tw) continue;
        m_Tweens.emplace_back(tw);
        m_InitMinValue.push_back(tw->from.y);
        m_InitMaxValue.push_back(tw->to.y);
    }
    SizeFlames();
}

// After the hold has run out, DecreaseFlames sets the timer to 1, which makes the fire lose one
// step a second.
void FlameResizer::Update() {
    if (m_Timer > 0) {
        m_Timer -= Time::GetDeltaTime();
    } else {
        DecreaseFlames();
    }
    SizeFlames();
}

// Targets are computed from the sizes recorded at the start, not from the current ones, so the
// multiplier does not compound from frame to frame. A flame with a recorded minimum of 0.5 at
// multiplier 2 heads for (1, 1, 1), by at most one unit of distance a second.
void FlameResizer::SizeFlames() {
    float step = Time::GetDeltaTime();
    for (size_t i = 0; i < m_Tweens.size() && i < m_InitMinValue.size() && i < m_InitMaxValue.size(); ++i) {
        TweenScale* tw = m_Tweens[i].Get();
        if (!tw) continue;
        tw->from = Vector3::MoveTowards(tw->from, Vector3::one() * (m_InitMinValue[i] * m_Multiplier), step);
        tw->to = Vector3::MoveTowards(tw->to, Vector3::one() * (m_InitMaxValue[i] * m_Multiplier), step);
    }
}

void FlameResizer::IncreaseFlames() {
    m_Multiplier = Mathf::Clamp(m_Multiplier + kLogGain, kRest, kMaxFed);
    // The hold is set, not added: several logs in a row raise the flames further but do not
    // lengthen the wait beyond kLogHold.
    m_Timer = kLogHold;
}

void FlameResizer::DecreaseFlames() {
    // The ceiling differs from the one for feeding: if the value less one step is still above
    // kMaxDecayed, it drops straight to that.
    m_Multiplier = Mathf::Clamp(m_Multiplier - kDecayStep, kRest, kMaxDecayed);
    m_Timer = 1;
}

void FlameResizer::OnTriggerEnter2D(Collider2D* c) {
    if (!c || !c->GetGameObject()->CompareTag("Log")) return;
    InteractableObject* log = c->GetGameObject()->GetComponent<InteractableObject>();
    if (!log) return;
    Ref<FlameResizer> self(this);
    // The fire grows when the log is let go, not when it touches; the log itself is not used up
    // here.
    log->AddEvent(ActionType::Up, GetGameObject(), [self] {
        if (FlameResizer* f = self.Get()) f->IncreaseFlames();
    }, kLogReach);
}

// Takes back the offer made on entering, found by the fire's own object as key.
void FlameResizer::OnTriggerExit2D(Collider2D* c) {
    if (!c || !c->GetGameObject()->CompareTag("Log")) return;
    if (InteractableObject* log = c->GetGameObject()->GetComponent<InteractableObject>())
        log->RemoveEvent(ActionType::Up, GetGameObject());
}

// ---- pizza oven ----

void PicaBake::Reflect(Reflector<PicaBake>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Flames", &PicaBake::m_Flames);
    r.Field("m_Snapper", &PicaBake::m_Snapper);
    r.Field("m_Particle", &PicaBake::m_Particle);
    r.RequireField("m_Flames", &PicaBake::m_Flames);
    r.RequireField("m_Snapper", &PicaBake::m_Snapper);
    r.RequireField("m_Particle", &PicaBake::m_Particle);
    r.RequireComponent<AudioSource>();
}

void PicaBake::Start() {
    m_Emision = m_Particle;
    m_Audio = GetComponent<AudioSource>();
}

void PicaBake::Update() {
    FlameResizer* fire = m_Flames.Get();
    SnapperHolder* tray = m_Snapper.Get();
    // Checked every frame, so the oven stops as soon as the fire sinks to kBakeAbove or the tray
    // is emptied, and starts again without any event.
    Enable(fire && fire->m_Multiplier > kBakeAbove && tray && tray->IsHolding());
}

// Two holders play a part: m_Snapper decides in Update whether the oven is on, while the holder on
// this object supplies the pizza to be marked.
void PicaBake::Enable(bool value) {
    if (value) {
        SnapperHolder* own = GetComponent<SnapperHolder>();
        Snapper* pizza = own && own->IsHolding() ? own->m_SnapObject.Get() : nullptr;
        // Happens in the first frame of baking, with no cooking time, and is not undone here when
        // the oven goes off, so a baked pizza stays eatable.
        if (CanEatFood* food = pizza ? pizza->GetGameObject()->GetComponent<CanEatFood>() : nullptr) food->m_Eatable = true;
    }
    if (Emitting(m_Emision) != value) Emit(m_Emision, value);
    Sound(m_Audio, value);
}

// ---- grill ----

void HamburgerOven::Reflect(Reflector<HamburgerOven>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Particle", &HamburgerOven::m_Particle);
    r.Field("m_Audio", &HamburgerOven::m_Audio);
}

// Food tagged with kFoodNoEatTag, though accepted by the food machine, does not count on the
// grill.
bool HamburgerOven::IsGrillable(const GameObject* g) {
    return g && (g->CompareTag("Food") || g->CompareTag(kFoodTag) || g->CompareTag("Potatoes"));
}

void HamburgerOven::Start() {
    ParticleSystem* p = m_Particle.Get();
    m_Emision = p ? p->GetGameObject()->GetComponent<ParticleSystem>() : nullptr;
}

void HamburgerOven::OnTriggerEnter2D(Collider2D* c) {
    if (!c) return;
    GameObject* g = c->GetGameObject();
    if (IsGrillable(g)) {
        // An object may enter more than once, for instance with several colliders, and must be
        // listed a single time.
        bool known = std::any_of(m_Hamburgers.begin(), m_Hamburgers.end(), [&](const Ref<GameObject>& h) { return h.Get() == g; });
        if (!known) m_Hamburgers.emplace_back(g);
        // Touching the grill is enough to cook a food; taking it off does not make it raw again.
        if (CanEatFood* food = g->GetComponent<CanEatFood>()) food->m_Eatable = true;
    }
    if (!m_Hamburgers.empty()) Enable(true);
}

void HamburgerOven::OnTriggerExit2D(Collider2D* c) {
    if (!c) return;
    GameObject* g = c->GetGameObject();
    if (IsGrillable(g))
        m_Hamburgers.erase(std::remove_if(m_Hamburgers.begin(), m_Hamburgers.end(), [&](const Ref<GameObject>& h) { return h.Get() == g; }),
                           m_Hamburgers.end());
    // The grill stays on while another listed food remains.
    if (m_Hamburgers.empty()) Enable(false);
}

// Covers food that disappears on the grill, such as when it is destroyed: its entry stays in the
// list but yields null. Once every entry does, smoke and sound go off. An idle grill returns
// early, so this can switch off but does not start anything.
void HamburgerOven::Update() {
    // On is the smoke, or the sound on a grill without smoke.
    bool on = m_Emision.Get() ? Emitting(m_Emision) : (m_Audio.Get() && m_Audio->IsPlaying());
    if (m_Hamburgers.empty() || !on) return;
    Enable(std::any_of(m_Hamburgers.begin(), m_Hamburgers.end(), [](const Ref<GameObject>& h) { return h.Get() != nullptr; }));
}

void HamburgerOven::Enable(bool value) {
    Emit(m_Particle, value);
    Sound(m_Audio, value);
}
