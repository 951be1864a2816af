/*
 * Writes scene and template files to the test's data directory, loads them through SceneLoader,
 * Resources or SceneManager, and inspects the objects that result. Holder is the probe: its fields
 * cover the value kinds the loader must read, and its Awake records when it ran and what it saw.
 * The fixture registers the types and writes two templates, Bed and Box, before each test. The
 * tests then cover overrides, reference remapping in copies, load errors that must leave nothing
 * behind, and switching between scenes.
 */
#include "engine/core/Files.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::GameObject;
using engine::Ref;
using engine::testing::TestRuntime;

namespace {

// Scene files write these by name. The names come from RegisterEnumNames in SetUp, without which
// "Busy" could not be mapped to a value.
enum class Mode { Idle, Busy };

// A plain struct with its own Reflect, used as a list element. It puts a reference inside a struct
// inside a list, the deepest place where loading and copying have to find and redirect one.
struct Spot {
    float x = 0;
    Ref<GameObject> marker;
    static void Reflect(engine::Reflector<Spot>& r) {
        r.Field("x", &Spot::x);
        r.Field("marker", &Spot::marker);
    }
};

// Carries one field of each kind under test. By convention here, target and peer point inside the
// object's own tree and outside points beyond it, so a copy must redirect the first two and keep
// the third.
class Holder : public engine::MonoBehaviour {
public:
    int count = 0;
    std::string label;
    Mode mode = Mode::Idle;
    engine::Color tint = engine::Color::white();
    Ref<GameObject> target;
    Ref<Holder> peer;
    Ref<Holder> outside;
    std::vector<Spot> spots;
    // Shared by all instances and by all tests in the process, so SetUp must reset it for the
    // counts below to hold.
    static inline int awakes = 0;
    // Starts at -1 so that a Holder that was never woken differs from one woken while count was 0.
    int awakeCount = -1;  // count as seen in Awake: fields are set before it

    static void Reflect(engine::Reflector<Holder>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("count", &Holder::count);
        r.Field("label", &Holder::label);
        r.Field("mode", &Holder::mode);
        r.Field("tint", &Holder::tint);
        r.Field("target", &Holder::target);
        r.Field("peer", &Holder::peer);
        r.Field("outside", &Holder::outside);
        r.Field("spots", &Holder::spots);
    }

protected:
    // Takes a snapshot of count, because a check after loading could not tell whether the value
    // arrived before or after this call.
    void Awake() override {
        ++awakes;
        awakeCount = count;
    }
};

// Declares a rule on the hierarchy instead of on a field: its object needs a child named Handle.
// Only load errors are tested with it.
class Needy : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<Needy>& r) {
        r.Base<engine::MonoBehaviour>();
        r.RequireChild("Handle");
    }
};

// Each test gets a fresh TestRuntime, and with it the data directory that Write and Path work in.
class SceneData : public ::testing::Test {
protected:
    // Types and enum names are registered before any test loads a file, since both scenes and
    // templates name them as text. Templates are read only when a test asks for one, so writing
    // them last is fine.
    void SetUp() override {
        rt.GetRuntime().Types().Add<Holder>("Holder");
        rt.GetRuntime().Types().Add<Needy>("Needy");
        engine::RegisterEnumNames<Mode>({{"Idle", Mode::Idle}, {"Busy", Mode::Busy}});
        // Template names are relative to this root and carry no extension: "Props/Bed" is read
        // from resources/Props/Bed.json.
        engine::Resources::SetRoot(rt.DataPath() + "/resources");
        Holder::awakes = 0;
        // References in a template are relative to its root, so "Frame" is the child and the empty
        // path is the Bed itself. Each copy's peer should therefore be the copy's own Holder.
        Write("resources/Props/Bed.json", R"({
          "name": "Bed",
          "components": [ { "type": "Holder", "fields": {
              "count": 1, "target": { "ref": "Frame" }, "peer": { "ref": "", "component": "Holder" } } } ],
          "children": [ { "name": "Frame" } ] })");
        // Has a Holder on the root and on Lid/Hinge but none on Lid. The override tests need all
        // three: a component on the root, one on a grandchild, and a child without any.
        Write("resources/Props/Box.json", R"({
          "name": "Box", "components": [ { "type": "Holder" } ],
          "children": [ { "name": "Lid", "children": [ { "name": "Hinge", "components": [
              { "type": "Holder", "fields": { "count": 2, "label": "hinge" } } ] } ] } ] })");
    }
    // Takes a path relative to the data directory, while loading needs the full one from Path. The
    // assertion leaves only this helper, so after a failed write the test body still goes on.
    void Write(const std::string& rel, const std::string& text) {
        ASSERT_TRUE(engine::Files::WriteText(rel, text));
    }
    std::string Path(const std::string& rel) { return rt.DataPath() + "/" + rel; }
    TestRuntime rt;
};

