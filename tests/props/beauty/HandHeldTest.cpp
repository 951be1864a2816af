/*
 * Follows props held in a character's right hand, namely the desk phone's receiver, a smartphone,
 * a magazine and a shaker, through lifting, mounting and release, and checks the look, sound and
 * movement limits that go with each state. SetUp provides the talker, the phone and the hand that
 * the tests share; further props are added by the tests that need them. The last part uses no
 * fixture: it loads small JSON scenes and expects an error for each missing part.
 */
#include "../../world/characters/CharacterFixture.h"

#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RegisterRenderComponents.h"
#include "props/RegisterPropsComponents.h"
#include "props/beauty/Magazine.h"
#include "props/beauty/PhoneTop.h"
#include "props/beauty/ShakerMount.h"
#include "props/beauty/Smartphone.h"
#include "world/characters/AnimationSnapper.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenPosition.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// A sprite with a name and no picture, which is enough to tell by name which look is shown.
std::shared_ptr<Sprite> Art(const char* name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

// A character with the desk phone beside it (its base "Phone" at x 6, the receiver on it) and hand props
// laid out along the floor.
class HandHeldTest : public CharacterTest {
protected:
    // The phone base is placed before the receiver, which takes the base as the centre of its
    // radius limit. The hand is read only after a frame, once the character has started.
    void SetUp() override {
        talker = AddCharacter("Talker", {0, 0, 0});
        Obj("World/Floor0/Phone")->GetTransform()->SetPosition({6, 1, 0});
        GameObject* g = Prop("Receiver", {6, 1.2f, 0});
        auto* tween = g->AddComponent<TweenPosition>();
        // The way back to the cradle takes 0.5 s, which is why the tests step 0.6 s before
        // expecting the receiver home.
        tween->duration = 0.5f;
        // Off at the start, so the receiver doesn't glide before anyone has touched it.
        tween->SetEnabled(false);
        g->AddComponent<SpriteRenderer>();
        receiver = rt.Scene().Add<PhoneTop>("World/Floor0/Receiver", [&](PhoneTop& p) {
            p.m_Type = MountType::RightHand;
            p.m_LimitRadius = true;
            p.m_CenterObj = Obj("World/Floor0/Phone")->GetTransform();
            // The cord's length: the receiver and whoever holds it stay within 3 of the base at
            // (6, 1).
            p.m_Radius = 3;
            p.m_DownSprite = Art("PhoneDown");
            p.m_UpSprite = Art("PhoneUp");
            p.m_DisabledGravity = true;  // as shipped: it hangs on its cord, it never falls
        });
        rt.Frame();
        hand = talker->m_RightTrigger.Get();
    }
    GameObject* Prop(const std::string& name, Vector3 at) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition(at);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.3f, 0.3f});
        // Half the box height of 0.3, so the bottom point lies on the collider's lower edge.
        g->AddComponent<ObjectBottom>()->m_Center = {0, -0.15f, 0};
        return g;
    }
    // Press, drag over the hand, hold past the receiver's re-check, release there.
    void Put(GameObject* g, CharacterTrigger* on) {
        Press(g);
        DragTo(g, on->GetTransform()->GetPosition());
        rt.Step(0.7f);
        Release(g);
        rt.Frame();
    }
    // Like Put but without the pause. Dropping a mounted prop this way also empties the hand for
    // the next one.
    void DropAt(GameObject* g, Vector3 at) {
        Press(g);
        DragTo(g, at);
        Release(g);
        rt.Frame();
    }
    SpriteRenderer* ReceiverSprite() { return receiver->GetGameObject()->GetComponent<SpriteRenderer>(); }

    Character* talker = nullptr;
    CharacterTrigger* hand = nullptr;
    PhoneTop* receiver = nullptr;
};

