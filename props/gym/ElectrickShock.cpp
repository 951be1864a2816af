/*
 * While the paddle is held, trigger contacts become shocks: entering shocks at once, staying
 * repeats it on a countdown, and leaving ends it for that character. m_Characters records who is
 * being shocked and decides when the expression and the sound start. Touch-down shrinks the box
 * and draws the second part in; release undoes this, empties the list and starts the way home
 * before the base release runs. OnSceneStart captures the home and the part's position, so it must
 * come before the first touch.
 */
#include "props/gym/ElectrickShock.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "world/core/App.h"
#include "world/core/SoundManager.h"

#include <algorithm>

using namespace engine;

namespace {
// A box reaches half its size to each side of its offset: at rest x runs from -1.2 to 0.2, held
// from -0.68 to 0.2. The right edge stays put and only the left side is drawn in.
constexpr Vector2 kRestOffset{-0.5f, 0};
constexpr Vector2 kRestSize{1.4f, 0.55f};
constexpr Vector2 kHeldOffset{-0.24f, 0};
constexpr Vector2 kHeldSize{0.88f, 0.55f};
constexpr float kPartSeconds = 0.4f;
constexpr float kRecheckSeconds = 1;
constexpr float kSnapSoundDelay = 0.4f;
constexpr const char* kShockParam = "ElectrickShock";

void SetBox(BoxCollider2D* b, Vector2 offset, Vector2 size) {
    if (!b) return;
    b->SetOffset(offset);
    b->SetSize(size);
}
// Looks only on the collider's own object, so a collider on a child of a character gives null and
// is ignored.
Character* CharacterOf(Collider2D* c) { return c ? c->GetGameObject()->GetComponent<Character>() : nullptr; }
}  // namespace

void ElectrickShock::Reflect(Reflector<ElectrickShock>& r) {
    r.Base<GravityObject>();
    r.Field("m_EmotionType", &ElectrickShock::m_EmotionType);
    r.Field("m_Timer", &ElectrickShock::m_Timer);
    r.Field("m_Tweens", &ElectrickShock::m_Tweens);
    r.Field("m_HeartTween", &ElectrickShock::m_HeartTween);
    r.RequireChild("HeartBeat1");
    r.RequireComponent<TweenLocalPosition>();
    r.RequireComponent<BoxCollider2D>();
}

void ElectrickShock::OnSceneStart() {
    Transform* t = GetTransform();
    m_StartPosition = t->GetLocalPosition();
    m_TweenReturn = GetGameObject()->GetComponent<TweenLocalPosition>();
    m_Parent = t->GetParent();
    m_OtherPart = t->Find("HeartBeat1");
    if (Transform* o = m_OtherPart.Get()) m_OtherPartInitPosition = o->GetLocalPosition();
    m_Coll = GetGameObject()->GetComponent<BoxCollider2D>();
    SetBox(m_Coll.Get(), kRestOffset, kRestSize);
}

void ElectrickShock::ActionDown(Vector3 mousePosition) {
    GravityObject::ActionDown(mousePosition);
    SetBox(m_Coll.Get(), kHeldOffset, kHeldSize);
    // Half of the position captured at scene start: a part at x = -0.8 glides to -0.4. Using the
    // stored value keeps quick repeated grabs from halving it again.
    if (Transform* o = m_OtherPart.Get()) TweenLocalPosition::Begin(o->GetGameObject(), kPartSeconds, m_OtherPartInitPosition * 0.5f);
    if (GameObject* h = m_HeartTween.Get()) h->SetActive(true);
}

void ElectrickShock::Shock(Character* c) {
    // Only a character not yet listed gets the expression and starts the sound. A repeat on a
    // listed one just sets the animator flag again and replays the tweens. The callers have
    // already ruled out null.
    bool known = std::any_of(m_Characters.begin(), m_Characters.end(), [c](const Ref<Character>& r) { return r.Get() == c; });
    if (!known) {
        c->PlayVibratingFacialExpression(m_EmotionType);
        m_Characters.emplace_back(c);
        if (AudioSource* a = GetGameObject()->GetComponent<AudioSource>()) a->Play();
    }
    if (Animator* a = c->GetGameObject()->GetComponent<Animator>()) a->SetBool(kShockParam, true);
    for (const Ref<UITweener>& t : m_Tweens)
        if (UITweener* u = t.Get()) {
            u->Reset();
            u->Play(true);
        }
}

void ElectrickShock::OnTriggerEnter2D(Collider2D* c) {
    if (!m_Pressed) return;
    if (Character* ch = CharacterOf(c)) Shock(ch);
}

void ElectrickShock::OnOverlapStay(Collider2D* c) {
    // With one collider in contact, each callback takes off one fixed step, and the first to find
    // the timer below zero shocks and sets it back to 1. An expired timer is set back even when
    // the paddle is not held.
    if (m_Timer < 0) {
        if (m_Pressed)
            if (Character* ch = CharacterOf(c)) Shock(ch);
        m_Timer = kRecheckSeconds;
    } else {
        m_Timer -= Time::GetFixedDeltaTime();
    }
}

void ElectrickShock::OnTriggerExit2D(Collider2D* c) {
    if (!m_Pressed) return;
    Character* ch = CharacterOf(c);
    if (!ch) return;
    // References that have become null are dropped too, so a destroyed character cannot keep the
    // list filled and the sound running.
    m_Characters.erase(std::remove_if(m_Characters.begin(), m_Characters.end(),
                                      [ch](const Ref<Character>& r) { return !r.Get() || r.Get() == ch; }),
                       m_Characters.end());
    if (Animator* a = ch->GetGameObject()->GetComponent<Animator>()) a->SetBool(kShockParam, false);
    if (m_Characters.empty())
        if (AudioSource* a = GetGameObject()->GetComponent<AudioSource>()) a->Stop();
    for (const Ref<UITweener>& t : m_Tweens)
        if (UITweener* u = t.Get()) {
            // Moves the tween to its end value before disabling it, so it does not freeze wherever
            // the exit caught it.
            u->Sample(1, false);
            u->SetEnabled(false);
        }
}

void ElectrickShock::ActionUp(Vector3 mousePosition) {
    if (GameObject* h = m_HeartTween.Get()) h->SetActive(false);
    // The list is the only record of whose flag needs clearing, so this loop must run before the
    // clear.
    for (const Ref<Character>& r : m_Characters)
        if (Character* c = r.Get()) c->SetAnimatorState(kShockParam, false);
    m_Characters.clear();
    if (AudioSource* a = GetGameObject()->GetComponent<AudioSource>()) a->Stop();
    EnableTweenReturn();
    if (Transform* o = m_OtherPart.Get()) TweenLocalPosition::Begin(o->GetGameObject(), kPartSeconds, m_OtherPartInitPosition);
    SetBox(m_Coll.Get(), kRestOffset, kRestSize);
    GravityObject::ActionUp(mousePosition);
}

void ElectrickShock::EnableTweenReturn() {
    Transform* t = GetTransform();
    // The parent is set before the local position is read, so that from and to are measured in the
    // same space as m_StartPosition.
    t->SetParent(m_Parent.Get());
    if (TweenLocalPosition* tw = m_TweenReturn.Get()) {
        tw->from = t->GetLocalPosition();
        tw->to = m_StartPosition;
        tw->Reset();
        tw->SetEnabled(true);
    }
    App* app = App::_Instance.Get();
    if (SoundManager* s = app ? app->m_Sounds.Get() : nullptr) s->PlayOneShot(CustomSoundType::SnapSound, kSnapSoundDelay);
}
