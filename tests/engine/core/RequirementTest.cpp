/*
 * Checks that rules a component declares in Reflect are enforced while a scene loads. Each row
 * supplies a component type and its fields, and the test builds them into a document held in
 * memory where Room has the children Cupboard, Door and Stop. The component always sits on
 * Cupboard, so error texts share one object path and field references can point at the two
 * siblings. A row with an empty error must load, and the others must throw a SceneLoadError and
 * leave the scene without roots.
 */
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Ref;

namespace {

// Has no data: its presence on the object is what RequireComponent looks for.
class Mark : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<Mark>& r) { r.Base<engine::MonoBehaviour>(); }
};

// A component that names its partners: a door, at least two stops, a label and a Mark beside it.
class Partnered : public engine::MonoBehaviour {
public:
    Ref<GameObject> door;
    std::vector<Ref<GameObject>> stops;
    std::string label;
    int count = 0;
    // Fields are registered for reading and then named again as required, since Field alone leaves
    // a value optional. Only count has no presence rule, so documents may omit it and keep 0.
    static void Reflect(engine::Reflector<Partnered>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("door", &Partnered::door);
        r.Field("stops", &Partnered::stops);
        r.Field("label", &Partnered::label);
        r.Field("count", &Partnered::count);
        r.RequireField("door", &Partnered::door);
        // The 2 is the least number of set references. A list of one reference and one null has
        // two elements but still fails.
        r.RequireField("stops", &Partnered::stops, 2);
        r.RequireField("label", &Partnered::label);
        r.RequireComponent<Mark>();
        // The rule returns an empty text when satisfied and the error message otherwise: count 2
        // passes, count 3 fails.
        r.Check([](const Partnered& p) { return p.count < 3 ? "" : "count must stay below 3"; });
    }
};

// A derived class keeps its base's rules.
class MorePartnered : public Partnered {
public:
    static void Reflect(engine::Reflector<MorePartnered>& r) { r.Base<Partnered>(); }
};

// One case of the table. The mark flag decides whether a Mark is placed beside the component under
// test.
struct Row {
    const char* name;
    const char* type;
    const char* fields;  // JSON object text
    bool mark;
    const char* error;   // empty: loads
};

// GoogleTest finds this by argument lookup and uses it to print the parameter, giving the row's
// name instead of raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class Requirements : public ::testing::TestWithParam<Row> {};

TEST_P(Requirements, LoadErrorNamesFileObjectAndRule) {
    engine::testing::TestRuntime rt;
    rt.GetRuntime().Types().Add<Mark>("Mark");
    rt.GetRuntime().Types().Add<Partnered>("Partnered");
    rt.GetRuntime().Types().Add<MorePartnered>("MorePartnered");
    const Row& row = GetParam();
    // The row's fields are pasted in as JSON text, so they must form a complete object or the
    // parse below throws before the loader runs.
    std::string comps = std::string(R"({"type":")") + row.type + R"(","fields":)" + row.fields + "}";
    if (row.mark) comps += R"(,{"type":"Mark"})";
    nlohmann::json doc = nlohmann::json::parse(R"({"objects":[{"name":"Room","children":[{"name":"Cupboard","components":[)" +
                                               comps + R"(]},{"name":"Door"},{"name":"Stop"}]}]})");
    engine::Scene scene = engine::SceneManager::CreateScene("Fixture");
    std::string error = row.error;
    if (error.empty()) {
        EXPECT_NO_THROW(engine::SceneLoader::LoadSceneJson(doc, "room.json", scene));
        return;
    }
    try {
        engine::SceneLoader::LoadSceneJson(doc, "room.json", scene);
        // FAIL returns from the test at once, so the root count is checked only after the expected
        // exception.
        FAIL() << "loaded";
    } catch (const engine::SceneLoadError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("room.json: object \"Room/Cupboard\": component "), std::string::npos) << msg;
        EXPECT_NE(msg.find(error), std::string::npos) << msg;
    }
    // Room itself is well formed, yet it must not remain when a component two levels down breaks a
    // rule.
    EXPECT_EQ(scene.GetRootCount(), 0);
}

// Meets each rule of Partnered except the Mark, which the row's flag controls. Its two stops are
// exactly the minimum.
constexpr const char* kGood = R"({"door":{"ref":"Room/Door"},"stops":[{"ref":"Room/Stop"},{"ref":"Room/Door"}],"label":"x"})";

// Most rows drop or spoil one thing from kGood. The last one omits door and stops together and
// expects only the derived class's name, so it does not depend on which missing field is reported
// first.
INSTANTIATE_TEST_SUITE_P(
    Reflect, Requirements,
    ::testing::Values(
        Row{"AllMet", "Partnered", kGood, true, ""},
        Row{"ReferenceLeftEmpty", "Partnered",
            R"({"stops":[{"ref":"Room/Stop"},{"ref":"Room/Door"}],"label":"x"})", true,
            "missing required field \"door\""},
        Row{"ListTooShort", "Partnered", R"({"door":{"ref":"Room/Door"},"stops":[{"ref":"Room/Stop"}],"label":"x"})",
            true, "missing required field \"stops\" with at least 2 entries"},
        Row{"NullEntriesDoNotCount", "Partnered",
            R"({"door":{"ref":"Room/Door"},"stops":[{"ref":"Room/Stop"},null],"label":"x"})", true,
            "field \"stops\" with at least 2 entries"},
        Row{"EmptyText", "Partnered", R"({"door":{"ref":"Room/Door"},"stops":[{"ref":"Room/Stop"},{"ref":"Room/Door"}]})",
            true, "missing required field \"label\""},
        Row{"NoComponentBeside", "Partnered", kGood, false, "missing required component Mark on the same object"},
        Row{"OwnRule", "Partnered",
            R"({"door":{"ref":"Room/Door"},"stops":[{"ref":"Room/Stop"},{"ref":"Room/Door"}],"label":"x","count":3})",
            true, "count must stay below 3"},
        Row{"DerivedClassKeepsTheRules", "MorePartnered", R"({"label":"x"})", true, "component MorePartnered"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
