/*
 * Trigger overlaps drive the mouth. Something carried in is remembered and opens the mouth after a
 * short delay, and any mounted soother is dropped. Food also gets a release listener that leads to
 * Eat, which glides it in, shows the eating expression and applies a pill's cure. Leaving the
 * trigger removes the listener and puts the face back to neutral. The remembered object, its
 * "still in" flag and the food fields tie these steps together, so Eat and the exit handler both
 * clear them.
 */
#include "props/treatment/MouthOpen.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "props/medical_kit/MedsPill.h"
#include "props/treatment/ToothMount.h"
#include "world/core/GravityObject.h"
#include "world/core/MovingObject.h"
#include "world/helpers/ObjectColor.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenScale.h"

#include <optional>

using namespace engine;

namespace {
constexpr float kFoodOpenDelay = 0.4f;
constexpr float kTeethOpenDelay = 0.3f;
constexpr float kEatReach = 1.0f;
constexpr float kEatSeconds = 0.4f;
constexpr int kCharacterLevelsUp = 5;

bool IsFoodOrBrush(GameObject* g) { return g->CompareTag("Food") || g->CompareTag("ToothBrush"); }

// Teeth being carried in: the pressed mover of an object with a ToothMount.
MovingObject* PressedTeeth(GameObject* g) {
    if (!g->GetComponent<ToothMount>()) return nullptr;
    MovingObject* m = g->GetComponent<MovingObject>();
    return m && m->m_Pressed ? m : nullptr;
}

bool HasClip(Character* c, ExpressionType type) {
    // Sounds are indexed by the expression's number. A negative number turns into a huge size_t
    // and fails the range check below, and a list holding nothing but null clips counts as having
    // no clip.
    size_t i = size_t(int(type));
    if (i >= c->m_EmotionSound.size()) return false;
    for (auto& clip : c->m_EmotionSound[i].m_Sounds)
        if (clip) return true;
    return false;
}
}  // namespace

void MouthOpen::Reflect(Reflector<MouthOpen>& r) {
    r.Base<InteractableObject>();
    r.Field("m_InTriggerObject", &MouthOpen::m_InTriggerObject);
    r.Field("m_StillInTrigger", &MouthOpen::m_StillInTrigger);
    r.Field("m_MouthTrigger", &MouthOpen::m_MouthTrigger);
    r.Field("m_HadFood", &MouthOpen::m_HadFood);
    r.Field("m_Food", &MouthOpen::m_Food);
    r.Field("m_Character", &MouthOpen::m_Character);
    r.Method("DelayedOpen", &MouthOpen::DelayedOpen);
}

void MouthOpen::OnSceneStart() {
    InteractableObject::OnSceneStart();
    if (!m_Character) {
        Transform* t = GetTransform();
        // A mouth with fewer than five parents above it ends the loop with t null; the character
        // then stays unset and Face does nothing.
        for (int i = 0; i < kCharacterLevelsUp && t; ++i) t = t->GetParent();
        if (t) m_Character = t->GetGameObject()->GetComponent<Character>();
    }
    if (Transform* soother = GetTransform()->Find("SootherTrigger"))
        m_MouthTrigger = soother->GetGameObject()->GetComponent<CharacterTrigger>();
}

void MouthOpen::Face(ExpressionType type, Color c) {
    if (Character* ch = m_Character.Get()) ch->PlayFacialExpressionFast(type, c, nullptr);
}

void MouthOpen::DelayedOpen() {
    InteractableObject* in = m_InTriggerObject.Get();
    // Checked again here because the object may have left or been let go during the delay.
    if (m_StillInTrigger && in && in->m_Pressed) Face(ExpressionType::Open);
}

void MouthOpen::ClearMouthMount() {
    CharacterTrigger* trigger = m_MouthTrigger.Get();
    // The mount is held in a local pointer because the later calls still need it, whatever the
    // trigger's own slot holds by then.
    MountRefactor* mounted = trigger ? trigger->m_MountedObject.Get() : nullptr;
    if (!mounted) return;
    trigger->RemoveCurrentMount(nullptr, true);
    trigger->ReleaseObject(mounted, false);
    mounted->RemoveAllEvents(ActionType::Down);
    mounted->RemoveAllEvents(ActionType::Up);
    trigger->m_MountedObject = nullptr;
}

