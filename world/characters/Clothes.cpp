// The garment catalogue and painter, the garment prop, the hanger and the clothes rail.
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/SpriteRenderer.h"
#include "world/characters/Character.h"
#include "world/characters/ClothesHolderLine.h"
#include "world/characters/ClothesManager.h"
#include "world/characters/ClothesSnapper.h"
#include "world/characters/ClothesSnapperHolder.h"
#include "world/core/App.h"
#include "world/core/GravityObject.h"
#include "world/core/InputProcess.h"
#include "world/core/MovingObject.h"
#include "world/core/ObjectBottom.h"
#include "world/core/SoundManager.h"
#include "world/effects/Particles.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
// World units a held garment may be dragged away from the rail before it comes off its hanger. At
// or below this distance the hanger just slides along the rail.
constexpr float kPullOff = 0.3f;

// Null while no App exists or it has no catalogue, so callers test the result before using it.
ClothesManager* Catalogue() {
    App* app = App::_Instance.Get();
    return app ? app->m_Clothes.Get() : nullptr;
}

// Needs a non-null character. A missing skin transform or renderer gives null, and the skin writes
// that use it are then skipped.
std::shared_ptr<Material> SkinMaterial(Character* c) {
    Transform* skin = c->m_BodySkin.Get();
    Renderer* r = skin ? skin->GetGameObject()->GetComponent<Renderer>() : nullptr;
    return r ? r->GetMaterial() : nullptr;
}

void SetSkinTexture(Character* c, const char* name, const std::shared_ptr<Texture2D>& t) {
    if (std::shared_ptr<Material> m = SkinMaterial(c)) MaterialProperties::SetTexture(*m, name, t);
}

// Projects P on the segment A-B in x and y, ignoring z, and returns how far along it lies, clamped
// to 0..1. With A (0,0), B (10,0) and P (4,3) the result is 40 / 100 = 0.4, while P.x = 12 would
// give 1.2 and is cut to 1.
float Factor2D(Vector3 A, Vector3 B, Vector3 P) {
    const float dx = B.x - A.x, dy = B.y - A.y;
    const float len2 = dx * dx + dy * dy;
    // Coinciding ends would divide by zero, so such a segment counts as being at its start.
    if (len2 <= 0) return 0;
    return std::clamp((dx * (P.x - A.x) + dy * (P.y - A.y)) / len2, 0.0f, 1.0f);
}

// Without a main camera the screen point comes back unconverted.
Vector3 ScreenToWorld(Vector3 screen) {
    Camera* cam = Camera::GetMain();
    return cam ? cam->ScreenToWorldPoint(screen) : screen;
}
}  // namespace

// ---- catalogue ----

void ClothesParameter::Reflect(Reflector<ClothesParameter>& r) {
    r.Field("m_Name", &ClothesParameter::m_Name);
    r.Field("m_BodyPart", &ClothesParameter::m_BodyPart);
    r.Field("m_TexturePriority", &ClothesParameter::m_TexturePriority);
    r.Field("m_Right1", &ClothesParameter::m_Right1);
    r.Field("m_Right2", &ClothesParameter::m_Right2);
    r.Field("m_Left1", &ClothesParameter::m_Left1);
    r.Field("m_Left2", &ClothesParameter::m_Left2);
    r.Field("m_SkirtPosition", &ClothesParameter::m_SkirtPosition);
    r.Field("m_FullRight1", &ClothesParameter::m_FullRight1);
    r.Field("m_FullRight2", &ClothesParameter::m_FullRight2);
    r.Field("m_FullLeft1", &ClothesParameter::m_FullLeft1);
    r.Field("m_FullLeft2", &ClothesParameter::m_FullLeft2);
    r.Field("m_Body", &ClothesParameter::m_Body);
    r.Field("m_BodySprite", &ClothesParameter::m_BodySprite);
    r.Field("m_BodySprite2", &ClothesParameter::m_BodySprite2);
    r.Field("m_Sprite1", &ClothesParameter::m_Sprite1);
    r.Field("m_Sprite2", &ClothesParameter::m_Sprite2);
    r.Field("m_FullSprite1", &ClothesParameter::m_FullSprite1);
    r.Field("m_FullSprite2", &ClothesParameter::m_FullSprite2);
    r.Field("m_BodyTexture", &ClothesParameter::m_BodyTexture);
    r.Field("m_FullBodyTexture", &ClothesParameter::m_FullBodyTexture);
    r.Field("m_SkirtTexture", &ClothesParameter::m_SkirtTexture);
    r.Field("m_Color", &ClothesParameter::m_Color);
    r.Field("m_CanAddLogo", &ClothesParameter::m_CanAddLogo);
    r.Field("m_MirrorSprites", &ClothesParameter::m_MirrorSprites);
}

