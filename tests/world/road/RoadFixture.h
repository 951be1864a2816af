/*
 * Builds a small four-floor world in code for the tests that derive from RoadTest. The constructor
 * clears static state, adds the platform UI switched off and installs RoadRewards as the shared
 * reward system. A test then calls BuildWorld, which creates the objects and fills in the
 * remaining pointers; until then those are null, and CameraPosition, DoorOpen and DoorClosed must
 * not be called. Time moves only when a test steps rt.
 */
#pragma once

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "world/RegisterWorldComponents.h"
#include "world/camera/CameraControll.h"
#include "world/core/App.h"
#include "world/core/GravityManager.h"
#include "world/core/GravityObject.h"
#include "world/core/GrownUps.h"
#include "world/core/InputProcess.h"
#include "world/core/ObjectBottom.h"
#include "world/core/TovanaRewardSystem.h"
#include "world/core/TovanaUI.h"
#include "world/core/Zorder.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenScale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The question flow's stand-in: grants at once, or holds requests until Grant.
class RoadRewards : public TovanaRewardSystem {
public:
    // While this is false a request is only recorded and nothing is raised, so the caller is left
    // waiting for its reward.
    bool grantAtOnce = true;
    std::vector<std::string> requests;

    void StartCompulsoryQuestions(std::string rewardId, int, float) override {
        // Recorded before the event is raised, so a handler that looks at the list already finds
        // its own request there.
        requests.push_back(rewardId);
        // Handlers run inside this call, so a granted level request is answered before
        // StartCompulsoryQuestions returns.
        if (grantAtOnce) RewardEvent.Raise(rewardId, 0.0f);
    }
};

// Four floors stacked 10 units apart: floor i is the rectangle (0, 10 i, 40, 9.5), its ground a layer-8 box
// whose top is at y = 10 i, its lift doors two leaves under "Floor<i>/Door<k>". The camera (orthographic
// size 5, aspect 2340 / 1080) sits under "Play", the world under "Play/Game".
class RoadTest : public ::testing::Test {
protected:
    static constexpr int kFloors = 4;

    RoadTest() {
        // Statics outlive a single test, so they are cleared before the first object is created
        // and again in the destructor.
        ResetWorldStatics();
        GrownUps::ResetStatics();
        ui = rt.Scene().Add<TovanaUI>("Platform/UI");
        ui->Toggle(false);
        rewards = rt.Scene().Add<RoadRewards>("Platform/Rewards");
        TovanaRewardSystem::INSTANCE = rewards;
    }
    // The body runs before the members are destroyed, so rt and its scene still exist while the
    // statics are cleared.
    ~RoadTest() override {
        ResetWorldStatics();
        GrownUps::ResetStatics();
    }

    // Returns the object at the path and creates it on first use; asking for the same path again
    // gives the same object.
    engine::GameObject* Obj(const std::string& path) { return rt.Scene().Object(path); }

    // A button with press feedback at `path` (Button, EventTrigger, TweenScale).
    engine::GameObject* AddButton(const std::string& path) {
        engine::GameObject* g = Obj(path);
        g->AddComponent<engine::Button>();
        g->AddComponent<engine::EventTrigger>();
        // Disabled so that the button keeps its scale until something starts the feedback.
        g->AddComponent<TweenScale>()->SetEnabled(false);
        return g;
    }

