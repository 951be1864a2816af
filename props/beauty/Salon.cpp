// The salon: hood dryer and its chair, perfume, hand dryer and colour spray.

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "props/beauty/ChairDryer.h"
#include "props/beauty/HairDryer.h"
#include "props/beauty/HairDryerMovable.h"
#include "props/beauty/HairSpray.h"
#include "props/beauty/Parfume.h"
#include "world/core/App.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
// Collider objects are told apart by exact name, so renaming one in a character makes the dryer
// and the colour spray pass it by.
constexpr const char* kHairTrigger = "HairTrigger";
constexpr const char* kBeardParent = "BeardParent";
// Both paths start at the character's own transform. If a joint is renamed, Find gives null and
// that animation is skipped without an error.
constexpr const char* kHairAnimatorPath = "Body1/Spine1/Spine2/Spine3/Head 1/Hair";
constexpr const char* kEyesPath = "Body1/Spine1/Spine2/Spine3/Head 1/Eyes";

void Say(Character* c, ExpressionType e) {
    if (c) c->PlayFacialExpression(e, Color{0, 0, 0, 0}, false);
}
Animator* AnimatorAt(Character* c, const char* path) {
    Transform* t = c ? c->GetTransform()->Find(path) : nullptr;
    return t ? t->GetGameObject()->GetComponent<Animator>() : nullptr;
}
ParticleSystem* ChildParticles(Component* self, const char* name) {
    Transform* t = self->GetTransform()->Find(name);
    return t ? t->GetGameObject()->GetComponent<ParticleSystem>() : nullptr;
}
void Emit(ParticleSystem* p, bool on) {
    if (p) p->GetEmission().SetEnabled(on);
}
// The search begins at t itself and climbs to the root, so the nearest Character wins; null means
// none was found on the way.
Character* CharacterAbove(Transform* t) {
    for (; t; t = t->GetParent())
        if (Character* c = t->GetGameObject()->GetComponent<Character>()) return c;
    return nullptr;
}
// The direction is world +x whatever the prop's rotation, and mask limits which layers can be hit.
RaycastHit2D CastRight(Vector3 from, float length, int mask) {
    return Physics2D::Raycast({from.x, from.y}, {1, 0}, length, mask);
}
}  // namespace

// ---- chair and hood ----

void ChairDryer::Reflect(Reflector<ChairDryer>& r) {
    r.Base<AnimationSnapper>();
    r.Field("m_Character", &ChairDryer::m_Character);
}

void ChairDryer::OnSnapped(Snapper* g) {
    // Null when the snapped object is no Character; the hood then lowers but does not blow.
    m_Character = g ? g->GetGameObject()->GetComponent<Character>() : nullptr;
    AnimationSnapper::OnSnapped(g);
}

void ChairDryer::OnReleased(Snapper* g) {
    m_Character = nullptr;
    AnimationSnapper::OnReleased(g);
}

void HairDryer::Reflect(Reflector<HairDryer>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Sound", &HairDryer::m_Sound);
    r.Field("m_Emotion", &HairDryer::m_Emotion);
    r.Field("m_IsRaised", &HairDryer::m_IsRaised);
    r.Field("m_LoweredPosition", &HairDryer::m_LoweredPosition);
    r.Field("m_Chair", &HairDryer::m_Chair);
    r.Field("makingAfro", &HairDryer::makingAfro);
    r.RequireField("m_Chair", &HairDryer::m_Chair);
    r.RequireComponent<TweenLocalPosition>();
}

void HairDryer::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Tween = GetGameObject()->GetComponent<TweenLocalPosition>();
    // The place the scene gives the hood counts as its raised position; only the lowered one comes
    // from a field.
    m_RaisedPosition = GetTransform()->GetLocalPosition();
    if (ParticleSystem* p = ChildParticles(this, "Particle")) m_Particle = p->GetEmission();
    if (ParticleSystem* p = ChildParticles(this, "Particle2")) m_Particle2 = p->GetEmission();
}

void HairDryer::ActionClick(Vector3 mousePosition) {
    // Clicks are ignored during the blow, so the hood can't be lifted while MakeAfro is waiting.
    if (makingAfro) return;
    InteractableObject::ActionClick(mousePosition);
    m_IsRaised = !m_IsRaised;
    TogglePosition(m_IsRaised, false);
}

