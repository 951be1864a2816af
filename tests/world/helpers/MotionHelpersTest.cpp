/*
 * Exercises small motion and diagnostic helpers: spinning, tilting, depth keeping, a pillow laid
 * between two points, scaling by view angle, timed text, log output and screenshots. Where a
 * helper has several cases, a table of rows runs them through the same steps, with SCOPED_TRACE
 * naming the row that fails. Many tests call ActionDown, ActionStay and ActionUp directly instead
 * of sending a touch, so they must keep that order themselves and step time in between. The last
 * test stands apart from the fixture and builds its own runtime.
 */
#include "../characters/CharacterFixture.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextMesh.h"
#include "world/helpers/DanglerSpinning.h"
#include "world/helpers/DiagnosticAids.h"
#include "world/helpers/InertableObject.h"
#include "world/helpers/KeepInitialPosition.h"
#include "world/helpers/MotionHelpers.h"
#include "world/helpers/RotateOnDown.h"
#include "world/tweens/TweenRotation.h"

using namespace engine;

namespace {

// Adds props by path and produces measured mouse movement for helpers that read the input device.
class MotionHelpersTest : public CharacterTest {
protected:
    // The type_identity_t keeps T out of deduction, so callers name the component type and can
    // pass a bare lambda. Calling it twice with one name puts both components on the same object.
    template <class T>
    T* AddProp(const std::string& name, Vector3 at, std::type_identity_t<std::function<void(T&)>> init = {}) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition(at);
        // The box is added only if there is none, so a second component on the same object doesn't
        // bring a second collider.
        if (!g->GetComponent<BoxCollider2D>()) g->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        return rt.Scene().Add<T>("World/Floor0/" + name, [&](T& t) {
            // Ordering is switched off before init runs, so a test can still turn it back on. The
            // compile-time check lets types without that field use the helper too.
            if constexpr (std::is_base_of_v<OrderedObject, T>) t.m_CanOrder = false;
            if (init) init(t);
        });
    }
    // One frame in which the mouse moved `pixels` to the right.
    void SwipeFrame(float pixels) {
        // The old position is fed for one frame first, so the movement seen in the second frame is
        // exactly `pixels`. mouseX carries on from call to call, which avoids a jump between
        // swipes.
        Input::Device().FeedMousePosition({mouseX, 100});
        rt.Frame();
        mouseX += pixels;
        Input::Device().FeedMousePosition({mouseX, 100});
        rt.Frame();
    }
    float mouseX = 400;
};

