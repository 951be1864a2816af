/*
 * Checks how garments are painted on a character, how garment props are worn and dropped, and how
 * hangers share a rail. ClothesTest builds a small catalogue and a character whose slots have
 * renderers, then either calls ClothesManager directly or presses, drags and releases
 * ClothesSnapper props, which look up their catalogue entry by name. What is worn is read back
 * through sprite and texture names. RailTest is independent of the catalogue: it places five
 * hangers and compares their factors along the rail, from 0 at the start to 1 at the end.
 */
#include "CharacterFixture.h"

#include "engine/core/Object.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/MaterialProperties.h"
#include "world/characters/ClothesHolderLine.h"
#include "world/characters/ClothesManager.h"
#include "world/characters/ClothesSnapper.h"
#include "world/characters/ClothesSnapperHolder.h"
#include "world/core/GravityObject.h"

#include <memory>

using namespace engine;

namespace {

// The sprite carries nothing but a name, because the name is what Shown() hands back for
// comparison.
std::shared_ptr<Sprite> Art(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}
std::shared_ptr<Texture2D> Tex(const std::string& name) {
    auto t = std::make_shared<Texture2D>();
    t->name = name;
    return t;
}

// A catalogue of a shirt (upper, priority 2), trousers (lower, priority 3), shorts (lower, priority 2) and a
// dress (full, with a skirt and mirrored legs) on the world root; the character's skin and skirt draw with
// materials of their own.
class ClothesTest : public CharacterTest {
protected:
    // The order matters: the catalogue is on the root before the character is added, and the
    // character's renderers are in place before the frame that ends the set-up.
    void SetUp() override {
        ClothesParameter shirt;
        shirt.m_Name = "Shirt";
        shirt.m_BodyPart = BodyPart::Upper;
        shirt.m_TexturePriority = 2;
        shirt.m_Sprite1 = Art("Shirt_Sleeve1");
        shirt.m_Sprite2 = Art("Shirt_Sleeve2");
        shirt.m_BodySprite = Art("Shirt_Body");
        // No other garment here sets an arm placement, so the painting test can check that the
        // dress, worn later, does not inherit this offset.
        shirt.m_Right1.m_Position = {0.1f, 0.2f, 0};
        shirt.m_BodyTexture = Tex("Shirt_Skin");
        ClothesParameter trousers;
        trousers.m_Name = "Trousers";
        trousers.m_BodyPart = BodyPart::Lower;
        trousers.m_TexturePriority = 3;
        trousers.m_Sprite1 = Art("Trousers_Leg1");
        // A lower garment's body art goes in the second body sprite, which has a slot of its own.
        // That lets trousers show together with the upper garment's m_BodySprite.
        trousers.m_BodySprite2 = Art("Trousers_Body");
        trousers.m_BodyTexture = Tex("Trousers_Skin");
        trousers.m_MirrorSprites = true;
        // Shorts share the trousers' art and skin and differ in name, priority and mirror flag, so
        // a changed result between the two comes from those fields.
        ClothesParameter shorts = trousers;
        shorts.m_Name = "Shorts";
        shorts.m_TexturePriority = 2;
        shorts.m_MirrorSprites = false;
        ClothesParameter dress;
        dress.m_Name = "Dress";
        dress.m_BodyPart = BodyPart::Full;
        dress.m_Sprite1 = Art("Dress_Sleeve1");
        dress.m_Sprite2 = Art("Dress_Sleeve2");
        // A full garment needs two pairs of limb sprites: m_Sprite1 and m_Sprite2 go on the arms,
        // these on the legs. For a lower garment m_Sprite1 and m_Sprite2 are the leg pair instead.
        dress.m_FullSprite1 = Art("Dress_Leg1");
        dress.m_FullSprite2 = Art("Dress_Leg2");
        dress.m_BodySprite = Art("Dress_Body");
        dress.m_BodySprite2 = Art("Dress_Body2");
        dress.m_BodyTexture = Tex("Dress_Skin");
        dress.m_FullBodyTexture = Tex("Dress_FullSkin");
        dress.m_SkirtTexture = Tex("Dress_Skirt");
        dress.m_SkirtPosition = {0, -0.3f, 0};
        dress.m_MirrorSprites = true;
        // The position in this list is the garment's ID: shirt 0, trousers 1, shorts 2. The tests
        // write and compare m_ClothesUpperID and m_ClothesLowerID as these indices, so reordering
        // the list breaks them.
        clothes = rt.Scene().Add<ClothesManager>("World/App", [&](ClothesManager& m) {
            m.m_Clothes = {shirt, trousers, shorts, dress};
        });
        root->m_Clothes = clothes;
        kid = AddCharacter("Kid", {4, 0, 0});
        for (const char* p : {"Body0", "Skirt"}) {
            auto* r = Obj("World/Floor0/Kid/" + std::string(p))->AddComponent<SpriteRenderer>();
            // A new material is made on every pass; with one shared between them, a texture set
            // for the skirt would also land on the skin.
            r->materials = {std::make_shared<Material>()};
        }
        // Shown() uses an active slot's renderer without a null check, so every slot has to be
        // given one here.
        for (Transform* slot : Slots()) slot->GetGameObject()->AddComponent<SpriteRenderer>();
        rt.Frame();
    }

