#include "../../world/characters/CharacterFixture.h"

#include "engine/render/MaterialProperties.h"
#include "props/laboratory/MicroPlate.h"
#include "props/laboratory/MicroScope.h"
#include "world/characters/LiquidContainer.h"
#include "world/helpers/ObjectInstanceCreator.h"

using namespace engine;

namespace {

const Color kRed{0.9f, 0.1f, 0.1f, 1};

// Slides on the fixture's floor, liquids touched to them and the microscope at x -6.
class MicroscopeTest : public CharacterTest {
protected:
    MicroPlate* Slide(const std::string& name, Vector3 at, bool waitingInDispenser = false) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition(at);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.5f, 0.2f});
        g->AddComponent<ObjectBottom>();
        g->AddComponent<Snapper>();
        if (waitingInDispenser) g->AddComponent<ObjectInstanceCreator>();
        GameObject* drop = Obj("World/Floor0/" + name + "/Drop");
        drop->SetActive(false);
        return rt.Scene().Add<MicroPlate>("World/Floor0/" + name, [&](MicroPlate& m) {
            m.m_CanOrder = false;
            m.m_Drop = drop;
            m.m_UseGravity = false;
        });
    }
    LiquidContainer* Liquid(const std::string& name, Vector3 at, Color c, float level, bool spills = true) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition(at);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.3f, 0.3f});
        auto m = std::make_shared<Material>();
        MaterialProperties::SetColor(*m, c);
        Obj("World/Floor0/" + name + "/PotWater")->AddComponent<SpriteRenderer>()->materials = {m};
        return rt.Scene().Add<LiquidContainer>("World/Floor0/" + name, [&](LiquidContainer& l) {
            l.m_CanOrder = false;
            l.m_Value = level;
            l.m_CanSpillWater = spills;
        });
    }
    static bool HasDrop(MicroPlate* s) { return s->m_Drop->IsActiveSelf(); }
};

TEST_F(MicroscopeTest, OnlyARedLiquidLeftOnTheSlideForAMomentMakesADrop) {
    struct Case {
        const char* name;
        Color colour;
        float level;
        bool spills;
        bool dispenser;
        float stay;
        bool drop;
    };
    const Case cases[] = {
        {"Red", kRed, 0.5f, true, false, 0.4f, true},
        {"PulledAwayTooSoon", kRed, 0.5f, true, false, 0.2f, false},
        {"Blue", {0.1f, 0.2f, 0.9f, 1}, 0.5f, true, false, 0.4f, false},
        {"Orange", {1, 0.6f, 0.1f, 1}, 0.5f, true, false, 0.4f, false},
        {"RedButAlmostEmpty", kRed, 0.1f, true, false, 0.4f, false},
        {"RedThatCannotSpill", kRed, 0.5f, false, false, 0.4f, false},
        {"SlideStillInItsDispenser", kRed, 0.5f, true, true, 0.4f, false},
    };
    float x = -16;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        MicroPlate* slide = Slide(std::string("Slide") + k.name, {x, 0.1f, 0}, k.dispenser);
        LiquidContainer* l = Liquid(std::string("Liquid") + k.name, {x, 3, 0}, k.colour, k.level, k.spills);
        rt.Frame();
        engine::testing::AudioRecorder::Clear();
        l->GetTransform()->SetPosition({x, 0.15f, 0});
        rt.Step(k.stay);
        l->GetTransform()->SetPosition({x, 3, 0});
        rt.Step(0.5f);
        EXPECT_EQ(HasDrop(slide), k.drop);
        EXPECT_EQ(OneShots(Custom(CustomSoundType::WaterPliupt)), k.drop ? 1 : 0);
        x += 4;
    }
}

TEST_F(MicroscopeTest, OnlyHeldWoolWipesTheDropAndTheMicroscopeShowsIt) {
    GameObject* scopeGo = Obj("World/Floor0/Microscope");
    scopeGo->GetTransform()->SetPosition({-6, 0.1f, 0});
    auto* sbox = scopeGo->AddComponent<BoxCollider2D>();
    sbox->SetIsTrigger(true);
    sbox->SetSize({0.6f, 0.4f});
    GameObject* monitor = Obj("World/Floor0/Microscope/Monitor");
    monitor->SetActive(false);
    auto* scope = rt.Scene().Add<MicroScope>("World/Floor0/Microscope", [&](MicroScope& m) {
        m.m_CanOrder = false;
        m.m_Monitor = monitor;
    });
    MicroPlate* slide = Slide("Slide", {0, 0.1f, 0});
    LiquidContainer* blood = Liquid("Blood", {0, 3, 0}, kRed, 0.8f);
    GameObject* wool = Obj("World/Floor0/Wool");
    wool->GetTransform()->SetPosition({4, 0.1f, 0});
    auto* wbox = wool->AddComponent<BoxCollider2D>();
    wbox->SetIsTrigger(true);
    wbox->SetSize({0.3f, 0.3f});
    wool->AddComponent<ObjectBottom>();
    auto* woolSprite = wool->AddComponent<SpriteRenderer>();
    auto* woolBody = wool->AddComponent<GravityObject>();
    woolBody->m_UseGravity = false;
    rt.Frame();

    scope->SimulateSnap(slide->GetGameObject()->GetComponent<Snapper>());
    rt.Step(1);
    ASSERT_EQ(scope->m_SnapObject.Get(), slide->GetGameObject()->GetComponent<Snapper>());
    EXPECT_FALSE(monitor->IsActiveSelf());  // no sample yet
    Vector3 at = slide->GetTransform()->GetPosition();
    blood->GetTransform()->SetPosition(at + Vector3{0, 0.05f, 0});
    rt.Step(0.4f);
    blood->GetTransform()->SetPosition({0, 3, 0});
    rt.Frame();
    ASSERT_TRUE(HasDrop(slide));
    EXPECT_TRUE(monitor->IsActiveSelf());

    wool->GetTransform()->SetPosition(at);  // fallen onto it: nothing
    rt.Frames(3);
    EXPECT_TRUE(HasDrop(slide));
    wool->GetTransform()->SetPosition({4, 0.1f, 0});
    rt.Frames(3);
    Press(wool);
    DragTo(wool, at);
    EXPECT_FALSE(HasDrop(slide));
    EXPECT_FALSE(monitor->IsActiveSelf());
    rt.Step(0.8f);
    EXPECT_EQ(woolSprite->GetColor(), (Color{1, 0.5f, 0.5f, 1}));
    Release(wool);

    // A slide with a drop laid in: the monitor shows it; taken out, it goes dark.
    blood->GetTransform()->SetPosition(slide->GetTransform()->GetPosition() + Vector3{0, 0.05f, 0});
    rt.Step(0.4f);
    blood->GetTransform()->SetPosition({0, 3, 0});
    ASSERT_TRUE(HasDrop(slide));
    Press(slide->GetGameObject());  // taken out by the finger
    DragTo(slide->GetGameObject(), {-2, 1, 0});
    Release(slide->GetGameObject());
    rt.Frame();
    EXPECT_EQ(scope->m_SnapObject.Get(), nullptr);
    EXPECT_FALSE(monitor->IsActiveSelf());
    scope->SimulateSnap(slide->GetGameObject()->GetComponent<Snapper>());
    rt.Step(1);
    EXPECT_TRUE(monitor->IsActiveSelf());
}

}  // namespace
