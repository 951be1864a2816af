/*
 * Runs the washroom's props, from the cubicle door and toilet lid to the bins and the broom. Door,
 * lid and light each flip one bool and drive their parts from the value Flip returns, while sink
 * and dryer ask their particle system whether it is playing. Door and seat are tied both ways: the
 * door switches the sitter's colliders, and the seat reads the door's m_Open before it takes
 * anyone. A bin works as a chain: trigger entry adds an Up event, release starts PreMoveToMashine,
 * its tween ends in MoveToMashine, and that tween ends by destroying the prop.
 */
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "props/baby_care/Baby.h"
#include "props/washroom/Broom.h"
#include "props/washroom/HandDryer.h"
#include "props/washroom/RecyclingBin.h"
#include "props/washroom/SnapperToiletSeat.h"
#include "props/washroom/ToiletAnimSnapper.h"
#include "props/washroom/WCDoor.h"
#include "props/washroom/WCLight.h"
#include "props/washroom/WCToiletToggle.h"
#include "props/washroom/WC_Flush.h"
#include "props/washroom/WC_Sink.h"
#include "props/washroom/WC_Trash.h"
#include "world/characters/Character.h"
#include "world/effects/Robot.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenScale.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
// Null is accepted because some references are optional, such as the lid's m_Garbage, which its
// Reflect does not require.
void Show(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
void ShowRenderer(SpriteRenderer* r, bool on) {
    if (r) r->SetEnabled(on);
}
}  // namespace

// ---- cubicle door ----

void WCDoor::Reflect(Reflector<WCDoor>& r) {
    // m_Audio and m_CollRef are not registered: OnSceneStart takes the first and ActionDown fills
    // the second. The two clips are registered but not required.
    r.Base<TwoStateToggle<>>();
    r.Field("m_Open", &WCDoor::m_Open);
    r.Field("m_Collider", &WCDoor::m_Collider);
    r.Field("m_RotateTween", &WCDoor::m_RotateTween);
    r.Field("m_WCFloor", &WCDoor::m_WCFloor);
    r.Field("m_WCSeat", &WCDoor::m_WCSeat);
    r.Field("m_WCTrash", &WCDoor::m_WCTrash);
    r.Field("m_SoundOpen", &WCDoor::m_SoundOpen);
    r.Field("m_SoundClose", &WCDoor::m_SoundClose);
    r.RequireField("m_Collider", &WCDoor::m_Collider);
    r.RequireField("m_RotateTween", &WCDoor::m_RotateTween);
    r.RequireField("m_WCFloor", &WCDoor::m_WCFloor);
    r.RequireField("m_WCSeat", &WCDoor::m_WCSeat);
    r.RequireField("m_WCTrash", &WCDoor::m_WCTrash);
}

void WCDoor::OnSceneStart() {
    TwoStateToggle::OnSceneStart();
    TakeOwnAudio(m_Audio);
}

void WCDoor::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // m_Open still holds the state before the flip here, so the first branch is the door about to
    // shut and the second the door about to open. Moving this below Flip would swap the two touch
    // areas.
    if (m_Open) toggles::SetBox(m_Collider.Get(), {1.1f, 0}, {2.2f, 3.2f});
    else toggles::SetBox(m_Collider.Get(), {-0.26f, -0.34f}, {0.55f, 3.9f});
    bool open = Flip();
    toggles::SetCollider(m_WCFloor.Get(), open);
    toggles::SetCollider(m_WCTrash.Get(), open);
    toggles::PlayTween(m_RotateTween.Get(), open);
    PlayStateClip(m_Audio.Get(), open, m_SoundOpen, m_SoundClose, 0.4f);
    SnapperToiletSeat* seat = m_WCSeat.Get();
    Character* sitter = seat ? seat->Patient() : nullptr;
    // Floor, bin, swing and sound are already done at this point; only the collider work needs
    // somebody on the seat.
    if (!sitter) return;
    if (open) {
        // Opening goes by the recorded list, not by the sitter's colliders. Each entry is nulled
        // once it is used, so a later opening cannot switch the same entry on again.
        for (Ref<Collider2D>& c : m_CollRef) {
            if (Collider2D* col = c.Get()) col->SetEnabled(true);
            c = nullptr;
        }
        return;
    }
    // With three colliders of which one is already off, two are switched off and recorded, and the
    // next opening brings back just those two.
    for (Collider2D* c : sitter->GetGameObject()->GetComponentsInChildren<Collider2D>(true)) {
        if (!c->IsEnabled()) continue;  // only what the door itself switched off comes back on
        c->SetEnabled(false);
        m_CollRef.emplace_back(c);
    }
}

