/*
 * Feeds short script texts to ScriptRunner on a small JSON scene and compares the error text it
 * leaves. Run turns the text into commands with ScriptReader, hands them to a new runner whose
 * callback advances the runtime by one frame, and folds reading and running failures into one
 * string. A test therefore expects "" for success and searches for a fragment otherwise. Scene,
 * frame count, log and quit flag outlive a single Run, so what one call leaves behind is there for
 * the next call of the same test.
 */
#include "hospital/script/ScriptReader.h"
#include "hospital/script/ScriptRunner.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TimeLockstep.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiComponents.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// A camera, a canvas with one button-sized image in the screen's centre, a box with a collider and a child,
// an inactive object and an animator: enough for every check that needs no play world.
const char* kFixture = R"({
  "scene": "Fixture",
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "fields": { "orthographicSize": 5 } } ] },
    { "name": "Canvas", "components": [
        { "type": "RectTransform", "fields": {} },
        { "type": "Canvas", "fields": { "m_RenderMode": "ScreenSpaceOverlay" } },
        { "type": "GraphicRaycaster", "fields": {} } ],
      "children": [
        { "name": "Button", "components": [
            { "type": "RectTransform", "fields": { "m_SizeDelta": [200, 100] } },
            { "type": "Image", "fields": {} } ] } ] },
    { "name": "Box", "position": [1, 2, 0.5],
      "components": [ { "type": "BoxCollider2D", "fields": { "offset": [0.5, 0] } },
                      { "type": "CircleCollider2D", "enabled": false, "fields": {} } ],
      "children": [ { "name": "Lid", "position": [0, 1, 0] } ] },
    { "name": "Hidden", "active": false, "children": [ { "name": "Inner" } ] },
    { "name": "Drawer", "components": [
        { "type": "Animator", "fields": { "controller": {
            "parameters": [ { "name": "Open", "type": "Bool" }, { "name": "Speed", "type": "Float", "defaultFloat": 1.5 } ],
            "layers": [ { "name": "Base", "defaultState": "Closed",
                          "states": [ { "name": "Closed" }, { "name": "Opened" } ] } ] } } } ] }
  ]
})";

// GoogleTest constructs a new fixture object for each TEST_F, so every test starts with its own
// runtime and a freshly loaded scene.
class ScriptRunnerTest : public ::testing::Test {
protected:
    // The component types are registered before the scene is loaded, because the JSON refers to
    // them by name ("BoxCollider2D", "Animator"). The closing frame lets the loaded objects go
    // through one frame before the first script line looks at them.
    void SetUp() override {
        rt_.SetFrameTime(1.0f / 60.0f);
        auto& types = rt_.GetRuntime().Types();
        engine::RegisterPhysicsComponents(types);
        engine::RegisterCameraComponents(types);
        engine::RegisterUiComponents(types);
        engine::RegisterAnimationComponents(types);
        engine::SceneLoader::LoadSceneJson(nlohmann::json::parse(kFixture), "fixture.json",
                                           engine::SceneManager::GetActiveScene());
        rt_.Frames(1);
    }

    // Runs the script; the runner's error, or "" when every line passed.
    std::string Run(const std::string& text) {
        // A text that cannot be read never reaches the runner. The "READ: " prefix keeps such a
        // failure apart from one with a script name and line, so a typing mistake in a test script
        // shows at once.
        auto read = ScriptReader::Read(text, "t.script");
        if (!read.ok()) return "READ: " + read.error;
        // The runner has no clock of its own here: it moves the game on by calling this function,
        // one frame per call.
        ScriptRunner runner(rt_.GetRuntime(), [this] { rt_.Frames(1); });
        return runner.Run(read.commands, "t.script") ? "" : runner.Error();
    }

    // Shared by all Run calls of a test, while the runner is new each time. Finger state or a mark
    // therefore has to be set up in the same script that uses it.
    engine::testing::TestRuntime rt_;
};

}  // namespace

