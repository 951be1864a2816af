/*
 * Shows a patient on the table as bones, prints the picture as a photo and lets photos be pinned
 * to a light board. Laying a patient down switches the printer lights off and the skeleton on, and
 * Update then keeps the bones on the patient's limbs until release. The printer makes a photo on a
 * press while its lights object is inactive. A photo changes parents on its way: the current floor
 * when it is picked up, the board when it is pinned. Those changes run through Down and Up events
 * on the photo, which the printer and the board register.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "props/diagnostics/XRayHandle.h"
#include "props/diagnostics/XRayPhoto.h"
#include "props/diagnostics/XRaySnapper.h"
#include "props/diagnostics/XrayBoard.h"
#include "props/diagnostics/XrayPrinter.h"
#include "props/furniture/TwoStateToggle.h"
#include "world/camera/CameraControll.h"
#include "world/characters/SickMode.h"
#include "world/core/App.h"
#include "world/tweens/TweenLocalPosition.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float kPhotoSlideSeconds = 0.8f;
constexpr float kBoardRecheckSeconds = 0.7f;
constexpr float kPinnedDepthStep = 0.01f;

void Show(const Ref<GameObject>& g, bool value) {
    if (GameObject* o = g.Get()) o->SetActive(value);
}

// The limb parts at `paths` under the patient; missing ones read as none.
void FindParts(Transform* patient, const std::vector<std::string>& paths, XRaySnapper::Bones& parts) {
    parts.clear();
    // A path that finds nothing still takes its place in the list, so part i stays paired with
    // bone i in Follow.
    for (const std::string& p : paths) parts.emplace_back(patient->Find(p));
}

// Pairs the lists by index up to the end of the shorter one and skips a pair with an empty side.
// The bone is set 1 lower in z than the part: a part at z 2 puts its bone at z 1.
void Follow(const XRaySnapper::Bones& bones, const XRaySnapper::Bones& parts) {
    for (size_t i = 0; i < parts.size() && i < bones.size(); ++i) {
        Transform* bone = bones[i].Get();
        Transform* part = parts[i].Get();
        if (!bone || !part) continue;
        bone->SetRotation(part->GetRotation());
        bone->SetPosition(part->GetPosition() - Vector3{0, 0, 1});
    }
}

// The sprite of child `child` of element 1 of a limb's bones.
void ShowBone(const XRaySnapper::Bones& limb, int child, const std::shared_ptr<Sprite>& sprite) {
    Transform* piece = limb.size() > 1 ? limb[1].Get() : nullptr;
    // The count is tested before the child is fetched: child 1 needs a piece with at least two
    // children, otherwise the sprite stays as it is.
    Transform* holder = piece && piece->GetChildCount() > child ? piece->GetChild(child) : nullptr;
    if (SpriteRenderer* sr = holder ? holder->GetGameObject()->GetComponent<SpriteRenderer>() : nullptr) sr->SetSprite(sprite);
}

// Looked up anew on each call, because a photo goes to the floor that is current when it is taken.
// With no floor the result is null and the photo ends up without a parent.
Transform* CurrentFloor() {
    App* app = App::_Instance.Get();
    GameObject* floor = app ? app->GetCurrentFloorObject() : nullptr;
    return floor ? floor->GetTransform() : nullptr;
}
}  // namespace

// ---- table ----

void XRaySnapper::Reflect(Reflector<XRaySnapper>& r) {
    r.Base<AnimationSnapper>();
    r.Field("m_Audio", &XRaySnapper::m_Audio);
    r.Field("m_BrokenLeg", &XRaySnapper::m_BrokenLeg);
    r.Field("m_BrokenArm", &XRaySnapper::m_BrokenArm);
    r.Field("m_HealthyArm", &XRaySnapper::m_HealthyArm);
    r.Field("m_HealthyLeg", &XRaySnapper::m_HealthyLeg);
    r.Field("m_Monitor", &XRaySnapper::m_Monitor);
    r.Field("m_PrinterLights", &XRaySnapper::m_PrinterLights);
    r.Field("m_Light", &XRaySnapper::m_Light);
    r.Field("m_RayCamera", &XRaySnapper::m_RayCamera);
    r.Field("m_Bones", &XRaySnapper::m_Bones);
    r.Field("m_LeftLeg", &XRaySnapper::m_LeftLeg);
    r.Field("m_RightLeg", &XRaySnapper::m_RightLeg);
    r.Field("m_LeftArm", &XRaySnapper::m_LeftArm);
    r.Field("m_RightArm", &XRaySnapper::m_RightArm);
    r.Field("m_Body", &XRaySnapper::m_Body);
    r.Field("m_Head", &XRaySnapper::m_Head);
    r.Field("m_CharLeftLeg", &XRaySnapper::m_CharLeftLeg);
    r.Field("m_CharRightLeg", &XRaySnapper::m_CharRightLeg);
    r.Field("m_CharLeftArm", &XRaySnapper::m_CharLeftArm);
    r.Field("m_CharRightArm", &XRaySnapper::m_CharRightArm);
    r.Field("m_CharBody", &XRaySnapper::m_CharBody);
    r.Field("m_CharHead", &XRaySnapper::m_CharHead);
    r.RequireField("m_LeftLeg", &XRaySnapper::m_LeftLeg, 3);
    r.RequireField("m_RightLeg", &XRaySnapper::m_RightLeg, 3);
    r.RequireField("m_LeftArm", &XRaySnapper::m_LeftArm, 3);
    r.RequireField("m_RightArm", &XRaySnapper::m_RightArm, 3);
    r.RequireField("m_Body", &XRaySnapper::m_Body, 4);
    r.RequireField("m_Head", &XRaySnapper::m_Head);
}

void XRaySnapper::OnSceneStart() {
    // Must come before the OnSnapped call below, which plays this source.
    m_Audio = GetComponent<AudioSource>();
    if (TweenMaterialColor* light = m_Light.Get()) toggles::PlayTween(light, false);
    AnimationSnapper::OnSceneStart();
    // A patient already in the slot at the start gets the full set-up here, and the light switched
    // off above comes on again.
    if (Snapper* s = m_SnapObject.Get()) OnSnapped(s);
}

void XRaySnapper::OnEnable() {
    AnimationSnapper::OnEnable();
    if (AudioSource* a = m_Audio.Get()) {
        // Brings the sound in line with the slot whenever the object is enabled: playing for a
        // held patient, silent for an empty table.
        if (m_HoldingObject) a->Play();
        else a->Stop();
    }
}

void XRaySnapper::OnSnapped(Snapper* g) {
    if (!g) return;
    Show(m_Bones, true);
    Show(m_Monitor, false);
    Transform* patient = g->GetTransform();
    // The paths are relative to the patient's own transform, so the parts are searched again for
    // each patient. Update reads these lists every frame.
    FindParts(patient, m_LeftLegPath, m_CharLeftLeg);
    FindParts(patient, m_RightLegPath, m_CharRightLeg);
    FindParts(patient, m_LeftArmPath, m_CharLeftArm);
    FindParts(patient, m_RightArmPath, m_CharRightArm);
    FindParts(patient, m_BodyPath, m_CharBody);
    m_CharHead = patient->Find(m_HeadPath);
    // XrayPrinter::ActionDown prints while its lights object is inactive. With both fields set to
    // the same object, this line is what permits printing.
    Show(m_PrinterLights, false);
    AnimationSnapper::OnSnapped(g);
    if (TweenMaterialColor* light = m_Light.Get()) toggles::PlayTween(light, true);
    Show(m_RayCamera, true);
    // An object without a Character passes null here and gets healthy bones.
    CalcBrokenParts(g->GetComponent<Character>());
    if (AudioSource* a = m_Audio.Get()) a->Play();
}

void XRaySnapper::CalcBrokenParts(Character* c) {
    // Unless both broken sprites are set, all bones keep the sprites they have.
    if (!m_BrokenArm || !m_BrokenLeg) return;
    SickMode* sick = c ? c->m_SickMode() : nullptr;
    // The type alone is not enough: m_IsSick must be set too. As a patient has a single
    // m_SickType, at most one limb is drawn broken. BrokenLegRight, for instance, changes the
    // right leg and makes the other three limbs healthy.
    auto sickWith = [sick](ConditionType t) { return sick && sick->m_IsSick && sick->m_SickType == t; };
    // Every limb is written on each call, healthy ones included, or the previous patient's
    // fracture would stay visible. The arm's sprite sits on child 1 of its second bone, the leg's
    // on child 0.
    ShowBone(m_LeftArm, 1, sickWith(ConditionType::BrokenArm) ? m_BrokenArm : m_HealthyArm);
    ShowBone(m_RightArm, 1, sickWith(ConditionType::BrokenArmRight) ? m_BrokenArm : m_HealthyArm);
    ShowBone(m_LeftLeg, 0, sickWith(ConditionType::BrokenLeg) ? m_BrokenLeg : m_HealthyLeg);
    ShowBone(m_RightLeg, 0, sickWith(ConditionType::BrokenLegRight) ? m_BrokenLeg : m_HealthyLeg);
}

void XRaySnapper::Update() {
    AnimationSnapper::Update();
    // The first part of the left leg stands for the whole patient: if it was not found or is gone,
    // no bone moves, the head included.
    if (!m_SnapObject.Get() || !m_Bones.Get() || m_CharLeftLeg.empty() || !m_CharLeftLeg[0].Get()) return;
    Follow(m_LeftLeg, m_CharLeftLeg);
    Follow(m_RightLeg, m_CharRightLeg);
    Follow(m_LeftArm, m_CharLeftArm);
    Follow(m_RightArm, m_CharRightArm);
    Follow(m_Body, m_CharBody);
    // The head is a single reference, so it is passed to Follow as a list of one.
    if (m_CharHead.Get()) Follow({m_Head}, {m_CharHead});
}

// Reverses what OnSnapped switched. The limb sprites are left alone, since the bones are hidden
// and CalcBrokenParts runs again for the next patient.
void XRaySnapper::OnReleased(Snapper* g) {
    Show(m_Bones, false);
    Show(m_Monitor, true);
    Show(m_PrinterLights, true);
    if (TweenMaterialColor* light = m_Light.Get()) toggles::PlayTween(light, false);
    Show(m_RayCamera, false);
    if (AudioSource* a = m_Audio.Get()) a->Stop();
    AnimationSnapper::OnReleased(g);
}

// ---- arm handle ----

void XRayHandle::Reflect(Reflector<XRayHandle>& r) {
    r.Base<MovingObject>();
    r.Field("m_Base", &XRayHandle::m_Base);
    r.Field("m_Arm", &XRayHandle::m_Arm);
    r.Field("m_StartX", &XRayHandle::m_StartX);
    r.Field("m_DiffYBase", &XRayHandle::m_DiffYBase);
    r.Field("m_DiffYArm", &XRayHandle::m_DiffYArm);
    r.Field("m_Audio", &XRayHandle::m_Audio);
    r.RequireField("m_Base", &XRayHandle::m_Base);
    r.RequireField("m_Arm", &XRayHandle::m_Arm);
}

void XRayHandle::OnSceneStart() {
    MovingObject::OnSceneStart();
    Vector3 own = GetTransform()->GetPosition();
    // The scene's placement at the start is the reference for the drag. With the handle at y 3 and
    // the carriage at y 5 the offset is 2, so a handle dragged to y 4 puts the carriage at y 6.
    m_StartX = own.x;
    if (GameObject* b = m_Base.Get()) m_DiffYBase = b->GetTransform()->GetPosition().y - own.y;
    if (GameObject* a = m_Arm.Get()) m_DiffYArm = a->GetTransform()->GetPosition().y - own.y;
    m_Audio = GetComponent<AudioSource>();
}

void XRayHandle::ActionStay(Vector3 mousePosition) {
    // Must be read before the base class handles the drag; comparing it with the position
    // afterwards tells whether the motor sound should run.
    Vector3 before = GetTransform()->GetPosition();
    MovingObject::ActionStay(mousePosition);
    Vector3 now = GetTransform()->GetPosition();
    if (GameObject* b = m_Base.Get()) {
        Vector3 p = b->GetTransform()->GetPosition();
        b->GetTransform()->SetPosition({p.x, now.y + m_DiffYBase, p.z});
    }
    if (GameObject* a = m_Arm.Get()) {
        Vector3 p = a->GetTransform()->GetPosition();
        a->GetTransform()->SetPosition({p.x, now.y + m_DiffYArm, p.z});
        // The arm's scale is 1 at the starting x and changes by the distance dragged: with
        // m_StartX 2, a handle at x 2.5 gives 1.5 and one at x 1.75 gives 0.75.
        a->GetTransform()->SetLocalScale({1 + now.x - m_StartX, 1, 1});
    }
    AudioSource* audio = m_Audio.Get();
    if (!audio) return;
    if (now != before) {
        // Play is called just when the source is silent, or the sound would start over on each
        // frame of the drag. A handle held still stops it.
        if (!audio->IsPlaying()) audio->Play();
    } else if (audio->IsPlaying()) {
        audio->Stop();
    }
}

void XRayHandle::ActionUp(Vector3 mousePosition) {
    MovingObject::ActionUp(mousePosition);
    // A release in mid-movement would otherwise leave the motor running, because ActionStay stops
    // it just on a call that finds the handle unmoved.
    if (AudioSource* a = m_Audio.Get()) a->Stop();
}

// ---- printer ----

void XrayPrinter::Reflect(Reflector<XrayPrinter>& r) {
    r.Base<InteractableObject>();
    r.Field("m_PrinterLights", &XrayPrinter::m_PrinterLights);
    r.Field("m_XRayTexture", &XrayPrinter::m_XRayTexture);
    r.Field("m_PhotoReference", &XrayPrinter::m_PhotoReference);
    r.Field("m_TweenTarget", &XrayPrinter::m_TweenTarget);
    r.Field("m_Tweens", &XrayPrinter::m_Tweens);
    r.RequireChild("XRay_Photo");
    r.RequireChild("TweenTarget");
    r.RequireChild("XRay_Photo/XRay_Photo/Texture");
    r.RequireField("m_PrinterLights", &XrayPrinter::m_PrinterLights);
    r.RequireField("m_XRayTexture", &XrayPrinter::m_XRayTexture);
}

void XrayPrinter::OnSceneStart() {
    if (Transform* t = GetTransform()->Find("XRay_Photo")) m_PhotoReference = t->GetGameObject();
    m_TweenTarget = GetTransform()->Find("TweenTarget");
    InteractableObject::OnSceneStart();
}

void XrayPrinter::ActionDown(Vector3 mousePosition) {
    if (AudioSource* a = GetComponent<AudioSource>()) a->Play();
    GameObject* lights = m_PrinterLights.Get();
    // With the lights active or not set, the press still plays its sound and tweens but prints
    // nothing.
    if (lights && !lights->IsActiveSelf()) {
        if (GameObject* photo = CreatePhoto()) {
            Transform* target = m_TweenTarget.Get();
            // Instantiate was given no parent, so the target's world position can serve as the
            // local end point. Without a target the photo stays where it was made.
            TweenLocalPosition::Begin(photo, kPhotoSlideSeconds, target ? target->GetPosition() : photo->GetTransform()->GetPosition());
        }
    }
    InteractableObject::ActionDown(mousePosition);
    for (auto& t : m_Tweens)
        if (UITweener* tween = t.Get()) {
            // Reset comes first so that a press during a running animation starts it from the
            // beginning.
            tween->Reset();
            tween->Play(true);
        }
}

GameObject* XrayPrinter::CreatePhoto() {
    GameObject* reference = m_PhotoReference.Get();
    if (!reference) return nullptr;
    // Each photo keeps its own copy of the picture: later prints never change it, and it goes with the photo.
    auto picture = std::make_shared<Texture2D>();
    picture->name = "XRay_Print";
    if (const Texture2D* rt = m_XRayTexture.get()) {
        picture->width = rt->width;
        picture->height = rt->height;
        // Four values per pixel: a 256 by 128 texture needs 131072. The max calls keep a negative
        // size from becoming a huge unsigned count.
        picture->rgba.assign(size_t(std::max(0, rt->width)) * size_t(std::max(0, rt->height)) * 4, 0);
        // ReadPixels takes its source from the active render texture, so it is set just for the
        // read and cleared afterwards.
        RenderTexture::SetActive(m_XRayTexture);
        RenderTexture::ReadPixels(*picture, Rect{0, 0, float(rt->width), float(rt->height)}, 0, 0);
        picture->Apply();
        RenderTexture::SetActive(nullptr);
    }
    GameObject* photo = Instantiate(reference, reference->GetTransform()->GetPosition(), Quaternion::identity());
    // The search starts at the copy itself, so the path is one level shorter than the one Reflect
    // requires from the printer.
    if (Transform* tex = photo->GetTransform()->Find("XRay_Photo/Texture"))
        if (Renderer* r = tex->GetGameObject()->GetComponent<Renderer>())
            if (std::shared_ptr<Material> m = r->GetMaterial()) MaterialProperties::SetTexture(*m, "_MainTex", picture);
    // Makes the copy visible even if the template is kept inactive.
    photo->SetActive(true);
    photo->SetName("XRay_Photo");
    if (GravityObject* gravity = photo->GetComponent<GravityObject>()) {
        Ref<GameObject> self(photo);
        // Picking the photo up hands it to the floor current at that moment, not the one current
        // at printing. The Ref keeps the handler harmless once the photo is destroyed.
        gravity->AddEvent(ActionType::Down, GetGameObject(), [self] {
            if (GameObject* p = self.Get()) p->GetTransform()->SetParent(CurrentFloor());
        }, 1.0f);
    }
    return photo;
}

// ---- photo ----

void XRayPhoto::Reflect(Reflector<XRayPhoto>& r) {
    r.Base<GravityObject>();
    r.Field("m_PhotoSprite", &XRayPhoto::m_PhotoSprite);
    r.RequireChild("XRay_Photo");
}

void XRayPhoto::OnSceneStart() {
    m_PhotoSprite = GetTransform()->Find("XRay_Photo");
    Ref<XRayPhoto> self(this);
    // Set before the base start, so the handler is in place from then on. A pinned photo is
    // recognised by its parent's name: the board object must be called XrayBoard, or a ground hit
    // would tilt the photo there too.
    m_HitGroundDelegate = [self] {
        XRayPhoto* p = self.Get();
        Transform* parent = p ? p->GetTransform()->GetParent() : nullptr;
        if (!p || (parent && parent->GetGameObject()->GetName() == "XrayBoard")) return;
        if (Transform* s = p->m_PhotoSprite.Get()) s->SetEulerAngles({71, 15, 0});
    };
    GravityObject::OnSceneStart();
}

void XRayPhoto::ActionDown(Vector3 mousePosition) {
    GravityObject::ActionDown(mousePosition);
    // Undoes the tilt that the ground handler gave the picture.
    if (Transform* s = m_PhotoSprite.Get()) s->SetEulerAngles({0, 0, 0});
}

void XRayPhoto::SetTransparent(bool value) {
    Transform* s = m_PhotoSprite.Get();
    if (SpriteRenderer* sr = s ? s->GetGameObject()->GetComponent<SpriteRenderer>() : nullptr)
        sr->SetColor(value ? Color{1, 1, 1, 0.75f} : Color{1, 1, 1, 1});
}

// ---- light board ----

void XrayBoard::Reflect(Reflector<XrayBoard>& r) {
    r.Base<InteractableObject>();
    r.Field("m_SnappCount", &XrayBoard::m_SnappCount);
    r.Field("m_Collider", &XrayBoard::m_Collider);
    r.Field("m_SnapSound", &XrayBoard::m_SnapSound);
    r.Field("m_Timer", &XrayBoard::m_Timer);
    r.Field("m_minDistance", &XrayBoard::m_minDistance);
    r.Field("m_TransitionSpeed", &XrayBoard::m_TransitionSpeed);
    r.Field("m_Audio", &XrayBoard::m_Audio);
    r.Field("m_On", &XrayBoard::m_On);
    r.Field("m_XScreen", &XrayBoard::m_XScreen);
    r.Field("m_SoundOn", &XrayBoard::m_SoundOn);
    r.Field("m_SoundOff", &XrayBoard::m_SoundOff);
    r.RequireComponent<BoxCollider2D>();
}

void XrayBoard::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Collider = GetComponent<BoxCollider2D>();
    m_Audio = GetComponent<AudioSource>();
}

void XrayBoard::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    // Clip and shade are picked from the state before the flip below: pressing a lit board plays
    // m_SoundOff and dims the screen to 0.6.
    const std::shared_ptr<AudioClip>& clip = m_On ? m_SoundOff : m_SoundOn;
    float shade = m_On ? 0.6f : 1.0f;
    toggles::PlayClip(m_Audio.Get(), clip);
    if (GameObject* screen = m_XScreen.Get())
        if (SpriteRenderer* sr = screen->GetComponent<SpriteRenderer>()) sr->SetColor({shade, shade, shade, 1});
    m_On = !m_On;
}

void XrayBoard::OnOverlapEnter(Collider2D* c) {
    XRayPhoto* photo = c ? c->GetGameObject()->GetComponent<XRayPhoto>() : nullptr;
    // A photo that is not held passes over the board without being armed for pinning.
    if (photo && photo->m_Pressed) AddSnappEvent(photo);
}

void XrayBoard::OnOverlapStay(Collider2D* c) {
    // Catches a photo picked up while already over the board, for which no new enter arrives. At a
    // fixed step of 0.02 s, the timer needs about 36 calls to fall from 0.7 to below 0.
    if (m_Timer < 0) {
        OnOverlapEnter(c);
        m_Timer = kBoardRecheckSeconds;
    } else {
        m_Timer -= Time::GetFixedDeltaTime();
    }
}

void XrayBoard::OnOverlapExit(Collider2D* c) {
    XRayPhoto* photo = c ? c->GetGameObject()->GetComponent<XRayPhoto>() : nullptr;
    // Dragging a photo off before letting go withdraws the pinning. A pinned photo is not pressed,
    // so an exit leaves its Down event in place.
    if (photo && photo->m_Pressed) RemoveSnapDelegate(photo);
}

void XrayBoard::AddSnappEvent(XRayPhoto* photo) {
    Ref<XrayBoard> self(this);
    Ref<XRayPhoto> p(photo);
    // Pinning waits for the hand to let go. Both objects are held as Ref, since either may be gone
    // by then.
    photo->AddEvent(ActionType::Up, GetGameObject(), [self, p] {
        if (XrayBoard* b = self.Get())
            if (XRayPhoto* ph = p.Get()) b->SnapDelegate(ph);
    }, m_minDistance);
}

void XrayBoard::SnapDelegate(GravityObject* photo) {
    if (!photo) return;
    if (XRayPhoto* p = photo->GetComponent<XRayPhoto>()) p->SetTransparent(true);
    // Gravity and ordering stay off for as long as the photo hangs; otherwise they could shift it
    // from the place and depth MoveToHolder gives it. ReleaseSnap turns both on again.
    photo->EnableGravity(false);
    photo->EnableOrder(false);
    MoveToHolder(photo->GetGameObject());
    photo->RemoveAllEvents(ActionType::Up);
    Ref<XrayBoard> self(this);
    Ref<GravityObject> ph(photo);
    photo->AddEvent(ActionType::Down, GetGameObject(), [self, ph] {
        XrayBoard* b = self.Get();
        GravityObject* p = ph.Get();
        if (!b || !p) return;
        // This removes the very event that is running, so the lines after it use the locals b and
        // p instead of the captures.
        b->RemoveSnapDelegate(p);
        b->ReleaseSnap(p);
        // The photo is still over the board, so it is armed again at once and can be put straight
        // back. If m_Pressed is not set yet, this does nothing and OnOverlapStay tries again
        // later.
        b->OnOverlapEnter(p->GetComponent<Collider2D>());
    }, 1.0f);
}

void XrayBoard::RemoveSnapDelegate(GravityObject* photo) {
    if (!photo) return;
    photo->RemoveEvent(ActionType::Up, GetGameObject());
    photo->RemoveEvent(ActionType::Down, GetGameObject());
}

void XrayBoard::ReleaseSnap(GravityObject* photo) {
    if (!photo) return;
    if (XRayPhoto* p = photo->GetComponent<XRayPhoto>()) p->SetTransparent(false);
    // The parent changes before gravity returns, so the photo's ground handler no longer sees the
    // board and tilts the picture on landing.
    photo->GetTransform()->SetParent(CurrentFloor());
    photo->EnableOrder(true);
    photo->EnableGravity(true);
}

void XrayBoard::MoveToHolder(GameObject* g) {
    if (!g) return;
    Transform* t = g->GetTransform();
    // Must precede the read below, which then gives the position relative to the board.
    t->SetParent(GetTransform());
    Vector3 p = t->GetLocalPosition();
    Bounds bounds = m_Collider.Get() ? m_Collider->GetBounds() : Bounds{};
    Vector3 c = bounds.center, e = bounds.extents, b = GetTransform()->GetPosition();
    // Keeps the photo's centre within half the extents around the collider's centre. For a
    // collider 4 wide and centred on the board, extents.x is 2 and x is limited to -1..1, so a
    // photo dropped at 1.6 slides to 1.
    Vector3 target{std::clamp(p.x, (c.x - b.x) - e.x * 0.5f, (c.x - b.x) + e.x * 0.5f),
                   std::clamp(p.y, (c.y - b.y) - e.y * 0.5f, (c.y - b.y) + e.y * 0.5f), 0};
    // Each pinning gets its own depth: the third photo lies at z -0.03. ReleaseSnap does not lower
    // the count, so a later photo never takes the depth of one still hanging.
    ++m_SnappCount;
    target.z = -kPinnedDepthStep * float(m_SnappCount);
    Ref<XrayBoard> self(this);
    // Slides from where the photo was let go; the sound waits for the arrival.
    TweenLocalPosition::Begin(g, m_TransitionSpeed, p, target, [self] {
        if (XrayBoard* board = self.Get()) board->PlaySnapSound();
    }, UITweener::Method::EaseInOut);
}

void XrayBoard::PlaySnapSound() {
    // Null is the setting for a silent board.
    if (m_SnapSound == CustomSoundType::Null) return;
    if (App* app = App::_Instance.Get())
        if (SoundManager* s = app->m_Sounds.Get()) s->PlayOneShot(m_SnapSound);
}