void ClothesManager::Reflect(Reflector<ClothesManager>& r) {
    r.Base<MainComponent>();
    r.Field("m_Clothes", &ClothesManager::m_Clothes);
}

// The pointer leads into m_Clothes and dangles once that vector reallocates, so
// ClothesSnapper::OnSceneStart copies the entry instead of keeping the pointer.
const ClothesParameter* ClothesManager::GetParameters(const std::string& ClothesName) const {
    for (const ClothesParameter& p : m_Clothes)
        if (p.m_Name == ClothesName) return &p;
    return nullptr;
}

int ClothesManager::GetClothesID(const std::string& clothesName) const {
    for (size_t i = 0; i < m_Clothes.size(); ++i)
        if (m_Clothes[i].m_Name == clothesName) return int(i);
    return -1;
}

bool ClothesManager::IsFullBodyClothes(int id) const {
    // The -1 that GetClothesID returns for an unknown name therefore simply yields false.
    return id >= 0 && size_t(id) < m_Clothes.size() && m_Clothes[size_t(id)].m_BodyPart == BodyPart::Full;
}

void ClothesManager::ApplyClothes(Character* c, int id) {
    if (id < 0 || size_t(id) >= m_Clothes.size()) {
        Debug::LogError("ClothesManager: no garment " + std::to_string(id) + " in the catalogue");
        return;
    }
    // A copy: painting may not rely on the list staying put.
    const ClothesParameter p = m_Clothes[size_t(id)];
    ApplyClothes(c, p);
}

// A null transform is ignored, so a rig may lack a slot. With a null sprite the slot is switched
// off and its old placement stays, since the function returns before using ts.
void ClothesManager::SetTransform(Transform* t, const TransformStruct& ts, const std::shared_ptr<Sprite>& s,
                                  bool mirrorSprite) {
    if (!t) return;
    GameObject* g = t->GetGameObject();
    g->SetActive(s != nullptr);
    SpriteRenderer* r = g->GetComponent<SpriteRenderer>();
    if (!s) {
        if (r) r->SetSprite(nullptr);
        return;
    }
    if (r) {
        r->SetSprite(s);
        r->SetFlipX(mirrorSprite);
    }
    t->SetLocalPosition(ts.m_Position);
    t->SetLocalEulerAngles(ts.m_Rotation);
    t->SetLocalScale(ts.m_Scale);
}

// The skirt texture decides whether the skirt shows; the bone is moved just for a visible skirt.
// Lower garments don't come through here, so putting one on leaves the skirt as the upper or full
// garment set it.
void ClothesManager::ApplySkirt(Character* c, const ClothesParameter& p) {
    Transform* skirt = c->m_Skirt.Get();
    if (!skirt) return;
    if (p.m_SkirtTexture) {
        skirt->GetGameObject()->SetActive(true);
        if (Renderer* r = skirt->GetGameObject()->GetComponent<Renderer>())
            if (std::shared_ptr<Material> m = r->GetMaterial())
                MaterialProperties::SetTexture(*m, MaterialProperties::kMainTex, p.m_SkirtTexture);
        if (Transform* bone = c->m_SkirtBone.Get()) bone->SetLocalPosition(p.m_SkirtPosition);
    } else {
        skirt->GetGameObject()->SetActive(false);
    }
}

