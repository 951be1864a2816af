#include "hospital/GameComponents.h"
#include "app/scene/SceneChecks.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/UiComponents.h"
#include "props/RegisterPropsComponents.h"
#include "world/RegisterWorldComponents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

const char* kCanvas = R"({ "type": "Canvas", "fields": {} })";
const char* kRaycaster = R"({ "type": "GraphicRaycaster", "fields": {} })";
const char* kRect = R"({ "type": "RectTransform", "fields": {} })";

std::string Scene(const std::string& objects) { return R"({ "scene": "Fixture", "objects": [ )" + objects + " ] }"; }

// A world whose camera (orthographic size 4.5, screen 2340 x 1080: half view 9.75) pans within [minX, maxX].
std::string World(float minX, float maxX) {
    return R"({ "name": "Main Camera", "tag": "MainCamera", "active": false,
                "components": [ { "type": "Camera", "fields": { "orthographicSize": 4.5 } } ] },
              { "name": "World", "active": false, "children": [ { "name": "App", "components": [
                { "type": "CameraControll", "fields": { "m_MinX": )" +
           std::to_string(minX) + R"(, "m_MaxX": )" + std::to_string(maxX) + " } } ] } ] }";
}

class SceneChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorldStatics();
        auto& types = rt_.GetRuntime().Types();
        RegisterGameComponents(types);
    }
    void TearDown() override { ResetWorldStatics(); }

    // The load error, or "" when the scene loaded.
    std::string Load(const std::string& text) {
        try {
            engine::SceneLoader::LoadSceneJson(nlohmann::json::parse(text), "fixture.json",
                                               engine::SceneManager::GetActiveScene());
        } catch (const engine::SceneLoadError& e) {
            return e.what();
        }
        return "";
    }

    engine::testing::TestRuntime rt_;
};

}  // namespace

TEST_F(SceneChecksTest, FindingsFailTheLoadNamingTheObject) {
    struct Row {
        const char* name;
        std::string objects;
        const char* error;  // "" when the scene loads
    };
    const Row rows[] = {
        {"ImageUnderNoCanvas",
         std::string(R"({ "name": "Panel", "children": [ { "name": "Image", "components": [ )") + kRect +
             R"(, { "type": "Image", "fields": {} } ] } ] })",
         "fixture.json: object \"Panel/Image\": interface element Image is under no canvas"},
        {"TouchableImageOnCanvasWithoutRaycaster",
         std::string(R"({ "name": "Panel", "components": [ )") + kRect + ", " + kCanvas +
             R"( ], "children": [ { "name": "Button", "components": [ )" + kRect +
             R"(, { "type": "Image", "fields": {} } ] } ] })",
         "object \"Panel/Button\": interface element Image takes touches but its canvas \"Panel\" has no "
         "GraphicRaycaster"},
        {"NearestCanvasCounts",  // a nested canvas without a raycaster hides its graphics from the outer one's
         std::string(R"({ "name": "Outer", "components": [ )") + kRect + ", " + kCanvas + ", " + kRaycaster +
             R"( ], "children": [ { "name": "Inner", "components": [ )" + kRect + ", " + kCanvas +
             R"( ], "children": [ { "name": "Image", "components": [ )" + kRect +
             R"(, { "type": "Image", "fields": {} } ] } ] } ] })",
         "object \"Outer/Inner/Image\": interface element Image takes touches but its canvas \"Outer/Inner\""},
        {"DecorationNeedsNoRaycaster",
         std::string(R"({ "name": "Panel", "components": [ )") + kRect + ", " + kCanvas +
             R"( ], "children": [ { "name": "Shade", "components": [ )" + kRect +
             R"(, { "type": "Image", "fields": { "m_RaycastTarget": false } } ] } ] })",
         ""},
        {"TouchableOnRaycastCanvas",
         std::string(R"({ "name": "Panel", "components": [ )") + kRect + ", " + kCanvas + ", " + kRaycaster +
             R"( ], "children": [ { "name": "Button", "components": [ )" + kRect +
             R"(, { "type": "Image", "fields": {} } ] } ] })",
         ""},
        {"RightSideBeyondLimits", World(-11, 31),
         "object \"World/App\": CameraControll: the right side's view (x 20.25 to 39.75) leaves the pan limits "
         "m_MinX -11 to m_MaxX 31"},
        {"LeftSideBeyondLimits", World(0, 40), "the left side's view (x -0.75 to 18.75) leaves the pan limits"},
        {"BothSidesInside", World(-1, 40), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Scene before = engine::SceneManager::GetActiveScene();
        int roots = before.GetRootCount();
        std::string error = Load(Scene(row.objects));
        if (*row.error == '\0') {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(row.error), std::string::npos) << error;
            EXPECT_EQ(before.GetRootCount(), roots);  // a failed load leaves nothing behind
        }
    }
}

TEST_F(SceneChecksTest, SeveralFindingsAreCounted) {
    std::string error = Load(Scene(std::string(R"({ "name": "A", "components": [ )") + kRect +
                                   R"(, { "type": "Image", "fields": {} } ] }, { "name": "B", "components": [ )" +
                                   kRect + R"(, { "type": "Image", "fields": {} } ] })"));
    EXPECT_NE(error.find("object \"A\": interface element Image is under no canvas (and 1 more)"), std::string::npos)
        << error;
}

// Templates are parts of scenes: a button template loads on its own and meets its canvas where it is placed.
TEST_F(SceneChecksTest, TemplatesAreNotChecked) {
    auto file = std::filesystem::path(rt_.DataPath()) / "Button.json";
    std::ofstream(file) << R"({ "name": "Button", "components": [ )" << kRect << R"(, { "type": "Image", "fields": {} } ] })";
    EXPECT_NO_THROW(engine::SceneLoader::LoadTemplateFile(file.string()));
}

TEST_F(SceneChecksTest, ShippedScenesPass) {
    for (const char* name : {"Start", "Play"}) {
        SCOPED_TRACE(name);
        engine::Scene scene = engine::SceneManager::CreateScene(name);
        try {
            engine::SceneLoader::LoadSceneFile(rt_.AssetRoot() + "/scenes/" + name + ".json", scene);
        } catch (const engine::SceneLoadError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}
