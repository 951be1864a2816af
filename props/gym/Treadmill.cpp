// The treadmill with its speed button, the heart-rate clip and the cart that carries it.

#include "engine/animation/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "props/gym/HeartBeatClip.h"
#include "props/gym/RunTrackButton.h"
#include "props/gym/RunTrackSnapper.h"
#include "props/gym/ShockMaskPulseDevice.h"
#include "world/camera/CameraControll.h"
#include "world/characters/CharacterTrigger.h"
#include "world/core/App.h"
#include "world/core/AudioController.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenTextNumber.h"

#include <cmath>

using namespace engine;

namespace {
constexpr float kRunEase = 5;
constexpr float kBeltEase = 10;
// Belt texture speed, indexed by the rounded button speed, so it needs kSpeeds entries;
// ChangeSpeed reads it for 1 to 4 and uses 0 otherwise.
constexpr float kBelt[] = {0, -3, -9, -11, -16};
constexpr float kRunnerVolume = 0.3f;
constexpr float kEmptyVolume = 0.12f;
constexpr const char* kRunParam = "RunTrackSpeed";
constexpr int kRestLow = 74, kRestHigh = 77, kStepLow = 14, kStepHigh = 15;

// Null for no character as well as for one without an Animator, so callers test just the result.
Animator* BodyOf(Character* c) { return c ? c->GetGameObject()->GetComponent<Animator>() : nullptr; }

// Pulls v back onto the circle around centre when it lies outside, measured in x and y, with v's z
// kept. Centre (0, 0), v (3, 4), radius 2: the length is 5, the factor 0.4, the result (1.2, 1.6).
// The len > 0 test keeps the division valid.
Vector3 Shorten(Vector3 centre, Vector3 v, float radius) {
    Vector3 d{v.x - centre.x, v.y - centre.y, 0};
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len > radius && len > 0) d = d * (radius / len);
    return Vector3{centre.x + d.x, centre.y + d.y, v.z};
}
}  // namespace

// ---- speed button ----

void RunTrackButton::Reflect(Reflector<RunTrackButton>& r) {
    r.Base<InteractableObject>();
    r.Field("m_TargetSpeed", &RunTrackButton::m_TargetSpeed);
    r.Field("m_Character", &RunTrackButton::m_Character);
    r.Field("m_CurrentSpeed", &RunTrackButton::m_CurrentSpeed);
    r.Field("m_TextureOffset", &RunTrackButton::m_TextureOffset);
    r.Field("m_AClips", &RunTrackButton::m_AClips);
    r.Field("m_HeartClip", &RunTrackButton::m_HeartClip);
    r.Field("m_WindParticle", &RunTrackButton::m_WindParticle);
    // Two clips for each of the speeds 1 to 4, in the order ChooseSound computes.
    r.RequireField("m_AClips", &RunTrackButton::m_AClips, 8);
    r.RequireField("m_HeartClip", &RunTrackButton::m_HeartClip);
    r.RequireField("m_TextureOffset", &RunTrackButton::m_TextureOffset);
}

// Taken from the target, not from the eased m_CurrentSpeed, so sounds, faces and the heart rate
// switch at the press while the legs are still catching up.
int RunTrackButton::Speed() const { return int(std::lround(m_TargetSpeed)); }

void RunTrackButton::OnSceneStart() {
    OrderedObject::OnSceneStart();
    m_Audio = GetGameObject()->GetComponent<AudioSource>();
    m_Process = StartCoroutine(ChangeSpeed(m_TargetSpeed));
}

// Before OnSceneStart has set m_Audio the sound is left alone; the runner's animator gets the
// current speed either way.
void RunTrackButton::OnEnable() {
    if (m_Audio) ChooseSound();
    ApplySpeed();
}

// The target is stepped first because everything after it, from the faces to the heart clip, reads
// the new speed through Speed() or m_TargetSpeed.
void RunTrackButton::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // The remainder wraps the top speed to a stop: 4 + 1 = 5, and 5 mod 5 = 0.
    m_TargetSpeed = std::fmod(m_TargetSpeed + 1, float(kSpeeds));
    int s = Speed();
    Character* runner = m_Character.Get();
    if (s >= 1 && s <= 3 && runner) runner->PlayFacialExpression(ExpressionType::Wow, Color{0, 0, 0, 0}, false);
    if (s == 4) {
        if (runner) runner->PlayFacialExpression(ExpressionType::Laugh, Color{0, 0, 0, 0}, false);
        if (ParticleSystem* p = m_WindParticle.Get()) p->Play();
    } else if (ParticleSystem* p = m_WindParticle.Get()) {
        p->Stop();
    }
    ChooseSound();
    if (HeartBeatClip* h = m_HeartClip.Get()) h->CheckSounds();
    // The running ease has its old target fixed as a parameter. Left alive, it would pull
    // m_CurrentSpeed one way while the new one pulls it the other.
    StopCoroutine(m_Process);
    m_Process = StartCoroutine(ChangeSpeed(m_TargetSpeed));
}