void ClothesManager::ApplyClothes(Character* c, const ClothesParameter& p) {
    if (!c) return;
    // Both arms share the same two sprites and are never flipped, so the left arm differs by its
    // placements alone.
    auto arms = [&] {
        SetTransform(c->m_ArmRightSprite1.Get(), p.m_Right1, p.m_Sprite1, false);
        SetTransform(c->m_ArmRightSprite2.Get(), p.m_Right2, p.m_Sprite2, false);
        SetTransform(c->m_ArmLeftSprite1.Get(), p.m_Left1, p.m_Sprite1, false);
        SetTransform(c->m_ArmLeftSprite2.Get(), p.m_Left2, p.m_Sprite2, false);
    };
    // Upper and Lower write separate slots and separate skin textures, which lets one of each be
    // worn together. Full writes both sets. Nothing here clears what an earlier garment left in
    // slots outside its own case; ResetClothes does that.
    switch (p.m_BodyPart) {
        case BodyPart::Upper:
            arms();
            SetTransform(c->m_BodySprite.Get(), p.m_Body, p.m_BodySprite, false);
            ApplySkirt(c, p);
            SetSkinTexture(c, "_MainTex", p.m_BodyTexture);
            break;
        // A full garment takes its leg sprites and placements from the m_Full fields, because
        // m_Right1 to m_Left2 already describe its arms. Both body sprites share the one m_Body
        // placement.
        case BodyPart::Full:
            arms();
            SetTransform(c->m_LegRightSprite1.Get(), p.m_FullRight1, p.m_FullSprite1, false);
            SetTransform(c->m_LegRightSprite2.Get(), p.m_FullRight2, p.m_FullSprite2, false);
            SetTransform(c->m_LegLeftSprite1.Get(), p.m_FullLeft1, p.m_FullSprite1, p.m_MirrorSprites);
            SetTransform(c->m_LegLeftSprite2.Get(), p.m_FullLeft2, p.m_FullSprite2, p.m_MirrorSprites);
            SetTransform(c->m_BodySprite2.Get(), p.m_Body, p.m_BodySprite2, false);
            SetTransform(c->m_BodySprite.Get(), p.m_Body, p.m_BodySprite, false);
            SetSkinTexture(c, "_MainTex1", p.m_FullBodyTexture);
            SetSkinTexture(c, "_MainTex", p.m_BodyTexture);
            ApplySkirt(c, p);
            break;
        // For a lower garment the same m_Right1 to m_Left2 fields that place arms in the other
        // cases place the legs, and its m_BodyTexture goes to the second skin texture, leaving the
        // upper garment's _MainTex alone.
        case BodyPart::Lower:
            SetTransform(c->m_LegRightSprite1.Get(), p.m_Right1, p.m_Sprite1, false);
            SetTransform(c->m_LegRightSprite2.Get(), p.m_Right2, p.m_Sprite2, false);
            SetTransform(c->m_LegLeftSprite1.Get(), p.m_Left1, p.m_Sprite1, p.m_MirrorSprites);
            SetTransform(c->m_LegLeftSprite2.Get(), p.m_Left2, p.m_Sprite2, p.m_MirrorSprites);
            SetTransform(c->m_BodySprite2.Get(), p.m_Body, p.m_BodySprite2, false);
            SetSkinTexture(c, "_MainTex1", p.m_BodyTexture);
            break;
    }
    // The IDs are read from the character, not from p, so they must already name the new pair when
    // painting starts or the flag is worked out for the old one. If either is outside the
    // catalogue, the material keeps its previous value. Lower priority 3 over upper 2 gives 1; a
    // tie of 2 and 2 gives 0, leaving the upper one in front.
    const int up = c->m_ClothesUpperID, low = c->m_ClothesLowerID;
    if (up >= 0 && low >= 0 && size_t(up) < m_Clothes.size() && size_t(low) < m_Clothes.size())
        if (std::shared_ptr<Material> m = SkinMaterial(c))
            MaterialProperties::SetFloat(
                *m, "_LowerInFront",
                m_Clothes[size_t(low)].m_TexturePriority > m_Clothes[size_t(up)].m_TexturePriority ? 1.0f : 0.0f);
}

// Clears the picture alone: the character's garment IDs and the _LowerInFront value stay as they
// are.
void ClothesManager::ResetClothes(Character* c) {
    if (!c) return;
    // The null sprite makes SetTransform hide each slot and return early, so the default placement
    // passed here is never written to the rig.
    for (const Ref<Transform>* slot :
         {&c->m_ArmRightSprite1, &c->m_ArmRightSprite2, &c->m_ArmLeftSprite1, &c->m_ArmLeftSprite2,
          &c->m_LegRightSprite1, &c->m_LegRightSprite2, &c->m_LegLeftSprite1, &c->m_LegLeftSprite2, &c->m_BodySprite,
          &c->m_BodySprite2})
        SetTransform(slot->Get(), TransformStruct{}, nullptr, false);
    SetSkinTexture(c, "_MainTex1", nullptr);
    SetSkinTexture(c, "_MainTex", nullptr);
    if (Transform* skirt = c->m_Skirt.Get()) skirt->GetGameObject()->SetActive(false);
}

// ---- garment ----

void ClothesSnapper::Reflect(Reflector<ClothesSnapper>& r) {
    r.Base<Snapper>();
    r.Field("m_Emotion", &ClothesSnapper::m_Emotion);
    r.Field("m_Costume", &ClothesSnapper::m_Costume);
    r.Field("m_CostumeParts", &ClothesSnapper::m_CostumeParts);
    r.Field("m_CostumeParent", &ClothesSnapper::m_CostumeParent);
    r.Field("m_SwitchToPacked", &ClothesSnapper::m_SwitchToPacked);
}

