/*
 * Tests the world's particles, the gift button, gift boxes and a few small effects against a scene
 * built in code. The fixture lays out one floor with ground and puts the managers together on one
 * root object. Tests trigger an effect by a press, a button click or a direct call, move simulated
 * time forward in steps, and look at what the scene then holds. References that turn false on
 * destruction and a count by name tell which copies exist, so exact object names and step lengths
 * matter.
 */
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"

#include <nlohmann/json.hpp>
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "world/RegisterWorldComponents.h"
#include "world/camera/CameraControll.h"
#include "world/core/App.h"
#include "world/core/GravityManager.h"
#include "world/core/GravityObject.h"
#include "world/core/ObjectBottom.h"
#include "world/core/SoundManager.h"
#include "world/core/TovanaUI.h"
#include "world/core/Zorder.h"
#include "world/effects/BaloonRestart.h"
#include "world/effects/BlitzEffect.h"
#include "world/effects/EmitParticlesOnDown.h"
#include "world/effects/GiftOpen.h"
#include "world/effects/Particles.h"
#include "world/effects/XmasGiftsEvent.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenTextColor.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace engine;

namespace {

// A floor with ground, the world root with its particles and sounds, and particle templates per kind.
class EffectsTest : public ::testing::Test {
protected:
    // The statics are cleared before anything is added, and the random seed is fixed so that draws
    // repeat from run to run. App is added last because its callback takes the pointers of the
    // five components before it.
    EffectsTest() {
        ResetWorldStatics();
        Random::InitState(5);
        rt.Scene().Add<TovanaUI>("Platform/UI")->Toggle(false);
        GameObject* camGo = rt.Scene().Object("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->GetTransform()->SetPosition({0, 3, -10});
        camGo->AddComponent<Camera>()->SetOrthographicSize(5);
        floor = rt.Scene().Object("World/Floor0");
        GameObject* ground = rt.Scene().Object("World/Floor0/Ground");
        ground->SetLayer(8);
        ground->GetTransform()->SetPosition({0, -0.5f, 5});
        // Centre at -0.5 and height 1 put the top of the ground at y = 0, the level the gifts
        // later rest on.
        ground->AddComponent<BoxCollider2D>()->SetSize({60, 1});
        std::vector<Ref<GameObject>> templates;
        // A kind picks its template by position in this list, so the order matters: an opened gift
        // box, for one, is expected to leave a copy of Particle5.
        for (int i = 0; i < 6; ++i) {
            GameObject* t = rt.Scene().Object("Templates/Particle" + std::to_string(i));
            t->AddComponent<ParticleSystem>();
            templates.emplace_back(t);
        }
        cam = rt.Scene().Add<CameraControll>("World/App", [&](CameraControll& c) {
            c.m_FloorRects = {Rect{-20, 0, 60, 9.5f}};
            c.m_FloorObjects = {Ref<GameObject>(floor)};
        });
        zorder = rt.Scene().Add<Zorder>("World/App");
        gravity = rt.Scene().Add<GravityManager>("World/App");
        particles = rt.Scene().Add<Particles>("World/App", [&](Particles& p) { p.m_Particles = templates; });
        sounds = rt.Scene().Add<SoundManager>("World/App");
        rt.Scene().Add<App>("World/App", [&](App& a) {
            a.m_Camera = cam;
            a.m_Zorder = zorder;
            a.m_Gravity = gravity;
            a.m_Particles = particles;
            a.m_Sounds = sounds;
        });
        // Lets the components start, then drops what they logged so that a test's log holds its
        // own lines.
        rt.Frame();
        rt.ClearLogs();
    }
    ~EffectsTest() override { ResetWorldStatics(); }

    // Walks every root and its children, inactive ones included. The name must match in full, so a
    // template "Gift0" is not counted with its copy "Gift0(Clone)".
    int Count(const std::string& name) {
        int n = 0;
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
            for (Transform* t : root->GetComponentsInChildren<Transform>(true))
                if (t->GetName() == name) ++n;
        return n;
    }

    engine::testing::TestRuntime rt;
    GameObject* floor = nullptr;
    CameraControll* cam = nullptr;
    Zorder* zorder = nullptr;
    GravityManager* gravity = nullptr;
    Particles* particles = nullptr;
    SoundManager* sounds = nullptr;
};

TEST_F(EffectsTest, ParticleLivesItsTimeWherePlaced) {
    GameObject* parent = rt.Scene().Object("World/Floor0/Arm");
    parent->GetTransform()->SetPosition({4, 4, 0});
    GameObject* a = particles->CreateParticle(ParticleType::MagicDust, {1, 2, 3}, 1.0f);
    // With a parent the position is local, so this one stands at (4, 4, -0.5) in the world;
    // without one, as above, it is a world position.
    GameObject* b = particles->CreateParticle(ParticleType::MagicDustRed, {0, 0, -0.5f}, Vector3{0.25f, 0.25f, 0.25f},
                                              parent->GetTransform(), 2.0f);
    EXPECT_EQ(a->GetTransform()->GetPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(a->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(b->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(b->GetTransform()->GetLocalPosition(), (Vector3{0, 0, -0.5f}));
    Ref<GameObject> ra(a), rb(b);
    // The first has passed its 1 s, while the second has 0.95 s of its 2 left; the next step takes
    // it to 2.05.
    rt.Step(1.05f);
    EXPECT_FALSE(ra);
    EXPECT_TRUE(rb);
    rt.Step(1.0f);
    EXPECT_FALSE(rb);
}

TEST_F(EffectsTest, KindWithoutATemplateIsASceneError) {
    // Leaves templates for indices 0 and 1. GiftOpen lies beyond them, and asking for it must
    // throw instead of reading past the end.
    particles->m_Particles.resize(2);
    EXPECT_THROW(particles->CreateParticle(ParticleType::GiftOpen, {}, 1.0f), SceneError);
}

class GiftTest : public EffectsTest {
protected:
    // The bottom is set 0.5 below the centre, so a gift lying on the ground has its own position
    // 0.5 above it. The template stands at x = 35, well away from the places at 0, 3 and 6.
    GameObject* GiftTemplate(const std::string& name) {
        GameObject* t = rt.Scene().Object("Templates/" + name);
        t->GetTransform()->SetPosition({35, 8, 0});  // standing aside on the floor
        t->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        t->AddComponent<ObjectBottom>()->m_Center = {0, -0.5f, 0};
        t->AddComponent<GravityObject>();
        return t;
    }
};

TEST_F(GiftTest, EachPressDropsAnotherGiftAndTheLastHidesTheButton) {
    GameObject* buttonGo = rt.Scene().Object("GUI/Gifts");
    auto* button = buttonGo->AddComponent<Button>();
    std::vector<Ref<GameObject>> gifts;
    std::vector<Ref<Transform>> places;
    for (int i = 0; i < 3; ++i) {
        gifts.emplace_back(GiftTemplate("Gift" + std::to_string(i)));
        GameObject* p = rt.Scene().Object("World/Floor0/Place" + std::to_string(i));
        p->GetTransform()->SetPosition({float(i) * 3, 5, 0});
        places.emplace_back(p->GetTransform());
    }
    auto* event = rt.Scene().Add<XmasGiftsEvent>("World/Floor0/Gifts", [&](XmasGiftsEvent& e) {
        e.m_ButtonObject = button;
        e.m_Gifts = gifts;
        e.m_GiftPositions = places;
        e.m_Sounds = sounds;
    });
    std::set<std::string> dropped;
    for (int press = 0; press < 3; ++press) {
        button->GetOnClick().Invoke();
        rt.Frame();
    }
    // One copy of each after three presses: no gift comes twice, whatever order they were drawn
    // in.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Count("Gift" + std::to_string(i) + "(Clone)"), 1) << i;
    EXPECT_TRUE(event->m_Gifts.empty());
    EXPECT_FALSE(buttonGo->IsActiveSelf());
    EXPECT_FALSE(button->IsInteractable());
    rt.Step(1);
    // Each fell to the ground under the current floor's root.
    for (int i = 0; i < 3; ++i) {
        // Landing makes the ground the gift's parent, so it is found below the ground and not
        // below its starting place.
        Transform* g = floor->GetTransform()->Find("Ground/Gift" + std::to_string(i) + "(Clone)");
        ASSERT_NE(g, nullptr) << i << rt.LogText();
        EXPECT_NEAR(g->GetPosition().y, 0.5f, 1e-3f);
    }
}

TEST_F(GiftTest, EmptyOrUnequalGiftListsFailAtLoad) {
    RegisterWorldComponents(rt.GetRuntime().Types());
    RegisterUiComponents(rt.GetRuntime().Types());
    // The first row leaves both lists empty, the second has two gifts for one place. Both must
    // fail during loading and not at the first press.
    const char* rows[] = {
        R"({"scene": "S", "objects": [{"name": "E", "components": [{"type": "XmasGiftsEvent", "fields": {}}]}]})",
        R"({"scene": "S", "objects": [{"name": "G"}, {"name": "P"}, {"name": "E", "components": [{"type": "XmasGiftsEvent",
            "fields": {"m_Gifts": [{"ref": "G"}, {"ref": "G"}], "m_GiftPositions": [{"ref": "P"}]}}]}]})",
    };
    for (const char* text : rows) {
        Scene s = SceneManager::CreateScene("S");
        EXPECT_THROW(SceneLoader::LoadSceneJson(nlohmann::json::parse(text), "gifts.json", s), SceneLoadError);
    }
}