void HairDryer::TogglePosition(bool raised, bool afterAfro) {
    TweenLocalPosition* t = m_Tween.Get();
    if (!t) return;
    t->from = raised ? m_LoweredPosition : m_RaisedPosition;
    t->to = raised ? m_RaisedPosition : m_LoweredPosition;
    t->Reset();
    // Cleared on every move, otherwise the callback of an earlier lowering would start MakeAfro
    // again when the hood arrives at the top.
    t->onFinished = nullptr;
    if (!raised && !afterAfro) {
        ChairDryer* chair = m_Chair.Get();
        // Only the sound depends on someone sitting there now. The callback is set in either case
        // and MakeAfro looks at the chair again on arrival, so a character who sits down during
        // the descent is still dried.
        if (chair && chair->m_Character) {
            App* app = App::_Instance.Get();
            if (SoundManager* s = app ? app->m_Sounds.Get() : nullptr) s->PlayOneShot(m_Sound);
        }
        Ref<HairDryer> self(this);
        t->onFinished = [self] {
            if (HairDryer* d = self.Get()) d->StartCoroutine(d->MakeAfro());
        };
    }
    t->SetEnabled(true);
}

void HairDryer::Blow(bool on) {
    if (m_Particle.GetEnabled() != on) m_Particle.SetEnabled(on);
    if (m_Particle2.GetEnabled() != on) m_Particle2.SetEnabled(on);
}

// Runs when the hood has come down: blow for kBlowTime, change the hair, raise the hood, show the
// expression. With an empty chair it ends after a frame and the hood stays down until the next
// click.
Sequence HairDryer::MakeAfro() {
    ChairDryer* chair = m_Chair.Get();
    if (!chair || !chair->m_Character) {
        co_await NextFrame{};
        co_return;
    }
    makingAfro = true;
    Blow(true);
    co_await WaitForSeconds(kBlowTime);
    // Chair and sitter are read again because he may have left during the wait. Then hair and
    // expression are skipped, but the hood still rises and the air stops.
    chair = m_Chair.Get();
    Character* seated = chair ? chair->m_Character.Get() : nullptr;
    if (seated) GiveAfro(seated);
    m_IsRaised = !m_IsRaised;
    TogglePosition(m_IsRaised, true);
    Blow(false);
    if (seated) Say(seated, m_Emotion);
    makingAfro = false;
}

void HairDryer::GiveAfro(Character* c) {
    Transform* hair = c ? c->GetTransform()->Find(kHairPath) : nullptr;
    if (!hair) return;
    // The new hair inherits the colour of the active part seen last; opaque black remains if no
    // active part had a renderer.
    Color kept{0, 0, 0, 1};
    std::vector<Transform*> afros;
    for (int i = 0; i < hair->GetChildCount(); ++i) {
        Transform* part = hair->GetChild(i);
        GameObject* g = part->GetGameObject();
        if (g->IsActiveSelf()) {
            if (SpriteRenderer* s = g->GetComponent<SpriteRenderer>()) kept = s->GetColor();
            g->SetActive(false);
        }
        // Collected whether shown or hidden, so a character who already wears an afro may be given
        // the same one again.
        if (g->GetName().find("Afro") != std::string::npos) afros.push_back(part);
    }
    if (afros.empty()) return;
    // With three afros the range is 0 to 2, and each index is valid; the empty list has to be
    // ruled out first.
    Transform* afro = afros[size_t(Random::Range(0, int(afros.size()) - 1))];  // both ends included
    afro->GetGameObject()->SetActive(true);
    if (SpriteRenderer* s = afro->GetGameObject()->GetComponent<SpriteRenderer>()) s->SetColor(kept);
    // Only direct children are tinted, not deeper levels.
    for (int i = 0; i < afro->GetChildCount(); ++i)
        if (SpriteRenderer* s = afro->GetChild(i)->GetGameObject()->GetComponent<SpriteRenderer>()) s->SetColor(kept);
}