TEST_F(MotionHelpersTest, DanglerSwipeIsLimitedThenRunsDownToASlowTurnInItsDirection) {
    struct Row {
        const char* name;
        float pixels;    // this frame's horizontal movement
        float held;      // the speed while held
        float settled;   // the speed it runs down to
        float after1s;   // one second after release
    };
    // The speed has the opposite sign to the swipe and is capped at 12. The values after release
    // fit a run-down of 4 a second: 12 drops to 8 in one second, while 3 reaches 1 in half a
    // second and stays there.
    const Row rows[] = {
        {"FastSwipeLeftIsCappedPositive", -400, 12, 1, 8},
        {"FastSwipeRightIsCappedNegative", 400, -12, -1, -8},
        {"SlowSwipe", 5, -3, -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* d = AddProp<DanglerSpinning>(std::string("Dangler") + row.name, {2, 1, 0}, [](DanglerSpinning& d) {
            using T = AnimatorControllerParameterType;
            AnimatorController c;
            c.parameters = {fixture::Param("Speed", T::Float)};
            c.layers = {fixture::Layer("Base", {"Spin"})};
            auto* a = d.GetGameObject()->AddComponent<Animator>();
            a->SetRuntimeAnimatorController(c);
            d.m_Animator = a;
        });
        rt.Frame();
        d->ActionDown({});
        SwipeFrame(row.pixels);
        d->ActionStay({});
        EXPECT_FLOAT_EQ(d->m_CurrentSpeed, row.held);
        EXPECT_FLOAT_EQ(d->m_Animator->GetFloat("Speed"), row.held);
        d->ActionUp({});
        rt.Step(1);
        EXPECT_NEAR(d->m_CurrentSpeed, row.after1s, 0.1f);
        // Going from 12 to 1 at that rate takes 2.75 s, so the 4 s since release are enough for
        // every row.
        rt.Step(3);
        EXPECT_FLOAT_EQ(d->m_CurrentSpeed, row.settled);
        EXPECT_FLOAT_EQ(d->m_Animator->GetFloat("Speed"), row.settled);
        // A new hold stops a run-down under way.
        d->ActionDown({});
        SwipeFrame(row.pixels);
        d->ActionStay({});
        d->ActionUp({});
        rt.Step(0.25f);
        // The pointer is held still here, so the stay sets the speed to 0. If the earlier run-down
        // were still going, it would move the speed towards 1 or -1 during the next half second.
        SwipeFrame(0);
        d->ActionStay({});
        rt.Step(0.5f);
        EXPECT_FLOAT_EQ(d->m_CurrentSpeed, 0);
    }
}

TEST_F(MotionHelpersTest, TiltedPropReleaseKeepsThePoseAPartnerOrMountDecides) {
    enum class Release { Plain, OntoPartner, Mounted };
    struct Row {
        const char* name;
        Release release;
        bool smooth;
        float restZ;  // z angle once the release has settled
        bool tweenLeft;
    };
    // A tilt of -40 reads back as 320. The tweenLeft column is checked just for the smooth rows,
    // since the others don't turn through a tween.
    const Row rows[] = {
        {"PlainReturnsAtOnce", Release::Plain, false, 0, false},
        {"PlainReturnsSmoothly", Release::Plain, true, 0, true},
        {"PartnerTakesItOverInThePressedPose", Release::OntoPartner, false, 320, false},
        {"MountPoseWinsAndTheTweenGoes", Release::Mounted, true, 320, false},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string name = "Bottle" + std::to_string(n++);
        auto* r = AddProp<RotateOnDown>(name, {2, 1, 0}, [&](RotateOnDown& r) {
            r.m_RotateBack = true;
            r.m_SmoothRotation = row.smooth;
            r.m_Rotation = {0, 0, -40};
        });
        rt.Frame();
        r->ActionDown({});
        rt.Step(0.2f);
        // The tilt must be complete before the release, otherwise a final 320 would say nothing
        // about the pose being kept.
        ASSERT_NEAR(r->GetTransform()->GetLocalEulerAngles().z, 320, 0.01f);
        // The partner or the mount is added between press and release, so the press is the same in
        // every row and only the release sees the difference.
        if (row.release == Release::OntoPartner)
            r->AddEvent(ActionType::Up, Obj("World/Floor0/Holder" + name), [] {}, 5);
        if (row.release == Release::Mounted) r->GetGameObject()->AddComponent<MountRefactor>()->m_IsMounted = true;
        r->ActionUp({});
        rt.Step(0.2f);
        const float z = r->GetTransform()->GetLocalEulerAngles().z;
        EXPECT_NEAR(std::fmod(z + 360, 360), row.restZ, 0.01f);
        if (row.smooth) {
            EXPECT_EQ(r->GetComponent<TweenRotation>() != nullptr, row.tweenLeft);
        }
        DestroyImmediate(r->GetGameObject());
    }
}

TEST_F(MotionHelpersTest, DepthKeeperRestoresBothDepthsOnReleaseAndWhenTheGlideEnds) {
    GameObject* a = Obj("World/Floor0/Trolley/Basket");
    GameObject* b = Obj("World/Floor0/Trolley/Handle");
    a->GetTransform()->SetPosition({1, 1, 2});
    b->GetTransform()->SetPosition({1, 2, 3});
    // The trolley is moved to its place after its children, but at z 0, the depth it already had,
    // so their world depths remain 2 and 3.
    auto* glide = AddProp<InertableObject>("Trolley", {1, 1, 0});
    auto* keep = AddProp<KeepInitialPosition>("Trolley", {1, 1, 0}, [&](KeepInitialPosition& k) {
        k.m_Obj1 = a;
        k.m_Obj2 = b;
    });
    // This frame lets the keeper record the depths 2 and 3 before the objects are moved.
    rt.Frame();
    auto moveAll = [&] {
        a->GetTransform()->SetPosition({4, 5, -1});
        b->GetTransform()->SetPosition({6, 7, -1});
    };
    moveAll();
    keep->ActionUp({});
    EXPECT_EQ(a->GetTransform()->GetPosition(), (Vector3{4, 5, 2}));
    EXPECT_EQ(b->GetTransform()->GetPosition(), (Vector3{6, 7, 3}));
    moveAll();
    // The keeper has put its own hook on the glide component of the same object. Calling it by
    // hand stands for the end of a glide, and the assert guards against calling an empty function.
    ASSERT_TRUE(glide->m_StopRide);
    glide->m_StopRide();
    EXPECT_FLOAT_EQ(a->GetTransform()->GetPosition().z, 2);
    EXPECT_FLOAT_EQ(b->GetTransform()->GetPosition().z, 3);
    // A destroyed object is skipped; the other still gets its depth.
    DestroyImmediate(a);
    b->GetTransform()->SetPosition({6, 7, -1});
    keep->ActionUp({});
    EXPECT_FLOAT_EQ(b->GetTransform()->GetPosition().z, 3);
    // The glide's hook outlives a destroyed keeper harmlessly.
    DestroyImmediate(keep);
    // There is nothing to compare here: the call passes if it returns without touching the
    // destroyed keeper.
    glide->m_StopRide();
}

TEST_F(MotionHelpersTest, PillowLiesOnTheLineFromAToBAndSitsAtB) {
    struct Row {
        const char* name;
        Vector3 b;
        float z;  // world z rotation, 0..360
    };
    // The angles fit the unsigned angle between A to B and minus x, turned negative: 90 gives -90,
    // read as 270, for both up and down, and 180 gives -180, which is the same as 180.
    const Row rows[] = {
        {"AlongMinusX", {-2, 0, 0}, 0},
        {"AlongPlusXIsUpsideDown", {2, 0, 0}, 180},
        {"UpIsAQuarterTurn", {0, 2, 0}, 270},
        {"DownUsesTheUnsignedAngleToo", {0, -2, 0}, 270},
        {"PointsTogetherGiveNoTurn", {0, 0, 0}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject* pa = Obj("World/Floor0/Bed/A");
        GameObject* pb = Obj("World/Floor0/Bed/B");
        // A and B have different depths on purpose. In the last row they differ in z alone, and
        // the expected 0 shows that depth plays no part in the angle.
        pa->GetTransform()->SetPosition({0, 0, 9});
        pb->GetTransform()->SetPosition(row.b + Vector3{0, 0, 7});
        GameObject* pillowGo = Obj("World/Floor0/Bed/Pillow");
        pillowGo->GetTransform()->SetPosition({5, 5, 1.5f});
        auto* p = rt.Scene().AddTo<PillowRotation>(pillowGo, [&](PillowRotation& p) {
            p.m_PointA = pa->GetTransform();
            p.m_PointB = pb->GetTransform();
            p.m_Offset = {0.25f, 0, 0};
        });
        rt.Frames(2);
        const Vector3 at = pillowGo->GetTransform()->GetPosition();
        EXPECT_NEAR(at.x, row.b.x + 0.25f, 1e-4f);  // the parent sits at the origin
        EXPECT_NEAR(at.y, row.b.y, 1e-4f);
        EXPECT_FLOAT_EQ(at.z, 1.5f);
        EXPECT_NEAR(std::fmod(pillowGo->GetTransform()->GetEulerAngles().z + 360, 360), row.z, 0.01f);
        // Only the component is removed, so the pillow object keeps its rotation for the next row.
        // The last row therefore starts at 270 and has to be turned back to 0.
        DestroyImmediate(p);
    }
}

TEST_F(MotionHelpersTest, ScaleByAngleKeepsFullSizeNearTheViewAndShrinksTo1Over90) {
    struct Row {
        const char* name;
        float yaw;
        float scale;
    };
    // The sizes follow 2 / angle with a cap of 1: 2 degrees gives exactly 1, 90 gives 2 / 90 = 1 /
    // 45 and 180 gives 1 / 90.
    const Row rows[] = {
        {"FacingTheSameWay", 0, 1},
        {"TwoDegreesIsStillFull", 2, 1},
        {"QuarterTurn", 90, 1.0f / 45},
        {"BackToTheCamera", 180, 1.0f / 90},
    };
    GameObject* g = Obj("World/Floor0/Star");
    auto* s = rt.Scene().AddTo<ScaleByAngle>(g, {});
    rt.Frame();
    EXPECT_GE(s->m_Offset, -20);
    EXPECT_LE(s->m_Offset, 19);
    EXPECT_EQ(s->m_Offset, std::floor(s->m_Offset));
    // The offset starts as a whole number from -20 to 19 that differs by chance, so it is cleared
    // to make the expected sizes exact.
    s->m_Offset = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g->GetTransform()->SetEulerAngles({0, row.yaw, 0});
        rt.Frame();
        EXPECT_NEAR(g->GetTransform()->GetLocalScale().x, row.scale, 1e-4f);
    }
}

TEST_F(MotionHelpersTest, SpriteSheetTextShowsOneSpriteASecondUpToItsLast) {
    auto* text = Obj("World/Floor0/Text")->AddComponent<TextMesh>();
    auto* t = rt.Scene().Add<TmpTest>("World/Floor0/Text", [&](TmpTest& t) {
        t.Tmp = text;
        t.From = 3;
        t.to = 4;
    });
    rt.Step(0.9f);
    EXPECT_EQ(text->GetText(), "");
    rt.Step(0.2f);
    EXPECT_EQ(text->GetText(), " <size=400><sprite=\"MT_SpriteSheet_03\" index=0>");
    // The text grows by one sprite a second, so both are present long before this ends. From
    // counts 3, 4, 5 and stops once it is past `to`, which is why the extra seconds add nothing.
    rt.Step(5);
    EXPECT_EQ(text->GetText(), " <size=400><sprite=\"MT_SpriteSheet_03\" index=0> <size=400><sprite=\"MT_SpriteSheet_04\" index=0>");
    EXPECT_EQ(t->From, 5);
}

TEST_F(MotionHelpersTest, ConversionCheckLogsTheFivePairs) {
    // The leading :: is needed because inside a fixture a plain Test would mean GoogleTest's base
    // class.
    rt.Scene().Add<::Test>("World/Floor0/Check", {});
    rt.Frame();
    const std::string log = rt.LogText();
    size_t at = 0;
    for (const char* pair : {"1 0", "2 0", "3 0", "4 0", "5 0"}) {
        // Each search starts at the previous match, so a pair logged too early isn't found. After
        // one miss `at` is npos and the later pairs fail too.
        at = log.find(pair, at);
        EXPECT_NE(at, std::string::npos) << pair << " in order in:\n" << log;
    }
}

TEST_F(MotionHelpersTest, ScreenshotKeyWritesADatedFileInTheDataFolderOnlyWhereFramesAreShown) {
    const std::string name = NewBehaviourScript::CaptureName();
    EXPECT_EQ(name.rfind("Capture", 0), 0u);
    EXPECT_EQ(name.substr(name.size() - 4), ".png");
    // A date can bring slashes and colons that would break a file name. The cast to unsigned char
    // keeps bytes above 0x7F from turning negative and failing the control-character check.
    for (char c : name) EXPECT_TRUE(c != '/' && c != '\\' && c != ':' && static_cast<unsigned char>(c) >= 0x20) << name;

    rt.Scene().Add<NewBehaviourScript>("World/Floor0/Shot", {});
    // Press and release each get a frame, so calling this again counts as a new key press.
    auto pressSpace = [&] {
        Input::Device().FeedKey(KeyCode::Space, true);
        rt.Frame();
        Input::Device().FeedKey(KeyCode::Space, false);
        rt.Frame();
    };
    pressSpace();  // headless: no writer, nothing happens
    std::vector<std::pair<std::string, int>> shots;
    ScreenCapture::SetWriter([&](const std::string& path, int superSize) {
        shots.emplace_back(path, superSize);
        return true;
    });
    pressSpace();
    rt.Frames(3);
    // The writer holds a reference to the local `shots`, so it is removed before the first ASSERT,
    // which could leave the test early.
    ScreenCapture::SetWriter(nullptr);
    // One entry proves that the press made without a writer wasn't saved for later and that the
    // extra frames took no further shot.
    ASSERT_EQ(shots.size(), 1u);
    const std::string dir = Application::GetPersistentDataPath() + "/";
    EXPECT_EQ(shots[0].first.rfind(dir + "Capture", 0), 0u) << shots[0].first;
    EXPECT_EQ(shots[0].first.find('/', dir.size()), std::string::npos);
    EXPECT_EQ(shots[0].second, 6);
}

}  // namespace

