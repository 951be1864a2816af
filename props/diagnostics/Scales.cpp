// The three scales: a character's, a baby's, and the platform pressed by hand.

#include "engine/core/Random.h"
#include "props/diagnostics/ScalesCharSnapperHolder.h"
#include "props/diagnostics/ScalesInteraction.h"
#include "props/diagnostics/ScalesSnapperHolder.h"

using namespace engine;

namespace {
constexpr int kHandLowest = 1;
constexpr int kHandHighest = 4;
}  // namespace

void ScalesCharSnapperHolder::Reflect(Reflector<ScalesCharSnapperHolder>& r) {
    r.Base<ScalesCounter<AnimationSnapper>>();
    r.Field("m_RandomValues", &ScalesCharSnapperHolder::m_RandomValues);
    r.Field("m_SnapperParent", &ScalesCharSnapperHolder::m_SnapperParent);
}

void ScalesCharSnapperHolder::OnSceneStart() {
    AnimationSnapper::OnSceneStart();
    // Without a parent the group stays empty and GroupBusy is false, so nothing here turns a
    // character away.
    if (m_SnapperParent) FindGroup(m_SnapperParent.Get());
}

void ScalesCharSnapperHolder::SnapDelegate(Snapper* go, bool init) {
    // When the group includes this slot itself, GroupBusy skips it, so the slot never blocks its
    // own snap.
    if (!GroupBusy()) AnimationSnapper::SnapDelegate(go, init);
}

void ScalesCharSnapperHolder::OnSnapped(Snapper* g) {
    if (GroupBusy()) return;
    AnimationSnapper::OnSnapped(g);
    // With the default speed and no text tween, a weight of 60 takes about 6 s to count up from 0,
    // after the 0.4 s wait.
    CountTo(Random::Range(m_RandomValues.x, m_RandomValues.y));
}

void ScalesCharSnapperHolder::OnReleased(Snapper* g) {
    // There is no GroupBusy test on leaving. CountTo stops a count still under way, so getting off
    // within the 0.4 s wait drops the weight before it shows.
    AnimationSnapper::OnReleased(g);
    CountTo(0);
}

void ScalesSnapperHolder::Reflect(Reflector<ScalesSnapperHolder>& r) {
    r.Base<ScalesCounter<BabySnapperHolder>>();
    r.Field("m_RandomValues", &ScalesSnapperHolder::m_RandomValues);
    r.Field("m_SnapperParent", &ScalesSnapperHolder::m_SnapperParent);
}

void ScalesSnapperHolder::OnSceneStart() {
    BabySnapperHolder::OnSceneStart();
    if (m_SnapperParent) FindGroup(m_SnapperParent.Get());
}

void ScalesSnapperHolder::SnapDelegate(Snapper* go, bool init) {
    if (!GroupBusy()) SnapperHolder::SnapDelegate(go, init);
}

void ScalesSnapperHolder::OnSnapped(Snapper* g) {
    if (GroupBusy()) return;
    BabySnapperHolder::OnSnapped(g);
    CountTo(Random::Range(m_RandomValues.x, m_RandomValues.y));
    // The baby scales move their part at once; the character scales do it from OnCountStart, after
    // the wait.
    PlayPart(true);
}

void ScalesSnapperHolder::OnReleased(Snapper* g) {
    BabySnapperHolder::OnReleased(g);
    CountTo(0);
    PlayPart(false);
}

void ScalesInteraction::OnSceneStart() {
    OrderedObject::OnSceneStart();
    // This class is no SnapperHolder, so GroupBusy has no slot to skip and anyone held in the
    // group blocks the press.
    FindGroup(GetGameObject());
}

void ScalesInteraction::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    if (GroupBusy()) return;
    CountTo(float(Random::Range(kHandLowest, kHandHighest)));
    PlayPart(true);
}

void ScalesInteraction::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    // If someone got on during the press, letting go leaves the display and the part as they are.
    if (GroupBusy()) return;
    CountTo(0);
    PlayPart(false);
}
