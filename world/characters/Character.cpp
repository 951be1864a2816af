/*
 * Runs a character: its touches, body and face animation, sounds and garments. A touch goes
 * through ActionDown, ActionStay and ActionUp, which switch layers, move the character between
 * shelf and game and feed the drag sway on animator layer 3. Poses go through SetAnimatorState,
 * which remembers the last one so that OnEnable can apply it again. Expressions pair a mouth state
 * with a sound object kept in m_AudioSource, and a timer sets m_CurrentEmotion back. Garments are
 * real objects hidden under the character while worn and handed back by TakeOff.
 */
#include "world/characters/Character.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "world/camera/CameraControll.h"
#include "world/camera/CharRepositioning.h"
#include "world/camera/CharSelectionRefactor.h"
#include "world/characters/CharacterMouth.h"
#include "world/characters/CharacterTrigger.h"
#include "world/characters/ClothesManager.h"
#include "world/characters/ClothesSnapper.h"
#include "world/characters/HatTrigger.h"
#include "world/characters/SickMode.h"
#include "world/core/App.h"
#include "world/core/AudioController.h"
#include "world/core/InputProcess.h"
#include "world/core/ObjectBottom.h"
#include "world/core/SoundManager.h"
#include "world/effects/BubblesController.h"
#include "world/tweens/TweenPosition.h"

#include <algorithm>

using namespace engine;

namespace {
// SetLayerRecursively moves nodes between these three layers and layer 0 only; nodes on other
// layers keep theirs.
constexpr int kRestLayer = 14;
constexpr int kDragLayer = 21;
constexpr int kMountedLayer = 22;
constexpr size_t kDragWindow = 10;
constexpr float kExpressionDelay = 0.3f;
constexpr float kQuietDelayedVolume = 0.45f;
constexpr float kQuietFastVolume = 0.6f;
constexpr float kShelfZone = 0.3f;

// Rig nodes found on the first frame (the triggers are looked up by the same paths).
constexpr const char* kRigPaths[] = {
    "Body0",
    "Body1/RightLeg1 1/RightSprite1",
    "Body1/RightLeg1 1/RightLeg2 1/RightSprite2",
    "Body1/LeftLeg1 1/LeftSprite1",
    "Body1/LeftLeg1 1/LeftLeg2 1/LeftSprite2",
    "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftSprite1",
    "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1/LeftSprite2",
    "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightSprite1",
    "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/RightSprite2",
    Character::kRightHandPath,
    Character::kLeftHandPath,
    "BodyTrigger",
    "Body1/Spine1/Spine2/LogoPositions",
    "Body1/Spine1",
    "Body1/Spine1/Spine2",
    "Body1/BodySprite",
    "Body1/BodySprite2",
    "Skirt",
    "Body1/BodySkirt",
    "Body1/Spine1/Spine2/Spine3/Head 1/Mouth/Particle_eating",
    Character::kMouthPath,
    Character::kEyesPath,
};

// The app object may be absent, so each accessor below can return null and its callers test for
// that.
App* Root() { return App::_Instance.Get(); }
SoundManager* Sounds() {
    App* app = Root();
    return app ? app->m_Sounds.Get() : nullptr;
}
BubblesController* Bubbles() {
    App* app = Root();
    return app ? app->m_BubblesController.Get() : nullptr;
}
CharSelectionRefactor* Shelf() {
    App* app = Root();
    return app ? app->m_CharSelectionR.Get() : nullptr;
}
InputProcess* Inputs() {
    App* app = Root();
    return app ? app->m_Inputs.Get() : nullptr;
}

Vector3 WorldPoint(Camera* cam, Vector3 screen) { return cam ? cam->ScreenToWorldPoint(screen) : screen; }

// The bottom 30 % of the screen, seen through `cam`.
bool InShelfZone(Camera* cam, Vector3 world) {
    // Without a camera the answer is no, so no shelf move starts. On a screen 1000 high, a point
    // at y 250 gives 0.25 and is inside, while y 400 gives 0.4 and is outside.
    if (!cam) return false;
    float h = float(Runtime::Current().Settings().screenHeight);
    return h > 0 && cam->WorldToScreenPoint(world).y / h < kShelfZone;
}

float Clamp1(float v) { return Mathf::Clamp(v, -1.0f, 1.0f); }
}  // namespace

// The table is indexed by the enum value, so its order must follow ExpressionType. The result is
// also the mouth animator's state name, see PlayMouthState; a value outside the table gives an
// empty string.
const char* ExpressionName(ExpressionType type) {
    static constexpr const char* kNames[] = {"Neutral", "Smile", "Open", "Eat", "Laugh", "Wow",
                                             "Mad",     "Drink", "Talk", "Breath", "Shut"};
    int i = int(type);
    return i >= 0 && i < int(std::size(kNames)) ? kNames[i] : "";
}

