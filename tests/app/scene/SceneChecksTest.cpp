/*
 * Loads small scene texts through the scene loader and checks which interface, camera and touch
 * findings become a load error, and which object the message names. String builders assemble the
 * JSON, the fixture registers the component types, and Load turns the thrown error into text that
 * the tests search. The shipped scenes must load without findings, and their animator states are
 * checked straight from the JSON files. Scenes that load go into the shared active scene, so tests
 * with several rows must allow for what earlier rows left.
 */
#include "hospital/GameComponents.h"
#include "app/scene/SceneChecks.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/animation/AnimationClip.h"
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
#include <functional>

namespace {

const char* kCanvas = R"({ "type": "Canvas", "fields": {} })";
const char* kRaycaster = R"({ "type": "GraphicRaycaster", "fields": {} })";
const char* kRect = R"({ "type": "RectTransform", "fields": {} })";

std::string Scene(const std::string& objects) { return R"({ "scene": "Fixture", "objects": [ )" + objects + " ] }"; }

// A world whose camera (orthographic size 4.5, screen 2340 x 1080: half view 9.75) pans within [minX, maxX].
std::string World(float minX, float maxX) {
    // Both roots are inactive, yet the checks read them. std::to_string writes -11 as -11.000000,
    // but the expected error shows -11, so the message prints the parsed number and not this text.
    return R"({ "name": "Main Camera", "tag": "MainCamera", "active": false,
                "components": [ { "type": "Camera", "fields": { "orthographicSize": 4.5 } } ] },
              { "name": "World", "active": false, "children": [ { "name": "App", "components": [
                { "type": "CameraControll", "fields": { "m_MinX": )" +
           std::to_string(minX) + R"(, "m_MaxX": )" + std::to_string(maxX) + " } } ] } ] }";
}

class SceneChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static world state outlives a fixture, so it is cleared before the first load and again
        // in TearDown.
        ResetWorldStatics();
        auto& types = rt_.GetRuntime().Types();
        RegisterGameComponents(types);
    }
    void TearDown() override { ResetWorldStatics(); }

    // The load error, or "" when the scene loaded.
    std::string Load(const std::string& text) {
        // Only a scene load error becomes text. A fixture that is not valid JSON throws another
        // exception type, which escapes and fails the test instead of posing as a finding.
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
    // An Image takes touches unless m_RaycastTarget is false. The camera rows use views 19.5 wide:
    // the right one, centred on x 30, ends at 39.75, and the left one, centred on 9, starts at
    // -0.75. Limits -11 to 31 therefore trip only the right side, 0 to 40 only the left, and -1 to
    // 40 hold both.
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
        // Counted anew for each row, because the scenes of passing rows stay loaded and raise the
        // number.
        int roots = before.GetRootCount();
        std::string error = Load(Scene(row.objects));
        // An empty expectation needs its own branch: find with an empty string succeeds at
        // position 0 in any text, so a failed load would pass as a good one.
        if (*row.error == '\0') {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(row.error), std::string::npos) << error;
            EXPECT_EQ(before.GetRootCount(), roots);  // a failed load leaves nothing behind
        }
    }
}

// Two roots with the same finding give one exception: the text describes A, the first in the list,
// and the count covers B.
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
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the loader opens it. Its object is of the kind that fails in a scene: an Image with
    // no canvas above it.
    std::ofstream(file) << R"({ "name": "Button", "components": [ )" << kRect << R"(, { "type": "Image", "fields": {} } ] })";
    EXPECT_NO_THROW(engine::SceneLoader::LoadTemplateFile(file.string()));
}

TEST_F(SceneChecksTest, ShippedScenesPass) {
    for (const char* name : {"Start", "Play"}) {
        SCOPED_TRACE(name);
        // Each file is loaded into a scene of its own, and ADD_FAILURE lets the loop go on, so a
        // finding in Start does not hide one in Play.
        engine::Scene scene = engine::SceneManager::CreateScene(name);
        try {
            engine::SceneLoader::LoadSceneFile(rt_.AssetRoot() + "/scenes/" + name + ".json", scene);
        } catch (const engine::SceneLoadError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// Every animator state in the shipped scenes and templates plays a clip the manifests hold, and the clip
// changes something on screen (keys on a curve or a sprite curve).
TEST_F(SceneChecksTest, ShippedAnimatorStatesPlayClipsWithKeys) {
    std::vector<std::string> found;
    int states = 0;
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& j,
                                                                              const std::string& file) {
        if (j.is_object()) {
            // On a const json object, operator[] with a missing key is undefined behaviour, so
            // contains guards each lookup.
            if (j.contains("type") && j["type"] == "Animator" && j.contains("fields") && j["fields"].contains("controller"))
                for (const auto& layer : j["fields"]["controller"].value("layers", nlohmann::json::array()))
                    for (const auto& state : layer.value("states", nlohmann::json::array())) {
                        ++states;
                        std::string name = state.value("name", std::string("?"));
                        std::string clip = state.value("clip", std::string());
                        // A missing clip and an empty one both arrive as an empty string; they
                        // skip the lookup and are reported as naming no clip.
                        auto c = clip.empty() ? nullptr : engine::AnimationClips::Find(clip);
                        if (clip.empty()) found.push_back(file + ": state \"" + name + "\" names no clip");
                        else if (!c) found.push_back(file + ": state \"" + name + "\": no clip \"" + clip + "\"");
                        else if (!c->HasKeys()) found.push_back(file + ": clip \"" + clip + "\" has no keys");
                    }
            for (const auto& [k, v] : j.items()) walk(v, file);
        } else if (j.is_array()) {
            for (const auto& v : j) walk(v, file);
        }
    };
    for (const char* folder : {"scenes", "resources"})
        for (const auto& e : std::filesystem::recursive_directory_iterator(rt_.AssetRoot() + "/" + folder))
            if (e.path().extension() == ".json") {
                // Every .json file under the two folders is parsed, whether or not it holds a
                // scene; one that does not parse throws and ends the test.
                std::ifstream in(e.path());
                walk(nlohmann::json::parse(in), e.path().lexically_relative(rt_.AssetRoot()).string());
            }
    // Guards against a walk that finds nothing: if the controller's layout changed, no state would
    // be met and the list of problems would stay empty.
    EXPECT_GT(states, 90);
    for (const std::string& f : found) ADD_FAILURE() << f;
}

// The play world's floor 0 seen by a camera that pans over x -1 to 40 (camera x 8.75 to 30.25), with the shelf
// button at the bottom left (screen x 14.5 to 174.5, y 7.5 to 167.5: world x -0.88 to 0.45 at the left stop).
std::string FloorWithButton(const std::string& floorObjects) {
    // The reference resolution equals the screen, so a canvas unit is a pixel, and 120 pixels make
    // a world unit (1080 over a view 9 high). The button's centre is 94.5 pixels from the left
    // (1170 - 1075.5) and its right edge 174.5, or 1.45 units; with the view starting at x -1,
    // that is world x 0.45. The refs name floors that come later in the text, so a renamed floor
    // must change in both places.
    return R"({ "name": "Main Camera", "tag": "MainCamera",
                "components": [ { "type": "Camera", "fields": { "orthographicSize": 4.5 } } ] },
              { "name": "World", "active": false, "children": [
                { "name": "App", "components": [ { "type": "CameraControll", "fields": {
                    "m_MinX": -1, "m_MaxX": 40, "m_FloorRects": [ [ -1, -6, 41, 9.5 ], [ -1, 4, 41, 9.5 ] ],
                    "m_FloorObjects": [ { "ref": "World/Floor0" }, { "ref": "World/Floor1" } ] } } ],
                  "children": [ { "name": "GUI", "components": [
                    { "type": "RectTransform", "fields": { "m_SizeDelta": [ 2340, 1080 ] } },
                    { "type": "Canvas", "fields": {} },
                    { "type": "CanvasScaler", "fields": { "m_ReferenceResolution": [ 2340, 1080 ], "m_MatchWidthOrHeight": 1 } },
                    { "type": "GraphicRaycaster", "fields": {} } ],
                    "children": [ { "name": "Button", "position": [ -1075.5, -452.5, 0 ], "components": [
                      { "type": "RectTransform", "fields": { "m_AnchorMin": [ 0, 0 ], "m_AnchorMax": [ 0, 0 ], "m_SizeDelta": [ 160, 160 ] } },
                      { "type": "Image", "fields": {} }, { "type": "Button", "fields": {} } ] } ] } ] },
                { "name": "Floor0", "children": [ )" +
           floorObjects + R"( ] },
                { "name": "Floor1", "children": [] } ] })";
}

// A second canvas on floor 0 with a button at the given canvas position (the shelf button's is -1075.5, -452.5).
std::string FloorButton(float x, float y) {
    // Measured from the canvas centre, a gift at -1000, -400 spans x -1075 to -925 and y -475 to
    // -325. That overlaps the shelf button, which spans x -1155.5 to -995.5 and y -532.5 to
    // -372.5. At 1000, 400 the gift is in the opposite corner.
    return R"({ "name": "Effects", "components": [
                { "type": "RectTransform", "fields": { "m_SizeDelta": [ 2340, 1080 ] } }, { "type": "Canvas", "fields": {} },
                { "type": "GraphicRaycaster", "fields": {} } ],
              "children": [ { "name": "Gift", "position": [ )" +
           std::to_string(x) + ", " + std::to_string(y) + R"(, 0 ], "components": [
                { "type": "RectTransform", "fields": { "m_SizeDelta": [ 150, 150 ] } },
                { "type": "Image", "fields": {} }, { "type": "Button", "fields": {} } ] } ] })";
}