void HairDryer::OnDisable() {
    if (!makingAfro) return;
    // The sequence stopped with the object: the hood goes back up, free for the next click.
    makingAfro = false;
    Blow(false);
    if (!m_IsRaised) {
        m_IsRaised = true;
        // Set directly, without a glide, and the tween is switched off so that it can't pull the
        // hood away from here once the object is enabled again.
        GetTransform()->SetLocalPosition(m_RaisedPosition);
        if (TweenLocalPosition* t = m_Tween.Get()) t->SetEnabled(false);
    }
}

// ---- perfume ----

void Parfume::Reflect(Reflector<Parfume>& r) {
    r.Base<ArmsUpMount>();
    r.Field("m_Loop", &Parfume::m_Loop);
    r.Field("m_SprayEmotion", &Parfume::m_SprayEmotion);
    r.Field("m_CharacterLayer", &Parfume::m_CharacterLayer);
}

void Parfume::OnSceneStart() {
    ArmsUpMount::OnSceneStart();
    m_Particle = ChildParticles(this, "Particle_flow");
    m_Audio = GetGameObject()->GetComponent<AudioSource>();
}

void Parfume::Flow(bool on) {
    Emit(m_Particle.Get(), on);
    if (AudioSource* a = m_Audio.Get()) {
        if (on) a->Play();
        else a->Stop();
    }
}

void Parfume::ActionDown(Vector3 mousePosition) {
    ArmsUpMount::ActionDown(mousePosition);
    Flow(true);
}

void Parfume::ActionUp(Vector3 mousePosition) {
    ArmsUpMount::ActionUp(mousePosition);
    Flow(false);
}

void Parfume::ActionStay(Vector3 mousePosition) {
    // A virtual call: for the hand dryer this runs its own Spray, while sound and particles stay
    // with this class.
    Spray();
    ArmsUpMount::ActionStay(mousePosition);
}

void Parfume::Spray() {
    RaycastHit2D hit = CastRight(GetTransform()->GetPosition(), 1, m_CharacterLayer);
    // A remembered target blocks further reactions until the ray misses once, which gives one
    // expression per approach. With m_Loop, LoopEmotion forgets the target after 1.5 s, so a
    // character still in the ray reacts again on the next call.
    if (hit && m_LastTarget) return;
    Character* c = hit ? hit.GetCollider()->GetGameObject()->GetComponent<Character>() : nullptr;
    if (!c) {
        m_LastTarget = nullptr;
        return;
    }
    m_LastTarget = c;
    Say(c, m_SprayEmotion);
    Debug::Log("play");
    if (m_Loop) {
        Debug::Log("loop");
        StartCoroutine(LoopEmotion(kLoopDelay));
    }
}

Sequence Parfume::LoopEmotion(float delay) {
    Debug::Log(std::to_string(delay));
    co_await WaitForSeconds(delay);
    Debug::Log("end anim");
    m_LastTarget = nullptr;
}

// ---- hand dryer ----

void HairDryerMovable::Reflect(Reflector<HairDryerMovable>& r) { r.Base<Parfume>(); }

void HairDryerMovable::ActionUp(Vector3 mousePosition) {
    // Releasing the finger ends the effect even if the ray still points at the character, since no
    // further Spray would come to notice a miss.
    Stop();
    Parfume::ActionUp(mousePosition);
}

void HairDryerMovable::Spray() {
    RaycastHit2D hit = CastRight(GetTransform()->GetPosition(), 2, m_CharacterLayer);
    if (!hit) {
        Stop();
        return;
    }
    GameObject* g = hit.GetCollider()->GetGameObject();
    // Another collider in the way counts neither as a hit nor as a miss: the current target keeps
    // his blown hair and closed eyes.
    if (g->GetName() != kHairTrigger && g->GetName() != kBeardParent) return;
    Character* t = CharacterAbove(g->GetTransform());
    Character* last = m_LastTarget.Get();
    if (t && last == t) {
        if (m_Loop) StartCoroutine(LoopEmotion(kLoopDelay));
    } else if (!last && t) {
        m_LastTarget = t;
        Say(t, m_SprayEmotion);
        if (Animator* a = AnimatorAt(t, kHairAnimatorPath)) a->Play("HairAnimation");
        // The flag stays set until Stop clears it, so it is written once per target and not on
        // each call.
        if (Animator* a = AnimatorAt(t, kEyesPath)) a->SetBool("Close", true);
    } else if (last) {
        // The ray went over to a different character, or to a trigger with none above it. The old
        // target is let go now; a new one is picked up by the next call, when m_LastTarget is
        // empty.
        Stop();
    }
}