void Character::Reflect(Reflector<Character>& r) {
    r.Base<GravityObject>();
    r.Field("m_Volume", &Character::m_Volume);
    r.Field("m_InGUI", &Character::m_InGUI);
    r.Field("m_IsPregnant", &Character::m_IsPregnant);
    r.Field("m_MouthSprites", &Character::m_MouthSprites);
    r.Field("m_EmotionSound", &Character::m_EmotionSound);
    r.Field("m_LockedAnimation", &Character::m_LockedAnimation);
    r.Field("m_IdleIndex", &Character::m_IdleIndex);
    r.Field("m_YogaBallIndex", &Character::m_YogaBallIndex);
    r.Field("m_YogaPoseIndex", &Character::m_YogaPoseIndex);
    r.Field("m_ClothesUpperID", &Character::m_ClothesUpperID);
    r.Field("m_ClothesLowerID", &Character::m_ClothesLowerID);
    r.Method("PlayNoseSounds", &Character::PlayNoseSounds);
    r.Method("StopSound", &Character::StopSound);
    // Declares the paths that FindRig and the animator getters look up by text, so a renamed rig
    // node has to be changed here and there alike.
    for (const char* path : kRigPaths) r.RequireChild(path);
}

bool Character::IsQuiet(ExpressionType type) {
    return type == ExpressionType::Open || type == ExpressionType::Eat || type == ExpressionType::Talk;
}

// ---- creation and start ----

void Character::Awake() {
    // Gives each trigger its way back to the character; the true argument takes in inactive
    // children as well.
    for (CharacterTrigger* t : GetComponentsInChildren<CharacterTrigger>(true)) t->m_Parent = this;
}

// Pushes the stored indices, eye state and last pose into the animators again each time the object
// is enabled. On the first enable m_Animator may still be empty, as OnSceneStart fills it, hence
// the null tests.
void Character::OnEnable() {
    if (Animator* a = m_Animator.Get()) {
        a->SetInteger("IdleIndex", m_IdleIndex);
        a->SetInteger("YogaBallIndex", m_YogaBallIndex);
        a->SetInteger("YogaPoseIndex", m_YogaPoseIndex);
    }
    SickMode* sick = m_SickMode();
    if (sick && sick->m_IsSick) {
        // The animator index counts from zero while the enum value is one higher: a sick type of
        // value 3 sets SickIndex 2.
        if (Animator* a = m_Animator.Get()) a->SetInteger("SickIndex", int(sick->m_SickType) - 1);
        m_ClosedEyes(true);
        if (Animator* mouth = m_EmotionsPlayer()) mouth->SetFloat("Sickness", 1);
    } else {
        m_ClosedEyes(m_PrivateClosedEyes);
    }
    if (!m_AnimationStateName.empty())
        if (Animator* a = m_Animator.Get()) a->SetBool(m_AnimationStateName, m_AnimationStateValue);
    StartCoroutine(EyesStart());
}

void Character::OnSceneStart() {
    GravityObject::OnSceneStart();
    // An object with a HatTrigger gets only the base start: no rig search, clothes, registration
    // or sound list.
    if (GetComponent<HatTrigger>()) return;
    m_Animator = GetComponent<Animator>();
    // An index of -1 is kept as it is; any other value from the scene is replaced by a random
    // pick.
    if (m_IdleIndex != -1) m_IdleIndex = Random::Range(0, 3);
    if (Animator* a = m_Animator.Get()) a->SetInteger("IdleIndex", m_IdleIndex);
    FindRig();
    ApplyClothes();
    StartCoroutine(EyesStart());
    if (App* app = Root())
        if (CharRepositioning* r = app->m_Reposition.Get()) r->RegisterCharacter(this);
    // Cleared first so that a second start would not list the same sources twice.
    allAudioSources.clear();
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
        for (AudioSource* s : root->GetComponentsInChildren<AudioSource>(false)) allAudioSources.emplace_back(s);
    if (SickMode* sick = m_SickMode()) sick->Init();
}