void ClothesSnapper::OnSceneStart() {
    Snapper::OnSceneStart();
    Transform* t = GetTransform();
    if (Transform* packed = t->Find("ClothesPacked")) m_PackedObject = packed->GetGameObject();
    if (Transform* logo = t->Find("LogoPositions")) m_LogoPositions = logo->GetGameObject();
    m_Parts = t->Find("Parts");
    // The garment starts falling through this component; without it there is no landing switch and
    // the initial pick settings keep their defaults.
    GravityObject* gravity = m_GravityObject();
    if (gravity) {
        // The callback holds a Ref and resolves it on each landing instead of capturing this, so
        // it can stop quietly when the garment no longer resolves.
        Ref<ClothesSnapper> self(this);
        gravity->m_HitGroundDelegate = [self] {
            ClothesSnapper* c = self.Get();
            if (!c) return;
            if (GravityObject* g = c->m_GravityObject()) g->m_IsFalling = false;
            c->EnablePackedObject(true);
        };
        // Remembered before any drag, because pressing a hanging garment overwrites both gravity
        // settings. They are restored from here when the garment leaves the rail.
        m_InitLockPick = gravity->m_LockPickPosition;
        m_InitPickOffset = gravity->m_PickOffset;
    }
    if (ClothesManager* clothes = Catalogue()) {
        // The object's name is the catalogue key, so renaming the prop without its entry leaves
        // m_Parameters empty and ApplyClothes then refuses to dress anyone.
        if (const ClothesParameter* p = clothes->GetParameters(GetGameObject()->GetName())) m_Parameters = *p;
        else Debug::LogWarning("ClothesSnapper: " + GetGameObject()->GetPath() + " has no entry in the garment catalogue");
        // The partner's entry is filled from here as well, so it is present when this garment
        // dresses both, whether or not the partner's own scene start has run.
        if (ClothesSnapper* partner = m_Costume.Get()) {
            if (const ClothesParameter* p = clothes->GetParameters(partner->GetGameObject()->GetName()))
                partner->m_Parameters = *p;
        }
    }
    GetGameObject()->SetLayer(0);
}

void ClothesSnapper::EnablePackedObject(bool value) {
    // Garments that don't switch keep both looks and colliders untouched, and their partner isn't
    // reached from here either.
    if (!m_SwitchToPacked) return;
    if (GameObject* logo = m_LogoPositions.Get()) logo->SetActive(!value);
    // Looks the child up again if it isn't known yet, for example when called before OnSceneStart.
    if (!m_PackedObject.Get())
        if (Transform* packed = GetTransform()->Find("ClothesPacked")) m_PackedObject = packed->GetGameObject();
    if (GameObject* packed = m_PackedObject.Get()) packed->SetActive(value);
    if (SpriteRenderer* r = GetComponent<SpriteRenderer>()) r->SetEnabled(!value);
    // The two colliders are switched in opposition: the polygon fits the unpacked look and the box
    // the packed one.
    if (PolygonCollider2D* poly = GetComponent<PolygonCollider2D>()) poly->SetEnabled(!value);
    if (BoxCollider2D* box = GetComponent<BoxCollider2D>()) box->SetEnabled(value);
    if (Transform* parts = m_Parts.Get()) parts->GetGameObject()->SetActive(!value);
    // The call recurses into the partner, so m_Costume links must not form a loop; the way back is
    // held in m_CostumeParent. The combined look in m_CostumeParts shows while unpacked.
    if (ClothesSnapper* partner = m_Costume.Get()) {
        partner->EnablePackedObject(value);
        if (GameObject* look = m_CostumeParts.Get()) look->SetActive(!value);
    }
}

void ClothesSnapper::OnClothesRemoved(Character*) {
    // Undoes the EnableGravity(false) that ApplyClothes made when the garment was put on.
    if (GravityObject* g = m_GravityObject()) g->EnableGravity(true);
}

// Null for a garment with no holder, one in another kind of holder, or one on a hanger without a
// rail. The drag methods then treat it as a free garment.
ClothesSnapperHolder* ClothesSnapper::Hanger() {
    ClothesSnapperHolder* h = dynamic_cast<ClothesSnapperHolder*>(m_Parent.Get());
    return h && h->m_Parent.Get() ? h : nullptr;
}

// Routes a press to whoever should move: the costume carrier first, then the hanger on its rail,
// and otherwise the garment itself. ActionStay and ActionUp test in the same order, so one press
// stays with one owner until the garment is pulled off.
void ClothesSnapper::ActionDown(Vector3 mousePosition) {
    GetGameObject()->SetLayer(0);
    if (ClothesSnapper* carrier = m_CostumeParent.Get()) {
        carrier->ActionDown(mousePosition);
        return;
    }
    ClothesSnapperHolder* hanger = Hanger();
    GravityObject* gravity = m_GravityObject();
    if (hanger) {
        // Remembers that this press began on a hanger, so ActionStay can notice when the garment
        // has come off in mid-drag.
        m_StartDraggingWithParent = true;
        // Must come before the hanger's drag, which subtracts the grab offset recorded here.
        hanger->StartPosition();
        if (gravity) {
            gravity->m_LockPickPosition = false;
            gravity->m_PickOffset = Vector3{};
        }
    } else {
        m_StartDraggingWithParent = false;
    }
    EnablePackedObject(false);
    // The hanger takes the drag and the garment's own InteractableObject::ActionDown is not run,
    // so the garment stays attached while it slides.
    if (hanger) {
        hanger->ActionDown(mousePosition);
        return;
    }
    // An earlier press on the hanger may have zeroed the offset, so a free drag puts the initial
    // one back.
    if (gravity) gravity->m_PickOffset = m_InitPickOffset;
    InteractableObject::ActionDown(mousePosition);
}

