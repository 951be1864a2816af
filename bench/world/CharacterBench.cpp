// One frame of a floor with 20 characters (10 sick, one held with its bubble shown), 200 props and 10
// holders, against the same floor with the character components switched off; and the per-frame polygon
// mesh of 32 corners against the triangulation alone.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/geometry/Triangulator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestRuntime.h"
#include "world/RegisterWorldComponents.h"
#include "world/camera/CameraControll.h"
#include "world/camera/CharRepositioning.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterMouth.h"
#include "world/characters/CharacterTriggerBody.h"
#include "world/characters/CharacterTriggerHand.h"
#include "world/characters/SickMode.h"
#include "world/characters/Snapper.h"
#include "world/characters/SnapperHolder.h"
#include "world/core/App.h"
#include "world/core/GravityManager.h"
#include "world/core/GravityObject.h"
#include "world/core/InputProcess.h"
#include "world/core/ObjectBottom.h"
#include "world/core/SoundManager.h"
#include "world/core/TovanaUI.h"
#include "world/core/Zorder.h"
#include "world/effects/BubblesController.h"
#include "world/effects/Particles.h"
#include "world/effects/PolygonBuilding.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Only the names are set; everything else in the layer and its states keeps its default. States
// follow the order of the list, so the first name given becomes state 0.
AnimatorControllerLayer Layer(const char* name, std::vector<const char*> states) {
    AnimatorControllerLayer l;
    l.name = name;
    for (const char* s : states) {
        AnimatorState st;
        st.name = s;
        l.states.push_back(st);
    }
    return l;
}

AnimatorControllerParameter Param(const char* name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = name;
    p.type = type;
    return p;
}

// Controller for a character's root object; the mouth and the eyes get smaller ones of their own
// in AddCharacter. Layers are stored in the order written, which makes Base layer 0, Pose layer 1
// and LeftHand layer 5, so inserting one in the middle shifts the numbers of those after it.
AnimatorController Body() {
    using T = AnimatorControllerParameterType;
    AnimatorController c;
    c.parameters = {Param("IdleIndex", T::Int), Param("YogaBallIndex", T::Int), Param("YogaPoseIndex", T::Int),
                    Param("SickIndex", T::Int), Param("DragPowerHorizontal", T::Float),
                    Param("DragPowerVertical", T::Float)};
    c.layers = {Layer("Base", {"Stand"}), Layer("Pose", {"Idle"}), Layer("Sit", {"Sit"}), Layer("Drag", {"Sway"}),
                Layer("RightHand", {"Reach"}), Layer("LeftHand", {"Reach"})};
    return c;
}

// Builds the whole scene in its constructor and takes it down in its destructor, so a benchmark
// that creates it before its loop times nothing but the frames. The runtime has to exist before
// AddCharacter is called, because the objects are made in its scene.
struct Floor {
    std::unique_ptr<engine::testing::TestRuntime> rt;
    std::vector<Ref<Character>> characters;