// Loads one scene that uses most features at once: tag, layer, enum, colour, a struct list, two
// copies of one template and an override on the first copy.
TEST_F(SceneData, SceneWithTemplateOverridesAndReferencesLoads) {
    // References written in the scene file, including those inside an override, use the full path
    // from a scene root, unlike those in a template. The marker of Floor points into Bed1, which
    // is created from a template further down in the same file, so references cannot be resolved
    // until all objects exist.
    Write("scenes/Play.json", R"({ "scene": "Play", "objects": [
      { "name": "Floor", "tag": "Finish", "layer": 5,
        "components": [ { "type": "Holder", "fields": { "label": "floor", "mode": "Busy", "tint": "#FF000080",
            "spots": [ { "x": 1.5, "marker": { "ref": "Floor/Bed1/Frame" } } ] } } ],
        "children": [
          { "template": "Props/Bed", "name": "Bed1", "position": [ 1, 2 ], "rotation": [ 0, 0, 90 ],
            "override": { "Holder": { "count": 5, "outside": { "ref": "Floor", "component": "Holder" } } } },
          { "template": "Props/Bed", "name": "Bed2", "active": false } ] } ] })");
    engine::Scene scene = engine::SceneManager::GetActiveScene();
    engine::SceneLoader::LoadSceneFile(Path("scenes/Play.json"), scene);

    GameObject* floor = GameObject::Find("Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->GetTag(), "Finish");
    EXPECT_EQ(floor->GetLayer(), 5);
    auto* fh = floor->GetComponent<Holder>();
    EXPECT_EQ(fh->mode, Mode::Busy);
    // The last two digits of #FF000080 are alpha: 0x80 is 128, so 128 / 255 or about 0.502.
    EXPECT_NEAR(fh->tint.a, 128 / 255.0f, 1e-4);
    GameObject* bed = GameObject::Find("Floor/Bed1");
    ASSERT_NE(bed, nullptr);
    auto* h = bed->GetComponent<Holder>();
    EXPECT_EQ(h->count, 5);
    EXPECT_EQ(h->awakeCount, 5) << "fields are in place before Awake";
    EXPECT_EQ(h->target.Get(), bed->GetTransform()->Find("Frame")->GetGameObject()) << "template refs point into the copy";
    // The template's empty path became this copy's own Holder, not the template's.
    EXPECT_EQ(h->peer.Get(), h);
    EXPECT_EQ(h->outside.Get(), fh);
    ASSERT_EQ(fh->spots.size(), 1u);
    EXPECT_EQ(fh->spots[0].marker.Get(), h->target.Get());
    // Floor has no position of its own, so the child's local position [1, 2] is also its world
    // position.
    EXPECT_NEAR(bed->GetTransform()->GetPosition().y, 2.0f, 1e-5);
    EXPECT_NEAR(bed->GetTransform()->GetEulerAngles().z, 90.0f, 1e-3);
    GameObject* bed2 = floor->GetTransform()->Find("Bed2")->GetGameObject();
    EXPECT_FALSE(bed2->IsActiveSelf());
    // Still the template's 1, although Bed1 was overridden to 5: an override changes the copy and
    // not the shared template.
    EXPECT_EQ(bed2->GetComponent<Holder>()->count, 1);
    // The two are Floor and Bed1.
    EXPECT_EQ(Holder::awakes, 2) << "the inactive Bed2 is not woken; the template itself never is";
}

// One broken scene file. The error needs to be only a part of the full message, so cases can leave
// out the wording around it.
struct BadFile {
    const char* name;
    const char* json;
    const char* error;
};

// SceneData already derives from ::testing::Test, so the parameter is added through
// WithParamInterface. TestWithParam would bring in a second Test base.
class BadScene : public SceneData, public ::testing::WithParamInterface<BadFile> {};