    // The order is relied on by Case::slots and by literal indices in the tests: 0 and 2 are the
    // first right and left arm segments, 4 and 6 the first right and left leg segments.
    std::vector<Transform*> Slots() {
        std::vector<Transform*> out;
        for (const char* p : {"Body1/Spine1/Spine2/Spine3/RightArm1 1/RightSprite1",
                              "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/RightSprite2",
                              "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftSprite1",
                              "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1/LeftSprite2",
                              "Body1/RightLeg1 1/RightSprite1", "Body1/RightLeg1 1/RightLeg2 1/RightSprite2",
                              "Body1/LeftLeg1 1/LeftSprite1", "Body1/LeftLeg1 1/LeftLeg2 1/LeftSprite2",
                              "Body1/BodySprite", "Body1/BodySprite2"})
            out.push_back(Obj("World/Floor0/Kid/" + std::string(p))->GetTransform());
        return out;
    }
    // "-" stands for a hidden slot and "?" for a visible slot without a sprite, so a slot that
    // should have been hidden is not mistaken for one that was.
    static std::string Shown(Transform* slot) {
        if (!slot->GetGameObject()->IsActiveSelf()) return "-";
        const auto& s = slot->GetGameObject()->GetComponent<SpriteRenderer>()->GetSprite();
        return s ? s->name : "?";
    }
    // Returns the material by reference, so texture and float lookups see what ApplyClothes wrote
    // last.
    Material& Skin() { return *kid->m_BodySkin->GetGameObject()->GetComponent<SpriteRenderer>()->GetMaterial(); }
    std::string SkinTexture(const char* name) {
        auto t = MaterialProperties::GetTexture(Skin(), name);
        return t ? t->name : "-";
    }
    bool SkirtShown() { return kid->m_Skirt->GetGameObject()->IsActiveSelf(); }

    // A garment prop "name" lying at `at`: packed box and unpacked polygon (both triggers), a packed child.
    ClothesSnapper* AddGarment(const std::string& name, Vector3 at) {
        // The object's name selects the catalogue entry: "Shirt" finds garment 0, while a name
        // outside the list leads to a warning.
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition(at);
        g->AddComponent<SpriteRenderer>();
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.5f, 0.3f});
        auto* poly = g->AddComponent<PolygonCollider2D>();
        poly->SetIsTrigger(true);
        // The polygon is 0.8 by 0.8 against the box's 0.5 by 0.3, so the garment has a larger
        // touch area while it is unpacked.
        poly->SetPoints({{-0.4f, 0}, {0.4f, 0}, {0.4f, 0.8f}, {-0.4f, 0.8f}});
        g->AddComponent<ObjectBottom>()->m_Width = 0.5f;
        Obj("World/Floor0/" + name + "/ClothesPacked");
        g->AddComponent<GravityObject>();
        // The snapper is added last, when the colliders, the packed child and the gravity
        // component it works with already exist.
        return rt.Scene().Add<ClothesSnapper>("World/Floor0/" + name, [](ClothesSnapper& c) { c.m_CanOrder = false; });
    }

    ClothesManager* clothes = nullptr;
    Character* kid = nullptr;
};