// ---- light switch ----

void WCLight::Reflect(Reflector<WCLight>& r) {
    r.Base<TwoStateToggle<>>();
    r.Field("m_On", &WCLight::m_On);
    r.Field("m_spriteOn", &WCLight::m_spriteOn);
    r.Field("m_spriteOff", &WCLight::m_spriteOff);
    r.Field("m_Darkness", &WCLight::m_Darkness);
    r.Field("m_SoundOn", &WCLight::m_SoundOn);
    r.Field("m_SoundOff", &WCLight::m_SoundOff);
    r.RequireField("m_spriteOn", &WCLight::m_spriteOn);
    r.RequireField("m_spriteOff", &WCLight::m_spriteOff);
    r.RequireField("m_Darkness", &WCLight::m_Darkness);
}

void WCLight::OnSceneStart() {
    TwoStateToggle::OnSceneStart();
    TakeOwnAudio(m_Audio);
}

void WCLight::ActionClick(Vector3 mousePosition) {
    InteractableObject::ActionClick(mousePosition);
    bool on = Flip();
    PlayStateClip(m_Audio.Get(), on, m_SoundOn, m_SoundOff);
    // The overlay goes with the off picture: after a flip to on, m_spriteOn shows while
    // m_spriteOff and m_Darkness are hidden.
    Show(m_spriteOn.Get(), on);
    Show(m_spriteOff.Get(), !on);
    Show(m_Darkness.Get(), !on);
}

// ---- toilet lid ----

void WCToiletToggle::Reflect(Reflector<WCToiletToggle>& r) {
    r.Base<TwoStateToggle<>>();
    r.Field("m_Open", &WCToiletToggle::m_Open);
    r.Field("m_Collider", &WCToiletToggle::m_Collider);
    r.Field("m_Snapper", &WCToiletToggle::m_Snapper);
    r.Field("m_Garbage", &WCToiletToggle::m_Garbage);
    r.Field("m_SoundOpen", &WCToiletToggle::m_SoundOpen);
    r.Field("m_SoundClose", &WCToiletToggle::m_SoundClose);
    r.RequireField("m_Collider", &WCToiletToggle::m_Collider);
    r.RequireField("m_Snapper", &WCToiletToggle::m_Snapper);
    r.RequireComponent<Animator>();
}

void WCToiletToggle::OnSceneStart() {
    TwoStateToggle::OnSceneStart();
    TakeOwnAudio(m_Audio);
}

void WCToiletToggle::OnEnable() {
    TwoStateToggle::OnEnable();
    // The trigger carries no target state, it only says "Toggle", so it is sent for an open lid
    // and held back for a closed one.
    if (!m_Open) return;
    if (Animator* a = GetComponent<Animator>()) a->SetTrigger("Toggle");
}

void WCToiletToggle::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    if (Animator* a = GetComponent<Animator>()) a->SetTrigger("Toggle");
    // Chosen before Flip, as for the door: m_Open true means that the lid is about to close.
    if (m_Open) toggles::SetBox(m_Collider.Get(), {-0.1f, -0.18f}, {0.8f, 0.5f});
    else toggles::SetBox(m_Collider.Get(), {-0.08f, 0.24f}, {0.76f, 1.34f});
    bool open = Flip();
    PlayStateClip(m_Audio.Get(), open, m_SoundOpen, m_SoundClose, 0.2f);
    toggles::SetCollider(m_Snapper.Get(), open);
    Show(m_Garbage.Get(), open);
}

// ---- flush ----