    // The world: managers on "Play/Game/App", floors, grounds, doors, lift car and the main camera.
    // With `active` false the world stays inactive (as before the title screen enters it).
    void BuildWorld(int currentFloor = 0, bool active = true) {
        using namespace engine;
        GameObject* cameraObject = Obj("Play/Main Camera");
        cameraObject->SetTag("MainCamera");
        // Centred on floor 0: x = 20 is the middle of a floor 40 wide, and with a half height of 5
        // the view covers y = 0 to 10.
        cameraObject->GetTransform()->SetPosition({20, 5, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        cameraTween = cameraObject->AddComponent<TweenPosition>();
        cameraTween->SetEnabled(false);

        // Has to come before anything else under "Play/Game", because this call decides whether
        // that root, and with it everything built below, starts out active.
        game = active ? Obj("Play/Game") : rt.Scene().Inactive("Play/Game");
        for (const char* p : {"GUI/Home", "GUI/Up/Up", "GUI/Up/Up_Deactivated", "GUI/Down/Down",
                              "GUI/Down/Down_Deactivated", "GUI/Selection/Button"})
            AddButton(std::string("Play/Game/App/") + p);

        std::vector<Rect> rects;
        std::vector<Ref<GameObject>> roots;
        doors.clear();
        for (int i = 0; i < kFloors; ++i) {
            // Floor 2, for example, spans y = 20 to 29.5, which leaves a gap of 0.5 below floor 3.
            rects.push_back(Rect{0, 10.0f * float(i), 40, 9.5f});
            std::string floor = "Play/Game/Floor" + std::to_string(i);
            roots.emplace_back(Obj(floor));
            GameObject* ground = Obj(floor + "/Ground");
            ground->SetLayer(8);
            // The box is 1 high, so its centre lies 0.5 below the floor line: for floor 3 it is at
            // 29.5 and the top at 30. A width of 40 around x = 20 covers the floor from 0 to 40.
            ground->GetTransform()->SetPosition({20, 10.0f * float(i) - 0.5f, 0});
            ground->AddComponent<BoxCollider2D>()->SetSize({40, 1});
            CameraControll::DoorTweens d;
            for (int k = 0; k < 2; ++k) {
                auto* leaf = Obj(floor + "/Door" + std::to_string(k))->AddComponent<TweenLocalPosition>();
                leaf->from = {0, 0, 0};  // closed
                // The leaves part: the first slides to x = -1, the second to x = 1. DoorOpen and
                // DoorClosed depend on these end points.
                leaf->to = {k == 0 ? -1.0f : 1.0f, 0, 0};
                leaf->duration = 0.5f;
                leaf->SetEnabled(false);
                (k == 0 ? d.d1 : d.d2) = leaf;
            }
            doors.push_back(d);
        }
        car = Obj("Play/Game/Car")->AddComponent<TweenLocalPosition>();
        car->duration = 1;
        // The car follows scaled game time, so it stands still while the time scale is zero.
        car->ignoreTimeScale = false;
        car->SetEnabled(false);

        // The callback borrows rects, roots and currentFloor by reference, so it is valid only
        // while BuildWorld is running.
        cam = rt.Scene().Add<CameraControll>("Play/Game/App", [&](CameraControll& c) {
            c.m_FloorRects = rects;
            c.m_FloorObjects = roots;
            c.m_CurrentFloor = currentFloor;
            c.m_MinX = 0;
            c.m_MaxX = 40;
            c.m_SoftOffset = 2;
            c.m_DoorTweens = doors;
            c.m_ElevatorCollider = car;
        });
        zorder = rt.Scene().Add<Zorder>("Play/Game/App");
        gravity = rt.Scene().Add<GravityManager>("Play/Game/App");
        inputs = rt.Scene().Add<InputProcess>("Play/Game/App");
        // Comes last because it is handed the four components created just before it.
        app = rt.Scene().Add<App>("Play/Game/App", [&](App& a) {
            a.m_Camera = cam;
            a.m_Zorder = zorder;
            a.m_Gravity = gravity;
            a.m_Inputs = inputs;
        });
    }

    // A falling prop of width 1 with its bottom centre `bottom` below its position.
    GravityObject* AddProp(const std::string& path, engine::Vector3 position, float bottom = 0.5f) {
        engine::GameObject* g = Obj(path);
        g->GetTransform()->SetPosition(position);
        auto* b = g->AddComponent<ObjectBottom>();
        b->m_Center = {0, -bottom, 0};
        b->m_Width = 1;
        return g->AddComponent<GravityObject>();
    }

    engine::Vector3 CameraPosition() const { return camera->GetTransform()->GetPosition(); }
    // Looks at the first leaf only and allows 0.01 of slack. While the door is sliding, both this
    // and DoorClosed are false, so one is not the negation of the other.
    bool DoorOpen(int floor) const {
        return doors[size_t(floor)].d1->GetTransform()->GetLocalPosition().x < -0.99f;
    }
    bool DoorClosed(int floor) const {
        return std::abs(doors[size_t(floor)].d1->GetTransform()->GetLocalPosition().x) < 0.01f;
    }

    // Declared first, so it is constructed before the other members and destroyed after them; they
    // point into its scene and own nothing there.
    engine::testing::TestRuntime rt;
    TovanaUI* ui = nullptr;
    RoadRewards* rewards = nullptr;
    engine::Camera* camera = nullptr;
    TweenPosition* cameraTween = nullptr;
    engine::GameObject* game = nullptr;
    std::vector<CameraControll::DoorTweens> doors;
    TweenLocalPosition* car = nullptr;
    CameraControll* cam = nullptr;
    Zorder* zorder = nullptr;
    GravityManager* gravity = nullptr;
    InputProcess* inputs = nullptr;
    App* app = nullptr;
};
