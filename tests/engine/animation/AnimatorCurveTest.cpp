#include "engine/animation/Animator.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;
using engine::testing::TestRuntime;

namespace {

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

nlohmann::json& BeatCurve(nlohmann::json& doc) {
    return doc["objects"][0]["components"][0]["fields"]["controller"]["layers"][0]["states"][0]["curves"][0];
}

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
    Gauge* Meter() { return GameObject::Find("Player/Body/Meter")->GetComponent<Gauge>(); }
};

}  // namespace

TEST(AnimatorCurve, EvaluatesLinearlyAndHoldsTheEnds) {
    AnimationFloatCurve c;
    c.keys = {{0.25f, 1.0f}, {0.5f, 3.0f}, {1.0f, 2.0f}};
    struct Case { float time, value; };
    for (Case k : {Case{0, 1}, Case{0.25f, 1}, Case{0.375f, 2}, Case{0.5f, 3}, Case{0.75f, 2.5f}, Case{1, 2},
                   Case{5, 2}})
        EXPECT_FLOAT_EQ(c.Evaluate(k.time), k.value) << "at " << k.time;
    EXPECT_FLOAT_EQ(AnimationFloatCurve{}.Evaluate(0.5f), 0.0f);
}

TEST(AnimatorCurve, StepSetsTheFieldFromTheLoopingStateTime) {
    Fixture f;
    f.Load(nlohmann::json::parse(kMeter));
    struct Case { int frames; float level; };  // 0.05 s frames; time after them
    const Case cases[] = {
        {1, 0.26f},   // 0.05: between the first keys
        {5, 0.9f},    // 0.25: on a key
        {12, 0.64f},  // 0.60: 0.4 -> 1.0
        {20, 0.1f},   // 1.00: the loop's end is its start
        {22, 0.42f},  // 1.10: wrapped into the second loop
    };
    int done = 0;
    for (const Case& c : cases) {
        f.rt.Frames(c.frames - done);
        done = c.frames;
        EXPECT_NEAR(f.Meter()->level, c.level, 1e-4) << "after " << c.frames << " frames";
    }
    EXPECT_EQ(f.Meter()->count, 3);
}

TEST(AnimatorCurve, TransitionBlendsIntoTheNextStateCurve) {
    Fixture f;
    f.Load(nlohmann::json::parse(kMeter));
    f.rt.Frames(5);  // 0.25: 0.9
    auto* animator = GameObject::Find("Player")->GetComponent<Animator>();
    animator->SetBool("Quiet", true);
    f.rt.Frames(1);  // the transition starts in this step
    f.rt.Frames(2);  // 0.1 of 0.2 s: half of Beat at 0.4 (0.6) and half of Quiet (0)
    EXPECT_NEAR(f.Meter()->level, 0.3f, 1e-4);
    f.rt.Frames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Quiet"));
    EXPECT_FLOAT_EQ(f.Meter()->level, 0.0f);
}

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
            ADD_FAILURE() << c.key << " " << c.value << ": loaded";
        } catch (const SceneLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Beat"), std::string::npos) << e.what();
        }
        EXPECT_EQ(GameObject::Find("Player"), nullptr);
    }
}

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
    AnimatorController c = animator->controller;
    c.layers[0].states[0].curves[0].path = "Body/Gone";
    animator->SetRuntimeAnimatorController(c);
    f.rt.Frames(5);
    EXPECT_FLOAT_EQ(f.Meter()->level, -1.0f);
    EXPECT_EQ(f.rt.CountLogs("Body/Gone"), 1) << f.rt.LogText();
}