void WC_Flush::Reflect(Reflector<WC_Flush>& r) {
    r.Base<InteractableObject>();
    r.Field("m_WaterL", &WC_Flush::m_WaterL);
    r.Field("m_WaterR", &WC_Flush::m_WaterR);
    r.Field("m_This", &WC_Flush::m_This);
    r.Field("m_Active", &WC_Flush::m_Active);
    r.Field("m_Playing", &WC_Flush::m_Playing);
    // Invoke in Flush finds ResetPlay by this string, so both spellings must stay the same.
    r.Method("ResetPlay", &WC_Flush::ResetPlay);
    r.RequireField("m_WaterL", &WC_Flush::m_WaterL);
    r.RequireField("m_WaterR", &WC_Flush::m_WaterR);
    r.RequireField("m_This", &WC_Flush::m_This);
    r.RequireField("m_Active", &WC_Flush::m_Active);
}

// m_Playing is the lock: it is set first and cleared by ResetPlay after kFlushSeconds. Both
// ActionDown and ActionClick come here, so a click within 2 s of its press adds nothing, while one
// that comes 3 s after the press starts a second flush.
void WC_Flush::Flush() {
    if (m_Playing) return;
    m_Playing = true;
    if (AudioSource* a = GetComponent<AudioSource>()) a->Play();
    if (ParticleSystem* p = m_WaterL.Get()) p->Play();
    if (ParticleSystem* p = m_WaterR.Get()) p->Play();
    Invoke("ResetPlay", kFlushSeconds);
}

void WC_Flush::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    Flush();
    ShowRenderer(m_This.Get(), false);
    ShowRenderer(m_Active.Get(), true);
}

void WC_Flush::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    ShowRenderer(m_This.Get(), true);
    ShowRenderer(m_Active.Get(), false);
}

void WC_Flush::ActionClick(Vector3 mousePosition) {
    (void)mousePosition;
    Flush();
}

// ---- sink ----

void WC_Sink::Reflect(Reflector<WC_Sink>& r) {
    r.Base<InteractableObject>();
    r.Field("m_On", &WC_Sink::m_On);
    r.Field("m_Water", &WC_Sink::m_Water);
    r.RequireField("m_Water", &WC_Sink::m_Water);
}

void WC_Sink::ActionClick(Vector3 mousePosition) {
    (void)mousePosition;
    ParticleSystem* water = m_Water.Get();
    // Read once before anything changes, since Stop and Play below alter the answer. It also
    // covers null: running can only be true when water exists, which is why water->Stop() needs no
    // check of its own.
    const bool running = water && water->IsPlaying();
    if (GameObject* on = m_On.Get()) {
        on->SetActive(running);
        toggles::PlayWorldSound(CustomSoundType::SnapSound);
    }
    AudioSource* audio = GetComponent<AudioSource>();
    if (running) {
        water->Stop();
        if (audio) audio->Stop();
    } else {
        if (water) water->Play();
        if (audio) audio->Play();
    }
}

// ---- hand dryer ----

void HandDryer::Reflect(Reflector<HandDryer>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Wind", &HandDryer::m_Wind);
    r.RequireField("m_Wind", &HandDryer::m_Wind);
}

void HandDryer::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Audio = GetComponent<AudioSource>();
}

void HandDryer::ActionClick(Vector3 mousePosition) {
    (void)mousePosition;
    ParticleSystem* wind = m_Wind.Get();
    AudioSource* audio = m_Audio.Get();
    // The particle system holds the on/off state and the sound merely follows it, so no separate
    // flag has to be kept in step.
    if (wind && wind->IsPlaying()) {
        wind->Stop();
        if (audio) audio->Stop();
    } else {
        if (wind) wind->Play();
        if (audio) audio->Play();
    }
}

// ---- bins ----

void WasteBin::Reflect(Reflector<WasteBin>& r) {
    r.Base<InteractableObject>();
    // OnSceneStart looks up both children by these names, so a renamed child has to change in both
    // places.
    r.RequireChild("MovePosition");
    r.RequireChild("MovePosition2");
}

void WasteBin::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_InMashinePosition = GetTransform()->Find("MovePosition2");
    m_PreInMashinePosition = GetTransform()->Find("MovePosition");
}