void ClothesSnapper::ActionStay(Vector3 mousePosition) {
    if (ClothesSnapper* carrier = m_CostumeParent.Get()) {
        carrier->ActionStay(mousePosition);
        return;
    }
    if (ClothesSnapperHolder* hanger = Hanger()) {
        hanger->ActionStay(mousePosition);
        return;
    }
    // The flag is still set but Hanger() is now null, so the garment left the rail during this
    // press. ActionDown clears the flag, and the next call goes on to the ordinary drag below.
    if (m_StartDraggingWithParent) {
        // Just pulled off its hanger: the garment's own drag begins.
        ActionDown(mousePosition);
        return;
    }
    if (GravityObject* gravity = m_GravityObject()) gravity->m_PickOffset = m_InitPickOffset;
    InteractableObject::ActionStay(mousePosition);
}

void ClothesSnapper::ActionUp(Vector3 mousePosition) {
    if (ClothesSnapper* carrier = m_CostumeParent.Get()) {
        carrier->ActionUp(mousePosition);
        return;
    }
    if (ClothesSnapperHolder* hanger = Hanger()) {
        hanger->ActionUp(mousePosition);
        return;
    }
    InteractableObject::ActionUp(mousePosition);
    GravityObject* gravity = m_GravityObject();
    // Tested after the base release, because releasing over a character runs ApplyClothes, which
    // changes gravity. A garment left to fall keeps its polygon collider off until the next
    // unpacking; landing turns on the box collider instead.
    if (m_SwitchToPacked && gravity && gravity->m_UseGravity)
        if (PolygonCollider2D* poly = GetComponent<PolygonCollider2D>()) poly->SetEnabled(false);
}

void ClothesSnapper::OnTriggerEnter2D(Collider2D* c) {
    GravityObject* gravity = m_GravityObject();
    // Contacts count just while the garment is being dragged, so one that merely falls or lies
    // against a character isn't put on.
    if (!c || !gravity || !gravity->m_Pressed) return;
    Character* who = c->GetGameObject()->GetComponent<Character>();
    if (!who) return;
    Ref<ClothesSnapper> self(this);
    Ref<Character> target(who);
    // Dressing is deferred to the release. The event is keyed by the character's object, which is
    // how OnTriggerExit2D can withdraw it if the garment is dragged away again first.
    AddEvent(ActionType::Up, who->GetGameObject(), [self, target] {
        ClothesSnapper* garment = self.Get();
        Character* ch = target.Get();
        if (!garment || !ch) return;
        // Every interactable of the garment releases in turn: the first one dresses, the others find no event.
        garment->RemoveEvent(ActionType::Up, ch->GetGameObject());
        garment->ApplyClothes(ch);
    }, 10);
}

void ClothesSnapper::OnTriggerExit2D(Collider2D* c) {
    GravityObject* gravity = m_GravityObject();
    if (!c || !gravity || !gravity->m_Pressed) return;
    if (Character* who = c->GetGameObject()->GetComponent<Character>()) RemoveEvent(ActionType::Up, who->GetGameObject());
}

// Unlinks the garment from its carrier even when there is no character. The partner is dressed
// first, then this garment, followed by expression, sound and particles.
void ClothesSnapper::ApplyClothes(Character* c) {
    m_CostumeParent = nullptr;
    if (!c) return;
    // Returns before the partner is touched, so a costume whose carrier lacks an entry stays in
    // one piece.
    if (!m_Parameters) {
        Debug::LogWarning("ClothesSnapper: " + GetGameObject()->GetPath() + " is not in the garment catalogue; not worn");
        return;
    }
    if (GravityObject* g = m_GravityObject()) g->EnableGravity(false);
    // Splits the costume: the combined look is destroyed, the partner's own object comes back and
    // is worn with its own entry, and both links are cleared. From then on the two garments are
    // handled separately.
    if (ClothesSnapper* partner = m_Costume.Get()) {
        if (GameObject* look = m_CostumeParts.Get()) Destroy(look);
        m_CostumeParts = nullptr;
        partner->GetGameObject()->SetActive(true);
        if (partner->m_Parameters) c->ApplyClothes(partner, *partner->m_Parameters);
        partner->m_CostumeParent = nullptr;
        m_Costume = nullptr;
    }
    // A copy, so the entry passed on stays valid even if the call changes this garment's
    // m_Parameters.
    const ClothesParameter p = *m_Parameters;
    c->ApplyClothes(this, p);
    c->PlayFacialExpression(m_Emotion, Color{0, 0, 0, 0}, false);
    m_Targets.clear();
    App* app = App::_Instance.Get();
    if (SoundManager* s = app ? app->m_Sounds.Get() : nullptr) s->PlayOneShot(CustomSoundType::SnapSound);
    if (Particles* p2 = app ? app->m_Particles.Get() : nullptr)
        p2->CreateParticle(ParticleType::ClothesWear, GetTransform()->GetPosition() + Vector3{0, 0.8f, -0.2f}, 2.0f);
}