TEST_F(ClothesTest, EachBodyPartPaintsItsSlotsSkinsAndSkirt) {
    struct Case {
        const char* garment;
        std::vector<std::string> slots;  // arms R1 R2 L1 L2, legs R1 R2 L1 L2, body, body 2
        const char* mainTex;
        const char* mainTex1;
        bool skirt;
    };
    // The rows depend on their order, because each garment goes on over the result of the row
    // before. After Dress, Trousers changes the four leg slots, the second body slot and
    // _MainTex1, and leaves the rest.
    const Case cases[] = {
        {"Shirt", {"Shirt_Sleeve1", "Shirt_Sleeve2", "Shirt_Sleeve1", "Shirt_Sleeve2", "-", "-", "-", "-", "Shirt_Body", "-"},
         "Shirt_Skin", "-", false},
        {"Dress", {"Dress_Sleeve1", "Dress_Sleeve2", "Dress_Sleeve1", "Dress_Sleeve2", "Dress_Leg1", "Dress_Leg2",
                   "Dress_Leg1", "Dress_Leg2", "Dress_Body", "Dress_Body2"},
         "Dress_Skin", "Dress_FullSkin", true},
        // A lower garment leaves the skirt (and the upper skin) as they were; its unset segment hides its slot.
        {"Trousers", {"Dress_Sleeve1", "Dress_Sleeve2", "Dress_Sleeve1", "Dress_Sleeve2", "Trousers_Leg1", "-",
                      "Trousers_Leg1", "-", "Dress_Body", "Trousers_Body"},
         "Dress_Skin", "Trousers_Skin", true},
    };
    // Starts from a bare character, so that "-" in the Shirt row means the slot was hidden and not
    // merely untouched since the set-up.
    clothes->ResetClothes(kid);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.garment);
        clothes->ApplyClothes(kid, *clothes->GetParameters(c.garment));
        std::vector<std::string> shown;
        for (Transform* slot : Slots()) shown.push_back(Shown(slot));
        EXPECT_EQ(shown, c.slots);
        // _MainTex takes the upper skin and _MainTex1 the lower one. The dress fills the second
        // from m_FullBodyTexture, the trousers from their own m_BodyTexture.
        EXPECT_EQ(SkinTexture("_MainTex"), c.mainTex);
        EXPECT_EQ(SkinTexture("_MainTex1"), c.mainTex1);
        EXPECT_EQ(SkirtShown(), c.skirt);
    }
    // The position came from the dress two steps back in the outfit's history and has to survive
    // the trousers, just as the visible skirt does.
    EXPECT_EQ(kid->m_SkirtBone->GetLocalPosition(), (Vector3{0, -0.3f, 0}));
    // Only left leg segments are mirrored, and only with the flag.
    std::vector<Transform*> slots = Slots();
    // Slots 0 and 2 wear sleeves of the dress, which has the mirror flag, and 4 is a right leg of
    // the flagged trousers, so the flag alone does not flip them.
    for (size_t i : {0u, 2u, 4u}) EXPECT_FALSE(slots[i]->GetGameObject()->GetComponent<SpriteRenderer>()->GetFlipX());
    EXPECT_TRUE(slots[6]->GetGameObject()->GetComponent<SpriteRenderer>()->GetFlipX());
    // Shorts have no mirror flag, so the flip left on the left leg by the trousers has to be
    // cleared, not just skipped.
    clothes->ApplyClothes(kid, *clothes->GetParameters("Shorts"));
    EXPECT_FALSE(slots[6]->GetGameObject()->GetComponent<SpriteRenderer>()->GetFlipX());
    EXPECT_EQ(slots[0]->GetLocalPosition(), (Vector3{0, 0, 0}));  // the dress's placement stays on the arm

    // The outfit is mixed by now, with dress sleeves over shorts, and the reset has to clear both
    // parts and the skirt.
    clothes->ResetClothes(kid);
    for (Transform* slot : Slots()) EXPECT_EQ(Shown(slot), "-");
    EXPECT_EQ(SkinTexture("_MainTex"), "-");
    EXPECT_FALSE(SkirtShown());
}