TEST_F(GiftTest, TappedBoxGrowsThenBurstsShowingItsContents) {
    GameObject* box = rt.Scene().Object("World/Floor0/Box");
    box->GetTransform()->SetPosition({2, 1, 0});
    GameObject* toy = rt.Scene().Object("World/Floor0/Box/Toy");
    toy->GetTransform()->SetLocalPosition({0.1f, 0, 0});
    toy->SetActive(false);
    auto* gift = box->AddComponent<GiftOpen>();
    gift->m_Gifts = {Ref<Transform>(toy->GetTransform())};
    Ref<GameObject> ref(box);
    rt.Frame();
    gift->ActionDown({});
    gift->ActionUp({});  // a quick press: a click
    // The toy leaves the box at once, while still hidden. It therefore keeps its place at x = 2 +
    // 0.1 while the box grows, and outlives the box.
    EXPECT_EQ(toy->GetTransform()->GetParent(), floor->GetTransform());
    rt.Step(0.3f);
    EXPECT_FALSE(toy->IsActiveSelf());
    // Now 0.46 s after the click: the burst comes between 0.3 s and this moment, and the box
    // itself is gone by 0.56 s.
    rt.Step(0.16f);
    EXPECT_TRUE(toy->IsActiveSelf());
    EXPECT_NEAR(toy->GetTransform()->GetPosition().x, 2.1f, 1e-4f);
    EXPECT_EQ(Count("Particle5(Clone)"), 1);
    rt.Step(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(EffectsTest, PressEmitsAndFlashAndBalloonRestart) {
    GameObject* g = rt.Scene().Object("World/Floor0/Sparkler");
    auto* ps = g->AddComponent<ParticleSystem>();
    auto* emit = g->AddComponent<EmitParticlesOnDown>();
    rt.Frame();
    emit->ActionDown({});
    EXPECT_TRUE(ps->emission.enabled);
    emit->ActionUp({});
    EXPECT_FALSE(ps->emission.enabled);

    GameObject* flash = rt.Scene().Object("GUI/Flash");
    GameObject* white = rt.Scene().Object("GUI/Flash/White");
    white->AddComponent<RectTransform>();
    white->AddComponent<Image>();
    auto* fade = white->AddComponent<TweenTextColor>();
    fade->from = Color::white();
    fade->to = Color{1, 1, 1, 0};
    // The tween and its object both start switched off, so the checks below show that Blitz turns
    // on the two of them.
    fade->SetEnabled(false);
    white->SetActive(false);
    auto* blitz = flash->AddComponent<BlitzEffect>();
    rt.Frame();
    EXPECT_EQ(BlitzEffect::m_Instance.Get(), blitz);
    blitz->Blitz();
    EXPECT_TRUE(white->IsActiveSelf());
    EXPECT_TRUE(fade->IsEnabled());

    GameObject* balloon = rt.Scene().Object("World/Floor0/Balloon");
    auto* path = balloon->AddComponent<TweenLocalPosition>();
    path->SetEnabled(false);
    auto* restart = balloon->AddComponent<BaloonRestart>();
    // The delay is drawn anew on each call, so one call would prove little; all twenty must give
    // whole seconds from 30 to 49. The last check compares the delay with itself cut to an
    // integer.
    for (int i = 0; i < 20; ++i) {
        restart->ReplayTween();
        EXPECT_GE(path->delay, 30.0f);
        EXPECT_LE(path->delay, 49.0f);
        EXPECT_EQ(path->delay, float(int(path->delay)));
    }
    EXPECT_TRUE(path->IsEnabled());
}

}  // namespace