// ---- hanger ----

void ClothesSnapperHolder::Reflect(Reflector<ClothesSnapperHolder>& r) { r.Base<SnapperHolder>(); }

void ClothesSnapperHolder::OnSceneStart() {
    m_CameraControll();
    m_Bottom();
    if (m_CanOrder && m_DontUseGravityOnStart) OrderObject(ZLayer::Idle);
    // A garment assigned in the scene goes through the same Snap as a dropped one, with the fast
    // move, so its events and parent link are set up alike.
    if (Snapper* preset = m_SnapObject.Get()) {
        m_SkippedStartSnap = false;
        FastSnap(preset);
    }
    // Kinematic, so forces and gravity don't move the hanger; the rail code sets its position.
    if (Rigidbody2D* body = GetComponent<Rigidbody2D>()) body->SetIsKinematic(true);
    EnableOrder(false);
}

void ClothesSnapperHolder::FastSnap(Snapper* go) { Snap(go, true); }

void ClothesSnapperHolder::SnapDelegate(Snapper* go, bool) { Snap(go, false); }

void ClothesSnapperHolder::Snap(Snapper* go, bool fast) {
    if (!go) return;
    GameObject* g = go->GetGameObject();
    GravityObject* gravity = g->GetComponent<GravityObject>();
    if (gravity) {
        gravity->EnableGravity(false);
        // On a rail the garment's own drag is off, since the hanger slides for it. ActionStay
        // turns it on again at pull-off.
        if (m_Parent.Get()) gravity->m_CanDrag = false;
    }
    go->EnableOrder(false);
    m_HoldingObject = true;
    MoveToHolder(g, go->m_Offset + m_MyOffset, fast);
    Ref<ClothesSnapperHolder> self(this);
    Ref<Snapper> snapper(go);
    // Pressing the garment directly undoes the snap. The overlap is then reported by hand, because
    // the garment is still at the hanger and no fresh contact need occur. Both objects are
    // resolved through Refs, as either may be gone by then.
    go->AddEvent(ActionType::Down, GetGameObject(), [self, snapper] {
        ClothesSnapperHolder* h = self.Get();
        Snapper* s = snapper.Get();
        if (!h || !s) return;
        s->EnableOrder(true);
        h->m_HoldingObject = false;
        h->RemoveSnapDelegate(s);
        h->ReleaseSnap(s);
        h->OnReleased(s);
        if (Collider2D* col = s->GetComponent<Collider2D>()) h->OnOverlapEnter(col);
    }, 1);
    // These two links belong together: the hanger finds its garment through the first and Hanger()
    // finds the hanger through the second. Clear both when taking a garment off.
    m_SnapObject = go;
    go->m_Parent = this;
}

// Records where the hanger was grabbed, using the last touch in the list. A touch at (3.2, 1.5) on
// a hanger at (3, 2) stores (0.2, -0.5), and subtracting that while dragging keeps the hanger from
// jumping to the finger. With no touches the previous offset stays.
void ClothesSnapperHolder::StartPosition() {
    const std::vector<Touch>& touches = Input::GetTouches();
    if (touches.empty()) return;
    Vector3 d = ScreenToWorld(Vector3{touches.back().position.x, touches.back().position.y, 0}) - GetTransform()->GetPosition();
    d.z = 0;
    m_DragStartPosition = d;
}

// The factor is found in x and y, but the returned point is interpolated in z too.
Vector3 ClothesSnapperHolder::GetClosetPoint(Vector3 A, Vector3 B, Vector3 P) {
    const float t = Factor2D(A, B, P);
    return A + (B - A) * t;
}

void ClothesSnapperHolder::InstantMoveToHolder(GameObject* g, Vector3 offset) {
    if (!g) return;
    ObjectBottom* bottom = g->GetComponent<ObjectBottom>();
    // Subtracting m_Center brings the object's centre, not its pivot, to the hanger. Without an
    // ObjectBottom the pivot itself is placed there.
    Vector3 p = GetTransform()->GetPosition() - (bottom ? bottom->m_Center : Vector3{}) + offset;
    p.z -= 0.1f;
    g->GetTransform()->SetPosition(p);
    g->GetTransform()->SetParent(GetTransform());
}