// Resolves the rig by path once, so later code can use the stored Refs. A missing node leaves its
// Ref empty and raises nothing here; users of these Refs have to test them.
void Character::FindRig() {
    Transform* t = GetTransform();
    auto node = [t](const char* path) { return Ref<Transform>(t->Find(path)); };
    auto trigger = [t](const char* path) -> Ref<CharacterTrigger> {
        Transform* n = t->Find(path);
        return n ? Ref<CharacterTrigger>(n->GetGameObject()->GetComponent<CharacterTrigger>()) : nullptr;
    };
    m_BodySkin = node("Body0");
    m_LegRightSprite1 = node("Body1/RightLeg1 1/RightSprite1");
    m_LegRightSprite2 = node("Body1/RightLeg1 1/RightLeg2 1/RightSprite2");
    m_LegLeftSprite1 = node("Body1/LeftLeg1 1/LeftSprite1");
    m_LegLeftSprite2 = node("Body1/LeftLeg1 1/LeftLeg2 1/LeftSprite2");
    m_ArmLeftSprite1 = node("Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftSprite1");
    m_ArmLeftSprite2 = node("Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1/LeftSprite2");
    m_ArmRightSprite1 = node("Body1/Spine1/Spine2/Spine3/RightArm1 1/RightSprite1");
    m_ArmRightSprite2 = node("Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/RightSprite2");
    m_RightTrigger = trigger(kRightHandPath);
    m_LeftTrigger = trigger(kLeftHandPath);
    m_BodyTrigger = trigger("BodyTrigger");
    m_Logos = node("Body1/Spine1/Spine2/LogoPositions");
    m_Spine1 = node("Body1/Spine1");
    m_Spine2 = node("Body1/Spine1/Spine2");
    m_BodySprite = node("Body1/BodySprite");
    m_BodySprite2 = node("Body1/BodySprite2");
    m_Skirt = node("Skirt");
    m_SkirtBone = node("Body1/BodySkirt");
    Transform* particle = t->Find("Body1/Spine1/Spine2/Spine3/Head 1/Mouth/Particle_eating");
    m_MouthParticle = particle ? particle->GetGameObject()->GetComponent<ParticleSystem>() : nullptr;
}

// Holds the eyes still for a random 0.1 to 0.7 seconds and then gives them a speed of 0.85 to 1.1,
// so characters started together do not blink in step. The animator is fetched again after the
// wait, as it may have gone meanwhile.
Sequence Character::EyesStart() {
    if (Animator* eyes = m_EyeAnimator()) eyes->SetEnabled(false);
    co_await WaitForSeconds{Random::Range(0.1f, 0.7f)};
    if (Animator* eyes = m_EyeAnimator()) {
        eyes->SetEnabled(true);
        eyes->SetSpeed(Random::Range(0.85f, 1.1f));
    }
    RecalculateAnimator(true);
}

// ---- properties ----

SickMode* Character::m_SickMode() {
    // Looked up on first use and then cached. For a character without a SickMode the cache stays
    // empty, so each call searches again and returns null.
    if (!m_PrivateSickMode) m_PrivateSickMode = GetComponent<SickMode>();
    return m_PrivateSickMode.Get();
}

Animator* Character::m_EmotionsPlayer() {
    if (!m_PrivateEmotionsPlayer)
        if (Transform* mouth = GetTransform()->Find(kMouthPath)) {
            m_PrivateEmotionsPlayer = mouth->GetGameObject()->GetComponent<Animator>();
            // The first successful lookup also links the mouth back to this character, so the link
            // does not exist until something has asked for the mouth animator.
            if (CharacterMouth* m = mouth->GetGameObject()->GetComponent<CharacterMouth>()) m->m_Character = this;
        }
    return m_PrivateEmotionsPlayer.Get();
}

Animator* Character::m_EyeAnimator() {
    if (!m_PrivateEyeAnimator)
        if (Transform* eyes = GetTransform()->Find(kEyesPath))
            m_PrivateEyeAnimator = eyes->GetGameObject()->GetComponent<Animator>();
    return m_PrivateEyeAnimator.Get();
}

void Character::m_ClosedEyes(bool value) {
    if (Animator* eyes = m_EyeAnimator()) eyes->SetBool("InverseBlinking", value);
    // Stored even when there is no eye animator yet, so that OnEnable can apply it later.
    m_PrivateClosedEyes = value;
}

// ---- body animator ----

void Character::RecalculateAnimator(bool force) {
    Animator* a = m_Animator.Get();
    if (!a) return;
    // The body animator runs only while it is needed: when forced, when one of layers 1 to 3 has
    // weight, or when a pose name is stored. SetAnimatorState stores the name for a false value
    // too, so clearing a pose does not by itself switch the animator off.
    a->SetEnabled(force || a->GetLayerWeight(1) > 0 || a->GetLayerWeight(2) > 0 || a->GetLayerWeight(3) > 0 ||
                  !m_AnimationStateName.empty());
}

