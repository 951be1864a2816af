/*
 * Loads the shipped Play scene and brings its world up in two stages: first with the Game root
 * inactive, when no App may exist yet, then with the root activated, when App, its camera and four
 * floors must be there. A scripted touch on a toy closes the path from input to a pressed object.
 * Order matters: types are registered before the file is loaded, and a frame runs after each
 * change before its effect is checked.
 */
#include "hospital/GameComponents.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/input/TouchScript.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/UiComponents.h"
#include "props/RegisterPropsComponents.h"
#include "world/RegisterWorldComponents.h"
#include "world/camera/CameraControll.h"
#include "world/core/App.h"
#include "world/core/InteractableObject.h"
#include "world/core/TovanaUI.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(PlayScene, LoadsAndTheWorldRunsWhenEntered) {
    // App::_Instance and its like are statics that outlive a test, so leftovers must go before the
    // null check below can mean anything.
    ResetWorldStatics();
    engine::testing::TestRuntime rt;
    TypeRegistry& types = rt.GetRuntime().Types();
    RegisterGameComponents(types);  // the shipped scene holds every layer's classes

    Scene scene = SceneManager::CreateScene("Play");
    ASSERT_NO_THROW(SceneLoader::LoadSceneFile(rt.AssetRoot() + "/scenes/Play.json", scene));
    rt.Frame();
    EXPECT_EQ(App::_Instance.Get(), nullptr);  // the world waits for the title screen

    GameObject* game = GameObject::Find("Game");
    ASSERT_EQ(game, nullptr);  // inactive objects are not found by name
    Transform* gameT = nullptr;
    for (GameObject* root : scene.GetRootGameObjects())
        if (root->GetName() == "Game") gameT = root->GetTransform();
    ASSERT_NE(gameT, nullptr);
    gameT->GetGameObject()->SetActive(true);
    rt.Frame();
    App* app = App::_Instance.Get();
    ASSERT_NE(app, nullptr);
    CameraControll* cam = app->m_Camera.Get();
    ASSERT_NE(cam, nullptr);
    ASSERT_EQ(cam->FloorCount(), 4);
    EXPECT_TRUE(cam->m_FloorObjects[0]->IsActiveSelf());
    for (int f = 1; f < 4; ++f) EXPECT_FALSE(cam->m_FloorObjects[size_t(f)]->IsActiveSelf());
    EXPECT_FALSE(rt.HasLog("order", LogSeverity::Error)) << rt.LogText();

    // Once the platform lowers its flag, a touch on a prop presses it.
    TovanaUI::Instance->Toggle(false);
    GameObject* toy = gameT->Find("Floor0/Toy")->GetGameObject();
    auto* interactable = toy->GetComponent<InteractableObject>();
    // Projecting the toy's world position through the main camera gives the touch its screen
    // point, whatever the camera's framing.
    Vector3 screen = Camera::GetMain()->WorldToScreenPoint(toy->GetTransform()->GetPosition());
    engine::testing::TouchScript s;
    s.Frame().Down(0, {screen.x, screen.y});
    s.Run([&] { rt.Frame(); });
    EXPECT_TRUE(interactable->m_Pressed) << rt.LogText();
    ResetWorldStatics();
}

}  // namespace