TEST_F(HandHeldTest, ReceiverLetGoAwayFromAHandGlidesBackToItsCradle) {
    GameObject* g = receiver->GetGameObject();
    Press(g);
    EXPECT_EQ(ReceiverSprite()->GetSprite()->name, "PhoneUp");
    // The point is 2.5 away from the base at (6, 1), within the cord's 3, so the limit plays no
    // part here.
    DragTo(g, {8, 2.5f, 0});
    Release(g);
    EXPECT_EQ(ReceiverSprite()->GetSprite()->name, "PhoneDown");
    rt.Step(0.6f);
    EXPECT_EQ(g->GetTransform()->GetPosition(), (Vector3{6, 1.2f, 0}));
    // Gravity must stay off after the release, or the receiver would fall instead of resting on
    // the phone.
    EXPECT_FALSE(receiver->m_UseGravity);
}

// The limit has to reach the chair as well, because a seated talker moves with it. When the
// receiver leaves the hand, both limits must go and the chair's request count must return to its
// earlier value.
TEST_F(HandHeldTest, CordHoldsTheTalkerAndTheChairHeSitsIn) {
    // The talker sits in a draggable chair first.
    GameObject* chairGo = Prop("Chair", {1, 0.5f, 0});
    chairGo->GetComponent<BoxCollider2D>()->SetSize({1, 1});
    auto* chairBody = chairGo->AddComponent<GravityObject>();
    // Keeps the chair at its height of 0.5 until it is used.
    chairBody->m_DontUseGravityOnStart = true;
    auto* chair = rt.Scene().Add<AnimationSnapper>("World/Floor0/Chair", [](AnimationSnapper& s) {
        s.m_CanOrder = false;
        s.m_SnapTags = {"Patient"};
        s.m_StateName = "Lie";
    });
    rt.Frame();
    // Seats the talker without a drag, as only the result matters here.
    chair->SimulateSnap(talker->GetGameObject());
    rt.Step(1);
    ASSERT_EQ(chair->Patient(), talker);
    // Taken after seating, so that the receiver's own request can be told apart from those already
    // there.
    int chairRequests = chairBody->m_LimiterCount;

    Put(receiver->GetGameObject(), hand);
    ASSERT_TRUE(receiver->m_IsMounted);
    EXPECT_TRUE(ReceiverSprite()->GetFlipX());
    Vector3 phone{6, 1, 0};
    for (GravityObject* g : std::initializer_list<GravityObject*>{talker, chairBody}) {
        EXPECT_TRUE(g->m_LimitRadius);
        // The wanted point is at the base's height, so the limit acts along x alone: 20 is pulled
        // back to 6 + 3 = 9.
        Vector3 far = g->GetRadiusLimitPosition({20, 1, 0});
        EXPECT_NEAR(far.x - phone.x, 3, 1e-4);
    }
    EXPECT_EQ(chairBody->m_LimiterCount, chairRequests + 1);

    // Another hand prop pulls the receiver out: it returns by itself and the tethers go.
    MountRefactor* cup = AddMount("Cup", {-3, 1, 0}, MountType::RightHand);
    rt.Frame();
    Put(cup->GetGameObject(), hand);
    ASSERT_TRUE(cup->m_IsMounted);
    // The hand holds one prop. Mounting the cup dismounts the receiver without a touch on the
    // receiver itself.
    EXPECT_FALSE(receiver->m_IsMounted);
    EXPECT_FALSE(talker->m_LimitRadius);
    EXPECT_FALSE(talker->IsLimited());
    EXPECT_FALSE(chairBody->m_LimitRadius);
    // Back to the count before the call: the request was handed back, and those from other sources
    // were left alone.
    EXPECT_EQ(chairBody->m_LimiterCount, chairRequests);
    EXPECT_FALSE(ReceiverSprite()->GetFlipX());
    rt.Step(0.6f);
    EXPECT_EQ(receiver->GetTransform()->GetPosition(), (Vector3{6, 1.2f, 0}));
    EXPECT_EQ(ReceiverSprite()->GetSprite()->name, "PhoneDown");
}

// Taking the receiver out of the hand by finger differs from having it pushed out by another prop:
// it must not head home until the finger lets go.
TEST_F(HandHeldTest, ReceiverTakenByTheFingerFollowsItUntilReleased) {
    GameObject* g = receiver->GetGameObject();
    Put(g, hand);
    ASSERT_TRUE(receiver->m_IsMounted);
    Press(g);
    EXPECT_FALSE(receiver->m_IsMounted);
    // About 2.83 from the base, just inside the cord, so the receiver can follow the finger all
    // the way.
    DragTo(g, {4, 3, 0});
    // Longer than the 0.5 s tween, so a return started by the dismount would have shown up.
    rt.Step(0.6f);
    EXPECT_EQ(g->GetTransform()->GetPosition(), (Vector3{4, 3, 0}));  // no glide while held
    Release(g);
    rt.Step(0.6f);
    EXPECT_EQ(g->GetTransform()->GetPosition(), (Vector3{6, 1.2f, 0}));
}

