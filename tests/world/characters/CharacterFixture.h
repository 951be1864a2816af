/*
 * Builds a small but complete world in code, so that character tests need no scene files. The
 * constructor resets shared state, lets BuildWorld create the floor, the templates and the
 * managers, runs one frame and clears the recorded sounds and logs. A test then adds characters
 * and props, acts on them with Press, DragTo and Release, and moves time through rt. Lists indexed
 * by an enum have their slots filled by number, and clips carry predictable names, so a test can
 * tell which sound was played.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "world/RegisterWorldComponents.h"
#include "world/camera/CameraControll.h"
#include "world/camera/CharRepositioning.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterMouth.h"
#include "world/characters/CharacterTriggerBody.h"
#include "world/characters/CharacterTriggerHand.h"
#include "world/characters/HatTrigger.h"
#include "world/characters/MountRefactor.h"
#include "world/characters/SickMode.h"
#include "world/characters/Snapper.h"
#include "world/core/App.h"
#include "world/core/GravityManager.h"
#include "world/core/InputProcess.h"
#include "world/core/ObjectBottom.h"
#include "world/core/SoundManager.h"
#include "world/core/TovanaRewardSystem.h"
#include "world/core/TovanaUI.h"
#include "world/core/Zorder.h"
#include "world/effects/BubblesController.h"
#include "world/effects/Particles.h"
#include "world/tweens/TweenScale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fixture {

// The name matters more than the audio: OneShots finds a played clip by it.
inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float length = 1.0f) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->length = length;
    return c;
}

// The default is stored for every type, but only Int parameters have a use for it.
inline engine::AnimatorControllerParameter Param(const char* name, engine::AnimatorControllerParameterType type,
                                                 int defaultInt = 0) {
    engine::AnimatorControllerParameter p;
    p.name = name;
    p.type = type;
    p.defaultInt = defaultInt;
    return p;
}

// All states of the layer get the same length.
inline engine::AnimatorControllerLayer Layer(const char* name, std::vector<const char*> states, float length = 1) {
    engine::AnimatorControllerLayer l;
    l.name = name;
    for (const char* s : states) {
        engine::AnimatorState st;
        st.name = s;
        st.length = length;
        l.states.push_back(st);
    }
    return l;
}

// Body animator: the index parameters, the drag floats, one pose bool "Lie" and layers 0..5 (layer 1 "Idle").
inline engine::AnimatorController BodyController() {
    using T = engine::AnimatorControllerParameterType;
    engine::AnimatorController c;
    // SickIndex starts at -1 while the other Int parameters start at 0, so a fresh body does not
    // begin with sick index 0.
    c.parameters = {Param("IdleIndex", T::Int), Param("YogaBallIndex", T::Int), Param("YogaPoseIndex", T::Int),
                    Param("SickIndex", T::Int, -1), Param("DragPowerHorizontal", T::Float),
                    Param("DragPowerVertical", T::Float), Param("Lie", T::Bool)};
    // A layer's index is its place in this list: Drag is 3, RightHand 4 and LeftHand 5. Inserting
    // a layer shifts all that follow.
    c.layers = {Layer("Base", {"Stand"}), Layer("Pose", {"Idle"}), Layer("Sit", {"Sit"}), Layer("Drag", {"Sway"}),
                Layer("RightHand", {"Reach"}), Layer("LeftHand", {"Reach"})};
    return c;
}

inline engine::AnimatorController EyesController() {
    using T = engine::AnimatorControllerParameterType;
    engine::AnimatorController c;
    c.parameters = {Param("InverseBlinking", T::Bool), Param("Close", T::Bool)};
    c.layers = {Layer("Base", {"Open"})};
    return c;
}

inline engine::AnimatorController MouthController() {
    engine::AnimatorController c;
    // A single float parameter; the eleven states are told apart by name and last 0.5 s each.
    c.parameters = {Param("Sickness", engine::AnimatorControllerParameterType::Float)};
    c.layers = {Layer("Base", {"Neutral", "Smile", "Open", "Eat", "Laugh", "Wow", "Mad", "Drink", "Talk", "Breath",
                               "Shut"},
                      0.5f)};
    return c;
}

}  // namespace fixture

// One floor (rectangle (-20, 0, 60, 9.5), ground top at y = 0) under a world root with every manager the
// characters reach: sounds (every effect sound has a clip named after it), particles and bubbles (templates
// per kind), repositioning, gravity, input and the camera. Characters are built from the rig paths in code.
class CharacterTest : public ::testing::Test {
protected:
    // The order matters. Statics are reset before anything is built, so nothing leaks in from an
    // earlier test, and the fixed seed makes random choices repeat from run to run. The frame lets
    // the new components start; sounds and logs are cleared after it, so a test counts only what
    // it causes itself.
    CharacterTest() {
        ResetWorldStatics();
        engine::Random::InitState(7);
        rt.Scene().Add<TovanaUI>("Platform/UI")->Toggle(false);
        BuildWorld();
        rt.Frame();
        engine::testing::AudioRecorder::Clear();
        rt.ClearLogs();
    }
    // The body runs before the members are destroyed, so the runtime still exists while the
    // statics are reset.
    ~CharacterTest() override { ResetWorldStatics(); }

    // Serves both to create a node and to reach it again later, so a path must be spelled the same
    // way each time.
    engine::GameObject* Obj(const std::string& path) { return rt.Scene().Object(path); }

    // Works from the bottom up: camera, buttons and ground, then templates, then the managers, and
    // App last because it refers to all the managers.
    void BuildWorld() {
        using namespace engine;
        GameObject* camGo = Obj("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->GetTransform()->SetPosition({0, 3, -10});
        camera = camGo->AddComponent<Camera>();
        camera->SetOrthographicSize(5);

        for (const char* p : {"GUI/Home", "GUI/Up/Up", "GUI/Up/Up_Deactivated", "GUI/Down/Down",
                              "GUI/Down/Down_Deactivated", "GUI/Selection/Button"}) {
            GameObject* b = Obj(std::string("World/App/") + p);
            b->AddComponent<Button>();
            b->AddComponent<EventTrigger>();
            // Added switched off, so no button starts scaling by itself.
            b->AddComponent<TweenScale>()->SetEnabled(false);
        }
        floor = Obj("World/Floor0");
        GameObject* ground = Obj("World/Floor0/Ground");
        ground->SetLayer(8);
        // The box is 1 high and centred at y = -0.5, which puts its top edge at 0. Change the
        // height and the centre together, or characters placed at y = 0 will no longer stand on
        // it.
        ground->GetTransform()->SetPosition({0, -0.5f, 5});
        ground->AddComponent<BoxCollider2D>()->SetSize({60, 1});

        // The templates are made inactive and switched on further down, once their components are
        // in place.
        GameObject* shot = rt.Scene().Inactive("Templates/AudioShot");
        shot->AddComponent<AudioSource>()->SetPlayOnAwake(false);
        for (int i = 0; i < 6; ++i) {
            // The number in the name is also the index in the list, so kind 3 uses Particle3.
            GameObject* p = rt.Scene().Inactive("Templates/Particle" + std::to_string(i));
            p->AddComponent<ParticleSystem>();
            particleTemplates.emplace_back(p);
        }
        // Index 0 stays null, so that a condition's number is its index: BrokenArm is 2 and gets
        // Bubble2.
        std::vector<Ref<GameObject>> bubbleTemplates{nullptr};
        for (int i = 1; i <= 7; ++i) bubbleTemplates.emplace_back(rt.Scene().Inactive("Templates/Bubble" + std::to_string(i)));
        for (auto& t : particleTemplates) t->SetActive(true);
        // Starts at 1 to step over the null entry.
        for (size_t i = 1; i < bubbleTemplates.size(); ++i) bubbleTemplates[i]->SetActive(true);
        shot->SetActive(true);
        // The templates are active now, so their common parent is moved 100 units down, far away
        // from the floor and the characters.
        rt.Scene().Object("Templates")->GetTransform()->SetPosition({0, -100, 0});

        const std::string app = "World/App";
        cam = rt.Scene().Add<CameraControll>(app, [&](CameraControll& c) {
            // Starts at x = -20 and is 60 wide, so it ends at 40; the camera limits below repeat
            // these two edges.
            c.m_FloorRects = {Rect{-20, 0, 60, 9.5f}};
            c.m_FloorObjects = {Ref<GameObject>(floor)};
            c.m_MinX = -20;
            c.m_MaxX = 40;
        });
        zorder = rt.Scene().Add<Zorder>(app);
        gravity = rt.Scene().Add<GravityManager>(app);
        inputs = rt.Scene().Add<InputProcess>(app);
        Obj(app)->AddComponent<AudioSource>()->SetPlayOnAwake(false);
        sounds = rt.Scene().Add<SoundManager>(app, [&](SoundManager& s) {
            // The null at index 0 lets clip i stand for sound number i, named "Custom" plus i. The
            // loop ends at GiftOpen, so a sound type numbered after it would have no clip here.
            s.m_CustomSounds.push_back(nullptr);
            for (int i = 1; i <= int(CustomSoundType::GiftOpen); ++i) s.m_CustomSounds.push_back(fixture::Clip("Custom" + std::to_string(i)));
            s.m_PickSounds = {nullptr, fixture::Clip("Pick")};
            s.m_DropSounds = {nullptr, fixture::Clip("Drop")};
            s.m_AudioShot = shot;
        });
        particles = rt.Scene().Add<Particles>(app, [&](Particles& p) { p.m_Particles = particleTemplates; });
        bubbles = rt.Scene().Add<BubblesController>(app, [&](BubblesController& b) {
            b.m_Bubbles = bubbleTemplates;
            // One unit above the head and one towards the camera; the bubble tests compare the
            // bubble's position with the head plus this offset.
            b.m_Offset = {0, 1, -1};
        });
        reposition = rt.Scene().Add<CharRepositioning>(app);
        // Must stay last: the fields copied here are set by the statements above and are null
        // until then.
        root = rt.Scene().Add<App>(app, [&](App& a) {
            a.m_Camera = cam;
            a.m_Zorder = zorder;
            a.m_Gravity = gravity;
            a.m_Inputs = inputs;
            a.m_Sounds = sounds;
            a.m_Particles = particles;
            a.m_BubblesController = bubbles;
            a.m_Reposition = reposition;
        });
    }

    // A character with the full rig at `position` (its feet), sick with `sick` (None: healthy), standing on
    // the ground. Its hand receivers accept hand props, the body receiver body and leg props, the head hats
    // and glasses.
    Character* AddCharacter(const std::string& name, engine::Vector3 position, ConditionType sick = ConditionType::None,
                            bool withSickMode = true) {
        using namespace engine;
        // Every node is reached by its path, so each character in a test needs a name of its own.
        const std::string base = "World/Floor0/" + name;
        // Stays inactive until the rig is finished. Components look up their parts by path when
        // they wake, so waking them earlier would let them meet a half-built body.
        GameObject* go = rt.Scene().Inactive(base);
        go->SetTag("Patient");
        go->SetLayer(14);
        go->GetTransform()->SetPosition(position);
        auto node = [&](const std::string& path) { return Obj(base + "/" + path); };
        // Naming the leaves is enough, as the nodes between them, such as Spine1 or the head, come
        // into being along the path. The spaces and the "1" endings belong to the names and must
        // match exactly.
        for (const char* p : {"Body0", "Body1/RightLeg1 1/RightSprite1", "Body1/RightLeg1 1/RightLeg2 1/RightSprite2",
                              "Body1/LeftLeg1 1/LeftSprite1", "Body1/LeftLeg1 1/LeftLeg2 1/LeftSprite2",
                              "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftSprite1",
                              "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1/LeftSprite2",
                              "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightSprite1",
                              "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/RightSprite2",
                              "Body1/Spine1/Spine2/LogoPositions", "Body1/BodySprite", "Body1/BodySprite2", "Skirt",
                              "Body1/BodySkirt", "Body1/Spine1/Spine2/Spine3/Head 1/SnotPivot",
                              "Body1/Spine1/Spine2/Spine3/Head 1/HeadEffect",
                              "Body1/Spine1/Spine2/Spine3/Head 1/IndicatorTeeth",
                              "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1/IndicatorLeftArm",
                              "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/IndicatorRightArm",
                              "Body1/LeftLeg1 1/LeftLeg2 1/IndicatorLeftLeg",
                              "Body1/RightLeg1 1/RightLeg2 1/IndicatorRightLeg"})
            node(p);
        // Effect and indicator nodes exist but start hidden, so a test can see them being switched
        // on.
        for (const char* p : {"Body1/Spine1/Spine2/Spine3/Head 1/SnotPivot", "Body1/Spine1/Spine2/Spine3/Head 1/HeadEffect",
                              "Body1/Spine1/Spine2/Spine3/Head 1/IndicatorTeeth",
                              "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1/IndicatorLeftArm",
                              "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/IndicatorRightArm",
                              "Body1/LeftLeg1 1/LeftLeg2 1/IndicatorLeftLeg",
                              "Body1/RightLeg1 1/RightLeg2 1/IndicatorRightLeg"})
            node(p)->SetActive(false);
        // The spine nodes keep their zero offset, so the head sits 0.8 + 1.2 = 2.0 above the feet.
        node("Body1")->GetTransform()->SetLocalPosition({0, 0.8f, 0});
        node("Body1/Spine1/Spine2/Spine3/Head 1")->GetTransform()->SetLocalPosition({0, 1.2f, 0});
        // Each hand takes props meant for either hand or for both, so the mount type alone does
        // not decide which hand a prop ends up in.
        AddReceiver<CharacterTriggerHand>(base, Character::kRightHandPath, {0.6f, -0.4f, 0.1f},
                                          {MountType::RightHand, MountType::LeftHand, MountType::BothHands});
        AddReceiver<CharacterTriggerHand>(base, Character::kLeftHandPath, {-0.6f, -0.4f, 0.1f},
                                          {MountType::RightHand, MountType::LeftHand, MountType::BothHands});
        AddReceiver<CharacterTriggerBody>(base, "BodyTrigger", {0, 1.2f, 0.1f},
                                          {MountType::Body, MountType::LeftLeg, MountType::RightLeg});
        AddReceiver<HatTrigger>(base, "Body1/Spine1/Spine2/Spine3/Head 1/HatTrigger", {0, 0.2f, 0.1f},
                                {MountType::Hat, MountType::Glasses});
        node(std::string(Character::kRightHandPath) + "/Hand")->AddComponent<SpriteRenderer>();

        GameObject* mouth = node(Character::kMouthPath);
        mouth->AddComponent<Animator>()->SetRuntimeAnimatorController(fixture::MouthController());
        mouth->AddComponent<SpriteRenderer>();
        mouth->AddComponent<CharacterMouth>();
        node(std::string(Character::kMouthPath) + "/Particle_eating")->AddComponent<ParticleSystem>();
        node(Character::kEyesPath)->AddComponent<Animator>()->SetRuntimeAnimatorController(fixture::EyesController());

        auto* box = go->AddComponent<BoxCollider2D>();
        // A height of 2.4 with the centre raised by 1.2 makes the collider reach from the feet, at
        // 0, up to 2.4.
        box->SetSize({1, 2.4f});
        box->SetOffset({0, 1.2f});
        auto* bottom = go->AddComponent<ObjectBottom>();
        bottom->m_Center = {0, 0, 0};
        bottom->m_Width = 0.8f;
        go->AddComponent<Animator>()->SetRuntimeAnimatorController(fixture::BodyController());
        auto* c = go->AddComponent<Character>();
        // Index 0 is left without sounds; 1 to 10 get one clip each, named after the expression
        // with that number.
        c->m_EmotionSound.resize(11);
        for (int i = 1; i < 11; ++i)
            c->m_EmotionSound[size_t(i)].m_Sounds = {fixture::Clip(ExpressionName(ExpressionType(i)), 1.0f)};
        // Passing false is not the same as ConditionType::None: None still gives the character a
        // SickMode, with nothing to heal, while false leaves the component out.
        if (withSickMode) go->AddComponent<SickMode>()->m_SickType = sick;
        go->AddComponent<Snapper>();
        // The whole rig wakes here, so anything that must be in place at that moment has to be
        // added above this line.
        go->SetActive(true);
        return c;
    }

    // Creates or reaches the node below the character and makes it a drop target. The collider is
    // a trigger, so it reports overlaps without pushing props away. R must have m_CanOrder and
    // m_AvailableTypes.
    template <class R>
    R* AddReceiver(const std::string& base, const std::string& path, engine::Vector3 local, std::vector<MountType> types) {
        engine::GameObject* g = Obj(base + "/" + path);
        g->GetTransform()->SetLocalPosition(local);
        auto* box = g->AddComponent<engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.6f, 0.6f});
        R* r = g->AddComponent<R>();
        r->m_CanOrder = false;
        r->m_AvailableTypes = std::move(types);
        return r;
    }

    // A plain treatment prop: a removable MountRefactor of `type` healing `heals`.
    MountRefactor* AddMount(const std::string& name, engine::Vector3 position, MountType type,
                            ConditionType heals = ConditionType::None) {
        using namespace engine;
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition(position);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetSize({0.4f, 0.4f});
        box->SetIsTrigger(true);
        // The prop is 0.4 high, so its bottom is 0.2 below its centre.
        g->AddComponent<ObjectBottom>()->m_Center = {0, -0.2f, 0};
        auto* m = g->AddComponent<MountRefactor>();
        m->m_Type = type;
        m->m_HealingType = heals;
        m->m_Position = {0, 0, -0.2f};
        // Without this the prop could fall before the test touches it; here it stays at the given
        // position.
        m->m_DontUseGravityOnStart = true;
        return m;
    }

    // Presses a touchable object's interactables as a finger would, holds it at `at` for a frame, releases.
    static void Press(engine::GameObject* g) {
        // Sends the down half to every interactable on the object itself. No frame passes, so the
        // press lasts until Release, for as long as the test steps time in between.
        for (InteractableObject* i : g->GetComponents<InteractableObject>()) i->ActionDown(ScreenOf(g));
    }
    static void Release(engine::GameObject* g) {
        // Uses the object's position at this moment, so after DragTo the release happens where the
        // object was moved to.
        for (InteractableObject* i : g->GetComponents<InteractableObject>()) i->ActionUp(ScreenOf(g));
    }
    // Needs the main camera that BuildWorld sets up.
    static engine::Vector3 ScreenOf(engine::GameObject* g) {
        return engine::Camera::GetMain()->WorldToScreenPoint(g->GetTransform()->GetPosition());
    }
    // Moves a pressed object to `world` and lets the fixed steps see the overlap.
    void DragTo(engine::GameObject* g, engine::Vector3 world) {
        // Sets the position directly instead of moving a pointer, including z, so the caller also
        // chooses the depth.
        g->GetTransform()->SetPosition(world);
        rt.Frames(2);
    }

    // Counts from the last time the recorder was cleared, which is the end of the constructor
    // unless the test clears it again.
    int OneShots(const std::string& clip) {
        return engine::testing::AudioRecorder::Count(engine::AudioEventKind::OneShot, clip);
    }
    // Must build the same name as the clip loop in BuildWorld, otherwise OneShots would find
    // nothing.
    static std::string Custom(CustomSoundType t) { return "Custom" + std::to_string(int(t)); }

    // Declared first, so it is created before the other members and destroyed after them; the
    // references and pointers below never outlive the scene they point into.
    engine::testing::TestRuntime rt;
    engine::Camera* camera = nullptr;
    engine::GameObject* floor = nullptr;
    std::vector<engine::Ref<engine::GameObject>> particleTemplates;
    // This and the manager pointers below are set by BuildWorld and own nothing; the objects
    // belong to the scene.
    CameraControll* cam = nullptr;
    Zorder* zorder = nullptr;
    GravityManager* gravity = nullptr;
    InputProcess* inputs = nullptr;
    SoundManager* sounds = nullptr;
    Particles* particles = nullptr;
    BubblesController* bubbles = nullptr;
    CharRepositioning* reposition = nullptr;
    App* root = nullptr;
};