void WasteBin::OnTriggerEnter2D(Collider2D* c) {
    GravityObject* g = c ? c->GetGameObject()->GetComponent<GravityObject>() : nullptr;
    if (!g || !Takes(g)) return;
    // The event may fire long after this call, when bin or prop may be gone. The lambda therefore
    // holds Refs and asks both again instead of keeping raw pointers.
    Ref<WasteBin> self(this);
    Ref<GravityObject> prop(g);
    g->AddEvent(ActionType::Up, GetGameObject(), [self, prop] {
        WasteBin* bin = self.Get();
        GravityObject* p = prop.Get();
        if (!bin || !p) return;
        // Gravity goes off before the tween starts, so that falling does not work against the move
        // to the mouth.
        p->EnableGravity(false);
        bin->PreMoveToMashine(p);
    }, 1.0f);
}

void WasteBin::OnTriggerExit2D(Collider2D* c) {
    // Takes is not asked again: whatever the answer would be now, a prop that has left the bin
    // must not keep its Up event for it.
    if (GravityObject* g = c ? c->GetGameObject()->GetComponent<GravityObject>() : nullptr)
        g->RemoveEvent(ActionType::Up, GetGameObject());
}

// Scale and position run side by side for the same 0.4 s, and the end of the position tween starts
// the second step. MoveToMashine is virtual, so a RecyclingBin gets its lid and bounce at that
// moment, when the prop reaches the mouth, not at release.
void WasteBin::PreMoveToMashine(GravityObject* g) {
    Transform* mouth = m_PreInMashinePosition.Get();
    if (!g || !mouth) return;
    GameObject* go = g->GetGameObject();
    TweenScale::Begin(go, kStepSeconds, Vector3{0.6f, 0.6f, 0.6f});
    Ref<WasteBin> self(this);
    Ref<GravityObject> prop(g);
    TweenPosition::Begin(go, kStepSeconds, mouth->GetPosition(), go->GetTransform()->GetPosition(), [self, prop] {
        if (WasteBin* bin = self.Get())
            if (GravityObject* p = prop.Get()) bin->MoveToMashine(p);
    }, UITweener::Method::EaseInOut);
}

void WasteBin::MoveToMashine(GravityObject* g) {
    Transform* bottom = m_InMashinePosition.Get();
    if (!g || !bottom) return;
    toggles::PlayWorldSound(CustomSoundType::Trash);
    GameObject* go = g->GetGameObject();
    Vector3 p = go->GetTransform()->GetPosition();
    // Depth jumps to the bottom's z at once instead of being tweened. A prop at z 0 over a bottom
    // at z 3 starts this step at z 3 and then moves in x and y alone.
    p.z = bottom->GetPosition().z;
    go->GetTransform()->SetPosition(p);
    TweenScale::Begin(go, kStepSeconds, Vector3{0.1f, 0.1f, 0.1f});
    Ref<GameObject> doomed(go);
    TweenPosition::Begin(go, kStepSeconds, bottom->GetPosition(), p, [doomed] {
        if (GameObject* d = doomed.Get()) Destroy(d);
    }, UITweener::Method::EaseInOut);
}

bool WC_Trash::Takes(GravityObject* g) const { return g && g->GetGameObject()->GetTag() == "WCPaper"; }

bool RecyclingBin::Takes(GravityObject* g) const {
    if (!g || !g->m_CanRecycle) return false;
    // Whatever the scene says, people and the robot never go into the bin.
    GameObject* go = g->GetGameObject();
    return !go->GetComponent<Character>() && !go->GetComponent<Baby>() && !go->GetComponent<Robot>();
}

void RecyclingBin::MoveToMashine(GravityObject* g) {
    // A bin without the lid child or its Animator skips the clip and still swallows the prop
    // through the base call.
    if (Transform* lid = GetTransform()->Find("RecyclingBin"))
        if (Animator* a = lid->GetGameObject()->GetComponent<Animator>()) a->Play("Eat", 0, 0);
    toggles::RestartTween(GetComponent<TweenScale>());
    WasteBin::MoveToMashine(g);
}

