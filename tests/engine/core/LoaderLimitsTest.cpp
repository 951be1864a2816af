// The loader as the door for every scene, template and downloaded file: bad documents fail with a
// SceneLoadError that says where, quotes little, and leave no object behind.
#include "engine/core/Files.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>

using engine::GameObject;
using engine::testing::TestRuntime;

namespace {

// The component the test documents name, with one field for each kind of value whose checks are
// tried: integer, float, object reference and template reference.
class Counter : public engine::MonoBehaviour {
public:
    int count = 0;
    float size = 0;
    engine::Ref<GameObject> target;
    engine::Ref<engine::Transform> model;  // copied as a template
    static void Reflect(engine::Reflector<Counter>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("count", &Counter::count);
        r.Field("size", &Counter::size);
        r.Field("target", &Counter::target);
        // Registered apart from the plain reference above because the loader holds it to a further
        // rule: it may not point at the component's own object or one above it, as the copy would
        // contain the field itself.
        r.TemplateField("model", &Counter::model);
    }
};

// Builds `depth` objects, each the only child of the one before, with "Leaf" innermost. Nested(2)
// gives N, N, Leaf, so Leaf lies two levels below the root.
std::string Nested(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += R"({ "name": "N", "children": [ )";
        close += " ] }";
    }
    return R"({ "scene": "Deep", "objects": [ )" + open + R"({ "name": "Leaf" })" + close + " ] }";
}

class LoaderLimits : public ::testing::Test {
protected:
    void SetUp() override {
        // The name here is what the documents write as "type"; without it each Counter case would
        // fail for the wrong reason.
        rt.GetRuntime().Types().Add<Counter>("Counter");
        engine::Resources::SetRoot(rt.DataPath() + "/resources");
    }
    // The message of the SceneLoadError that loading `text` throws; "" when it loads.
    std::string LoadError(const std::string& text) {
        const std::string path = rt.DataPath() + "/scenes/Case.json";
        EXPECT_TRUE(engine::Files::WriteText("scenes/Case.json", text));
        // Taken just before the load, so that objects the test made earlier are not blamed on it.
        int before = rt.GetRuntime().GetObjectCount();
        // Only a SceneLoadError counts as a proper refusal; an exception of another type escapes
        // and fails the test.
        try {
            engine::SceneLoader::LoadSceneFile(path, engine::SceneManager::GetActiveScene());
        } catch (const engine::SceneLoadError& e) {
            EXPECT_EQ(rt.GetRuntime().GetObjectCount(), before) << "a failed load leaves nothing behind";
            return e.what();
        }
        // What was loaded stays in the active scene, where NestingUpToTheLimitLoads goes on to
        // inspect it.
        return "";
    }
    TestRuntime rt;
};

struct BadCase {
    const char* name;
    std::string text;
    std::vector<std::string> says;  // pieces the message must hold
};

class LoaderRejects : public LoaderLimits, public ::testing::WithParamInterface<BadCase> {};

TEST_P(LoaderRejects, WithAMessageThatSaysWhere) {
    std::string message = LoadError(GetParam().text);
    ASSERT_FALSE(message.empty()) << "loaded";
    for (const std::string& piece : GetParam().says) EXPECT_NE(message.find(piece), std::string::npos) << message;
    // The bound holds for all rows, including the one whose field name is 4 MiB long, so a message
    // cannot grow with the document.
    EXPECT_LT(message.size(), 600u) << message.substr(0, 600);
}

// Wraps a JSON object of fields into a scene with a single object "A" that carries one Counter.
std::string WithCounter(const std::string& fields) {
    return R"({ "objects": [ { "name": "A", "components": [ { "type": "Counter", "fields": )" + fields + " } ] } ] }";
}