// Only the latest name and value are remembered. If two bools are set one after the other, both
// reach the animator now, but OnEnable restores just the second.
void Character::SetAnimatorState(const std::string& name, bool value) {
    if (name.empty()) return;
    if (!m_Animator) m_Animator = GetComponent<Animator>();
    if (Animator* a = m_Animator.Get()) a->SetBool(name, value);
    m_AnimationStateName = name;
    m_AnimationStateValue = value;
    RecalculateAnimator(false);
}

void Character::SetLayerRecursively(GameObject* obj, int newLayer) {
    if (!obj) return;
    int layer = obj->GetLayer();
    if (layer == kRestLayer || layer == kDragLayer || layer == 0 || layer == kMountedLayer) {
        // Mounted nodes are noted as they go to the drag layer, because afterwards nothing tells
        // them from the rest. A node on 22 goes to 21 on touch, then on release to 14 and back to
        // 22 through this list. A node that began on 0 ends on 14.
        if (newLayer == kDragLayer && layer == kMountedLayer) m_MountObjects.emplace_back(obj);
        obj->SetLayer(newLayer);
    }
    Transform* t = obj->GetTransform();
    // Children are visited even when this node's own layer was left alone.
    for (int i = 0; i < t->GetChildCount(); ++i) SetLayerRecursively(t->GetChild(i)->GetGameObject(), newLayer);
}

void Character::LateUpdate() {
    if (!m_IsPregnant) return;
    Animator* a = m_Animator.Get();
    if (!a || !a->IsActiveAndEnabled()) return;
    // Written anew each frame while the animator is active, since an animated pose may overwrite
    // the scale. Spine2 is a child of Spine1, so the two multiply: 1.2 times 0.8 leaves the parts
    // above at 0.96 while the belly segment stays at 1.2.
    if (Transform* s = m_Spine1.Get()) s->SetLocalScale({1.2f, 1.2f, 1.2f});
    if (Transform* s = m_Spine2.Get()) s->SetLocalScale({0.8f, 0.8f, 0.8f});
}

// ---- touches ----

Camera* Character::ShelfCamera() {
    CharSelectionRefactor* shelf = Shelf();
    return shelf ? shelf->m_Camera.Get() : nullptr;
}

void Character::ActionDown(Vector3 mousePosition) {
    GravityObject::ActionDown(mousePosition);
    if (BubblesController* b = Bubbles()) b->RequestShowBubble(this);
    SetLayerRecursively(GetGameObject(), kDragLayer);
    RecalculateAnimator(true);
    Camera* cam;
    // A character on the shelf starts as not yet lifted, and ActionStay holds it in place until it
    // is pulled up. One already in the game follows the pointer from the start.
    if (m_InGUI) {
        m_MovedToGame = false;
        cam = ShelfCamera();
    } else {
        m_MovedToGame = true;
        cam = Camera::GetMain();
    }
    // The gap between pointer and character, kept for the whole drag so that the character does
    // not jump to the pointer. With the pointer at x 5 and the character at 3 the gap is 2; a
    // pointer at 7 then puts the character at 5.
    m_StartDragOffset = WorldPoint(cam, mousePosition) - GetTransform()->GetPosition();
    if (m_InGUI) StartCoroutine(MoveToLayerWeight(1));
    m_CanChangeFloor = m_LimiterCount <= 0;
}

// Works out a target with the camera that belongs to the character's present place, hands it over
// when it crosses the shelf zone, and then moves it. After a handover the target is computed again
// with the other camera, because the same screen point is a different world point there.
void Character::ActionStay(Vector3 mousePosition) {
    if (!m_CanDrag) return;
    CharSelectionRefactor* shelf = Shelf();
    ObjectBottom* bottom = m_Bottom();
    const Vector3 centre = bottom ? bottom->m_Center : Vector3{};
    Vector3 target;
    if (m_InGUI) {
        target = WorldPoint(ShelfCamera(), mousePosition) - m_StartDragOffset;
        if (!InShelfZone(ShelfCamera(), target + centre) && shelf && shelf->m_Opened) {
            shelf->MoveCharactersToGame(this, mousePosition);
            m_MovedToGame = true;
            target = WorldPoint(Camera::GetMain(), mousePosition) - m_StartDragOffset;
        }
    } else {
        MovingObject::ActionStay(mousePosition);
        // The border limit is applied first and the radius limit last, so the radius has the final
        // word on the position.
        target = GetRadiusLimitPosition(GetBoarderLimitPosition(ScreenToWorld(mousePosition) - m_StartDragOffset));
        // A tethered character, or one limited by a border, may not be dragged onto the shelf, as
        // that would take it out of its limits.
        bool limited = m_LimiterCount > 0 || m_LimitRadius;
        if (InShelfZone(Camera::GetMain(), target + centre) && shelf && shelf->m_Opened && !limited &&
            !m_LimitBorder) {
            shelf->MoveCharacterToGUI(this, mousePosition);
            shelf->FindPosition(this, mousePosition);
            target = WorldPoint(ShelfCamera(), mousePosition) - m_StartDragOffset;
        }
    }
    Transform* t = GetTransform();
    if (!m_MovedToGame) {
        // Until it is lifted by more than 0.1 the character stays put, so a sideways swipe does
        // not pull it off the shelf. From y 2.0 a target of 2.05 is ignored; 2.15 frees it for the
        // rest of the touch.
        if (!(target.y - t->GetPosition().y > 0.1f)) return;
        m_MovedToGame = true;
    } else {
        SwayStep();
    }
    // Starts as the plain target so that a failed ordering still leaves a valid position to move
    // to.
    Vector3 n = target;
    if (m_CanOrderWhileDragging) {
        try {
            n = GetOrdered(target, ZLayer::Selected, m_Floor());
        } catch (const OrderError&) {
            // Logged already; the character follows unordered.
        }
    }
    t->SetPosition(n);
}

