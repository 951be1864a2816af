/*
 * Tests the robot's song player, level meter and vacuum hose on bare objects built in code, then
 * checks that incomplete robot scenes are refused on load. The behaviour tests share the character
 * fixture's world: they set fields, run frames or touch actions, and read the result back from
 * components. The load tests use no fixture world; each builds its own runtime, registers the
 * component types, wraps a JSON fragment in a scene and expects a SceneLoadError.
 */
#include "../../world/characters/CharacterFixture.h"

#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RegisterRenderComponents.h"
#include "props/RegisterPropsComponents.h"
#include "props/robot/RobotMusicBar.h"
#include "props/robot/RobotMusicChange.h"
#include "props/robot/RobotVacum.h"
#include "props/robot/RobotVacumSnap.h"
#include "world/tweens/TweenLocalPosition.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {

class RobotTest : public CharacterTest {};

TEST_F(RobotTest, MusicPlayerStartsAtTheSecondSongAndWraps) {
    Obj("World/Floor0/Robot/Music")->AddComponent<BoxCollider2D>();
    auto* source = Obj("World/Floor0/Robot/Music")->AddComponent<AudioSource>();
    // Without this, IsPlaying below could be true from the start instead of because of a touch.
    source->SetPlayOnAwake(false);
    std::vector<Ref<SpriteRenderer>> lights;
    for (int i = 0; i < 3; ++i) lights.emplace_back(Obj("World/Floor0/Robot/Music/Song" + std::to_string(i))->AddComponent<SpriteRenderer>());
    auto* player = rt.Scene().Add<RobotMusicChange>("World/Floor0/Robot/Music", [&](RobotMusicChange& m) {
        m.m_CanOrder = false;
        m.m_Sounds = {fixture::Clip("Song0"), fixture::Clip("Song1"), fixture::Clip("Song2")};
        m.m_Sprites = lights;
    });
    rt.Frame();
    // Each touch advances the index before playing, so four touches give 1, 2, then wrap to 0,
    // then 1.
    for (int want : {1, 2, 0, 1}) {
        player->ActionDown({});
        player->ActionUp({});
        EXPECT_EQ(player->m_Index, want);
        EXPECT_EQ(source->GetClip()->name, "Song" + std::to_string(want));
        EXPECT_TRUE(source->IsPlaying());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(lights[size_t(i)]->IsEnabled(), i == want) << i;
    }
}

TEST_F(RobotTest, LevelMeterLightsABarPerFifth) {
    // The meter is given no list; it collects its bars from children by name, which is why the
    // numbering matters.
    for (int i = 0; i < 5; ++i) Obj("World/Floor0/Robot/Meter/Music" + std::to_string(i))->AddComponent<SpriteRenderer>();
    auto* meter = rt.Scene().Add<RobotMusicBar>("World/Floor0/Robot/Meter");
    rt.Frame();
    ASSERT_EQ(meter->m_Bars.size(), 5u);
    struct Case {
        float level;
        const char* lit;
    };
    // Bar i lights when the level is above i / 5. At 0.5 that holds for 0, 0.2 and 0.4, giving
    // 11100; 0.8 is not above 0.8, so the fifth bar needs 0.81. Running 0.8 after 0.81 also makes
    // a lit bar go out.
    for (Case c : {Case{0, "00000"}, Case{0.5f, "11100"}, Case{0.81f, "11111"}, Case{0.8f, "11110"}}) {
        meter->m_Value = c.level;
        rt.Frame();
        std::string lit;
        for (auto& b : meter->m_Bars) lit += b->IsEnabled() ? '1' : '0';
        EXPECT_EQ(lit, c.lit) << c.level;
    }
}