// Reads m_Character and m_TargetSpeed, so callers must set both before calling. It is called again
// whenever the runner changes, since that alone changes clip and volume.
void RunTrackButton::ChooseSound() {
    if (!m_Audio) m_Audio = GetGameObject()->GetComponent<AudioSource>();
    AudioSource* a = m_Audio.Get();
    if (!a) return;
    bool runner = bool(m_Character.Get());
    int s = Speed();
    if (m_TargetSpeed != 0) {
        // Pairs lie side by side: speed 1 uses 0 and 1, speed 3 uses 4 with a runner and 5
        // without. An index past the list leaves the previous clip in place.
        size_t i = size_t(runner ? 2 * s - 2 : 2 * s - 1);
        if (i < m_AClips.size()) a->SetClip(m_AClips[i]);
    }
    float volume = runner ? kRunnerVolume : kEmptyVolume;
    a->SetVolume(volume);
    // The controller's ceiling follows the source's volume, so the two agree after a runner steps
    // on or off.
    if (AudioController* c = GetGameObject()->GetComponent<AudioController>()) c->m_MaxVolume = volume;
    if (m_TargetSpeed != 0) a->Play();
    else a->Stop();
}

// Sends the eased speed, not the target, so someone who steps on in the middle of a change joins
// at the speed reached so far.
void RunTrackButton::ApplySpeed() {
    if (Animator* a = BodyOf(m_Character.Get())) a->SetFloat(kRunParam, m_CurrentSpeed);
}

// Runs once a frame until the speed arrives. The button is looked up again through self after each
// wait, so the loop ends if the button is gone.
Sequence RunTrackButton::ChangeSpeed(float target) {
    Ref<RunTrackButton> self(this);
    float belt = 0;
    while (RunTrackButton* b = self.Get()) {
        MoveUV* uv = b->m_TextureOffset.Get();
        // Exact comparison works here because MoveTowards returns the target itself once it is
        // within one step.
        if (b->m_CurrentSpeed == target) {
            // The belt may lag behind the runner and is set to its final value here. From 0 to 1
            // the runner needs 0.2 s, in which the belt covers about 2 of its 3 units; the rest is
            // made up in one go.
            if (uv) uv->m_Speed = belt;
            co_return;
        }
        float dt = Time::GetDeltaTime();
        b->m_CurrentSpeed = Mathf::MoveTowards(b->m_CurrentSpeed, target, kRunEase * dt);
        long s = std::lround(target);
        belt = s >= 1 && s <= 4 ? kBelt[s] : 0;
        if (uv) uv->m_Speed = Mathf::MoveTowards(uv->m_Speed, belt, kBeltEase * dt);
        b->ApplySpeed();
        co_await NextFrame{};
    }
}

// ---- belt ----

void RunTrackSnapper::Reflect(Reflector<RunTrackSnapper>& r) {
    r.Base<AnimationSnapper>();
    r.Field("m_Character", &RunTrackSnapper::m_Character);
    r.Field("m_HeartClip", &RunTrackSnapper::m_HeartClip);
    r.RequireField("m_HeartClip", &RunTrackSnapper::m_HeartClip);
    r.RequireChild(kFrontName);
}

// Looks the button up on first use and keeps it; null when the child or its component is absent,
// which callers must expect.
RunTrackButton* RunTrackSnapper::Button() {
    if (!m_SpeedButton)
        if (Transform* front = GetTransform()->Find(kFrontName)) m_SpeedButton = front->GetGameObject()->GetComponent<RunTrackButton>();
    return m_SpeedButton.Get();
}

void RunTrackSnapper::HeartCheck() {
    if (HeartBeatClip* h = m_HeartClip.Get()) h->CheckSounds();
}

void RunTrackSnapper::OnSceneStart() {
    AnimationSnapper::OnSceneStart();
    // Drops any earlier reference so that Button() searches the children afresh.
    m_SpeedButton = nullptr;
    RunTrackButton* b = Button();
    // A character already on the belt at the start is handed to the button here; with an empty
    // belt there is nothing to pass on.
    if (!m_Character || !b) return;
    b->m_Character = m_Character;
    b->ChooseSound();
    HeartCheck();
    b->ApplySpeed();
}