void Character::ActionUp(Vector3 mousePosition) {
    if (BubblesController* b = Bubbles()) b->RequestHideBubble(this);
    StartCoroutine(MoveToLayerWeight(0));
    SetLayerRecursively(GetGameObject(), kRestLayer);
    // Must come after the recursive call above, which puts these nodes on the rest layer with all
    // the others.
    for (const Ref<GameObject>& m : m_MountObjects)
        if (GameObject* g = m.Get()) g->SetLayer(kMountedLayer);
    m_MountObjects.clear();
    GravityObject::ActionUp(mousePosition);
}

// ---- drag sway ----

void Character::AddDragSpeed(float value, std::vector<float>& list) {
    if (list.size() < kDragWindow) {
        list.push_back(value);
        return;
    }
    for (size_t i = 1; i < kDragWindow; ++i) list[i - 1] = list[i];
    list[kDragWindow - 1] = value;
}

// Overwrites the samples but keeps the length. After a fill with 0, one new sample of 1 in a full
// list gives an average of only 0.1, so the sway builds up gently.
void Character::FillDragSpeed(float value, std::vector<float>& list) { std::fill(list.begin(), list.end(), value); }

float Character::GetAvarageDragPower(const std::vector<float>& list) {
    // An empty list would otherwise divide by zero.
    if (list.empty()) return 0;
    float sum = 0;
    for (float v : list) sum += v;
    return sum / float(list.size());
}

void Character::SwayStep() {
    Animator* a = m_Animator.Get();
    if (!a) return;
    // Sway is added only while layer 1 is in Idle or in a transition, so it does not mix with
    // another state playing there.
    if (!a->GetCurrentAnimatorStateInfo(1).IsName("Idle") && !a->IsInTransition(1)) return;
    const float dt = Time::GetDeltaTime();
    // At 5 per second the layer needs 0.2 seconds to go from no weight to full weight.
    m_DragLayerWeight = Mathf::MoveTowards(m_DragLayerWeight, 1, 5 * dt);
    a->SetLayerWeight(3, m_DragLayerWeight);
    Vector2 d{};
    const std::vector<Touch>& touches = Input::GetTouches();
    if (InputProcess* inputs = Inputs()) {
        int k = inputs->GetDraggID(GetGameObject());
        // Without a matching touch the movement counts as zero, so the averages sink and the sway
        // dies down. The index is checked against the list because the two come from different
        // sources.
        if (k >= 0 && size_t(k) < touches.size()) d = touches[size_t(k)].deltaPosition;
    }
    // A movement of 0.4 becomes 0.6, and from about 0.67 on the value is capped at 1.
    float h = Clamp1(1.5f * d.x), v = Clamp1(1.5f * d.y);
    AddDragSpeed(h, m_HorizontalValues);
    AddDragSpeed(v, m_VertivalValues);
    // The shown power follows the average at 5 per second while the latest sample is above 0.3 in
    // size, otherwise at 2, so it reacts quickly and settles slowly.
    m_AnimationDragPower.x = Mathf::MoveTowards(m_AnimationDragPower.x, GetAvarageDragPower(m_HorizontalValues),
                                                (std::fabs(h) > 0.3f ? 5.0f : 2.0f) * dt);
    m_AnimationDragPower.y = Mathf::MoveTowards(m_AnimationDragPower.y, GetAvarageDragPower(m_VertivalValues),
                                                (std::fabs(v) > 0.3f ? 5.0f : 2.0f) * dt);
    a->SetFloat("DragPowerHorizontal", m_AnimationDragPower.x);
    a->SetFloat("DragPowerVertical", m_AnimationDragPower.y);
}