// Each message must name the file as well as the case's own error. The two checks after the catch
// require that nothing was added to the scene and that no Awake ran, even for objects that were
// valid.
TEST_P(BadScene, ReportsItsOwnErrorAndLoadsNothing) {
    Write("scenes/Bad.json", GetParam().json);
    engine::Scene scene = engine::SceneManager::GetActiveScene();
    try {
        engine::SceneLoader::LoadSceneFile(Path("scenes/Bad.json"), scene);
        FAIL() << "expected a load error";
    } catch (const engine::SceneLoadError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("Bad.json"), std::string::npos) << msg;
        EXPECT_NE(msg.find(GetParam().error), std::string::npos) << msg;
    }
    EXPECT_EQ(scene.GetRootCount(), 0);
    EXPECT_EQ(Holder::awakes, 0);
}

// Where a case names the object, it gives the full path, such as A/B for a child, and the field
// path includes the index, as in spots[1].x for the second element. LaterRootFails puts a valid
// root before the broken one, which shows that a load is all or nothing and not merely stopped at
// the first error.
INSTANTIATE_TEST_SUITE_P(
    SceneData, BadScene,
    ::testing::Values(
        BadFile{"UnknownComponent", R"({"objects":[{"name":"A","components":[{"type":"Nope"}]}]})",
                "object \"A\": component Nope: unknown component type \"Nope\""},
        BadFile{"UnknownField", R"({"objects":[{"name":"A","children":[{"name":"B","components":[
                  {"type":"Holder","fields":{"m_Missing":1}}]}]}]})",
                "object \"A/B\": component Holder: unknown field \"m_Missing\""},
        BadFile{"UnresolvedReference", R"({"objects":[{"name":"A","components":[
                  {"type":"Holder","fields":{"target":{"ref":"A/Nowhere"}}}]}]})",
                "field target: unresolved reference \"A/Nowhere\""},
        BadFile{"ReferenceOfWrongType", R"({"objects":[{"name":"A","components":[
                  {"type":"Holder","fields":{"peer":{"ref":"B"}}}]},{"name":"B"}]})",
                "does not fit"},
        BadFile{"MalformedValue", R"({"objects":[{"name":"A","components":[{"type":"Holder","fields":{"count":"many"}}]}]})",
                "field count: expected an integer"},
        BadFile{"MalformedNestedValue", R"({"objects":[{"name":"A","components":[
                  {"type":"Holder","fields":{"spots":[{"x":1},{"x":[1]}]}}]}]})",
                "field spots[1].x: expected a number"},
        BadFile{"UnknownEnumName", R"({"objects":[{"name":"A","components":[{"type":"Holder","fields":{"mode":"Asleep"}}]}]})",
                "unknown enum value \"Asleep\""},
        BadFile{"MissingRequiredChild", R"({"objects":[{"name":"A","components":[{"type":"Needy"}]}]})",
                "missing required child \"Handle\""},
        BadFile{"UnknownTemplate", R"({"objects":[{"template":"Props/Missing"}]})", "Props/Missing"},
        BadFile{"TemplatePathEscapes", R"({"objects":[{"template":"../secret"}]})", "not a resource path"},
        BadFile{"UnknownObjectKey", R"({"objects":[{"name":"A","colour":1}]})", "unknown key \"colour\""},
        BadFile{"InvalidJson", R"({"objects":[)", "invalid JSON"},
        BadFile{"OverrideOfUnknownChildPath", R"({"objects":[{"name":"A","children":[{"template":"Props/Box","name":"C",
                  "override":{"Lid/Nope":{"Holder":{"count":1}}}}]}]})",
                "object \"A/C\": override \"Lid/Nope\" is neither a component type nor a child"},
        BadFile{"OverrideOfChildWithUnknownType", R"({"objects":[{"template":"Props/Box","name":"C",
                  "override":{"Lid/Hinge":{"Nope":{}}}}]})",
                "object \"C/Lid/Hinge\": unknown component type \"Nope\""},
        BadFile{"OverrideOfChildWithUnknownField", R"({"objects":[{"template":"Props/Box","name":"C",
                  "override":{"Holder":{"count":3},"Lid/Hinge":{"Holder":{"m_Missing":1}}}}]})",
                "object \"C/Lid/Hinge\": component Holder: unknown field \"m_Missing\""},
        BadFile{"OverrideOfComponentTheChildLacks", R"({"objects":[{"template":"Props/Box","name":"C",
                  "override":{"Lid":{"Holder":{"count":1}}}}]})",
                "object \"C/Lid\": override of component Holder, which this child does not have"},
        BadFile{"OverrideOfComponentTheRootLacks", R"({"objects":[{"template":"Props/Box","name":"C",
                  "override":{"Needy":{}}}]})",
                "object \"C\": override of component Needy, which the template root does not have"},
        BadFile{"OverrideOfChildNotAMap", R"({"objects":[{"template":"Props/Box","name":"C",
                  "override":{"Lid/Hinge":[1]}}]})",
                "object \"C/Lid/Hinge\": the override of a child must map component types to fields"},
        BadFile{"LaterRootFails", R"({"objects":[{"name":"Good","components":[{"type":"Holder"}]},
                  {"name":"Bad","components":[{"type":"Nope"}]}]})",
                "unknown component type"}),
    [](const auto& info) { return std::string(info.param.name); });