    explicit Floor(bool charactersOn) {
        // Google Benchmark may call a benchmark function several times while it settles on an
        // iteration count, and each call builds a new Floor in the same process. Clearing the
        // statics before the runtime exists keeps state from an earlier scene out of this one.
        ResetWorldStatics();
        rt = std::make_unique<engine::testing::TestRuntime>();
        auto scene = rt->Scene();
        scene.Add<TovanaUI>("Platform/UI")->Toggle(false);
        GameObject* camGo = scene.Object("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->GetTransform()->SetPosition({15, 4, -50});
        camGo->AddComponent<Camera>()->SetOrthographicSize(5);
        GameObject* floorRoot = scene.Object("World/Floor0");
        GameObject* ground = scene.Object("World/Floor0/Ground");
        ground->SetLayer(8);
        // The box is 1 high and centred at -0.5, so its top edge lies at y 0, the height at which
        // the characters are placed. Its width of 40 around x 15 spans -5 to 35 and overhangs the
        // floor's 0 to 30 at both ends.
        ground->GetTransform()->SetPosition({15, -0.5f, 5});
        ground->AddComponent<BoxCollider2D>()->SetSize({40, 1});
        // The bubble list starts with a null entry so that the loop below, which counts from 1,
        // puts Bubble1 at index 1 and Bubble7 at index 7. The particle list has no such gap: P0 is
        // at index 0.
        std::vector<Ref<GameObject>> particles, bubbles{nullptr};
        for (int i = 0; i < 6; ++i) {
            GameObject* t = scene.Object("Templates/P" + std::to_string(i));
            t->AddComponent<ParticleSystem>();
            particles.emplace_back(t);
        }
        for (int i = 1; i <= 7; ++i) bubbles.emplace_back(scene.Object("Templates/Bubble" + std::to_string(i)));
        // Moving the parent takes the particle and bubble templates with it, far below the floor's
        // rectangle.
        scene.Object("Templates")->GetTransform()->SetPosition({0, -100, 0});
        auto* cam = scene.Add<CameraControll>("World/App", [&](CameraControll& c) {
            c.m_FloorRects = {Rect{0, 0, 30, 9.5f}};
            c.m_FloorObjects = {Ref<GameObject>(floorRoot)};
            c.m_MinX = 0;
            c.m_MaxX = 30;
        });
        auto* zorder = scene.Add<Zorder>("World/App");
        auto* gravity = scene.Add<GravityManager>("World/App");
        auto* inputs = scene.Add<InputProcess>("World/App");
        auto* sounds = scene.Add<SoundManager>("World/App");
        auto* parts = scene.Add<Particles>("World/App", [&](Particles& p) { p.m_Particles = particles; });
        auto* bubble = scene.Add<BubblesController>("World/App", [&](BubblesController& b) { b.m_Bubbles = bubbles; });
        auto* reposition = scene.Add<CharRepositioning>("World/App");
        for (const char* p : {"GUI/Home", "GUI/Up/Up", "GUI/Up/Up_Deactivated", "GUI/Down/Down",
                              "GUI/Down/Down_Deactivated", "GUI/Selection/Button"})
            scene.Object(std::string("World/App/") + p);
        // App comes last because it is handed pointers to the components added above, which must
        // already exist.
        scene.Add<App>("World/App", [&](App& a) {
            a.m_Camera = cam;
            a.m_Zorder = zorder;
            a.m_Gravity = gravity;
            a.m_Inputs = inputs;
            a.m_Sounds = sounds;
            a.m_Particles = parts;
            a.m_BubblesController = bubble;
            a.m_Reposition = reposition;
        });

        for (int i = 0; i < 200; ++i) {
            GameObject* g = scene.Object("World/Floor0/Prop" + std::to_string(i));
            // Five rows of 40 props. Prop 85 is column 5 of row 2 and lands at x 4.15, y 3.3; the
            // last one, 199, is at x 29.65, y 6.3, so every prop's position is inside the 30 by
            // 9.5 floor rectangle.
            g->GetTransform()->SetPosition({float(i % 40) * 0.75f + 0.4f, float(i / 40) * 1.5f + 0.3f, 0});
            auto* box = g->AddComponent<BoxCollider2D>();
            box->SetSize({0.5f, 0.5f});
            // One prop in four is a trigger, giving 50 triggers and 150 solid boxes.
            box->SetIsTrigger(i % 4 == 0);
            g->AddComponent<ObjectBottom>();
            g->AddComponent<GravityObject>();
        }
        for (int i = 0; i < 10; ++i) {
            GameObject* g = scene.Object("World/Floor0/Holder" + std::to_string(i));
            // Holders stand 3 apart in one row, from x 1 to x 28.
            g->GetTransform()->SetPosition({float(i) * 3 + 1, 6, 0});
            g->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
            g->AddComponent<SnapperHolder>()->m_SnapTags = {"Cup"};
        }
        for (int i = 0; i < 20; ++i) characters.emplace_back(AddCharacter(i, i < 10));
        // The characters get three frames to start and settle before one is picked up, and two
        // more after it, so the start-up work is over before any frame is timed.
        rt->Frames(3);
        Character* held = characters.front().Get();
        // ActionDown is given a screen point, so the character's world position goes through the
        // main camera first. This depends on the camera object set up and tagged above.
        Vector3 screen = Camera::GetMain()->WorldToScreenPoint(held->GetTransform()->GetPosition());
        held->ActionDown(screen);
        rt->Frames(2);
        // Switching off comes last, after the touch, so both variants go through the same setup
        // and differ only in which components are enabled.
        if (!charactersOn) SwitchOffCharacters();
    }

    // Builds one character under an inactive root and activates it at the end. Child nodes,
    // colliders, animators and the sickness are therefore all in place when the components wake;
    // activating earlier would let them look for parts that do not exist yet.
    Character* AddCharacter(int i, bool sick) {
        auto scene = rt->Scene();
        const std::string base = "World/Floor0/C" + std::to_string(i);
        GameObject* go = scene.Inactive(base);
        go->SetTag("Patient");
        // Characters stand 1.4 apart, the first at x 1 and the twentieth at x 27.6.
        go->GetTransform()->SetPosition({float(i) * 1.4f + 1, 0, 0});
        auto node = [&](const char* p) { return scene.Object(base + "/" + p); };
        for (const char* p : {"Body0", "Body1/Spine1/Spine2/Spine3/Head 1/SnotPivot",
                              "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/IndicatorRightArm"})
            node(p);
        for (const char* p : {Character::kRightHandPath, Character::kLeftHandPath, "BodyTrigger"}) {
            GameObject* r = node(p);
            r->GetTransform()->SetLocalPosition({0, 1, 0.1f});
            r->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
            // The two branches yield pointers to different classes, so one is cast to the shared
            // base to give the conditional expression a single type.
            CharacterTrigger* t = std::string(p) == "BodyTrigger"
                                      ? static_cast<CharacterTrigger*>(r->AddComponent<CharacterTriggerBody>())
                                      : r->AddComponent<CharacterTriggerHand>();
            t->m_CanOrder = false;
        }
        GameObject* mouth = node(Character::kMouthPath);
        AnimatorController m;
        m.layers = {Layer("Base", {"Neutral", "Smile", "Open", "Eat", "Laugh", "Wow", "Mad", "Drink", "Talk", "Breath", "Shut"})};
        m.parameters = {Param("Sickness", AnimatorControllerParameterType::Float)};
        mouth->AddComponent<Animator>()->SetRuntimeAnimatorController(m);
        mouth->AddComponent<CharacterMouth>();
        AnimatorController e;
        e.layers = {Layer("Base", {"Open"})};
        e.parameters = {Param("InverseBlinking", AnimatorControllerParameterType::Bool)};
        node(Character::kEyesPath)->AddComponent<Animator>()->SetRuntimeAnimatorController(e);
        go->AddComponent<BoxCollider2D>()->SetSize({1, 2.4f});
        go->AddComponent<ObjectBottom>();
        go->AddComponent<Animator>()->SetRuntimeAnimatorController(Body());
        auto* c = go->AddComponent<Character>();
        // Sick characters cycle through condition values 1 to 7: character 0 gets 1, character 6
        // gets 7 and character 7 starts again at 1. The value is set while the root is still
        // inactive, so SickMode has it from its first active frame.
        go->AddComponent<SickMode>()->m_SickType = sick ? ConditionType(1 + i % 7) : ConditionType::None;
        go->AddComponent<Snapper>();
        go->SetActive(true);
        return c;
    }

    // The baseline: every character component and animator off, the objects and colliders kept.
    void SwitchOffCharacters() {
        for (const Ref<Character>& c : characters) {
            GameObject* g = c->GetGameObject();
            // Passing true includes components on inactive children. The CharacterTrigger test
            // covers both the hand and the body triggers through their base class. ObjectBottom is
            // not in the list, so it goes on running in the baseline too.
            for (Behaviour* b : g->GetComponentsInChildren<Behaviour>(true))
                if (dynamic_cast<Character*>(b) || dynamic_cast<SickMode*>(b) || dynamic_cast<CharacterTrigger*>(b) ||
                    dynamic_cast<Snapper*>(b) || dynamic_cast<CharacterMouth*>(b) || dynamic_cast<Animator*>(b))
                    b->SetEnabled(false);
        }
    }

    // The runtime is destroyed first, so components that use the statics while being torn down
    // still find them; only then are they cleared for the next Floor.
    ~Floor() {
        rt.reset();
        ResetWorldStatics();
    }
};

// Argument 1 measures the full floor and 0 the baseline; the difference between the two is the
// per-frame cost of the character components.
void BM_CharacterFloorFrame(benchmark::State& state) {
    Floor f(state.range(0) != 0);
    for (auto _ : state) f.rt->Frame();
    state.SetLabel(state.range(0) ? "characters on" : "character components off");
}
BENCHMARK(BM_CharacterFloorFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Corners go counter-clockwise in equal angles, with radius 2 at even indices and 1 at odd ones,
// so the outline turns inward at the odd corners. With 32 corners the step is 11.25 degrees:
// corner 0 is (2, 0) and corner 1 about (0.98, 0.20). An even count is needed for the radii to
// alternate all the way round.
std::vector<Vector2> Star(int corners) {
    std::vector<Vector2> p;
    for (int i = 0; i < corners; ++i) {
        float a = float(i) * 6.2831853f / float(corners);
        float r = i % 2 ? 1.0f : 2.0f;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

// Uses the same 32 points as BM_Triangulator32, but given as transforms, so the gap between the
// two results is what the component adds around the triangulation.
void BM_OptimizedMeshCreation32(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    auto* poly = rt.Scene().Add<PolygonBuilding>("Lamp");
    std::vector<Transform*> corners;
    int i = 0;
    for (Vector2 p : Star(32)) {
        GameObject* g = rt.Scene().Object("Lamp/" + std::to_string(i++));
        g->GetTransform()->SetPosition({p.x, p.y, 0});
        corners.push_back(g->GetTransform());
    }
    // DoNotOptimize makes the result count as used, so the call cannot be dropped from the loop.
    for (auto _ : state) benchmark::DoNotOptimize(poly->OptimizedMeshCreation(corners, true));
}
BENCHMARK(BM_OptimizedMeshCreation32)->Unit(benchmark::kMicrosecond);

void BM_Triangulator32(benchmark::State& state) {
    std::vector<Vector2> points = Star(32);
    for (auto _ : state) benchmark::DoNotOptimize(Triangulator::Triangulate(points));
}
BENCHMARK(BM_Triangulator32)->Unit(benchmark::kMicrosecond);

}  // namespace