// Fades the sway layer to w over several frames while the sway itself runs down to zero. It starts
// from the animator's own weight, not from the member, which may be stale.
Sequence Character::MoveToLayerWeight(float w) {
    if (!m_Animator.Get()) {
        co_await NextFrame{};
        co_return;
    }
    FillDragSpeed(0, m_HorizontalValues);
    FillDragSpeed(0, m_VertivalValues);
    m_DragLayerWeight = m_Animator->GetLayerWeight(3);
    // The exact comparison ends because MoveTowards stops on the target and does not step past it.
    while (m_DragLayerWeight != w) {
        Animator* a = m_Animator.Get();
        if (!a) co_return;
        const float dt = Time::GetDeltaTime();
        m_AnimationDragPower.x = Mathf::MoveTowards(m_AnimationDragPower.x, 0, 3 * dt);
        m_AnimationDragPower.y = Mathf::MoveTowards(m_AnimationDragPower.y, 0, 3 * dt);
        a->SetFloat("DragPowerHorizontal", m_AnimationDragPower.x);
        a->SetFloat("DragPowerVertical", m_AnimationDragPower.y);
        m_DragLayerWeight = Mathf::MoveTowards(m_DragLayerWeight, w, 5 * dt);
        a->SetLayerWeight(3, m_DragLayerWeight);
        co_await NextFrame{};
    }
    // One more frame passes with the final weight before the animator may be switched off, which
    // happens after a fade to 0 if no other layer or pose needs it.
    co_await NextFrame{};
    RecalculateAnimator(false);
    co_await NextFrame{};
}

// ---- expressions ----

void Character::StopSound() {
    if (GameObject* g = m_AudioSource.Get()) Destroy(g);
    m_AudioSource = nullptr;
}

bool Character::IsPlayingSound() {
    GameObject* g = m_AudioSource.Get();
    // Tells whether the sound object lives; one already marked for destruction counts as silent.
    return g && !g->IsDestroyPending();
}

void Character::PlayFacialExpression(ExpressionType type, Color c, bool loop) {
    // Talk and Breath go on until something stops them, whatever the caller asked for.
    if (type == ExpressionType::Talk || type == ExpressionType::Breath) loop = true;
    StartCoroutine(DelayedExpression(type, c, loop));
}

Sequence Character::DelayedExpression(ExpressionType type, Color c, bool loop) {
    StopSound();
    co_await WaitForSeconds{kExpressionDelay};
    m_CurrentEmotion = type;
    std::shared_ptr<AudioClip> clip;
    // A sound list shorter than the enum is allowed; types past its end have no clip. A negative
    // value turns into a huge index and fails the same test.
    if (type != ExpressionType::Neutral && size_t(int(type)) < m_EmotionSound.size())
        clip = m_EmotionSound[size_t(int(type))].GetSound();
    if (clip) {
        const float volume = IsQuiet(type) ? kQuietDelayedVolume : m_Volume;
        SoundManager* sounds = Sounds();
        if (GameObject* shot = sounds ? sounds->CreateAudioShot(clip, volume, loop) : nullptr) {
            AudioController* fader = shot->AddComponent<AudioController>();
            fader->m_MaxVolume = volume;
            if (AudioSource* s = shot->GetComponent<AudioSource>()) s->SetLoop(loop);
            shot->GetTransform()->SetParent(GetTransform());
            shot->GetTransform()->SetLocalPosition({});
            m_AudioSource = shot;
        }
    }
    if (type != ExpressionType::Neutral) {
        if (!clip)
            Debug::Log("no sound on " + GetGameObject()->GetName() + " type " + ExpressionName(type));
        else if (!loop)
            StartCoroutine(ResetExpressionState(clip->length, nullptr));
    }
    PlayMouthState(type, c);
}

// The immediate form: no delay and no looping. del is called once the clip's length has passed,
// and is not called for Neutral or when the type has no clip, so callers must not rely on it in
// those cases.
void Character::PlayFacialExpressionFast(ExpressionType type, Color c, ActionDelegate del) {
    StopSound();
    m_CurrentEmotion = type;
    if (type != ExpressionType::Neutral) {
        std::shared_ptr<AudioClip> clip;
        if (size_t(int(type)) < m_EmotionSound.size()) clip = m_EmotionSound[size_t(int(type))].GetSound();
        if (clip) {
            SoundManager* sounds = Sounds();
            if (GameObject* shot =
                    sounds ? sounds->CreateAudioShot(clip, IsQuiet(type) ? kQuietFastVolume : m_Volume, false) : nullptr) {
                shot->AddComponent<AudioController>()->m_MaxVolume = IsQuiet(type) ? kQuietDelayedVolume : m_Volume;
                m_AudioSource = shot;
            }
            // Started even if no sound object could be made, so the expression still ends on time
            // and del still runs.
            StartCoroutine(ResetExpressionState(clip->length, std::move(del)));
        }
    }
    PlayMouthState(type, c);
}