// Each check holds on the fixture as written, and fails with what it expected and what it found.
TEST_F(ScriptRunnerTest, ChecksPassAndFailWithExpectedAndFound) {
    // One check in two forms: `passes` must leave no error, `fails` must be refused with a message
    // that contains `found`.
    struct Row {
        const char* name;
        const char* passes;
        const char* fails;
        const char* found;  // part of the failure message
    };
    // Two rows need their numbers. Box/Lid lies at local y 1 below a box at y 2, so its world y is
    // 3: 3.2 is 0.2 away, inside "tol 0.25" but outside the 0.05 that applies without a tolerance.
    // "_" leaves an axis unchecked. For topmost, 1170 540 hits the image and 10 10 hits nothing,
    // and naming the parent Canvas is accepted when its child Button is the object hit.
    const Row rows[] = {
        {"Active", "check active Box", "check active Hidden/Inner", "found false"},
        {"ActiveChildByPattern", "check active Box/L*d", "check active Box/In*", "found false"},
        {"ActiveChildByPatternInactiveParent", "check not active Hidden/*", "check active Hidden/Inn*", "found false"},
        {"ActiveSelf", "check activeself Hidden/Inner true", "check activeself Hidden/Inner false", "found true"},
        {"Enabled", "check enabled Box BoxCollider2D", "check enabled Box CircleCollider2D true", "found false"},
        {"EnabledOfMissingComponent", "check enabled Box BoxCollider2D", "check enabled Box Camera", "no Camera on Box"},
        {"Exists", "check exists Hidden/Inner", "check exists Box/Nothing", "found none"},
        {"Visible", "check visible Box", "check visible Hidden/Inner", "found inactive"},
        {"VisibleOnScreen", "check visible Canvas/Button", "check not visible Box/Lid", "found on screen"},
        {"Position", "check position Box 1 2 0.5", "check position Box 1.2 2", "found (1, 2, 0.5)"},
        {"PositionWildcardAndTolerance", "check position Box/Lid _ 3.2 tol 0.25", "check position Box/Lid _ 3.2",
         "expected Box/Lid at (_, 3.2, _) within 0.05"},
        {"Scale", "check scale Box 1 1 1", "check scale Box 1.2 _", "found (1, 1, 1)"},
        {"Parent", "check parent Box/Lid Box", "check parent Box/Lid none", "found Box"},
        {"ParentOfRoot", "check parent Box none", "check parent Box Hidden", "found none"},
        {"Scene", "check scene Untitled", "check scene Play", "found scene Untitled"},
        {"TopmostAtPoint", "check topmost 1170 540 Canvas/Button", "check topmost 10 10 Canvas/Button", "found none"},
        {"TopmostOnObject", "check topmost @Canvas/Button Canvas", "check topmost @Canvas/Button none",
         "found Canvas/Button"},
        {"Field", "check field \"Main Camera\" Camera orthographicSize 5",
         "check field \"Main Camera\" Camera orthographicSize 4.5", "found 5"},
        {"FieldVector", "check field Box BoxCollider2D offset [0.5, 0]", "check field Box BoxCollider2D offset [0, 0]",
         "found [0.5,0.0]"},
        {"FieldEnumByName", "check field Canvas Canvas m_RenderMode ScreenSpaceOverlay",
         "check field Canvas Canvas m_RenderMode WorldSpace", "found \"ScreenSpaceOverlay\""},
        {"FieldInsideRecord", "check field Drawer Animator controller.parameters[1].defaultFloat 1.5",
         "check field Drawer Animator controller.parameters[0].name Speed", "found \"Open\""},
        {"AnimatorParam", "check animator Drawer param Speed 1.5", "check animator Drawer param Open true", "found false"},
        {"AnimatorState", "check animator Drawer state Closed layer 0", "check animator Drawer state Opened",
         "found Closed on layer 0"},
        {"Quit", "check not quit", "check quit", "found running"},
        {"NoWorld", "check not screen world", "check floor 0", "found no play world yet"},
        {"UnknownScreen", "check not screen title", "check screen dashboard", "no screen named dashboard"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Run(row.passes), "") << row.passes;
        // The leading "wait 1" moves the failing check to the second line, so the search for
        // "t.script:2: " also shows that the error carries the line of the command and not just
        // the script's name.
        std::string error = Run(std::string("wait 1\n") + row.fails);
        EXPECT_NE(error.find("t.script:2: "), std::string::npos) << error;
        EXPECT_NE(error.find(row.found), std::string::npos) << error;
    }
}