// An override key is either a component type on the template's root or a path to a child. Below a
// path comes another map from component type to fields.
TEST_F(SceneData, OverrideReachesTemplateChildrenByPath) {
    // Crate's hinge refers to an object under Plain, which is listed after it, so overrides may
    // also point forward in the file. Both boxes come from one template to show that changes to
    // Crate do not leak.
    Write("scenes/Play.json", R"({ "objects": [
      { "name": "Shelf", "children": [
        { "template": "Props/Box", "name": "Crate",
          "override": { "Holder": { "count": 9 },
                        "Lid/Hinge": { "Holder": { "count": 7, "target": { "ref": "Shelf/Crate/Lid" },
                                                   "outside": { "ref": "Shelf/Plain/Lid/Hinge" } } } } },
        { "template": "Props/Box", "name": "Plain" } ] } ] })");
    engine::SceneLoader::LoadSceneFile(Path("scenes/Play.json"), engine::SceneManager::GetActiveScene());

    auto* crate = GameObject::Find("Shelf/Crate")->GetComponent<Holder>();
    auto* hinge = GameObject::Find("Shelf/Crate/Lid/Hinge")->GetComponent<Holder>();
    auto* plainHinge = GameObject::Find("Shelf/Plain/Lid/Hinge")->GetComponent<Holder>();
    EXPECT_EQ(crate->count, 9);
    EXPECT_EQ(hinge->count, 7);
    EXPECT_EQ(hinge->awakeCount, 7) << "child overrides are in place before Awake";
    EXPECT_EQ(hinge->label, "hinge") << "fields not named keep the template's values";
    // Lid has no component, which is enough for a reference to a GameObject.
    EXPECT_EQ(hinge->target.Get(), GameObject::Find("Shelf/Crate/Lid"));
    EXPECT_EQ(hinge->outside.Get(), plainHinge);
    // The 2 comes from Box.json. Crate's hinge has 7, so the value was written to that copy alone.
    EXPECT_EQ(plainHinge->count, 2) << "another instance of the same template is untouched";
}

// A template is a real object that is kept inactive and out of name lookup, so loading one wakes
// nothing. Only a copy made by Instantiate comes alive.
TEST_F(SceneData, TemplatesLoadOnceAndStayOutsideScenes) {
    GameObject* t = engine::Resources::Load("Props/Bed");
    ASSERT_NE(t, nullptr);
    // The same pointer must come back, so the file is not built into a second object on a repeated
    // request.
    EXPECT_EQ(engine::Resources::Load("Props/Bed"), t);
    EXPECT_FALSE(t->IsActiveInHierarchy());
    EXPECT_EQ(GameObject::Find("Bed"), nullptr);
    EXPECT_EQ(Holder::awakes, 0);
    GameObject* copy = engine::Instantiate(t);
    EXPECT_EQ(copy->GetName(), "Bed(Clone)");
    // Exactly one Awake in total: the copy's. The template it was made from still has not been
    // woken.
    EXPECT_EQ(Holder::awakes, 1);
    // A missing template gives null and a logged error here, whereas a scene that names one fails
    // to load with an exception.
    EXPECT_EQ(engine::Resources::Load("Props/Missing"), nullptr);
    EXPECT_TRUE(rt.HasLog("Props/Missing", engine::LogSeverity::Error));
}

