/*
 * Drives a cash register with two independent halves. A tap flips the open flag, copies it to the
 * CashDrawer and slides the drawer by swapping the ends of one tween. The scanner half starts a
 * delayed coroutine when goods enter the trigger; it shows a price and, if the object is still
 * pressed, flashes the light and beeps. m_Target holds the latest object and ties trigger entry,
 * exit and coroutine together.
 */
#include "props/service/Cash.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "props/PropText.h"
#include "props/baby_care/Baby.h"
#include "props/service/CashDrawer.h"
#include "world/characters/Character.h"
#include "world/core/App.h"
#include "world/core/GravityObject.h"
#include "world/effects/Robot.h"
#include "world/tweens/TweenScale.h"

using namespace engine;

namespace {
constexpr int kHighestDigit = 8;

SoundManager* Sounds() {
    App* app = App::_Instance.Get();
    return app ? app->m_Sounds.Get() : nullptr;
}

// Characters, the robot and babies are customers, not goods; so is anything that can't be carried.
bool IsGoods(GameObject* g) {
    // Parents are searched too, so something hanging under a character or the robot is not priced
    // either.
    if (!g || g->GetComponentInParent<Character>() || g->GetComponentInParent<Robot>()) return false;
    if (g->GetComponentInParent<Baby>()) return false;
    return g->GetComponent<GravityObject>() != nullptr;
}
}  // namespace

void Cash::Reflect(Reflector<Cash>& r) {
    r.Base<InteractableObject>();
    r.Field("m_CashDrawer", &Cash::m_CashDrawer);
    r.Field("m_IsOpened", &Cash::m_IsOpened);
    r.RequireField("m_CashDrawer", &Cash::m_CashDrawer);
}

void Cash::OnSceneStart() {
    if (CashDrawer* d = m_CashDrawer.Get()) {
        // The back reference lets a tap on the drawer reach this register.
        d->m_Cash = this;
        m_DrawerTween = d->GetComponent<TweenLocalPosition>();
    }
    if (TweenLocalPosition* t = m_DrawerTween.Get()) {
        // The tween has to be set up in the scene as closed to open. Both ends are saved here
        // because ToggleDrawer overwrites them on each tap.
        m_ClosedPosition = t->from;
        m_OpenedPosition = t->to;
    }
    if (Transform* t = GetTransform()->Find("Text")) m_Text = t->GetGameObject()->GetComponent<TextMesh>();
    m_TriggerLight = GetTransform()->Find("Light");
    InteractableObject::OnSceneStart();
}

void Cash::ActionClick(Vector3 mousePosition) {
    m_IsOpened = !m_IsOpened;
    // The drawer decides from its own copy whether to accept notes, so both flags must change
    // together.
    if (CashDrawer* d = m_CashDrawer.Get()) d->m_IsOpened = m_IsOpened;
    ToggleDrawer(m_IsOpened);
    if (SoundManager* s = Sounds()) s->PlayOneShot(m_IsOpened ? CustomSoundType::CashOpen : CustomSoundType::CashClose);
    InteractableObject::ActionClick(mousePosition);
}

void Cash::ToggleDrawer(bool open) {
    TweenLocalPosition* t = m_DrawerTween.Get();
    if (!t) return;
    // The tween is always played forwards; closing swaps its ends instead of reversing it. Reset
    // then rewinds it, as a finished tween would otherwise have nothing left to play.
    t->from = open ? m_ClosedPosition : m_OpenedPosition;
    t->to = open ? m_OpenedPosition : m_ClosedPosition;
    t->Reset();
    t->SetEnabled(true);
}

void Cash::OnEnable() {
    InteractableObject::OnEnable();
    m_TimeEnabled = Time::GetTime();
}

void Cash::OnTriggerEnter2D(Collider2D* c) {
    GameObject* g = c ? c->GetGameObject() : nullptr;
    if (!IsGoods(g)) return;
    m_Target = g;
    // A new object cancels the wait for the previous one, so only the latest arrival gets a price.
    StopCoroutine(m_Routine);
    m_Routine = StartCoroutine(DelayedBeep(Ref<GameObject>(g)));
}

void Cash::OnTriggerExit2D(Collider2D* c) {
    // Only the current target clears the field: if A enters, then B, and A leaves, B is still
    // priced.
    if (c && m_Target.Get() == c->GetGameObject()) m_Target = nullptr;
}

Sequence Cash::DelayedBeep(Ref<GameObject> object) {
    co_await WaitForSeconds(kPriceDelay);
    // The object may have been destroyed or taken away during the wait, so both references are
    // checked again. No comparison between them is needed, because a new arrival restarts the
    // coroutine.
    GameObject* g = object.Get();
    if (!m_Target.Get() || !g) co_return;
    // Seeded by the object's id, so the same thing keeps its price while the game runs.
    m_Random.seed(std::mt19937::result_type(g->GetInstanceID()));
    // Both bounds are included, so each digit is 0 to 8, which gives 81 possible prices; different
    // objects can share one. The whole part must be drawn before the tenths, or the same seed
    // would give another price.
    std::uniform_int_distribution<int> digit(0, kHighestDigit);
    if (TextMesh* text = m_Text.Get()) {
        int whole = digit(m_Random);
        int tenths = digit(m_Random);
        text->SetText(prop_text::Price(whole, tenths));
    }
    Transform* light = m_TriggerLight.Get();
    InteractableObject* held = g->GetComponent<InteractableObject>();
    // The price is already on the display at this point; these conditions hold back only the light
    // and the beep. The press is tested now, after the delay, not when the object came in.
    if (!light || Time::GetTime() - m_TimeEnabled <= kBeepQuietAfterEnable || !held || !held->m_Pressed) co_return;
    if (TweenScale* flash = light->GetGameObject()->GetComponent<TweenScale>()) {
        Ref<GameObject> lightObject(light->GetGameObject());
        // The light switches itself off when its flash ends. The callback holds a Ref, so it does
        // nothing if the light is gone by then.
        flash->onFinished = [lightObject] {
            if (GameObject* l = lightObject.Get()) l->SetActive(false);
        };
        flash->Reset();
    }
    light->GetGameObject()->SetActive(true);
    if (SoundManager* s = Sounds()) s->PlayOneShot(CustomSoundType::CashBeep);
}