TEST_F(ClothesTest, LowerInFrontOnlyWhenTheLowerPriorityIsGreater) {
    clothes->ApplyClothes(kid, *clothes->GetParameters("Shirt"));
    // With a single garment there is nothing to compare, so the property is not written at all,
    // which is different from being 0.
    EXPECT_FALSE(MaterialProperties::HasFloat(Skin(), "_LowerInFront"));  // one garment only
    // No prop is worn in this test, so the IDs are set by hand, before the ApplyClothes call that
    // compares the two priorities.
    kid->m_ClothesUpperID = 0;
    kid->m_ClothesLowerID = 1;  // priorities 2 and 3
    clothes->ApplyClothes(kid, *clothes->GetParameters("Trousers"));
    EXPECT_FLOAT_EQ(MaterialProperties::GetFloat(Skin(), "_LowerInFront"), 1);
    kid->m_ClothesLowerID = 2;  // 2 and 2
    clothes->ApplyClothes(kid, *clothes->GetParameters("Shorts"));
    // A tie does not count as greater. The property held 1 from the trousers, so the 0 has to be
    // written over it.
    EXPECT_FLOAT_EQ(MaterialProperties::GetFloat(Skin(), "_LowerInFront"), 0);
}

TEST_F(ClothesTest, GarmentReleasedOverACharacterIsWornAndADressDropsBothParts) {
    // The props start at x 8, 10 and 12, well away from the character at x 4, so nothing is worn
    // until it is dragged there.
    ClothesSnapper* shirt = AddGarment("Shirt", {8, 0, 0});
    ClothesSnapper* trousers = AddGarment("Trousers", {10, 0, 0});
    ClothesSnapper* dress = AddGarment("Dress", {12, 0, 0});
    rt.Step(0.5f);
    EXPECT_TRUE(Obj("World/Floor0/Shirt/ClothesPacked")->IsActiveSelf());
    for (ClothesSnapper* g : {shirt, trousers}) {
        Press(g->GetGameObject());
        EXPECT_FALSE(g->GetComponent<BoxCollider2D>()->IsEnabled());  // unpacked while held
        DragTo(g->GetGameObject(), kid->GetTransform()->GetPosition() + Vector3{0, 1, 0});
        Release(g->GetGameObject());
        // A worn garment becomes an inactive child of the character: the prop vanishes and the
        // painted slots show it instead.
        EXPECT_EQ(g->GetTransform()->GetParent(), kid->GetTransform());
        EXPECT_FALSE(g->GetGameObject()->IsActiveSelf());
    }
    EXPECT_EQ(kid->m_ClothesUpperID, 0);
    EXPECT_EQ(kid->m_ClothesLowerID, 1);
    EXPECT_EQ(Shown(Slots()[0]), "Shirt_Sleeve1");
    // Wearing a garment plays the snap sound once, so two garments make two.
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 2);

    Press(dress->GetGameObject());
    DragTo(dress->GetGameObject(), kid->GetTransform()->GetPosition() + Vector3{0, 1, 0});
    Release(dress->GetGameObject());
    // A full garment is stored as the upper part and marked by m_HasFullBody; the lower part stays
    // empty instead of pointing at the same prop twice.
    EXPECT_EQ(kid->m_UpperPart.Get(), dress->GetGameObject());
    EXPECT_EQ(kid->m_LowerPart.Get(), nullptr);
    EXPECT_TRUE(kid->m_HasFullBody);
    for (ClothesSnapper* g : {shirt, trousers}) {
        // Both garments that the dress displaced come back as visible props: active again,
        // parented to the floor and packed.
        EXPECT_TRUE(g->GetGameObject()->IsActiveSelf());
        EXPECT_EQ(g->GetTransform()->GetParent(), floor->GetTransform());
        EXPECT_TRUE(Obj(g->GetGameObject()->GetPath() + "/ClothesPacked")->IsActiveSelf());
    }
}

TEST_F(ClothesTest, GarmentWithoutACatalogueEntryIsLoggedAndNotWorn) {
    ClothesSnapper* hat = AddGarment("Poncho", {8, 0, 0});
    rt.Step(0.2f);
    EXPECT_TRUE(rt.HasLog("Poncho", LogSeverity::Warning));
    // Calls the snapper directly, without a drag, to show that a missing entry stops the wearing
    // itself. A worn prop would have been set inactive.
    hat->ApplyClothes(kid);
    EXPECT_EQ(kid->m_UpperPart.Get(), nullptr);
    EXPECT_TRUE(hat->GetGameObject()->IsActiveSelf());
}