// A command and a check word the same problem differently: tap stops with "no object at", a check
// reports it as what it found.
TEST_F(ScriptRunnerTest, MissingObjectFailsNamingIt) {
    EXPECT_NE(Run("tap 0 @Nowhere/Button").find("t.script:1: no object at Nowhere/Button"), std::string::npos);
    EXPECT_NE(Run("check active Nowhere").find("found no object at Nowhere"), std::string::npos);
    // A check that cannot look fails negated too: "not" is about the value, not about the object.
    EXPECT_NE(Run("check not active Nowhere"), "");
}

// Without a mark a check sees the whole log, even entries written before its runner existed. After
// a mark the same entry is out of sight, so the plain check fails and the negated one passes.
TEST_F(ScriptRunnerTest, LogChecksLookAfterTheMark) {
    engine::Debug::Log("before the mark");
    EXPECT_EQ(Run("check log before the"), "");
    EXPECT_NE(Run("mark\ncheck log before the").find("t.script:2: check failed"), std::string::npos);
    EXPECT_EQ(Run("mark\ncheck not log before the"), "");
}

TEST_F(ScriptRunnerTest, WaitUntilStopsWhenTheCheckHolds) {
    // Built by hand instead of through Run, because the frame callback has to write a log line at
    // a chosen frame.
    ScriptRunner runner(rt_.GetRuntime(), [this] {
        rt_.Frames(1);
        if (engine::Time::GetFrameCount() == 10) engine::Debug::Log("tenth");
    });
    auto read = ScriptReader::Read("wait 100 until log tenth", "t");
    ASSERT_TRUE(read.ok());
    // Taken after SetUp has already spent frames. If the count stands at 1 here, the line appears
    // after 9 more frames, and the runner must report 9 rather than the 100 it was allowed.
    long before = engine::Time::GetFrameCount();
    EXPECT_TRUE(runner.Run(read.commands, "t")) << runner.Error();
    EXPECT_EQ(runner.Frames(), 10 - before);
    EXPECT_NE(Run("wait 5 until log never").find("still not true after 5 frames"), std::string::npos);
}

// The numbers follow from the fixture: the box is at (1, 2) and its collider is offset by 0.5 in
// x, so the finger lands at (1.5, 2), 0.5 from the box. That is within 0.51 and not within 0.4.
// Moving by 3 in x takes it to (4.5, 2), 3.5 away, within 3.51 and not within 3.4. The pairs of
// checks enclose the distance from both sides.
TEST_F(ScriptRunnerTest, FingerFollowsItsTargets) {
    // Down on the box: the finger is over its collider's centre, a world offset away from its position.
    EXPECT_EQ(Run("down 0 @Box\ncheck position Box finger 0 tol 0.51\ncheck not position Box finger 0 tol 0.4\n"
                  "move 0 by 3 0 4\ncheck position Box finger 0 tol 3.51\ncheck not position Box finger 0 tol 3.4\nup 0"),
              "");
    EXPECT_NE(Run("up 4").find("finger 4 is not down"), std::string::npos);
}

// The quit flag belongs to the application, so it is still set in the second Run. Having been
// checked by the first runner does not count for the next one, which stops at its first line.
TEST_F(ScriptRunnerTest, LinesAfterAnUncheckedQuitFail) {
    engine::Application::Quit();
    EXPECT_EQ(Run("check quit"), "");
    EXPECT_NE(Run("wait 1").find("t.script:1: the game quit before this line"), std::string::npos);
}

// A frame that waits for the backend past the limit ends the run on the line that ran it, naming what it waited
// for, not a frame count.
TEST_F(ScriptRunnerTest, FrameWaitingPastTheLimitFailsItsLineNamingTheWait) {
    // No backend to wait for, and a limit of 0.05 s of waiting per frame, so the test ends
    // quickly.
    rt_.Lockstep({}, 0.05);
    // The condition never becomes true, so the next frame cannot finish and has to run into the
    // limit.
    engine::TimeLockstep::Hold("GET http://127.0.0.1:9/apis/stuck", [] { return false; });
    EXPECT_NE(Run("mark\nwait 600 until log never").find(
                  "t.script:2: still waiting for GET http://127.0.0.1:9/apis/stuck after 0.05 s: \"wait 600 until log never\""),
              std::string::npos);
    EXPECT_NE(Run("backend delay 300").find("this run has no local backend to delay"), std::string::npos);
}
