/*
 * Builds a small four-floor world for furniture tests, with a camera, a floor controller, lift
 * doors, sounds and a reward system under test control. The constructor clears the static state,
 * creates the world and runs one frame, so a test body starts from a running scene. Tests then
 * create props by path, tap them, grant rewards by hand and count the recorded sounds. Static
 * state is cleared again at the end because it outlives a single test.
 */
#pragma once

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "props/RegisterPropsComponents.h"
#include "world/RegisterWorldComponents.h"
#include "world/camera/CameraControll.h"
#include "world/core/App.h"
#include "world/core/SoundManager.h"
#include "world/core/TovanaRewardSystem.h"
#include "world/core/TovanaUI.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenScale.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The question flow's stand-in: grants at once, or holds requests until Grant.
class FurnitureRewards : public TovanaRewardSystem {
public:
    bool grantAtOnce = false;
    std::vector<std::string> requests;

    void StartCompulsoryQuestions(std::string rewardId, int, float) override {
        // Recorded before the reward is raised, so the request is already listed when handlers run
        // inside this call.
        requests.push_back(rewardId);
        if (grantAtOnce) RewardEvent.Raise(rewardId, 0.0f);
    }
    // Raises the static event shared by reward systems, so it reaches the waiting handlers whether
    // or not this id was requested.
    static void Grant(const std::string& id) { RewardEvent.Raise(id, 1.0f); }
};

// A world of four floors stacked 10 apart (floor i: the rectangle (0, 10 i, 40, 9.5)) with its root, camera,
// lift doors and a sound manager whose effect table names its clips after the sounds, a lowered platform flag
// and a reward stand-in that holds requests.
class FurnitureTest : public ::testing::Test {
public:
    // Valid floor numbers run from 0 to 3; rectangles, floor objects and door pairs are built one
    // per floor and share that index.
    static constexpr int kFloors = 4;

    FurnitureTest() {
        ResetWorldStatics();
        ResetPropsStatics();
        ui = rt.Scene().Add<TovanaUI>("Platform/UI");
        ui->Toggle(false);
        rewards = rt.Scene().Add<FurnitureRewards>("Platform/Rewards");
        TovanaRewardSystem::INSTANCE = rewards;
        BuildWorld();
    }
    ~FurnitureTest() override {
        // Runs while the scene still exists, since rt is a member and is destroyed after this
        // body.
        ResetWorldStatics();
        ResetPropsStatics();
    }

    engine::GameObject* Obj(const std::string& path) { return rt.Scene().Object(path); }
    engine::GameObject* Floor(int i) { return Obj("Play/Game/Floor" + std::to_string(i)); }

    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float length = 1.0f) {
        auto c = std::make_shared<engine::AudioClip>();
        c->name = name;
        c->length = length;
        return c;
    }

    // Plays and one-shots of a clip so far.
    static int Sounded(const std::string& clip) {
        using engine::AudioEventKind;
        return engine::testing::AudioRecorder::Count(AudioEventKind::Play, clip) +
               engine::testing::AudioRecorder::Count(AudioEventKind::OneShot, clip);
    }

    // Touch-down and release in one frame: a click.
    template <class T>
    static void Tap(T* prop) {
        prop->ActionDown({});
        prop->ActionUp({});
    }

    void BuildWorld() {
        using namespace engine;
        GameObject* cameraObject = Obj("Play/Main Camera");
        cameraObject->SetTag("MainCamera");
        // Centred on floor 0: x 20 is the middle of its 40 units, and a half-height of 5 around y
        // 5 shows 0 to 10, which covers its 9.5.
        cameraObject->GetTransform()->SetPosition({20, 5, -10});
        cameraObject->AddComponent<Camera>()->SetOrthographicSize(5);
        cameraObject->AddComponent<TweenPosition>()->SetEnabled(false);

        for (const char* p : {"GUI/Home", "GUI/Up/Up", "GUI/Up/Up_Deactivated", "GUI/Down/Down",
                              "GUI/Down/Down_Deactivated", "GUI/Selection/Button"}) {
            GameObject* g = Obj(std::string("Play/Game/App/") + p);
            g->AddComponent<Button>();
            g->AddComponent<EventTrigger>();
            g->AddComponent<TweenScale>()->SetEnabled(false);
        }
        std::vector<Rect> rects;
        std::vector<Ref<GameObject>> roots;
        std::vector<CameraControll::DoorTweens> doors;
        for (int i = 0; i < kFloors; ++i) {
            rects.push_back(Rect{0, 10.0f * float(i), 40, 9.5f});
            roots.emplace_back(Floor(i));
            CameraControll::DoorTweens d;
            for (int k = 0; k < 2; ++k) {
                auto* leaf = Obj("Play/Game/Floor" + std::to_string(i) + "/Door" + std::to_string(k))
                                 ->AddComponent<TweenLocalPosition>();
                // Leaf 0 slides to x -1 and leaf 1 to x 1, so the pair parts in the middle over
                // 0.5 s. The tweens start disabled, so the doors stay put until one is enabled.
                leaf->to = {k == 0 ? -1.0f : 1.0f, 0, 0};
                leaf->duration = 0.5f;
                leaf->SetEnabled(false);
                (k == 0 ? d.d1 : d.d2) = leaf;
            }
            doors.push_back(d);
        }
        // The lists have to be filled by this point, as the setup function copies them into the
        // controller.
        cam = rt.Scene().Add<CameraControll>("Play/Game/App", [&](CameraControll& c) {
            c.m_FloorRects = rects;
            c.m_FloorObjects = roots;
            c.m_MinX = 0;
            c.m_MaxX = 40;
            c.m_DoorTweens = doors;
        });
        Obj("Play/Game/App")->AddComponent<AudioSource>()->SetPlayOnAwake(false);
        sounds = rt.Scene().Add<SoundManager>("Play/Game/App", [](SoundManager& s) {
            // The table is indexed by the sound's enum value and must be larger than the highest
            // one used below. Slots not listed there get no clip.
            s.m_CustomSounds.resize(38);
            for (auto [type, name] : std::vector<std::pair<CustomSoundType, const char*>>{
                     {CustomSoundType::CurtainsOpen, "CurtainsOpen"}, {CustomSoundType::CurtainsClose, "CurtainsClose"},
                     {CustomSoundType::DoorsOpen, "DoorsOpen"},       {CustomSoundType::DoorsClose, "DoorsClose"},
                     {CustomSoundType::LightOn, "LightOn"},           {CustomSoundType::LightOff, "LightOff"},
                     {CustomSoundType::RadioClick, "RadioClick"}})
                s.m_CustomSounds[size_t(type)] = Clip(name, 0.2f);
        });
        app = rt.Scene().Add<App>("Play/Game/App", [&](App& a) {
            a.m_Camera = cam;
            a.m_Sounds = sounds;
        });
        rt.Frame();
    }

    // Declared ahead of the pointers below, which refer to objects in its scene and own nothing;
    // they are of no use once it is gone.
    engine::testing::TestRuntime rt;
    TovanaUI* ui = nullptr;
    FurnitureRewards* rewards = nullptr;
    CameraControll* cam = nullptr;
    SoundManager* sounds = nullptr;
    App* app = nullptr;
};