TEST_F(ClothesTest, ReleasedAwayFromCharactersItFallsAndLandsPacked) {
    ClothesSnapper* shirt = AddGarment("Shirt", {8, 0, 0});
    rt.Step(0.2f);
    Press(shirt->GetGameObject());
    // The drop point is ten units to the side of the character and three above the ground, so the
    // garment has no wearer and has to fall.
    DragTo(shirt->GetGameObject(), {14, 3, 0});
    Release(shirt->GetGameObject());
    // Releasing does not pack the garment; it is still unpacked on the way down and packs when it
    // lands.
    EXPECT_FALSE(Obj("World/Floor0/Shirt/ClothesPacked")->IsActiveSelf());
    rt.Step(2);
    EXPECT_TRUE(shirt->GetGameObject()->IsActiveSelf());
    // The box belongs to the packed state and the polygon to the unpacked one, so after landing
    // exactly one of them is enabled.
    EXPECT_TRUE(shirt->GetComponent<BoxCollider2D>()->IsEnabled());
    EXPECT_FALSE(shirt->GetComponent<PolygonCollider2D>()->IsEnabled());
    EXPECT_FALSE(shirt->GetComponent<GravityObject>()->m_IsFalling);
    EXPECT_NEAR(shirt->GetTransform()->GetPosition().y, 0, 0.2f);
}

// A rail from x 0 (start) to x 10 with five hangers, hanger 0 nearest the end.
class RailTest : public CharacterTest {
protected:
    void SetUp() override {
        Obj("World/Floor0/Rail/Start")->GetTransform()->SetPosition({0, 5, 0});
        Obj("World/Floor0/Rail/End")->GetTransform()->SetPosition({10, 5, 0});
        std::vector<Ref<ClothesSnapperHolder>> hangers;
        // The rail is 10 long, so x / 10 is the factor: 0.01, 0.99, 0.5, 0.01 and 0.99. The
        // extremes reach past the limits of hangers 0, 1, 3 and 4, and the middle one stays inside
        // its own.
        const float xs[] = {0.1f, 9.9f, 5, 0.1f, 9.9f};
        for (int i = 0; i < 5; ++i) {
            GameObject* g = Obj("World/Floor0/Rail/Hanger" + std::to_string(i));
            g->GetTransform()->SetPosition({xs[i], 5, 0});
            hangers.emplace_back(rt.Scene().AddTo<ClothesSnapperHolder>(g, [](ClothesSnapperHolder& h) { h.m_CanOrder = false; }));
        }
        rail = rt.Scene().Add<ClothesHolderLine>("World/Floor0/Rail", [&](ClothesHolderLine& l) {
            l.m_HolderStart = Obj("World/Floor0/Rail/Start")->GetTransform();
            l.m_HolderEnd = Obj("World/Floor0/Rail/End")->GetTransform();
            l.m_Holders = hangers;
        });
        rt.Frame();
    }
    ClothesHolderLine* rail = nullptr;
};

TEST_F(RailTest, HangersKeepRoomForTheirNeighboursAndAPushTravelsDownTheRow) {
    // Placed at their positions' factors, kept within [(5 - i) 0.05, 1 - i 0.05].
    const float placed[] = {0.25f, 0.95f, 0.5f, 0.1f, 0.8f};
    // Hanger 0 is raised from 0.01 to its lower limit 5 * 0.05 = 0.25, and hanger 1 is lowered
    // from 0.99 to 1 - 0.05 = 0.95. The limits apply to each hanger alone and do not sort the row,
    // so 0 may rest behind 1.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(rail->FactorOf(i), placed[i], 1e-4f) << "hanger " << i;

    // Hanger 2 dragged toward the end pushes 1 and 0 ahead of it; those behind it are far enough.
    const float xs[] = {8, 7, 7.6f, 3, 1};
    for (int i = 0; i < 5; ++i) rail->m_Holders[size_t(i)]->GetTransform()->SetPosition({xs[i], 5, 0});
    // The dragged hanger keeps its place and the others give way, so it has to be set before
    // CalcOtherClothes() runs.
    rail->m_CurrentlyDragging = rail->m_Holders[2];
    rail->CalcOtherClothes();
    // Neighbours keep 0.05 apart. Hanger 2 stays at 0.76, so 1 moves from 0.7 to 0.81, and that in
    // turn moves 0 from 0.8 to 0.86. Hangers 3 and 4 lie below 0.71 and do not move.
    const float pushed[] = {0.86f, 0.81f, 0.76f, 0.3f, 0.1f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(rail->FactorOf(i), pushed[i], 1e-4f) << "hanger " << i;
}

}  // namespace