// Walks the object trees depth first with its own stack and returns one line per offender; an
// empty result means the rule holds. The roots must not contain null, as each one is used
// unchecked.
std::vector<std::string> RecyclingBin::PeopleNotRecyclable(const std::vector<GameObject*>& roots) {
    std::vector<std::string> found;
    // Pushed in reverse so that the first root is popped first; the children below are pushed the
    // same way. Roots A and B, with A1 and A2 under A, are visited as A, A1, A2, B.
    std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        GravityObject* who = g->GetComponent<Character>();
        // The first match wins, so an object is reported at most once even if it carries several
        // of these components.
        if (!who) who = g->GetComponent<Baby>();
        if (!who) who = g->GetComponent<Robot>();
        if (who && who->m_CanRecycle)
            found.push_back("object \"" + g->GetPath() + "\": " + who->GetTypeName() + ": m_CanRecycle must be false");
        Transform* t = g->GetTransform();
        for (int i = t->GetChildCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i)->GetGameObject());
    }
    return found;
}

// ---- broom ----

void Broom::Reflect(Reflector<Broom>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Volume", &Broom::m_Volume);
    r.Field("m_LastPosition", &Broom::m_LastPosition);
    r.RequireComponent<AudioSource>();
}

void Broom::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_AudioSource = GetComponent<AudioSource>();
    m_LastPosition = GetTransform()->GetPosition();
}

void Broom::ActionDown(Vector3 mousePosition) {
    if (AudioSource* a = m_AudioSource.Get()) a->Play();
    // Restarts the measurement at the grab point; otherwise the first ActionStay would count the
    // distance covered since the last sweep as speed.
    m_LastPosition = GetTransform()->GetPosition();
    InteractableObject::ActionDown(mousePosition);
}

void Broom::ActionStay(Vector3 mousePosition) {
    InteractableObject::ActionStay(mousePosition);
    const float dt = Time::GetDeltaTime();
    // Guards the division below. m_LastPosition stays as it was, so movement made in such a frame
    // counts in the next one that has time.
    if (dt <= 0) return;
    const Vector3 now = GetTransform()->GetPosition();
    const float speed = (now - m_LastPosition).magnitude() / dt;
    // At a steady speed of 6 the target is 0.6, and a volume starting at 0 goes 0.3, 0.45, 0.525.
    // Any speed from 10 up aims at 1.
    m_Volume += (std::min(speed / 10.0f, 1.0f) - m_Volume) * 0.5f;
    if (AudioSource* a = m_AudioSource.Get()) a->SetVolume(m_Volume);
    m_LastPosition = now;
}

void Broom::ActionUp(Vector3 mousePosition) {
    if (AudioSource* a = m_AudioSource.Get()) a->Stop();
    InteractableObject::ActionUp(mousePosition);
}

void Broom::OnTriggerEnter2D(Collider2D* c) {
    GameObject* spill = c ? c->GetGameObject() : nullptr;
    if (!spill || spill->GetName() != "Fallen") return;
    SpriteRenderer* sr = spill->GetComponent<SpriteRenderer>();
    if (!sr) return;
    Color col = sr->GetColor();
    col.a -= kFadeStep;
    // A spill at alpha 1 goes through 0.8, 0.6, 0.4 and 0.2 and is destroyed by the fifth sweep.
    // Repeated float subtraction may leave a tiny rest instead of exactly 0, hence the small
    // threshold.
    if (col.a <= 1e-4f) Destroy(spill);
    else sr->SetColor(col);
}

// ---- toilet seats ----

void PlayToiletSnapSound(SnapperHolder* seat) {
    // The qualified name bypasses virtual dispatch. Both seat classes override PlaySnapSound to
    // call this function, so a plain seat->PlaySnapSound() would recurse without end.
    if (seat) seat->SnapperHolder::PlaySnapSound();
    static constexpr CustomSoundType kNoises[] = {CustomSoundType::Perdzia1, CustomSoundType::Perdzia2,
                                                 CustomSoundType::Perdzia3};
    toggles::PlayWorldSound(kNoises[Random::Range(0, 2)]);
}

void SnapperToiletSeat::Reflect(Reflector<SnapperToiletSeat>& r) {
    r.Base<AnimationSnapper>();
    r.Field("m_Door", &SnapperToiletSeat::m_Door);
    r.RequireField("m_Door", &SnapperToiletSeat::m_Door);
}

void SnapperToiletSeat::SnapDelegate(Snapper* go, bool init) {
    WCDoor* door = m_Door.Get();
    // A seat with no door set refuses everyone, just as one with a shut door does; init makes no
    // difference to this check.
    if (!door || !door->m_Open) return;
    AnimationSnapper::SnapDelegate(go, init);
}
