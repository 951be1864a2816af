/*
 * Shows a bubble over the head of a sick character while it is pressed and for a short time after.
 * Characters must be registered first, which creates the record that holds the press state, the
 * head and the bubble. Show requests act at once, while hide requests only clear the pressed flag
 * and leave the hiding to Update. Update also moves shown bubbles along with the heads and drops
 * records whose character is gone.
 */
#include "world/effects/BubblesController.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneError.h"
#include "engine/core/Time.h"
#include "world/characters/Character.h"
#include "world/characters/SickMode.h"
#include "world/tweens/TweenScale.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {
constexpr float kGrowSeconds = 0.7f;
constexpr float kShrinkSeconds = 0.4f;
// Counted from the press, not the release. Pressed at 10.0 and released at 10.2, the bubble starts
// to shrink in the first Update after 10.8; released at 12.0, it shrinks in the next Update.
constexpr float kShownAfterPress = 0.8f;
}  // namespace

void BubblesController::Reflect(Reflector<BubblesController>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Bubbles", &BubblesController::m_Bubbles);
    r.Field("m_Offset", &BubblesController::m_Offset);
    r.Field("m_Animation", &BubblesController::m_Animation);
}

void BubblesController::RegisterSickCharacter(Character* c, ConditionType sickType) {
    if (!c) return;
    Transform* head = c->GetTransform()->Find(Character::kHeadPath);
    if (!head)
        throw SceneError(c->GetGameObject()->GetPath() + ": missing child \"" + Character::kHeadPath + "\"");
    SickCharacter record;
    record.m_Character = c;
    record.m_SickType = sickType;
    record.m_HeadTransform = head;
    m_Characters.push_back(record);
}

// The pointer leads into m_Characters, so registering or unregistering a character can invalidate
// it. Use it at once and do not store it.
SickCharacter* BubblesController::GetSickCharacter(Character* c) {
    Ref<Character> key(c);
    for (SickCharacter& s : m_Characters)
        if (s.m_Character == key) return &s;
    return nullptr;
}

void BubblesController::RequestShowBubble(Character* c) {
    SickMode* sick = c ? c->m_SickMode() : nullptr;
    if (!sick || !sick->m_IsSick) return;
    if (SickCharacter* record = GetSickCharacter(c)) ShowBubble(*record);
}

void BubblesController::RequestHideBubble(Character* c) {
    SickMode* sick = c ? c->m_SickMode() : nullptr;
    if (!sick || !sick->m_IsSick) return;
    if (SickCharacter* record = GetSickCharacter(c)) record->m_Pressed = false;
}

void BubblesController::ShowBubble(SickCharacter& record) {
    record.m_Pressed = true;
    record.m_ShowingBubble = true;
    record.m_TimePressed = Time::GetTime();
    // A bubble already marked for destruction counts as gone, and a new one is made below.
    if (GameObject* bubble = record.m_Bubble.Get(); bubble && !bubble->IsDestroyPending()) {
        // Still shrinking, perhaps: it grows back from where it is and is no longer removed.
        TweenScale* tween = bubble->GetComponent<TweenScale>();
        if (!tween) tween = bubble->AddComponent<TweenScale>();
        tween->duration = kGrowSeconds;
        tween->animationCurve = m_Animation;
        // Starting from the current scale avoids a jump: a bubble shrunk to 0.4 grows from 0.4 to
        // 1.
        tween->from = bubble->GetTransform()->GetLocalScale();
        tween->to = Vector3{1, 1, 1};
        // Hide leaves a callback here that destroys the bubble; kept, it would remove the bubble
        // once it has grown back.
        tween->onFinished = nullptr;
        tween->Reset();
        tween->Play(true);
        return;
    }
    // The condition's number is the index into m_Bubbles. A negative one becomes a huge size_t and
    // fails the range check as well.
    size_t i = size_t(int(record.m_SickType));
    GameObject* templ = i < m_Bubbles.size() ? m_Bubbles[i].Get() : nullptr;
    if (!templ)
        throw SceneError(GetGameObject()->GetPath() + ": BubblesController: no bubble for condition " +
                         std::to_string(int(record.m_SickType)));
    Transform* head = record.m_HeadTransform.Get();
    // If the head is gone, the bubble appears at m_Offset from the world origin.
    Vector3 at = (head ? head->GetPosition() : Vector3{}) + m_Offset;
    GameObject* bubble = Instantiate(templ, at, Quaternion::identity());
    record.m_Bubble = bubble;
    TweenScale::Begin(bubble, kGrowSeconds, Vector3{1, 1, 1}, Vector3{0, 0, 0}, m_Animation);
}

void BubblesController::Hide(SickCharacter& record) {
    record.m_ShowingBubble = false;
    record.m_TimePressed = 0;
    GameObject* bubble = record.m_Bubble.Get();
    if (!bubble || bubble->IsDestroyPending()) return;
    Ref<GameObject> ref(bubble);
    // The callback holds its own reference to the bubble, not to the record, because callers may
    // erase the record while the bubble is still shrinking.
    TweenScale::Begin(bubble, kShrinkSeconds, Vector3{0, 0, 0}, [ref] {
        if (GameObject* b = ref.Get()) Destroy(b);
    });
}

void BubblesController::UnregisterCharacter(Character* c) {
    Ref<Character> key(c);
    auto it = std::find_if(m_Characters.begin(), m_Characters.end(),
                           [&](const SickCharacter& s) { return s.m_Character == key; });
    if (it == m_Characters.end()) return;
    // Must come before the erase, which ends the iterator's validity.
    if (it->m_Bubble.Get()) Hide(*it);
    m_Characters.erase(it);
}

void BubblesController::Update() {
    const float now = Time::GetTime();
    for (size_t i = 0; i < m_Characters.size();) {
        SickCharacter& s = m_Characters[i];
        if (!s.m_Character.Get()) {
            // The character is gone: so is its record, and its bubble with it.
            if (s.m_Bubble.Get()) Hide(s);
            // The erase moves the next record into slot i, so i stays as it is; advancing it would
            // skip that record.
            m_Characters.erase(m_Characters.begin() + std::ptrdiff_t(i));
            continue;
        }
        if (s.m_ShowingBubble) {
            // Hide clears m_ShowingBubble, so this runs once per showing, and from the next frame
            // the shrinking bubble no longer follows the head.
            if (!s.m_Pressed && now - s.m_TimePressed > kShownAfterPress) Hide(s);
            GameObject* bubble = s.m_Bubble.Get();
            Transform* head = s.m_HeadTransform.Get();
            if (bubble && head) bubble->GetTransform()->SetPosition(head->GetPosition() + m_Offset);
        }
        ++i;
    }
}