// The plain motion helpers, each on its own object, stepped by game time.
TEST(MotionHelpers, ScaleFreezeAndLookAtDoWhatTheyName) {
    // This test has no fixture, so it registers the world components itself before adding any. The
    // fixed frame time of 0.1 s makes ten frames one second.
    engine::testing::TestRuntime rt;
    RegisterWorldComponents(rt.GetRuntime().Types());
    rt.SetFrameTime(0.1f);
    auto* grow = rt.Scene().Add<ScaleTarget>("Grow", [](ScaleTarget& s) {
        s.m_Target = 2;
        s.m_Speed = 1;
    });
    auto* pinned = rt.Scene().Add<FreezeLocalPos>("Parent/Pinned");
    pinned->GetTransform()->SetLocalPosition({1, 2, 0});
    GameObject* target = rt.Scene().Object("Target");
    target->GetTransform()->SetPosition({0, 0, 5});
    auto* eye = rt.Scene().Add<LookAt>("Eye", [&](LookAt& l) { l.m_Target = target->GetTransform(); });
    eye->GetTransform()->SetPosition({5, 0, 5});
    rt.Frame();  // first frame: the freeze keeps {1, 2, 0}
    pinned->GetTransform()->SetLocalPosition({4, 4, 0});  // an animation moves it
    // With the frame above this makes five frames, or 0.5 s. The scale moves from (1, 1, 1)
    // towards (2, 2, 2), so each axis gains 0.5 / 1.732, about 0.289.
    rt.Frames(4);
    // 1 unit a second along the diagonal for 0.5 s: each axis gains 0.5 / sqrt(3).
    EXPECT_NEAR(grow->GetTransform()->GetLocalScale().x, 1.0f + 0.5f / std::sqrt(3.0f), 1e-3f);
    // The whole way is the square root of 3, about 1.73 s at this speed, and 2.5 s have now
    // passed, so the scale must have stopped at 2.
    rt.Frames(20);
    EXPECT_NEAR(grow->GetTransform()->GetLocalScale().y, 2.0f, 1e-3f);  // stops at the target
    EXPECT_EQ(pinned->GetTransform()->GetLocalPosition(), (Vector3{1, 2, 0}));
    Vector3 forward = eye->GetTransform()->GetForward();
    // The eye at x 5 and the target at x 0 share y and z, so looking at the target means facing
    // straight along minus x.
    EXPECT_NEAR(forward.x, -1.0f, 1e-3f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-3f);
}
