/*
 * Runs animation curves from scene JSON, from named clips and from controllers changed in code,
 * then checks the component fields they write. A test builds a fixture that registers component
 * types and fixes the frame at 0.05 s, loads a scene, advances whole frames and reads the target
 * object. Types, sprites and clips must be in place before the load, because loading resolves the
 * names a state uses and throws SceneLoadError for a bad one. A bad target set from code logs a
 * warning instead. The expected numbers follow from linear interpolation between keys at the time
 * reached.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace engine;
using engine::testing::TestRuntime;

namespace {

// Target component for the float curves. No Beat or Quiet key interpolates to -1, so a level still
// at -1 means that no curve has written it. The int count sits beside it as a field that exists
// but that a float curve can't drive.
class Gauge : public MonoBehaviour {
public:
    float level = -1;
    int count = 0;
    static void Reflect(Reflector<Gauge>& r) {
        r.Field("level", &Gauge::level);
        r.Field("count", &Gauge::count);
    }
};

// A 1 s loop 0.1 -> 0.9 -> 0.4 -> 1.0 -> 0.1 on a grandchild's gauge; "Quiet" pins it to 0 and is reached
// by the bool "Quiet" with a 0.2 s blend.
const char* kMeter = R"({
  "scene": "Fixture",
  "objects": [
    { "name": "Player", "components": [
      { "type": "Animator", "fields": { "controller": {
          "parameters": [ { "name": "Quiet", "type": "Bool" } ],
          "layers": [ {
            "name": "Base",
            "states": [
              { "name": "Beat", "length": 1, "loop": true, "curves": [
                { "path": "Body/Meter", "type": "Gauge", "field": "level",
                  "keys": [ [0, 0.1], [0.25, 0.9], [0.5, 0.4], [0.75, 1.0], [1.0, 0.1] ] } ] },
              { "name": "Quiet", "length": 1, "loop": false, "curves": [
                { "path": "Body/Meter", "type": "Gauge", "field": "level", "keys": [ [0, 0] ] } ] } ],
            "transitions": [ { "from": "Beat", "to": "Quiet", "duration": 0.2,
                               "conditions": [ { "mode": "If", "parameter": "Quiet" } ] } ] } ] } } } ],
      "children": [ { "name": "Body", "children": [
        { "name": "Meter", "components": [ { "type": "Gauge", "fields": { "count": 3 } } ] } ] } ] }
  ]
})";

// Returns a reference into doc, so assigning through it edits the scene about to be loaded. The
// fixed indices pick the Player's Animator, layer Base, state Beat and its only curve; reordering
// kMeter's objects or states would silently aim the edits elsewhere.
nlohmann::json& BeatCurve(nlohmann::json& doc) {
    return doc["objects"][0]["components"][0]["fields"]["controller"]["layers"][0]["states"][0]["curves"][0];
}

// Registers the types before any test can call Load, since kMeter names both Animator and Gauge.
// With 0.05 s frames, 5 frames reach 0.25 s and 20 frames make one full Beat loop.
struct Fixture {
    TestRuntime rt;
    Fixture() {
        RegisterAnimationComponents(rt.GetRuntime().Types());
        rt.GetRuntime().Types().Add<Gauge>("Gauge");
        rt.SetFrameTime(0.05f);
    }
    void Load(const nlohmann::json& doc) {
        SceneLoader::LoadSceneJson(doc, "meter.json", SceneManager::GetActiveScene());
    }
    // Looks the object up again on each call and dereferences the result unchecked, so it may only
    // be used after a load that succeeded.
    Gauge* Meter() { return GameObject::Find("Player/Body/Meter")->GetComponent<Gauge>(); }
};

}  // namespace

TEST(AnimatorCurve, EvaluatesLinearlyAndHoldsTheEnds) {
    AnimationFloatCurve c;
    c.keys = {{0.25f, 1.0f}, {0.5f, 3.0f}, {1.0f, 2.0f}};
    struct Case { float time, value; };
    // Time 0.375 is halfway from 0.25 to 0.5, so the value is halfway from 1 to 3, which is 2;
    // 0.75 is halfway from 3 down to 2, which is 2.5. Times 0 and 5 lie outside the keys and take
    // the first and last values rather than extrapolating.
    for (Case k : {Case{0, 1}, Case{0.25f, 1}, Case{0.375f, 2}, Case{0.5f, 3}, Case{0.75f, 2.5f}, Case{1, 2},
                   Case{5, 2}})
        EXPECT_FLOAT_EQ(c.Evaluate(k.time), k.value) << "at " << k.time;
    // A curve without keys evaluates to 0 instead of reading a missing first key. Scene data can't
    // get this far, as an empty key list is refused at load.
    EXPECT_FLOAT_EQ(AnimationFloatCurve{}.Evaluate(0.5f), 0.0f);
}

TEST(AnimatorCurve, StepSetsTheFieldFromTheLoopingStateTime) {
    Fixture f;
    f.Load(nlohmann::json::parse(kMeter));
    struct Case { int frames; float level; };  // 0.05 s frames; time after them
    // At 0.05 s the value is a fifth of the way from 0.1 to 0.9, so 0.26. At 0.60 s it is 0.4 +
    // 0.4 * 0.6 = 0.64. At 1.10 s the loop has wrapped to 0.10, giving 0.1 + 0.8 * 0.4 = 0.42.
    const Case cases[] = {
        {1, 0.26f},   // 0.05: between the first keys
        {5, 0.9f},    // 0.25: on a key
        {12, 0.64f},  // 0.60: 0.4 -> 1.0
        {20, 0.1f},   // 1.00: the loop's end is its start
        {22, 0.42f},  // 1.10: wrapped into the second loop
    };
    // The frame counts are totals since the load, so only the difference is run: 1 frame, then 4,
    // then 7. Rows must therefore stay in ascending order.
    int done = 0;
    for (const Case& c : cases) {
        f.rt.Frames(c.frames - done);
        done = c.frames;
        // The tolerance absorbs the rounding that builds up from adding 0.05f many times.
        EXPECT_NEAR(f.Meter()->level, c.level, 1e-4) << "after " << c.frames << " frames";
    }
    // The 3 came from the scene's fields; the curve writes level alone and leaves its neighbours
    // untouched.
    EXPECT_EQ(f.Meter()->count, 3);
}

// The source state keeps running while it fades out. Beat at 0.40 s is 0.9 - 0.5 * 0.6 = 0.6, and
// half of that plus half of Quiet's 0 gives 0.3. Had Beat stood still at 0.30 s, where it is 0.8,
// the blend would read 0.4.
TEST(AnimatorCurve, TransitionBlendsIntoTheNextStateCurve) {
    Fixture f;
    f.Load(nlohmann::json::parse(kMeter));
    f.rt.Frames(5);  // 0.25: 0.9
    auto* animator = GameObject::Find("Player")->GetComponent<Animator>();
    animator->SetBool("Quiet", true);
    f.rt.Frames(1);  // the transition starts in this step
    f.rt.Frames(2);  // 0.1 of 0.2 s: half of Beat at 0.4 (0.6) and half of Quiet (0)
    EXPECT_NEAR(f.Meter()->level, 0.3f, 1e-4);
    // These two frames complete the 0.2 s blend, so Quiet becomes the current state and its single
    // key alone sets the level to exactly 0.
    f.rt.Frames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Quiet"));
    EXPECT_FLOAT_EQ(f.Meter()->level, 0.0f);
}

// Each row spoils one member of an otherwise valid curve. The last row names a field that exists
// but is an int, so its message is matched on the reason rather than on the name.
TEST(AnimatorCurve, BadTargetsAreLoadErrorsNamingThem) {
    struct Case { const char* key; const char* value; const char* named; };
    const Case cases[] = {
        {"path", "Body/Gauge", "Body/Gauge"},
        {"type", "Dial", "Dial"},
        {"field", "levl", "levl"},
        {"field", "count", "not a float"},
    };
    for (const Case& c : cases) {
        Fixture f;
        auto doc = nlohmann::json::parse(kMeter);
        BeatCurve(doc)[c.key] = c.value;
        try {
            f.Load(doc);
            // Reached only if the load did not throw. It is non-fatal, so the remaining rows still
            // run.
            ADD_FAILURE() << c.key << " " << c.value << ": loaded";
        } catch (const SceneLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
            // The message must also name the state, since the same target may be used by several
            // states.
            EXPECT_NE(std::string(e.what()).find("Beat"), std::string::npos) << e.what();
        }
        // A failed load leaves no Player behind, not even one without its Animator.
        EXPECT_EQ(GameObject::Find("Player"), nullptr);
    }
}

// Key times that go backwards, 0.5 then 0.25, and a curve with no keys are both refused while
// loading, before any frame evaluates them.
TEST(AnimatorCurve, KeysOutOfOrderOrNoneAreLoadErrors) {
    for (const char* keys : {"[[0.5, 1], [0.25, 2]]", "[]"}) {
        Fixture f;
        auto doc = nlohmann::json::parse(kMeter);
        BeatCurve(doc)["keys"] = nlohmann::json::parse(keys);
        EXPECT_THROW(f.Load(doc), SceneLoadError) << keys;
    }
}

TEST(AnimatorCurve, BadTargetFromCodeWarnsOnceAndChangesNothing) {
    Fixture f;
    f.Load(nlohmann::json::parse(kMeter));
    auto* animator = GameObject::Find("Player")->GetComponent<Animator>();
    // This is a copy, so editing its path changes nothing on the animator until the controller is
    // handed back through SetRuntimeAnimatorController.
    AnimatorController c = animator->controller;
    c.layers[0].states[0].curves[0].path = "Body/Gone";
    animator->SetRuntimeAnimatorController(c);
    f.rt.Frames(5);
    // No frame ran before the swap, so the initial -1 also shows that neither the load nor the
    // five frames wrote the old target.
    EXPECT_FLOAT_EQ(f.Meter()->level, -1.0f);
    // The dead path is met on five frames but logged once, which keeps a broken curve from
    // flooding the log.
    EXPECT_EQ(f.rt.CountLogs("Body/Gone"), 1) << f.rt.LogText();
}

namespace {

// Gives curves a vector to address by part, as in "offset.z", and a colour field that is not a
// sprite for the error rows.
class Lamp : public MonoBehaviour {
public:
    Vector3 offset{};
    Color tint{1, 1, 1, 1};
    static void Reflect(Reflector<Lamp>& r) {
        r.Field("offset", &Lamp::offset);
        r.Field("tint", &Lamp::tint);
    }
};

// One state "Shown" whose curves come from the row; the target is "Player/Body/Bulb" (a Lamp and a sprite).
nlohmann::json LampScene(const nlohmann::json& state) {
    // The state list starts empty and the caller's state is appended, so that state is the only
    // one and plays from the start. Bulb begins at local position (1, 2, 0), and its sprite at
    // Bulb_Off.
    nlohmann::json doc = nlohmann::json::parse(R"({ "scene": "Fixture", "objects": [
      { "name": "Player", "components": [ { "type": "Animator", "fields": { "controller": {
          "layers": [ { "name": "Base", "states": [] } ] } } } ],
        "children": [ { "name": "Body", "children": [ { "name": "Bulb", "position": [1, 2, 0], "components": [
          { "type": "Lamp" }, { "type": "SpriteRenderer", "fields": { "sprite": "Bulb_Off" } } ] } ] } ] } ] })");
    doc["objects"][0]["components"][0]["fields"]["controller"]["layers"][0]["states"].push_back(state);
    return doc;
}

// Both sprites are added before any load because scenes and sprite keys refer to them by name.
// RegisterRenderComponents is needed for the SpriteRenderer on Bulb.
struct LampFixture {
    TestRuntime rt;
    LampFixture() {
        RegisterAnimationComponents(rt.GetRuntime().Types());
        RegisterRenderComponents(rt.GetRuntime().Types());
        rt.GetRuntime().Types().Add<Lamp>("Lamp");
        for (const char* name : {"Bulb_Off", "Bulb_On"}) {
            auto s = std::make_shared<Sprite>();
            s->name = name;
            Assets::Add(s);
        }
        rt.SetFrameTime(0.05f);
    }
    // Clips are registered outside the runtime, so they are cleared here; otherwise a clip from
    // one row or test would still be found by the next.
    ~LampFixture() { AnimationClips::Clear(); }
    GameObject* Bulb() { return GameObject::Find("Player/Body/Bulb"); }
};

}  // namespace

// Each kind of curve writes what it names, from the state's own curves or from its named clip.
TEST(AnimatorCurve, CurveKindsWriteWhatTheyName) {
    struct Row {
        const char* name;
        const char* state;  // the state's JSON
        std::function<float(GameObject*)> read;
        float expected;  // after 5 frames (0.25 s)
    };
    // Turns the sprite into a number so that sprite rows fit the same float comparison. A renderer
    // without a sprite counts as 0, as does any sprite other than Bulb_On.
    auto sprite = [](GameObject* g) {
        auto& s = g->GetComponent<SpriteRenderer>()->sprite;
        return s && s->name == "Bulb_On" ? 1.0f : 0.0f;
    };
    // Every row is read at 0.25 s. Position y is halfway from 2 to 3, the angle halfway to 40,
    // offset.z a quarter of the way to 4, and alpha halfway from 1 to 0. Sprites don't blend: the
    // key at 0.2 has taken effect, the one at 0.3 has not.
    const Row rows[] = {
        {"LocalPositionPart",
         R"({ "name": "Shown", "curves": [ { "path": "Body/Bulb", "type": "Transform", "field": "localPosition.y",
              "keys": [[0, 2], [0.5, 3]] } ] })",
         [](GameObject* g) { return g->GetTransform()->GetLocalPosition().y; }, 2.5f},
        {"EulerAnglePart",
         R"({ "name": "Shown", "curves": [ { "path": "Body/Bulb", "type": "Transform", "field": "localEulerAngles.z",
              "keys": [[0, 0], [0.5, 40]] } ] })",
         [](GameObject* g) { return g->GetTransform()->GetLocalEulerAngles().z; }, 20.0f},
        {"ScalePart",
         R"({ "name": "Shown", "curves": [ { "path": "Body/Bulb", "type": "Transform", "field": "localScale.x",
              "keys": [[0, 2]] } ] })",
         [](GameObject* g) { return g->GetTransform()->GetLocalScale().x; }, 2.0f},
        {"VectorFieldPart",
         R"({ "name": "Shown", "curves": [ { "path": "Body/Bulb", "type": "Lamp", "field": "offset.z",
              "keys": [[0, 0], [1, 4]] } ] })",
         [](GameObject* g) { return g->GetComponent<Lamp>()->offset.z; }, 1.0f},
        {"ColourChannel",
         R"({ "name": "Shown", "curves": [ { "path": "Body/Bulb", "type": "SpriteRenderer", "field": "color.a",
              "keys": [[0, 1], [0.5, 0]] } ] })",
         [](GameObject* g) { return g->GetComponent<SpriteRenderer>()->color.a; }, 0.5f},
        {"SpriteHoldsFromItsKey",
         R"({ "name": "Shown", "sprites": [ { "path": "Body/Bulb",
              "keys": [ { "time": 0, "sprite": "Bulb_Off" }, { "time": 0.2, "sprite": "Bulb_On" } ] } ] })",
         sprite, 1.0f},
        {"SpriteNotYetDue",
         R"({ "name": "Shown", "sprites": [ { "path": "Body/Bulb",
              "keys": [ { "time": 0, "sprite": "Bulb_Off" }, { "time": 0.3, "sprite": "Bulb_On" } ] } ] })",
         sprite, 0.0f},
        {"NamedClipPlaysItsCurves", R"({ "name": "Shown", "clip": "Clip_Glow" })", sprite, 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LampFixture f;
        // Added for every row though only the last names it, and before the load, which would
        // otherwise refuse the name. Its key at 0.1 s has passed by 0.25 s, still inside the first
        // 0.4 s.
        AnimationClip glow;
        glow.name = "Clip_Glow";
        glow.length = 0.4f;
        AnimationSpriteCurve on;
        on.path = "Body/Bulb";
        on.keys = {{0.1f, "Bulb_On"}};
        glow.sprites.push_back(on);
        AnimationClips::Add(glow);
        SceneLoader::LoadSceneJson(LampScene(nlohmann::json::parse(row.state)), "lamp.json", SceneManager::GetActiveScene());
        f.rt.Frames(5);
        EXPECT_NEAR(row.read(f.Bulb()), row.expected, 1e-3);
    }
}

TEST(AnimatorCurve, StateTakesItsClipsLength) {
    LampFixture f;
    AnimationClip swing;
    swing.name = "Clip_Swing";
    swing.length = 2.0f;
    AnimationFloatCurve turn;
    turn.path = "Body/Bulb";
    turn.type = "Transform";
    turn.field = "localEulerAngles.z";
    turn.keys = {{0, 0}, {2, 20}};
    swing.curves.push_back(turn);
    AnimationClips::Add(swing);
    SceneLoader::LoadSceneJson(LampScene(nlohmann::json::parse(R"({ "name": "Shown", "clip": "Clip_Swing" })")),
                               "lamp.json", SceneManager::GetActiveScene());
    auto* animator = GameObject::Find("Player")->GetComponent<Animator>();
    // The state's JSON gives no length, so the 2 s can only come from the clip, and it is already
    // known before the first frame.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    f.rt.Frames(20);  // 1 s of the 2 s clip
    // Halfway between the keys at 0 and 2 s, the angle is halfway from 0 to 20.
    EXPECT_NEAR(f.Bulb()->GetTransform()->GetLocalEulerAngles().z, 10.0f, 1e-3);
}

// Each state is well-formed JSON that refers to something absent: a clip never added, a part the
// type lacks (offset has x, y and z but no w), an unadded sprite, or a field of the wrong kind.
// The named text is what the error must contain, which in the last row is the reason.
TEST(AnimatorCurve, UnknownClipsAndTargetsAreLoadErrors) {
    struct Row { const char* name; const char* state; const char* named; };
    const Row rows[] = {
        {"ClipNoManifestHolds", R"({ "name": "Shown", "clip": "Clip_Nowhere" })", "Clip_Nowhere"},
        {"TransformPartUnknown",
         R"({ "name": "Shown", "curves": [ { "path": "Body/Bulb", "type": "Transform", "field": "localSize.x",
              "keys": [[0, 1]] } ] })",
         "localSize.x"},
        {"PartOfAFloat",
         R"({ "name": "Shown", "curves": [ { "path": "Body/Bulb", "type": "SpriteRenderer", "field": "flipX.x",
              "keys": [[0, 1]] } ] })",
         "flipX.x"},
        {"ColourPartOutOfRange",
         R"({ "name": "Shown", "curves": [ { "path": "Body/Bulb", "type": "Lamp", "field": "offset.w",
              "keys": [[0, 1]] } ] })",
         "offset.w"},
        {"UnknownSprite",
         R"({ "name": "Shown", "sprites": [ { "path": "Body/Bulb", "keys": [ { "time": 0, "sprite": "Bulb_Blue" } ] } ] })",
         "Bulb_Blue"},
        {"NotASpriteField",
         R"({ "name": "Shown", "sprites": [ { "path": "Body/Bulb", "type": "Lamp", "field": "tint",
              "keys": [ { "time": 0, "sprite": "Bulb_On" } ] } ] })",
         "no sprite field"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LampFixture f;
        try {
            SceneLoader::LoadSceneJson(LampScene(nlohmann::json::parse(row.state)), "lamp.json",
                                       SceneManager::GetActiveScene());
            ADD_FAILURE() << "loaded";
        } catch (const SceneLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(row.named), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Shown"), std::string::npos) << e.what();
        }
    }
}