void MouthOpen::OnTriggerEnter2D(Collider2D* c) {
    if (!c) return;
    GameObject* g = c->GetGameObject();
    if (IsFoodOrBrush(g)) {
        MovingObject* mover = g->GetComponent<MovingObject>();
        ObjectColor* oc = g->GetComponent<ObjectColor>();
        Color crumbs = oc ? oc->m_Color : kCrumbColor;
        // Food or a brush that is not being carried is ignored, so something merely falling past
        // does not open the mouth.
        if (!mover || !mover->m_Pressed) return;
        m_InTriggerObject = mover;
        m_StillInTrigger = true;
        Invoke("DelayedOpen", kFoodOpenDelay);
        ClearMouthMount();
        // A brush only opens the mouth; the rest is for food.
        if (!g->CompareTag("Food")) return;
        // The listener may run much later, so it holds references and checks both again instead of
        // keeping raw pointers.
        Ref<MouthOpen> self(this);
        Ref<GameObject> food(g);
        // The listener is registered under this mouth's object, the same key OnTriggerExit2D uses
        // to remove it.
        mover->AddEvent(ActionType::Up, GetGameObject(), [self, food, crumbs] {
            MouthOpen* m = self.Get();
            GameObject* f = food.Get();
            if (m && f) m->Eat(f, crumbs);
        }, kEatReach);
        m_Food = g;
        m_HadFood = true;
    } else if (MovingObject* teeth = PressedTeeth(g)) {
        m_InTriggerObject = teeth;
        m_StillInTrigger = true;
        Invoke("DelayedOpen", kTeethOpenDelay);
        ClearMouthMount();
    }
}

void MouthOpen::Eat(GameObject* food, Color crumbs) {
    // Cleared before the glide starts: otherwise a pending DelayedOpen could still open the mouth,
    // and OnTriggerStay2D would take the destroyed food for a vanished one and wipe the eating
    // expression.
    m_HadFood = false;
    m_Food = nullptr;
    m_InTriggerObject = nullptr;
    m_StillInTrigger = false;
    if (GravityObject* gravity = food->GetComponent<GravityObject>()) gravity->EnableGravity(false);
    // Shrinking and gliding share kEatSeconds, so the food reaches the mouth just as it gets down
    // to a scale of 0.4.
    TweenScale::Begin(food, kEatSeconds, Vector3{1, 1, 1} * 0.4f);
    // The food is gone before the eating expression ends: what it cures and whom is taken now.
    MedsPill* pill = food->GetComponent<MedsPill>();
    std::optional<ConditionType> cure;
    if (pill) cure = pill->m_HealType;
    Ref<Character> patient = m_Character;
    Ref<GameObject> eaten(food);
    Transform* ft = food->GetTransform();
    TweenPosition::Begin(food, kEatSeconds, GetTransform()->GetPosition() + Vector3{0, 0.05f, 0}, ft->GetPosition(),
        [patient, eaten, cure, crumbs] {
            // Captures by value, since the expression may call it after this callback has returned
            // and the food is destroyed.
            auto heal = [patient, cure] {
                Character* ch = patient.Get();
                SickMode* sick = ch ? ch->m_SickMode() : nullptr;
                if (sick && cure) sick->Heal(*cure);
            };
            if (Character* ch = patient.Get()) {
                bool withClip = HasClip(ch, ExpressionType::Eat);
                // With an eating clip the cure is handed to the expression as its callback;
                // without one it is applied at once below. For plain food cure is empty, so no
                // callback is passed and heal does nothing.
                ch->PlayFacialExpressionFast(ExpressionType::Eat, crumbs, cure && withClip ? ActionDelegate(heal) : nullptr);
                if (!withClip) heal();
            }
            if (GameObject* f = eaten.Get()) Destroy(f);
        }, UITweener::Method::EaseIn);
}

void MouthOpen::OnTriggerStay2D(Collider2D*) {
    // Food that was destroyed while inside shows up as a flag still set with an empty reference.
    // Clearing the flag makes the face return to neutral once, not on each physics step.
    if (m_HadFood && !m_Food.Get()) {
        Face(ExpressionType::Neutral);
        m_HadFood = false;
    }
}

void MouthOpen::OnTriggerExit2D(Collider2D* c) {
    if (!c) return;
    GameObject* g = c->GetGameObject();
    if (IsFoodOrBrush(g)) {
        MovingObject* mover = g->GetComponent<MovingObject>();
        // The second test covers food already let go but still remembered. After Eat has cleared
        // the fields, unpressed food passes neither this test nor the m_Food one below, so its
        // leaving does not cut the eating expression short.
        if (mover && (mover->m_Pressed || m_InTriggerObject.Get() == mover)) {
            mover->RemoveEvent(ActionType::Up, GetGameObject());
            if (Character* ch = m_Character.Get()) ch->StopSound();
            Face(ExpressionType::Neutral);
        }
        m_StillInTrigger = false;
        m_InTriggerObject = nullptr;
        if (m_Food) Face(ExpressionType::Neutral);
        m_Food = nullptr;
        m_HadFood = false;
    } else if (MovingObject* teeth = PressedTeeth(g)) {
        teeth->RemoveEvent(ActionType::Up, GetGameObject());
        if (Character* ch = m_Character.Get()) ch->StopSound();
        Face(ExpressionType::Neutral);
    }
}