// Each prop passes through lifted, released in the air and mounted. All three use the same hand,
// so the phone and the magazine are dropped before the next prop is put on.
TEST_F(HandHeldTest, PhoneMagazineAndShakerShowWhereTheyAre) {
    GameObject* phoneGo = Prop("Smartphone", {-4, 0.2f, 0});
    auto* lying = Obj("World/Floor0/Smartphone/Lying")->AddComponent<SpriteRenderer>();
    auto* up = Obj("World/Floor0/Smartphone/Up")->AddComponent<SpriteRenderer>();
    auto* phone = rt.Scene().Add<Smartphone>("World/Floor0/Smartphone", [&](Smartphone& s) {
        s.m_Type = MountType::RightHand;
        s.m_Sprites = {lying, up};
        s.m_DontUseGravityOnStart = true;
    });
    GameObject* magGo = Prop("Magazine", {-6, 0.2f, 0});
    std::vector<Ref<SpriteRenderer>> looks;
    // The order matters, since the expected strings below depend on it: lying, held, read.
    for (const char* n : {"Lying", "Held", "Read"}) looks.emplace_back(Obj(std::string("World/Floor0/Magazine/") + n)->AddComponent<SpriteRenderer>());
    auto* magazine = rt.Scene().Add<Magazine>("World/Floor0/Magazine", [&](Magazine& m) {
        m.m_Type = MountType::RightHand;
        m.m_Sprites = looks;
        m.m_DontUseGravityOnStart = true;
    });
    GameObject* shakerGo = Prop("Shaker", {-8, 0.2f, 0});
    auto* rattle = shakerGo->AddComponent<AudioSource>();
    rattle->SetPlayOnAwake(false);
    auto* shaker = rt.Scene().Add<ShakerMount>("World/Floor0/Shaker", [](ShakerMount& s) {
        s.m_Type = MountType::RightHand;
        s.m_MountSound = fixture::Clip("Rattle");
        s.m_DontUseGravityOnStart = true;
    });
    rt.Frame();
    // Writes one digit per renderer, 1 for enabled. "01" means that only the second look is
    // visible, so a look left on by mistake shows up as well.
    auto shows = [](const std::vector<Ref<SpriteRenderer>>& r) {
        std::string on;
        for (auto& s : r) on += s->IsEnabled() ? '1' : '0';
        return on;
    };

    Press(phoneGo);
    EXPECT_EQ(shows({lying, up}), "01");
    DragTo(phoneGo, {-4, 2, 0});
    Release(phoneGo);
    // The phone counts as lying as soon as it is let go, even at y 2.
    EXPECT_EQ(shows({lying, up}), "10");
    Put(phoneGo, hand);
    ASSERT_TRUE(phone->m_IsMounted);
    // In the hand the phone keeps its lifted look, whereas the magazine has a third look for being
    // read.
    EXPECT_EQ(shows({lying, up}), "01");
    DropAt(phoneGo, {-4, 2, 0});

    Press(magGo);
    EXPECT_EQ(shows(looks), "010");
    DragTo(magGo, {-6, 2, 0});
    Release(magGo);
    EXPECT_EQ(shows(looks), "100");
    Put(magGo, hand);
    ASSERT_TRUE(magazine->m_IsMounted);
    EXPECT_EQ(shows(looks), "001");
    DropAt(magGo, {-6, 2, 0});

    Press(shakerGo);
    DragTo(shakerGo, {-8, 2, 0});
    rt.Step(0.5f);
    // Carrying the shaker about is silent; the rattle belongs to being mounted.
    EXPECT_FALSE(rattle->IsPlaying());
    DragTo(shakerGo, hand->GetTransform()->GetPosition());
    rt.Step(0.7f);
    Release(shakerGo);
    rt.Frame();
    ASSERT_TRUE(shaker->m_IsMounted);
    EXPECT_TRUE(rattle->IsPlaying());
    EXPECT_EQ(rattle->GetClip()->name, "Rattle");
    Press(shakerGo);
    // No frame passes between the press and this check, so the sound has to stop within the press
    // itself.
    EXPECT_FALSE(rattle->IsPlaying());
}

