/*
 * Runs the X-ray room, its printer and its photo board as loaded from resources and checks what a
 * player would see: which bones look broken, what a printed photo holds and where a pinned photo
 * ends up. A patient is snapped onto the table first, since both the skeleton and the print depend
 * on one lying there. Pressing the printer then leaves a photo in the scene, which can be dragged
 * to the board. Simulated time is stepped after such actions, so that snapping, printing and
 * falling can finish before the checks.
 */
#include "../medical_kit/PropsWorld.h"

#include "engine/render/MaterialProperties.h"
#include "engine/render/RenderTexture.h"
#include "props/diagnostics/XRayPhoto.h"
#include "props/diagnostics/XRaySnapper.h"
#include "props/diagnostics/XrayBoard.h"
#include "props/diagnostics/XrayPrinter.h"

using namespace engine;

namespace {

// The shipped X-ray room at the origin, its board at (6, 3) and a patient beside the table.
class XRay : public PropsWorld {
protected:
    XRay() {
        room = Make("Props/Diagnostics/XRay", {0, 0, 0});
        board = Make("Props/Diagnostics/XrayBoard", {6, 3, 1});
        board->SetName("XrayBoard");
        rt.Frames(2);
        table = room->GetTransform()->Find("Table")->GetGameObject()->GetComponent<XRaySnapper>();
        printer = room->GetTransform()->Find("Printer")->GetGameObject()->GetComponent<XrayPrinter>();
    }
    Character* LayDown(ConditionType sick, bool isSick = true) {
        GameObject* g = Make("World/Characters/Character", {-3, 0, 0});
        g->GetComponent<SickMode>()->m_SickType = sick;
        rt.Frames(2);
        if (!isSick) g->GetComponent<SickMode>()->m_IsSick = false;
        table->SimulateSnap(g);
        rt.Step(0.6f);
        return g->GetComponent<Character>();
    }
    // Builds a path such as Bones/LeftArm1/Bone for LeftArm. A bone without a sprite gives an
    // empty name, which shows as a failed comparison rather than a null access.
    std::string BoneSprite(const char* limb) {
        Transform* t = table->GetTransform()->Find(std::string("Bones/") + limb + "1/Bone");
        auto sprite = t->GetGameObject()->GetComponent<SpriteRenderer>()->sprite;
        return sprite ? sprite->name : "";
    }
    // Returns the new photo's root, or null when nothing came out. The lookup is by name, so a
    // test that prints twice must rename the first photo or it may get that one back.
    GameObject* Print() {
        Press(printer->GetGameObject());
        Release(printer->GetGameObject());
        rt.Step(1.0f);
        // A new photo lies at the top of the scene (its frame child has the same name).
        GameObject* frame = GameObject::Find("XRay_Photo/XRay_Photo");
        return frame ? frame->GetTransform()->GetParent()->GetGameObject() : nullptr;
    }