void Character::PlayVibratingFacialExpression(ExpressionType type) { StartCoroutine(VibratingExpression(type)); }

Sequence Character::VibratingExpression(ExpressionType type) {
    StopSound();
    m_CurrentEmotion = type;
    if (type == ExpressionType::Neutral) co_return;
    std::shared_ptr<AudioClip> clip;
    if (size_t(int(type)) < m_EmotionSound.size()) clip = m_EmotionSound[size_t(int(type))].GetSound();
    if (!clip) {
        PlayMouthState(type, Color{0, 0, 0, 0});
        co_return;
    }
    SoundManager* sounds = Sounds();
    GameObject* shot = sounds ? sounds->CreateAudioShot(clip, IsQuiet(type) ? kQuietFastVolume : m_Volume, false)
                              : nullptr;
    m_AudioSource = shot;
    StartCoroutine(ResetExpressionState(clip->length, nullptr));
    PlayMouthState(type, Color{0, 0, 0, 0});
    Ref<AudioSource> source(shot ? shot->GetComponent<AudioSource>() : nullptr);
    // Swings the pitch between 1.2 and 1.1, a full cycle every 0.2 seconds, until the sound object
    // is destroyed. The source is looked up again after each wait because it can vanish in
    // between.
    while (AudioSource* s = source.Get()) {
        s->SetPitch(1.2f);
        co_await WaitForSeconds{0.1f};
        if (AudioSource* again = source.Get()) again->SetPitch(1.1f);
        co_await WaitForSeconds{0.1f};
    }
}

Sequence Character::ResetExpressionState(float delay, ActionDelegate del) {
    co_await WaitForSeconds{delay};
    if (ParticleSystem* p = m_MouthParticle.Get())
        if (p->GetEmission().GetEnabled()) p->GetEmission().SetEnabled(false);
    m_CurrentEmotion = ExpressionType::Neutral;
    if (del) del();
}

void Character::PlayMouthState(ExpressionType type, Color c) {
    if (Animator* mouth = m_EmotionsPlayer()) mouth->Play(ExpressionName(type));
    if (type == ExpressionType::Eat) StartCoroutine(EatingParticles(c));
}

Sequence Character::EatingParticles(Color c) {
    ParticleSystem* p = m_MouthParticle.Get();
    if (!p) co_return;
    // A colour with all four parts at zero means none was given, and the particles keep the one
    // they have.
    if (!(c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0)) p->GetMain().SetStartColor(c);
    p->GetEmission().SetEnabled(true);
    if (!p->IsPlaying()) p->Play();
    co_await WaitForSeconds{1.0f};
    if (ParticleSystem* still = m_MouthParticle.Get()) still->GetEmission().SetEnabled(false);
}

void Character::PlayNoseSounds() {
    SoundManager* sounds = Sounds();
    if (!sounds) return;
    // Adds a random offset to Nosis1, so the nose sounds must stay next to each other in
    // CustomSoundType. The sound is not kept in m_AudioSource: StopSound does not end it and
    // IsPlayingSound does not see it.
    auto type = CustomSoundType(int(CustomSoundType::Nosis1) + Random::Range(0, 2));
    GameObject* shot = sounds->CreateAudioShot(type);
    if (!shot) return;
    shot->AddComponent<AudioController>();
    shot->GetTransform()->SetParent(GetTransform());
    shot->GetTransform()->SetLocalPosition({});
}

// ---- garments ----

namespace {
ClothesManager* Catalogue() {
    App* app = App::_Instance.Get();
    return app ? app->m_Clothes.Get() : nullptr;
}
}  // namespace

// Dresses the character from the IDs set in the scene, where -1 means no garment. No garment
// object is involved here, and the full-body flag is raised so that a later change of clothes
// resets the look first.
void Character::ApplyClothes() {
    if (m_ClothesUpperID == -1 && m_ClothesLowerID == -1) return;
    ClothesManager* clothes = Catalogue();
    if (!clothes) return;
    if (m_ClothesUpperID != -1) {
        if (clothes->IsFullBodyClothes(m_ClothesUpperID)) m_HasFullBody = true;
        clothes->ApplyClothes(this, m_ClothesUpperID);
    }
    if (m_ClothesLowerID != -1) clothes->ApplyClothes(this, m_ClothesLowerID);
}