TEST_F(RobotTest, HoseFollowsTheHeadAndTheHeadSlidesHome) {
    GameObject* arm = Obj("World/Floor0/Robot/Arm");
    arm->GetTransform()->SetPosition({0, 2, 0});
    GameObject* headGo = Obj("World/Floor0/Robot/Robot_Vacum2/Robot_Vacum");
    Obj("World/Floor0/Robot/Robot_Vacum2")->GetTransform()->SetPosition({3, 2, 0});
    headGo->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
    auto* headBody = headGo->AddComponent<GravityObject>();
    headBody->m_UseGravity = false;
    auto* snap = rt.Scene().Add<RobotVacumSnap>("World/Floor0/Robot/Robot_Vacum2/Robot_Vacum",
                                                [](RobotVacumSnap& s) { s.m_CanOrder = false; });
    Obj("World/Floor0/Robot/Hose")->GetTransform()->SetPosition({0, 0, 0.5f});
    auto* hose = rt.Scene().Add<RobotVacum>("World/Floor0/Robot/Hose", [&](RobotVacum& v) {
        v.m_Arm = arm->GetTransform();
        v.m_Vacum = headGo->GetTransform();
    });
    rt.Frame();
    EXPECT_FALSE(headBody->m_CanChangeFloor);
    EXPECT_FALSE(headBody->m_CanChangeParent);
    // The frame above has already moved the hose, so it is put back before measuring. The radius
    // is the flat distance from hose to head, sqrt(3*3 + 2*2), with the 0.5 of depth left out.
    hose->GetTransform()->SetPosition({0, 0, 0.5f});
    hose->CalcRadius();
    EXPECT_NEAR(hose->m_Radius, std::sqrt(9.0f + 4.0f), 1e-4);

    hose->m_Radius = 1;
    struct Case {
        Vector3 head;
        Vector3 hose;
    };
    // The hose sits one radius short of the head on the line from the arm at (0, 2): head (3, 2)
    // gives (2, 2). With the head exactly on the arm there is no direction, and the hose goes to
    // the right, to (1, 2).
    for (Case c : {Case{{3, 2, 0}, {2, 2, 0.5f}}, Case{{0, 5, 0}, {0, 4, 0.5f}}, Case{{0, -1, 0}, {0, 0, 0.5f}},
                   Case{{0, 2, 0}, {1, 2, 0.5f}}}) {
        headGo->GetTransform()->SetPosition(c.head);
        rt.Frame();
        Vector3 p = hose->GetTransform()->GetPosition();
        EXPECT_NEAR(p.x, c.hose.x, 1e-4) << c.head.x << "," << c.head.y;
        EXPECT_NEAR(p.y, c.hose.y, 1e-4) << c.head.x << "," << c.head.y;
        EXPECT_FLOAT_EQ(p.z, 0.5f);
    }

    headGo->GetTransform()->SetLocalPosition({-2, -1, 0});
    snap->ActionDown({});
    snap->ActionUp({});
    rt.Step(0.2f);
    EXPECT_NE(headGo->GetTransform()->GetLocalPosition(), (Vector3{}));
    rt.Step(0.25f);
    EXPECT_EQ(headGo->GetTransform()->GetLocalPosition(), (Vector3{}));
}

struct Rule {
    const char* name;
    const char* object;
    const char* path;
    const char* error;
};
// GoogleTest calls this to print a parameter; without it a failing case would show raw bytes.
void PrintTo(const Rule& r, std::ostream* os) { *os << r.name; }
class RobotRules : public ::testing::TestWithParam<Rule> {};

TEST_P(RobotRules, AMissingPartIsALoadErrorWithThePath) {
    // Statics outlive a runtime, so they are reset before and after to keep one case from
    // affecting the next.
    ResetWorldStatics();
    engine::testing::TestRuntime rt;
    RegisterPhysicsComponents(rt.GetRuntime().Types());
    RegisterRenderComponents(rt.GetRuntime().Types());
    RegisterWorldComponents(rt.GetRuntime().Types());
    RegisterPropsComponents(rt.GetRuntime().Types());
    std::string text = std::string(R"({"objects":[{"name":"Robot","children":[)") + GetParam().object + "]}]}";
    Scene scene = SceneManager::CreateScene("Fixture");
    try {
        SceneLoader::LoadSceneJson(nlohmann::json::parse(text), "robot.json", scene);
        FAIL() << "loaded";
    } catch (const SceneLoadError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find(std::string("robot.json: object \"") + GetParam().path + "\""), std::string::npos) << msg;
        EXPECT_NE(msg.find(GetParam().error), std::string::npos) << msg;
    }
    ResetWorldStatics();
}

// The gap case has Music0 and Music2 and must name Music1, so bars are looked up by consecutive
// number and not merely counted.
INSTANTIATE_TEST_SUITE_P(
    Robot, RobotRules,
    ::testing::Values(
        Rule{"PlayerWithoutSongs", R"({"name":"Music","components":[{"type":"RobotMusicChange"}]})", "Robot/Music",
             "missing required field \"m_Sounds\""},
        Rule{"MeterWithoutBars", R"({"name":"Meter","components":[{"type":"RobotMusicBar"}]})", "Robot/Meter",
             "missing required child \"Music0\""},
        Rule{"MeterWithAGap",
             R"({"name":"Meter","components":[{"type":"RobotMusicBar"}],"children":[
                 {"name":"Music0","components":[{"type":"SpriteRenderer"}]},
                 {"name":"Music2","components":[{"type":"SpriteRenderer"}]}]})",
             "Robot/Meter", "missing required child \"Music1\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