void HairDryerMovable::Stop() {
    Character* last = m_LastTarget.Get();
    // Without a target nothing happens, so Spray may call this on every miss.
    if (!last) return;
    if (Animator* a = AnimatorAt(last, kHairAnimatorPath)) a->Play("Idle");
    if (Animator* a = AnimatorAt(last, kEyesPath)) a->SetBool("Close", false);
    m_LastTarget = nullptr;
}

// ---- colour spray ----

void HairSpray::Reflect(Reflector<HairSpray>& r) {
    r.Base<ArmsUpMount>();
    r.Field("m_Color", &HairSpray::m_Color);
    r.Field("m_CharacterLayer", &HairSpray::m_CharacterLayer);
}

void HairSpray::OnSceneStart() {
    ArmsUpMount::OnSceneStart();
    m_Particle = ChildParticles(this, "Particle_spray");
    m_AudioSource = GetGameObject()->GetComponent<AudioSource>();
}

void HairSpray::ActionDown(Vector3 mousePosition) {
    ArmsUpMount::ActionDown(mousePosition);
    Emit(m_Particle.Get(), true);
    // Each press starts the blend from zero, so the first touch leaves the colour unchanged and
    // the change gathers speed while the finger stays down.
    m_Delta = 0;
    if (AudioSource* a = m_AudioSource.Get()) a->Play();
}

void HairSpray::ActionUp(Vector3 mousePosition) {
    ArmsUpMount::ActionUp(mousePosition);
    Emit(m_Particle.Get(), false);
    if (AudioSource* a = m_AudioSource.Get()) a->Stop();
}

void HairSpray::ActionStay(Vector3 mousePosition) {
    ArmsUpMount::ActionStay(mousePosition);
    ChangeColor();
}

void HairSpray::ChangeColor() {
    Vector3 p = GetTransform()->GetPosition();
    // The ray starts 0.2 above the prop's position and reaches 1 to the right.
    RaycastHit2D hit = CastRight({p.x, p.y + 0.2f, p.z}, 1, m_CharacterLayer);
    if (!hit) return;
    GameObject* g = hit.GetCollider()->GetGameObject();
    Transform* parts = nullptr;
    if (g->GetName() == kBeardParent) {
        // For a beard the hit object itself holds the parts. The hair trigger is only a sibling of
        // "Hair", so that one is reached through their common parent.
        parts = g->GetTransform();
    } else if (g->GetName() == kHairTrigger) {
        Transform* head = g->GetTransform()->GetParent();
        parts = head ? head->Find("Hair") : nullptr;
    }
    if (!parts) return;
    for (int i = 0; i < parts->GetChildCount(); ++i) {
        GameObject* part = parts->GetChild(i)->GetGameObject();
        // Hidden styles keep their old colour.
        if (!part->IsActiveSelf()) continue;
        SpriteRenderer* s = part->GetComponent<SpriteRenderer>();
        // Each step blends from the colour already reached, so the steps add up. At 60 frames per
        // second with one active part m_Delta is only 0.02 after a second, yet the colour has gone
        // about 45% of the way. A part without a renderer passes m_Color to its children at once.
        Color c = s ? Color::Lerp(s->GetColor(), m_Color, m_Delta) : m_Color;
        if (s) s->SetColor(c);
        // Children take the part's result and don't blend from their own colour; those of a part
        // tagged "Respawn" are left as they are.
        if (part->GetTag() != "Respawn")
            for (int k = 0; k < part->GetTransform()->GetChildCount(); ++k)
                if (SpriteRenderer* cs = part->GetTransform()->GetChild(k)->GetGameObject()->GetComponent<SpriteRenderer>())
                    cs->SetColor(c);
        // Grows once per active part, not once per frame: three active parts speed up the blend
        // threefold.
        m_Delta += Time::GetDeltaTime() / 50;
    }
}