INSTANTIATE_TEST_SUITE_P(
    Loader, LoaderRejects,
    ::testing::Values(
        BadCase{"NestedBeyondTheDepthLimit", Nested(20000), {"Case.json", "nested deeper than 256"}},
        BadCase{"LayerBeyond64Bits", R"({ "objects": [ { "name": "A", "layer": 1e19 } ] })",
                {"object \"A\"", "field layer", "out of range"}},
        BadCase{"IntFieldOfAHugeFloat", WithCounter(R"({ "count": 1e300 })"), {"field count", "out of range"}},
        BadCase{"IntFieldOfAnUnsigned64", WithCounter(R"({ "count": 18446744073709551615 })"),
                {"field count", "out of range"}},
        BadCase{"FloatBeyondFloatRange", WithCounter(R"({ "size": 1e39 })"), {"field size", "out of float range"}},
        BadCase{"LiteralBeyondDouble", "{ \"objects\": [\n  { \"name\": \"A\", \"layer\": 1e400 } ] }",
                {"Case.json:2:", "invalid JSON", "overflow"}},
        BadCase{"EntryThatIsNotAnObject", R"({ "objects": [ { "name": "A", "children": [ { "name": "B" }, 7 ] } ] })",
                {"object \"A/children[1]\"", "must be a JSON object"}},
        BadCase{"EntryWithAnEmptyName", R"({ "objects": [ { "name": "A" }, { "name": "" } ] })",
                {"object \"objects[1]\"", "non-empty"}},
        BadCase{"HugeBadValueIsQuotedShort", WithCounter(R"({ "count": 1, ")" + std::string(4 << 20, 'x') + R"(": 2 })"),
                {"unknown field \"xxxx", "bytes)"}},
        BadCase{"ControlBytesEscaped", WithCounter(R"({ "bad\u0001\nname": 2 })"), {"bad\\x01\\x0aname"}},
        BadCase{"ReferencePassingTwinSiblings",
                R"({ "objects": [ { "name": "A", "components": [ { "type": "Counter", "fields": {
                     "target": { "ref": "A/Twin/Leaf" } } } ],
                     "children": [ { "name": "Twin", "children": [ { "name": "Leaf" } ] }, { "name": "Twin" } ] } ] })",
                {"reference \"A/Twin/Leaf\"", "two objects of one name"}},
        BadCase{"TemplateFieldOnItsOwnObject", WithCounter(R"({ "model": { "ref": "A" } })"),
                {"object \"A\"", "template field \"model\"", "copy itself"}},
        BadCase{"TemplateFieldOnAnObjectAbove",
                R"({ "objects": [ { "name": "Top", "children": [ { "name": "A", "components": [
                     { "type": "Counter", "fields": { "model": { "ref": "Top" } } } ] } ] } ] })",
                {"object \"Top/A\"", "template field \"model\""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoaderLimits, NestingUpToTheLimitLoads) {
    EXPECT_EQ(LoadError(Nested(engine::SceneLoader::kMaxDepth)), "");
    GameObject* top = engine::SceneManager::GetActiveScene().GetRootGameObjects().at(0);
    int depth = 0;
    // Each object has one child at most, so following the first child reaches Leaf, and the steps
    // taken equal the depth.
    for (engine::Transform* t = top->GetTransform(); t->GetChildCount() > 0; t = t->GetChild(0)) ++depth;
    EXPECT_EQ(depth, engine::SceneLoader::kMaxDepth);
}

// The allowed side of the template rule: neither A/Stock nor A contains the component that refers
// to it, so copying them cannot copy the field's owner.
TEST_F(LoaderLimits, TemplateFieldOnAHiddenChildOrASiblingLoads) {
    EXPECT_EQ(LoadError(R"({ "objects": [ { "name": "A", "components": [ { "type": "Counter", "fields": {
                 "model": { "ref": "A/Stock" } } } ], "children": [ { "name": "Stock", "active": false } ] },
                 { "name": "B", "components": [ { "type": "Counter", "fields": { "model": { "ref": "A" } } } ] } ] })"),
              "");
}

// Twins are refused only where a path has to choose between them. "A/Other" names neither Twin,
// unlike "A/Twin/Leaf" in the rejected cases.
TEST_F(LoaderLimits, TwinSiblingsNotOnAReferencePathLoad) {
    EXPECT_EQ(LoadError(R"({ "objects": [ { "name": "A", "components": [ { "type": "Counter", "fields": {
                 "target": { "ref": "A/Other" } } } ],
                 "children": [ { "name": "Twin" }, { "name": "Twin" }, { "name": "Other" } ] } ] })"),
              "");
}

// Only the first Half has a Counter, but the path is still refused: it is resolved by name, and
// two children answer to it.
TEST_F(LoaderLimits, TemplateOverridePathPassingTwinSiblingsFails) {
    ASSERT_TRUE(engine::Files::WriteText("resources/Props/Pair.json", R"({ "name": "Pair", "children": [
        { "name": "Half", "components": [ { "type": "Counter" } ] }, { "name": "Half" } ] })"));
    // Loading it here also puts the cached template in place before LoadError takes its object
    // count; cached during the failing load, it could pass for something left behind.
    ASSERT_NE(engine::Resources::Load("Props/Pair"), nullptr) << "the template itself is valid (and stays cached)";
    std::string message = LoadError(R"({ "objects": [ { "template": "Props/Pair", "name": "P",
        "override": { "Half": { "Counter": { "count": 3 } } } } ] })");
    EXPECT_NE(message.find("override path \"Half\""), std::string::npos) << message;
}

}  // namespace
