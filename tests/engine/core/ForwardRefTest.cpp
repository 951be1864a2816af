// Reference fields to a class that is only declared in this file: Reflect can live in a header that
// forward-declares what its fields point at.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

class FarAway;  // defined in ForwardRefTarget.cpp only
void RegisterFarAway(engine::TypeRegistry& r);
// Reads the mark where the class is complete. An empty reference gives -1, so the 7 expected below
// proves that a real FarAway was found.
int MarkOf(const engine::Ref<FarAway>& r);

namespace {

class Pointer : public engine::MonoBehaviour {
public:
    // FarAway has to stay incomplete here: including its definition would take away the very
    // condition under test.
    engine::Ref<FarAway> far;
    std::vector<engine::Ref<FarAway>> many;
    static void Reflect(engine::Reflector<Pointer>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("far", &Pointer::far);
        r.Field("many", &Pointer::many);
    }
};

TEST(ForwardRef, ResolvesAndChecksTypeWithoutTheClassDefinition) {
    engine::testing::TestRuntime rt;
    // Both types are registered before loading because the scene text names them only by string.
    RegisterFarAway(rt.GetRuntime().Types());
    rt.GetRuntime().Types().Add<Pointer>("Pointer");
    // "far" names just the target object and leaves the component to be found from the field's
    // type, while "many" names the component as well. Both have to end at the same component.
    auto doc = nlohmann::json::parse(R"({"objects":[
        {"name":"Target","components":[{"type":"FarAway"}]},
        {"name":"P","components":[{"type":"Pointer","fields":{"far":{"ref":"Target"},
            "many":[{"ref":"Target","component":"FarAway"}]}}]}]})");
    engine::SceneLoader::LoadSceneJson(doc, "fixture", engine::SceneManager::GetActiveScene());
    auto* p = engine::GameObject::Find("P")->GetComponent<Pointer>();
    EXPECT_EQ(MarkOf(p->far), 7);
    ASSERT_EQ(p->many.size(), 1u);
    EXPECT_TRUE(p->many[0] == p->far);

    // P carries a Pointer but no FarAway, so the reference has a target object without a component
    // of the field's type, and loading must throw.
    auto bad = nlohmann::json::parse(R"({"objects":[{"name":"Q","components":[{"type":"Pointer","fields":{"far":{"ref":"P"}}}]},
        {"name":"P","components":[{"type":"Pointer"}]}]})");
    EXPECT_THROW(engine::SceneLoader::LoadSceneJson(bad, "fixture", engine::SceneManager::GetActiveScene()),
                 engine::SceneLoadError);
}

}  // namespace