// x is the centre of the collider, which always spans y -5.4 to -5.0; rows vary its place and
// width along the floor. The enabled flag belongs to the InteractableObject component, not to the
// object.
std::string Prop(const char* name, float x, float width, bool enabled = true) {
    return std::string(R"({ "name": ")") + name + R"(", "position": [ )" + std::to_string(x) +
           R"(, -5.2, 0 ], "components": [ { "type": "BoxCollider2D", "fields": { "size": [ )" + std::to_string(width) +
           R"(, 0.4 ] } }, { "type": "InteractableObject", "enabled": )" + (enabled ? "true" : "false") + " } ] }";
}

TEST_F(SceneChecksTest, TouchablesNeedAPointClearOfTheButtons) {
    struct Row {
        const char* name;
        std::string objects;
        const char* error;  // "" when the scene loads
    };
    // A sponge from x -0.5 to -0.1 lies under the button at the left stop, and moving the camera
    // uncovers at most the 14.5 pixels between button and screen edge. One reaching 0.55 leaves a
    // strip of 0.1 and is still refused, while one reaching 0.8 leaves 0.35 and passes, so the gap
    // needed lies between the two. The car, x -15 to -13, is outside the floor's -1 to 40 and is
    // not counted.
    const Row rows[] = {
        {"UnderTheButtonAtEveryStop", Prop("Sponge", -0.3f, 0.4f),
         "object \"World/Floor0/Sponge\": on floor 0 no touch point lies clear of the button \"World/App/GUI/Button\" "
         "at any camera position"},
        {"OnlyAStripNextToTheButton", Prop("Sponge", 0.375f, 0.35f), "World/Floor0/Sponge"},
        {"ClearOfTheButton", Prop("Sponge", 3.0f, 0.4f), ""},
        {"ClearBeyondAFingertip", Prop("Sponge", 0.6f, 0.4f), ""},
        {"NotTouchableWithoutAnEnabledInteractable", Prop("Sponge", -0.3f, 0.4f, false), ""},
        {"ParkedOutsideTheFloor", Prop("Car", -14.0f, 2.0f), ""},
        {"ButtonOnAButton", FloorButton(-1000, -400),
         "object \"World/Floor0/Effects/Gift\": on floor 0 the button overlaps the button \"World/App/GUI/Button\""},
        {"ButtonBesideAButton", FloorButton(1000, 400), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error = Load(Scene(FloorWithButton(row.objects)));
        if (*row.error == '\0') EXPECT_EQ(error, "");
        else EXPECT_NE(error.find(row.error), std::string::npos) << error;
        // All rows use the same root names, so the roots Find returns are removed before the next
        // row builds its own. No frame runs between rows, hence the immediate form; the null check
        // covers rows whose load failed.
        for (const char* root : {"World", "Main Camera"})
            if (auto* g = engine::GameObject::Find(root)) engine::DestroyImmediate(g);
    }
}