// Builds a tree of Thing and Part with references to Part, inside the tree, and to Outsider,
// beyond it. In the copy the former must lead to the copied Part and the latter must stay as they
// are, both for direct fields and inside the list of structs.
TEST_F(SceneData, InstantiateRemapsInternalReferencesAndKeepsExternalOnes) {
    Holder* outsider = rt.Scene().Add<Holder>("Outsider");
    Holder* root = rt.Scene().Add<Holder>("Thing");
    Holder* inner = rt.Scene().Add<Holder>("Thing/Part");
    root->target = Ref<GameObject>(inner->GetGameObject());
    root->peer = Ref<Holder>(inner);
    root->outside = Ref<Holder>(outsider);
    // One marker points inside the tree and one outside, so both rules are tested within the same
    // list.
    root->spots = {Spot{2.0f, Ref<GameObject>(inner->GetGameObject())}, Spot{3.0f, Ref<GameObject>(outsider->GetGameObject())}};
    root->label = "orig";

    // This overload takes the position and rotation of the copy, and the x of 4 is checked further
    // down.
    GameObject* copy = engine::Instantiate(root->GetGameObject(), engine::Vector3{4, 0, 0}, engine::Quaternion::identity());
    auto* c = copy->GetComponent<Holder>();
    auto* cInner = copy->GetTransform()->Find("Part")->GetGameObject()->GetComponent<Holder>();
    EXPECT_EQ(copy->GetName(), "Thing(Clone)");
    EXPECT_EQ(cInner->GetGameObject()->GetName(), "Part") << "only the root is renamed";
    EXPECT_EQ(c->label, "orig");
    EXPECT_EQ(c->target.Get(), cInner->GetGameObject());
    EXPECT_EQ(c->peer.Get(), cInner);
    EXPECT_EQ(c->outside.Get(), outsider);
    EXPECT_EQ(c->spots[0].marker.Get(), cInner->GetGameObject());
    EXPECT_EQ(c->spots[1].marker.Get(), outsider->GetGameObject());
    // Remapping has to write to the copy's fields only. Had it changed the source, root's peer
    // would now be the copied Part.
    EXPECT_EQ(root->peer.Get(), inner) << "the original is untouched";
    EXPECT_NEAR(copy->GetTransform()->GetPosition().x, 4.0f, 1e-5);

    // Given a component, Instantiate copies its whole object and returns the matching component of
    // the copy. The second argument becomes the parent.
    Holder* again = engine::Instantiate(inner, root->GetTransform());
    EXPECT_EQ(again->GetGameObject()->GetName(), "Part(Clone)");
    EXPECT_EQ(again->GetTransform()->GetParent(), root->GetTransform());
}

// Switches scenes twice, first by name and then by build index, and follows one object that is
// kept and one that is not.
TEST_F(SceneData, LoadSceneDestroysAllButDontDestroyOnLoad) {
    // The position in this list is the build index: First is 0 and Second is 1. LoadScene takes
    // either form, and the list must be loaded before it is used.
    Write("scenes/build.json", R"({"scenes": ["First", "Second"]})");
    Write("scenes/First.json", R"({"scene":"First","objects":[{"name":"One"}]})");
    Write("scenes/Second.json", R"({"scene":"Second","objects":[{"name":"Two"}]})");
    ASSERT_TRUE(engine::SceneManager::LoadBuildList(Path("scenes/build.json")));
    GameObject* keeper = rt.Scene().Object("Keeper");
    GameObject* loser = rt.Scene().Object("Loser");
    engine::DontDestroyOnLoad(keeper);
    // Taken while the object is alive, since the raw pointer must not be used once the load has
    // destroyed it. The Ref turns false instead.
    Ref<GameObject> loserRef(loser);
    int loaded = 0;
    engine::SceneManager::SceneLoaded().Add([&](engine::Scene) { ++loaded; });
    engine::SceneManager::LoadScene("Second");
    // LoadScene only records the request. Code that calls it can finish its frame with the old
    // objects still valid, and the switch happens in the Frame call below.
    EXPECT_TRUE(loserRef) << "loads happen at the end of the frame";
    rt.Frame();
    EXPECT_FALSE(loserRef);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("Two"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Second");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetBuildIndex(), 1);
    engine::SceneManager::LoadScene(0);
    rt.Frame();
    EXPECT_EQ(GameObject::Find("Two"), nullptr);
    EXPECT_NE(GameObject::Find("One"), nullptr);
    // One call for each completed load, Second and then First.
    EXPECT_EQ(loaded, 2);
    // An unknown name is reported in the log and does not throw.
    engine::SceneManager::LoadScene("Nowhere");
    EXPECT_TRUE(rt.HasLog("Nowhere", engine::LogSeverity::Error));
}

}  // namespace