// One salon object "Room/Prop" with the given components.
struct Rule {
    const char* name;
    // JSON entries placed as they stand into the prop's component list, separated by commas.
    const char* components;
    // A piece of the message, not the whole: the check searches for it.
    const char* error;
};
// Lets gtest print a failing row by its name instead of as raw bytes.
void PrintTo(const Rule& r, std::ostream* os) { *os << r.name; }
class BeautyRules : public ::testing::TestWithParam<Rule> {};

TEST_P(BeautyRules, AMissingPartIsALoadErrorWithThePath) {
    // There is no fixture here, so world state left by an earlier test is reset before the scene
    // is built, and again at the end for the next one.
    ResetWorldStatics();
    engine::testing::TestRuntime rt;
    // The loader creates components by type name, so the types used in the rows have to be
    // registered before the scene is loaded.
    RegisterPhysicsComponents(rt.GetRuntime().Types());
    RegisterRenderComponents(rt.GetRuntime().Types());
    RegisterWorldComponents(rt.GetRuntime().Types());
    RegisterPropsComponents(rt.GetRuntime().Types());
    std::string text = std::string(R"({"objects":[{"name":"Room","children":[{"name":"Prop","components":[)") +
                       GetParam().components + "]}]}]}";
    Scene scene = SceneManager::CreateScene("Fixture");
    try {
        SceneLoader::LoadSceneJson(nlohmann::json::parse(text), "salon.json", scene);
        // Reached only if loading raised no error. Exceptions other than SceneLoadError aren't
        // caught here, and gtest reports them as failures.
        FAIL() << "loaded";
    } catch (const SceneLoadError& e) {
        std::string msg = e.what();
        // The message must name the file and the object's full path as well as the missing part,
        // so a scene author can find the spot.
        EXPECT_NE(msg.find("salon.json: object \"Room/Prop\""), std::string::npos) << msg;
        EXPECT_NE(msg.find(GetParam().error), std::string::npos) << msg;
    }
    ResetWorldStatics();
}

// The sprite rows list the same renderer once or twice, which is enough because the number of
// entries is what they are about. HoodWithoutItsTween supplies its chair through a reference to
// itself, so that only the tween is lacking.
INSTANTIATE_TEST_SUITE_P(
    Beauty, BeautyRules,
    ::testing::Values(
        Rule{"ReceiverWithoutItsLiftedLook", R"({"type":"PhoneTop","fields":{"m_DownSprite":"DeskPhone_ReceiverDown"}})",
             "missing required field \"m_UpSprite\""},
        Rule{"SmartphoneWithOneLook", R"({"type":"SpriteRenderer"},{"type":"Smartphone","fields":{"m_Sprites":[{"ref":"Room/Prop","component":"SpriteRenderer"}]}})",
             "missing required field \"m_Sprites\" with at least 2 entries"},
        Rule{"MagazineWithTwoLooks", R"({"type":"SpriteRenderer"},{"type":"Magazine","fields":{"m_Sprites":[{"ref":"Room/Prop","component":"SpriteRenderer"},{"ref":"Room/Prop","component":"SpriteRenderer"}]}})",
             "missing required field \"m_Sprites\" with at least 3 entries"},
        Rule{"ShakerWithoutItsSound", R"({"type":"ShakerMount"})", "missing required field \"m_MountSound\""},
        Rule{"HoodWithoutItsChair", R"({"type":"TweenLocalPosition"},{"type":"HairDryer"})",
             "missing required field \"m_Chair\""},
        Rule{"HoodWithoutItsTween", R"({"type":"ChairDryer"},{"type":"HairDryer","fields":{"m_Chair":{"ref":"Room/Prop","component":"ChairDryer"}}})",
             "missing required component TweenLocalPosition"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