// Takes off what the new garment replaces before storing it, since ApplyUpper and ApplyLower
// overwrite the slot. The catalogue's look is applied last, because ResetClothes would wipe it.
// With a null c the slots stay empty and only the look changes.
void Character::ApplyClothes(ClothesSnapper* c, const ClothesParameter& cp) {
    ClothesManager* clothes = Catalogue();
    switch (cp.m_BodyPart) {
        case BodyPart::Upper:
            RemoveUpper();
            if (m_HasFullBody) {
                if (clothes) clothes->ResetClothes(this);
                m_HasFullBody = false;
            }
            ApplyUpper(c, cp);
            break;
        case BodyPart::Full:
            RemoveUpper();
            RemoveLower();
            m_HasFullBody = true;
            ApplyUpper(c, cp);
            break;
        case BodyPart::Lower:
            RemoveLower();
            if (m_HasFullBody) {
                // A full-body garment is stored in the upper slot, so putting on a lower part has
                // to empty that slot too.
                RemoveUpper();
                if (clothes) clothes->ResetClothes(this);
                m_HasFullBody = false;
            }
            ApplyLower(c, cp);
            break;
    }
    if (clothes) clothes->ApplyClothes(this, cp);
}

namespace {
// The garment hidden under the character at (0, 0.1, 0).
void Wear(Character* who, ClothesSnapper* c) {
    Transform* t = c->GetTransform();
    t->SetParent(who->GetTransform());
    t->SetLocalPosition({0, 0.1f, 0});
    // The garment is only deactivated, not destroyed, so TakeOff can bring the same object back.
    c->GetGameObject()->SetActive(false);
    c->OnClothesApplied(who);
}
}  // namespace

void Character::ApplyUpper(ClothesSnapper* c, const ClothesParameter& cp) {
    if (!c) return;
    m_UpperPart = c->GetGameObject();
    Wear(this, c);
    if (ClothesManager* clothes = Catalogue()) m_ClothesUpperID = clothes->GetClothesID(cp.m_Name);
}

void Character::ApplyLower(ClothesSnapper* c, const ClothesParameter& cp) {
    if (!c) return;
    m_LowerPart = c->GetGameObject();
    Wear(this, c);
    if (ClothesManager* clothes = Catalogue()) m_ClothesLowerID = clothes->GetClothesID(cp.m_Name);
}

void Character::RemoveUpper() {
    GameObject* g = m_UpperPart.Get();
    // Emptied before TakeOff runs, so code called from there already sees the slot as free.
    m_UpperPart = nullptr;
    if (!g) return;
    if (ClothesSnapper* c = g->GetComponent<ClothesSnapper>()) TakeOff(c);
}

void Character::RemoveLower() {
    GameObject* g = m_LowerPart.Get();
    m_LowerPart = nullptr;
    if (!g) return;
    if (ClothesSnapper* c = g->GetComponent<ClothesSnapper>()) TakeOff(c);
}

// Turns a worn garment back into a loose object on the character's floor. The character's Up offer
// is removed, the floor number copied, and the object shown and moved under that floor's root, or
// given no parent if the floor index is out of range.
void Character::TakeOff(ClothesSnapper* c) {
    c->RemoveEvent(ActionType::Up, GetGameObject());
    const int floor = m_Floor();
    c->m_Floor(floor);
    GameObject* g = c->GetGameObject();
    g->SetActive(true);
    Transform* root = nullptr;
    if (CameraControll* cam = m_CameraControll(); cam && floor >= 0 && size_t(floor) < cam->m_FloorObjects.size())
        if (GameObject* f = cam->m_FloorObjects[size_t(floor)].Get()) root = f->GetTransform();
    g->GetTransform()->SetParent(root);
    c->EnablePackedObject(true);
    c->OnClothesRemoved(this);
    TweenClothesDown(g, Vector3{0, 0.3f, 0});
}

void Character::TweenClothesDown(GameObject* g, Vector3 offset) {
    if (!g) return;
    Transform* me = GetTransform();
    Vector3 p = me->GetPosition();
    float y = p.y;
    if (CameraControll* cam = m_CameraControll()) {
        int f = m_Floor();
        // Keeps the garment from landing below the floor area. With a floor edge at -0.5, a
        // character at -1.0 gives a landing height of -0.3, while one at -0.4 is above the edge
        // and its own height is used.
        if (f >= 0 && size_t(f) < cam->m_FloorRects.size() && p.y < cam->m_FloorRects[size_t(f)].y)
            y = cam->m_FloorRects[size_t(f)].y + 0.2f;
    }
    Vector3 from = g->GetTransform()->GetPosition() + offset;
    TweenPosition::Begin(g, 0.2f, Vector3{p.x, y, p.z - 0.1f}, from);
}