void ClothesSnapperHolder::ActionDown(Vector3 mousePosition) {
    SnapperHolder::ActionDown(mousePosition);
    // Starts the distance for SoundVolume at this press; a stale value would make the first move
    // sound like a long one.
    m_LastPosition = mousePosition;
    if (ClothesHolderLine* rail = m_Parent.Get())
        if (AudioSource* a = rail->m_Audio.Get()) {
            // Starts the clip at a random point so that repeated drags don't all begin with the
            // same sound.
            if (const auto& clip = a->GetClip()) a->SetTime(Random::Range(0.0f, clip->length));
            a->SetEnabled(true);
            a->Play();
        }
}

// Also called by ActionStay at pull-off, so the rail sound stops there without waiting for the
// finger to lift.
void ClothesSnapperHolder::ActionUp(Vector3 mousePosition) {
    SnapperHolder::ActionUp(mousePosition);
    if (ClothesHolderLine* rail = m_Parent.Get())
        if (AudioSource* a = rail->m_Audio.Get()) a->SetEnabled(false);
}

// Slides the hanger to the rail point nearest the finger, decides whether the garment comes off,
// then lets the rail push the other hangers. Without a MovingObject, a rail or either rail end,
// nothing moves.
void ClothesSnapperHolder::ActionStay(Vector3 mousePosition) {
    if (!GetComponent<MovingObject>()) return;
    ClothesHolderLine* rail = m_Parent.Get();
    Transform* start = rail ? rail->m_HolderStart.Get() : nullptr;
    Transform* end = rail ? rail->m_HolderEnd.Get() : nullptr;
    if (!rail || !start || !end) return;
    const Vector3 target = ScreenToWorld(mousePosition) - m_DragStartPosition;
    Vector3 position = GetClosetPoint(start->GetPosition(), end->GetPosition(), target);
    rail->m_CurrentlyDragging = this;
    if (IsHolding()) {
        Snapper* held = m_SnapObject.Get();
        GravityObject* gravity = held->GetComponent<GravityObject>();
        ClothesSnapper* garment = dynamic_cast<ClothesSnapper*>(held);
        // Compares the wanted place with the nearest rail point. On a rail along y = 2, a target
        // of (4, 1.8) is 0.2 away and the garment stays; (4, 1.6) is 0.4 away and it comes off.
        if (Vector2::Distance(Vector2{target.x, target.y}, Vector2{position.x, position.y}) > kPullOff) {
            if (gravity) {
                if (garment) {
                    // Puts back the pick settings that the press on the hanger had overridden,
                    // before the garment starts its own drag.
                    gravity->m_LockPickPosition = garment->m_InitLockPick;
                    gravity->m_PickOffset = garment->m_InitPickOffset;
                }
                gravity->SetEnabled(true);
                gravity->m_CanDrag = true;
            }
            if (garment)
                if (ClothesSnapper* partner = garment->m_Costume.Get())
                    if (GravityObject* pg = partner->m_GravityObject()) pg->m_CanDrag = true;
            ActionUp(mousePosition);
            // Both links are cut before the garment is handed to the input process, so that its
            // ActionDown finds no hanger and takes the free-drag path.
            held->m_Parent = nullptr;
            m_SnapObject = nullptr;
            App* app = App::_Instance.Get();
            if (InputProcess* input = app ? app->m_Inputs.Get() : nullptr) input->ForceObjectDown(held->GetGameObject());
        } else if (gravity) {
            // While the garment stays on the rail its gravity component is disabled, so the hanger
            // alone moves it. Pull-off enables it again.
            gravity->SetEnabled(false);
        }
    }
    // The rail point's z is dropped, so sliding keeps the hanger's own depth.
    position.z = GetTransform()->GetPosition().z;
    GetTransform()->SetPosition(position);
    // Comes after SetPosition because the rail reads the dragged hanger's place back from its
    // transform, then limits it and moves the neighbours.
    rail->CalcOtherClothes();
    rail->SoundVolume(Vector3::Distance(m_LastPosition, mousePosition));
    m_LastPosition = mousePosition;
}

void ClothesSnapperHolder::OnOverlapExit(Collider2D* c) {
    if (!c || !Accepts(c)) return;
    ClothesSnapper* garment = c->GetGameObject()->GetComponent<ClothesSnapper>();
    // Withdraws the pending events just for a garment being dragged past an empty hanger. When the
    // hanger holds something, its garment's Down event under this same key must survive, as it is
    // what undoes the snap.
    if (!garment || !garment->m_Pressed || IsHolding()) return;
    garment->RemoveEvent(ActionType::Up, GetGameObject());
    garment->RemoveEvent(ActionType::Down, GetGameObject());
}

// ---- rail ----