void RunTrackSnapper::OnSnapped(Snapper* g) {
    AnimationSnapper::OnSnapped(g);
    // Set before HeartCheck, because the clip compares this field with its wearer to decide
    // whether the rate rises.
    m_Character = g ? g->GetGameObject()->GetComponent<Character>() : nullptr;
    RunTrackButton* b = Button();
    if (!b) return;
    b->m_Character = m_Character;
    b->ChooseSound();
    HeartCheck();
    b->ApplySpeed();
}

// The order matters: the button loses its runner before the sound is chosen, so the quieter clip
// without a runner plays, and m_Character stays set until its animator has been reset. The target
// speed is untouched, so the belt runs on empty.
void RunTrackSnapper::OnReleased(Snapper* g) {
    AnimationSnapper::OnReleased(g);
    if (RunTrackButton* b = Button()) {
        b->ApplySpeed();
        b->m_Character = nullptr;
        b->ChooseSound();
    }
    // Comes after the button has let go of the runner; an ease still in progress would otherwise
    // write its speed over this 0 in the next frame.
    if (Animator* a = BodyOf(m_Character.Get())) a->SetFloat(kRunParam, 0);
    m_Character = nullptr;
    // With m_Character now empty, the clip falls back to the resting rate even if the runner still
    // wears it.
    HeartCheck();
}

void RunTrackSnapper::PlayEmotion(Character* c) {
    if (!c) return;
    RunTrackButton* b = Button();
    int s = b ? b->Speed() : 0;
    // A Neutral slot plays nothing, leaving the character's face as it is; the laugh at 4 ignores
    // the slot's setting.
    if (s >= 1 && s <= 3 && m_Emotion != ExpressionType::Neutral) c->PlayFacialExpression(m_Emotion, Color{0, 0, 0, 0}, false);
    else if (s == 4) c->PlayFacialExpression(ExpressionType::Laugh, Color{0, 0, 0, 0}, false);
}

// ---- heart-rate clip ----

void HeartBeatClip::Reflect(Reflector<HeartBeatClip>& r) {
    r.Base<LimitedPositionMount>();
    r.Field("m_HeartBeatLine", &HeartBeatClip::m_HeartBeatLine);
    r.Field("m_HBAnimator", &HeartBeatClip::m_HBAnimator);
    r.Field("m_NumbersTween", &HeartBeatClip::m_NumbersTween);
    r.Field("m_HeartTween", &HeartBeatClip::m_HeartTween);
    r.Field("m_RunTrack", &HeartBeatClip::m_RunTrack);
    r.Field("m_RunTrackSpeed", &HeartBeatClip::m_RunTrackSpeed);
    r.Field("m_HeartAudio", &HeartBeatClip::m_HeartAudio);
    r.Field("m_HeartSounds", &HeartBeatClip::m_HeartSounds);
    r.RequireField("m_HeartBeatLine", &HeartBeatClip::m_HeartBeatLine);
    r.RequireField("m_NumbersTween", &HeartBeatClip::m_NumbersTween);
    r.RequireField("m_HeartTween", &HeartBeatClip::m_HeartTween);
    // One sound for rest and one for each of the speeds 1 to 4, indexed directly by speed.
    r.RequireField("m_HeartSounds", &HeartBeatClip::m_HeartSounds, 5);
    // A clip without a treadmill may do without the button. With a treadmill but no button,
    // CheckSounds would stay at rest however fast the wearer ran.
    r.Check([](const HeartBeatClip& h) -> std::string {
        return h.m_RunTrack && !h.m_RunTrackSpeed ? "a clip with a treadmill needs its speed button \"m_RunTrackSpeed\"" : "";
    });
}

bool HeartBeatClip::CanMount(CharacterTrigger* ct) {
    Character* c = ct ? ct->m_Parent.Get() : nullptr;
    App* app = App::_Instance.Get();
    CameraControll* cam = app ? app->m_Camera.Get() : nullptr;
    TweenLocalPosition* lift = cam ? cam->m_ElevatorCollider.Get() : nullptr;
    // Compares the direct parent, so the character must hang immediately under the lift's object.
    // If the app, camera or lift is absent, the base class decides alone.
    if (c && lift && c->GetTransform()->GetParent() == lift->GetTransform()) return false;
    return LimitedPositionMount::CanMount(ct);
}