    GameObject* room = nullptr;
    GameObject* board = nullptr;
    XRaySnapper* table = nullptr;
    XrayPrinter* printer = nullptr;
};

struct BonesCase {
    const char* name;
    ConditionType sick;
    bool isSick;
    const char* leftArm;
    const char* rightArm;
    const char* leftLeg;
    const char* rightLeg;
};

class XRayBones : public XRay, public ::testing::WithParamInterface<BonesCase> {};

TEST_P(XRayBones, SkeletonShowsTheBreakOfTheLyingPatient) {
    const BonesCase& c = GetParam();
    LayDown(c.sick, c.isSick);
    EXPECT_TRUE(table->GetTransform()->Find("Bones")->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(BoneSprite("LeftArm"), c.leftArm);
    EXPECT_EQ(BoneSprite("RightArm"), c.rightArm);
    EXPECT_EQ(BoneSprite("LeftLeg"), c.leftLeg);
    EXPECT_EQ(BoneSprite("RightLeg"), c.rightLeg);
}

constexpr const char* kArm = "XRay_HealthyArm";
constexpr const char* kLeg = "XRay_HealthyLeg";
// The conditions without a side in their name mean the left limb. The last two cases, flu and a
// leg already healed, must both give four healthy limbs. The trailing function turns a case's name
// into its test name.
INSTANTIATE_TEST_SUITE_P(XRay, XRayBones, ::testing::Values(
    BonesCase{"BrokenArm", ConditionType::BrokenArm, true, "XRay_BrokenArm", kArm, kLeg, kLeg},
    BonesCase{"BrokenArmRight", ConditionType::BrokenArmRight, true, kArm, "XRay_BrokenArm", kLeg, kLeg},
    BonesCase{"BrokenLeg", ConditionType::BrokenLeg, true, kArm, kArm, "XRay_BrokenLeg", kLeg},
    BonesCase{"BrokenLegRight", ConditionType::BrokenLegRight, true, kArm, kArm, kLeg, "XRay_BrokenLeg"},
    BonesCase{"FluShowsHealthyBones", ConditionType::Flu, true, kArm, kArm, kLeg, kLeg},
    BonesCase{"HealedShowsHealthyBones", ConditionType::BrokenLeg, false, kArm, kArm, kLeg, kLeg}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XRay, BonesFollowThePatientOneUnitInFront) {
    Character* c = LayDown(ConditionType::BrokenLeg);
    Transform* head = c->GetTransform()->Find(Character::kHeadPath);
    rt.Frame();
    Vector3 skull = table->GetTransform()->Find("Bones/Skull")->GetPosition();
    EXPECT_NEAR(skull.x, head->GetPosition().x, 1e-4f);
    // A smaller z is nearer the viewer, so the bones lie in front of the patient.
    EXPECT_NEAR(skull.z, head->GetPosition().z - 1, 1e-4f);
    // Taken off the table, the room goes back to idle.
    Press(c->GetGameObject());
    DragTo(c->GetGameObject(), {-4, 1, 0});
    Release(c->GetGameObject());
    rt.Step(0.5f);
    EXPECT_FALSE(table->GetTransform()->Find("Bones")->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(room->GetTransform()->Find("Printer/Lights")->GetGameObject()->IsActiveSelf());
}

TEST_F(XRay, EmptyTablePrintsNothingButThePrinterStillSounds) {
    EXPECT_EQ(Print(), nullptr);
    EXPECT_EQ(Played("XRay_Print"), 1);
}

TEST_F(XRay, EachPhotoKeepsItsOwnPictureAndTheTargetIsReleased) {
    LayDown(ConditionType::BrokenLeg);
    std::shared_ptr<Texture2D> rtex = printer->m_XRayTexture;
    ASSERT_TRUE(rtex);
    // Painting the source red for the first print and blue for the second separates copies from a
    // shared picture: had both photos kept the source itself, the first would turn blue as well.
    rtex->SetPixel(0, 0, Color{1, 0, 0, 1});
    GameObject* first = Print();
    ASSERT_NE(first, nullptr);
    first->SetName("First");
    rtex->SetPixel(0, 0, Color{0, 0, 1, 1});
    GameObject* second = Print();
    ASSERT_NE(second, nullptr);
    auto picture = [](GameObject* photo) {
        auto* r = photo->GetTransform()->Find("XRay_Photo/Texture")->GetGameObject()->GetComponent<Renderer>();
        return r->GetMaterial()->textures["_MainTex"];
    };
    EXPECT_NE(picture(first), picture(second));
    EXPECT_EQ(picture(first)->GetPixel(0, 0).r, 1.0f);
    EXPECT_EQ(picture(second)->GetPixel(0, 0).b, 1.0f);
    // The printer must leave no render target active, or later drawing would go into it.
    EXPECT_EQ(RenderTexture::GetActive(), nullptr);
}

TEST_F(XRay, PinnedPhotosStayInTheMiddleHalfAndStackTowardTheViewer) {
    LayDown(ConditionType::BrokenLeg);
    GameObject* photo = Print();
    ASSERT_NE(photo, nullptr);
    XrayBoard* b = board->GetComponent<XrayBoard>();
    // Let go near the board's corner (its area is 1.8 x 1.3), within reach: clamped into the middle half.
    const int snapsBefore = OneShots(Custom(CustomSoundType::SnapSound));
    Press(photo);
    DragTo(photo, {6.7f, 3.5f, 0});
    Release(photo);
    rt.Step(0.6f);
    ASSERT_EQ(photo->GetTransform()->GetParent(), board->GetTransform());
    Vector3 local = photo->GetTransform()->GetLocalPosition();
    // The drop lies (0.7, 0.5) from the board's centre. The middle half reaches a quarter of the
    // size to either side, 1.8 / 4 = 0.45 and 1.3 / 4 = 0.325, so both axes are clamped.
    EXPECT_NEAR(local.x, 0.45f, 1e-3f);
    EXPECT_NEAR(local.y, 0.325f, 1e-3f);
    EXPECT_NEAR(local.z, -0.01f, 1e-4f);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), snapsBefore + 1);
    // Lands tilted only off the board.
    EXPECT_NEAR(photo->GetTransform()->Find("XRay_Photo")->GetEulerAngles().x, 0, 1e-3f);

    // Depth grows by 0.01 per snap: the first photo sat at -0.01, and with 99 already counted this
    // one becomes the hundredth, at -1.0. Setting the count stands in for pinning that many
    // photos.
    b->m_SnappCount = 99;
    b->MoveToHolder(photo);
    rt.Step(0.6f);
    EXPECT_NEAR(photo->GetTransform()->GetLocalPosition().z, -1.0f, 1e-4f);

    // Pressed again, it is free and opaque; let go far from the board it stays free.
    Press(photo);
    DragTo(photo, {1, 3, 0});
    Release(photo);
    // Long enough for the photo to come to rest; off the board its frame leans 71 degrees, against
    // 0 while pinned.
    rt.Step(1.5f);
    EXPECT_NE(photo->GetTransform()->GetParent(), board->GetTransform());
    EXPECT_EQ(photo->GetTransform()->Find("XRay_Photo")->GetGameObject()->GetComponent<SpriteRenderer>()->color.a, 1.0f);
    EXPECT_NEAR(photo->GetTransform()->Find("XRay_Photo")->GetEulerAngles().x, 71, 0.1f);
}

}  // namespace