void ClothesHolderLine::Reflect(Reflector<ClothesHolderLine>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_HolderStart", &ClothesHolderLine::m_HolderStart);
    r.Field("m_HolderEnd", &ClothesHolderLine::m_HolderEnd);
    r.Field("m_Holders", &ClothesHolderLine::m_Holders);
    r.RequireField("m_HolderStart", &ClothesHolderLine::m_HolderStart);
    r.RequireField("m_HolderEnd", &ClothesHolderLine::m_HolderEnd);
}

// Gives each hanger its rail, without which Hanger() would treat its garment as free, then pulls
// it onto the rail line within the range for its index. Gaps between neighbours are not enforced
// until a drag calls CalcOtherClothes.
void ClothesHolderLine::Start() {
    Transform* a = m_HolderStart.Get();
    Transform* b = m_HolderEnd.Get();
    for (size_t i = 0; i < m_Holders.size(); ++i) {
        ClothesSnapperHolder* h = m_Holders[i].Get();
        // An empty entry is skipped but still takes up its index, so the others keep their ranges.
        if (!h) continue;
        h->m_Parent = this;
        if (a && b)
            SetPointFactor(a->GetPosition(), b->GetPosition(), h->GetTransform(),
                           GetPointFactor(a->GetPosition(), b->GetPosition(), h->GetTransform()->GetPosition()), int(i));
    }
    m_Audio = GetComponent<AudioSource>();
}

float ClothesHolderLine::GetPointFactor(Vector3 A, Vector3 B, Vector3 P) { return Factor2D(A, B, P); }

void ClothesHolderLine::SetPointFactor(Vector3 A, Vector3 B, Transform* P, float factor, int i) {
    if (!P) return;
    const float n = float(m_Holders.size());
    factor = std::clamp(factor, 0.0f, 1.0f);
    // Leaves room for the hangers on both sides. With 5 hangers, index 0 may lie in 0.25..1 and
    // index 4 in 0.05..0.8. std::clamp needs the lower bound not to exceed the upper, which means
    // n * 0.05 must not be above 1.
    factor = std::clamp(factor, (n - float(i)) * kGap, 1 - float(i) * kGap);
    P->SetPosition(A + (B - A) * factor);
}

// The index must lie within m_Holders, as it isn't checked. A missing hanger or rail end reads as
// 0.
float ClothesHolderLine::FactorOf(int i) {
    ClothesSnapperHolder* h = m_Holders[size_t(i)].Get();
    Transform* a = m_HolderStart.Get();
    Transform* b = m_HolderEnd.Get();
    if (!h || !a || !b) return 0;
    return GetPointFactor(a->GetPosition(), b->GetPosition(), h->GetTransform()->GetPosition());
}

void ClothesHolderLine::CalcOtherClothes() {
    ClothesSnapperHolder* dragged = m_CurrentlyDragging.Get();
    Transform* a = m_HolderStart.Get();
    Transform* b = m_HolderEnd.Get();
    if (!dragged || !a || !b) return;
    const Vector3 A = a->GetPosition(), B = b->GetPosition();
    const int n = int(m_Holders.size());
    int j = 0;
    for (int i = 0; i < n; ++i)
        if (m_Holders[size_t(i)].Get() == dragged) j = i;
    auto place = [&](int i, float f) {
        if (ClothesSnapperHolder* h = m_Holders[size_t(i)].Get()) SetPointFactor(A, B, h->GetTransform(), f, i);
    };
    // The dragged hanger is limited to its own range first, since the pushes below measure from
    // where it really ends up.
    place(j, FactorOf(j));
    // Works outward towards the rail's end, each step measuring from the neighbour just placed, so
    // a push carries on down the row. With the dragged hanger at 0.60, one at 0.62 moves to 0.65,
    // while the next at 0.90 is already beyond 0.70 and stays.
    for (int l = j; l >= 1; --l) {
        const float f = FactorOf(l) + kGap;
        if (FactorOf(l - 1) <= f) place(l - 1, f);
    }
    // The same towards the rail's start, with lower factors: from 0.60, a hanger at 0.58 moves to
    // 0.55 and one at 0.30 stays.
    for (int l = j; l <= n - 2; ++l) {
        const float f = FactorOf(l) - kGap;
        if (FactorOf(l + 1) >= f) place(l + 1, f);
    }
}

// Moves the volume towards the distance dragged since the last call, by at most 7 per second, so
// it swells and fades without jumps. In a 0.02 s frame the limit is 0.14: from 0.2 with a drag of
// 5 it reaches 0.34.
void ClothesHolderLine::SoundVolume(float deltaMagnitude) {
    AudioSource* a = m_Audio.Get();
    if (!a) return;
    const float step = 7 * Time::GetDeltaTime();
    const float v = a->GetVolume();
    a->SetVolume(v + std::clamp(deltaMagnitude - v, -step, step));
}