void HeartBeatClip::ApplyMountVisual(CharacterTrigger* ct) {
    LimitedPositionMount::ApplyMountVisual(ct);
    // Must precede CheckSounds, which matches this character against the one on the treadmill.
    m_MountChar = ct ? ct->m_Parent : Ref<Character>();
    for (const Ref<GameObject>* g : {&m_HeartBeatLine, &m_NumbersTween, &m_HeartTween})
        if (GameObject* o = g->Get()) o->SetActive(true);
    m_CharacterAnimator = BodyOf(m_MountChar.Get());
    if (m_RunTrack) CheckSounds();
}

// Called when the clip is put on, when the speed button is pressed and when the belt's occupant
// changes. It works the rate out from scratch each time, so callers pass no state.
void HeartBeatClip::CheckSounds() {
    int s = 0;
    RunTrackSnapper* track = m_RunTrack.Get();
    RunTrackButton* speed = m_RunTrackSpeed.Get();
    // The belt's character is tested for null first: with nobody running and nobody wearing the
    // clip, two nulls would compare equal and count as a match.
    if (track && speed && track->m_Character && track->m_Character.Get() == m_MountChar.Get()) s = speed->Speed();
    AudioSource* a = m_HeartAudio.Get();
    if (a && s >= 0 && size_t(s) < m_HeartSounds.size()) a->SetClip(m_HeartSounds[size_t(s)]);
    if (GameObject* n = m_NumbersTween.Get())
        if (TweenTextNumber* t = n->GetComponent<TweenTextNumber>()) {
            // At speed 3 the number swings between 74 + 42 = 116 and 77 + 45 = 122. The high end
            // grows faster, so the swing widens from 3 at rest to 7 at speed 4.
            t->from = float(kRestLow + kStepLow * s);
            t->to = float(kRestHigh + kStepHigh * s);
        }
    // Clip and numbers are prepared even while nobody wears the device; just the playing waits for
    // a wearer.
    if (m_IsMounted && a) a->Play();
}

void HeartBeatClip::Update() {
    if (!m_IsMounted) return;
    float v = 1;
    // Reads the eased value from the wearer's own animator, so the display speeds up smoothly,
    // from 1 at rest to 5 at top speed, while the number's range jumps at once.
    if (Animator* a = m_CharacterAnimator.Get()) v = a->GetFloat(kRunParam) + 1;
    if (Animator* hb = m_HBAnimator.Get()) hb->SetFloat("AnimationSpeed", v);
}

void HeartBeatClip::ResetVisual(CharacterTrigger* ct) {
    LimitedPositionMount::ResetVisual(ct);
    // With no wearer recorded, a later CheckSounds cannot match the runner and returns to the
    // resting values.
    m_MountChar = nullptr;
    for (const Ref<GameObject>* g : {&m_HeartBeatLine, &m_NumbersTween, &m_HeartTween})
        if (GameObject* o = g->Get()) o->SetActive(false);
}

void HeartBeatClip::ActionUp(Vector3 mousePosition) { LimitedPositionMount::ActionUp(mousePosition); }

// ---- cart ----

void ShockMaskPulseDevice::Reflect(Reflector<ShockMaskPulseDevice>& r) {
    r.Base<GravityObject>();
    r.Field("m_BreathMask", &ShockMaskPulseDevice::m_BreathMask);
    r.Field("m_HeartBeatClip", &ShockMaskPulseDevice::m_HeartBeatClip);
    r.Field("m_CenterObj2", &ShockMaskPulseDevice::m_CenterObj2);
}

void ShockMaskPulseDevice::ActionDown(Vector3 mousePosition) {
    GravityObject::ActionDown(mousePosition);
    MountRefactor* mask = m_BreathMask.Get();
    MountRefactor* clip = m_HeartBeatClip.Get();
    // Decided anew at each press: one worn device is enough to hold the cart to its floor, and
    // both must be off to free it.
    m_CanChangeFloor = !(mask && mask->m_IsMounted) && !(clip && clip->m_IsMounted);
}

Vector3 ShockMaskPulseDevice::GetRadiusLimitPosition(Vector3 v) {
    if (!m_LimitRadius) return v;
    Vector3 p = v;
    if (Transform* c1 = m_CenterObj.Get()) p = Shorten(c1->GetPosition(), v, m_Radius);
    // Limits the result of the first step, not v, so the second point has the last word. With the
    // points at x = 0 and x = 6 and a radius of 4, a drag to x = 10 is cut to 4, which is 2 from
    // the second point and stays.
    if (Transform* c2 = m_CenterObj2.Get()) p = Shorten(c2->GetPosition(), p, m_Radius);
    p.z = v.z;
    return p;
}
