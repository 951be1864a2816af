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
#include "world/core/GameLoopDelegates.h"
#include "world/helpers/LocalRewardSystem.h"
#include "world/tweens/TweenLocalPosition.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

Transform* Root(Scene scene, const std::string& name) {
    for (GameObject* root : scene.GetRootGameObjects())
        if (root->GetName() == name) return root->GetTransform();
    return nullptr;
}

// The authored play scene: play, then the right button of floor 3, enters that floor through the fade (a
// stand-in reward system grants at once; the app's own reward system lives on the platform's canvas).
TEST(TitleScene, PlayThenAFloorButtonEntersThatFloor) {
    ResetWorldStatics();
    engine::testing::TestRuntime rt;
    TypeRegistry& types = rt.GetRuntime().Types();
    RegisterGameComponents(types);  // the shipped scene holds every layer's classes
    std::vector<std::string> entered;
    GameLoopDelegates::OnGameEnteredFromMenu = [&](const std::string& f) { entered.push_back(f); };

    rt.Scene().Add<LocalRewardSystem>("Rewards");
    Scene scene = SceneManager::CreateScene("Play");
    ASSERT_NO_THROW(SceneLoader::LoadSceneFile(rt.AssetRoot() + "/scenes/Play.json", scene));
    rt.Step(0.7f);  // the scene opens from black
    const Vector2 centre{2340 / 2.0f, 1080 / 2.0f};
    engine::testing::TouchScript s;
    s.Tap(0, centre + Vector2{0, -200}, 2).Wait(40);           // play: the floor buttons slide in
    s.Tap(0, centre + Vector2{300, -300 + 200 * 3}, 2).Wait(45);  // floor 3, right side
    s.Run([&] { rt.Frame(); });
    rt.Step(0.2f);

    EXPECT_TRUE(rt.HasLog("PLAY INITIAL LEVEL")) << rt.LogText();
    EXPECT_TRUE(rt.HasLog("PLAY FINAL LEVEL")) << rt.LogText();
    EXPECT_EQ(entered, std::vector<std::string>{"3"});
    Transform* game = Root(scene, "Game");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(Root(scene, "Title")->GetGameObject()->IsActiveSelf());
    App* app = App::_Instance.Get();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->m_Camera->m_CurrentFloor, 3);
    EXPECT_FLOAT_EQ(Camera::GetMain()->GetTransform()->GetLocalPosition().x, 30.0f);
    EXPECT_FALSE(rt.HasLog("Exception")) << rt.LogText();

    // A lift ride down to floor 2 with the scene's doors and car.
    CameraControll* cam = app->m_Camera.Get();
    cam->ElevatorSwitchFloor(2, 0);
    rt.Step(1.2f);
    EXPECT_NEAR(Camera::GetMain()->GetTransform()->GetPosition().y, 14 + Camera::GetMain()->GetOrthographicSize(), 1e-3f);
    rt.Step(1.0f);  // the car leaves 1 s after the request and takes 1 s
    EXPECT_NEAR(cam->m_ElevatorCollider->GetTransform()->GetLocalPosition().y, 20.0f, 1e-3f);
    Transform* door = game->Find("Floor2/LiftDoorLeft");
    EXPECT_NEAR(door->GetLocalPosition().x, 26.5f, 1e-3f);  // open
    EXPECT_FALSE(game->Find("Floor3")->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(rt.HasLog("Exception")) << rt.LogText();
    ResetWorldStatics();
}

}  // namespace
