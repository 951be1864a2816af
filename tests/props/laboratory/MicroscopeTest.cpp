/*
 * Tests the laboratory's slide, microscope, pen and document folder in a running scene. A liquid
 * rests on a slide to leave a drop, wool wipes it off, and the microscope's monitor is lit while
 * the slide lying in it carries one. In the second half a pen uncovers the writing on a paper by
 * lowering its mask's "_Alpha", and the folder takes that value over when the paper is snapped in.
 * Most props are moved by setting positions; Press and DragTo are used where being held by the
 * finger matters.
 */
#include "../../world/characters/CharacterFixture.h"

#include "engine/render/MaterialProperties.h"
#include "props/laboratory/DocSnapper.h"
#include "props/laboratory/MicroPlate.h"
#include "props/laboratory/Pen.h"
#include "props/laboratory/MicroScope.h"
#include "world/characters/LiquidContainer.h"
#include "world/helpers/ObjectInstanceCreator.h"

using namespace engine;

namespace {

// Red without being pure, so the colour test has to allow some green and blue.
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
        // An ObjectInstanceCreator on the same object is how a slide counts as still lying in its
        // dispenser, where it must not take a drop.
        if (waitingInDispenser) g->AddComponent<ObjectInstanceCreator>();
        GameObject* drop = Obj("World/Floor0/" + name + "/Drop");
        // Hidden at first; its active flag is the slide's whole record of a drop, which HasDrop
        // reads.
        drop->SetActive(false);
        return rt.Scene().Add<MicroPlate>("World/Floor0/" + name, [&](MicroPlate& m) {
            m.m_CanOrder = false;
            m.m_Drop = drop;
            // Without gravity the slide stays at the height where the test or the microscope puts
            // it.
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
        // The colour is set on the water child's material and nowhere else, so that is where the
        // slide has to get it from.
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
    // Each case after the first changes one thing from it: the stay, the colour, the level, the
    // spill flag or the dispenser. Orange has a stronger red channel than kRed and still fails, so
    // a high red value alone is not enough.
    const Case cases[] = {
        {"Red", kRed, 0.5f, true, false, 0.4f, true},
        {"PulledAwayTooSoon", kRed, 0.5f, true, false, 0.2f, false},
        {"Blue", {0.1f, 0.2f, 0.9f, 1}, 0.5f, true, false, 0.4f, false},
        {"Orange", {1, 0.6f, 0.1f, 1}, 0.5f, true, false, 0.4f, false},
        {"RedButAlmostEmpty", kRed, 0.1f, true, false, 0.4f, false},
        {"RedThatCannotSpill", kRed, 0.5f, false, false, 0.4f, false},
        {"SlideStillInItsDispenser", kRed, 0.5f, true, true, 0.4f, false},
    };
    // Cases stand 4 apart, from x -16 to 8, so earlier slides and liquids, which stay in the
    // scene, never touch the current pair.
    float x = -16;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        MicroPlate* slide = Slide(std::string("Slide") + k.name, {x, 0.1f, 0}, k.dispenser);
        LiquidContainer* l = Liquid(std::string("Liquid") + k.name, {x, 3, 0}, k.colour, k.level, k.spills);
        rt.Frame();
        // Cleared for each case, so the count below holds only this slide's sound.
        engine::testing::AudioRecorder::Clear();
        l->GetTransform()->SetPosition({x, 0.15f, 0});
        // 0.4 seconds leaves a drop and 0.2 does not, so the needed contact lies between the two.
        rt.Step(k.stay);
        l->GetTransform()->SetPosition({x, 3, 0});
        // Waits on after the liquid has gone, so a drop that came late to the slide pulled away
        // too soon would be seen.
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
    // The wool must stay where it is put, so that it touches the slide only when the test moves it
    // there.
    woolBody->m_UseGravity = false;
    rt.Frame();

    scope->SimulateSnap(slide->GetGameObject()->GetComponent<Snapper>());
    // Gives the slide time to travel into the microscope before its position is read.
    rt.Step(1);
    ASSERT_EQ(scope->m_SnapObject.Get(), slide->GetGameObject()->GetComponent<Snapper>());
    EXPECT_FALSE(monitor->IsActiveSelf());  // no sample yet
    // Read after the snap, because the slide no longer lies where it was created. The blood and
    // the wool are both aimed at this point.
    Vector3 at = slide->GetTransform()->GetPosition();
    // The drop is made while the slide is already in the microscope, so the monitor has to light
    // up without a new snap.
    blood->GetTransform()->SetPosition(at + Vector3{0, 0.05f, 0});
    rt.Step(0.4f);
    blood->GetTransform()->SetPosition({0, 3, 0});
    rt.Frame();
    ASSERT_TRUE(HasDrop(slide));
    EXPECT_TRUE(monitor->IsActiveSelf());

    wool->GetTransform()->SetPosition(at);  // fallen onto it: nothing
    rt.Frames(3);
    EXPECT_TRUE(HasDrop(slide));
    // Taken away again so that the held wool meets the slide as a fresh contact.
    wool->GetTransform()->SetPosition({4, 0.1f, 0});
    rt.Frames(3);
    Press(wool);
    DragTo(wool, at);
    EXPECT_FALSE(HasDrop(slide));
    EXPECT_FALSE(monitor->IsActiveSelf());
    // The stain on the wool appears gradually, unlike the drop, which is gone as soon as the wool
    // arrives.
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
    // The drop stays on the slide while it is out, so laying it back in is enough to light the
    // monitor.
    scope->SimulateSnap(slide->GetGameObject()->GetComponent<Snapper>());
    rt.Step(1);
    EXPECT_TRUE(monitor->IsActiveSelf());
}

// A paper with a "Mask" whose "_Alpha" hides the writing (1 blank, 0 written).
GameObject* Paper(engine::testing::TestRuntime& rt, const std::string& path, Vector3 at, bool withMask) {
    // With withMask false there is no "Mask" child at all, which stands for a document whose
    // writing is not hidden.
    GameObject* g = rt.Scene().Object(path);
    g->GetTransform()->SetPosition(at);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({1, 1});
    if (withMask) {
        auto m = std::make_shared<Material>();
        MaterialProperties::SetFloat(*m, "_Alpha", 1);
        rt.Scene().Object(path + "/Mask")->AddComponent<SpriteRenderer>()->materials = {m};
    }
    return g;
}
// Only for papers made with a mask: the child and its renderer are used without a null check.
float AlphaOf(GameObject* paper) {
    Renderer* r = paper->GetTransform()->Find("Mask")->GetGameObject()->GetComponent<Renderer>();
    return MaterialProperties::GetFloat(*r->GetMaterial(), "_Alpha");
}

TEST_F(MicroscopeTest, PenWritesOnlyWhileMovingAndTheFolderTakesOverTheWriting) {
    GameObject* doc = Paper(rt, "World/Floor0/Doc", {0, 1, 0}, true);
    // The same tag that the folder lists in m_SnapTags further down.
    doc->SetTag("Doc");
    doc->AddComponent<ObjectBottom>();
    doc->AddComponent<Snapper>();
    GameObject* penGo = Obj("World/Floor0/Pen");
    penGo->GetTransform()->SetPosition({4, 1, 0});
    auto* pbox = penGo->AddComponent<BoxCollider2D>();
    pbox->SetIsTrigger(true);
    pbox->SetSize({0.1f, 0.3f});
    auto* scratch = penGo->AddComponent<AudioSource>();
    scratch->SetPlayOnAwake(false);
    auto* pen = rt.Scene().Add<Pen>("World/Floor0/Pen", [](Pen& p) { p.m_CanOrder = false; });
    rt.Frame();

    pen->ActionDown({});
    // Press and release switch the audio source on and off; how loud it is depends on movement,
    // kept in m_SoundVolume.
    EXPECT_TRUE(scratch->IsEnabled());
    // Places the pen first, so ActionStay sees the new position, then runs a frame for the physics
    // and the sound to follow.
    auto moveTo = [&](Vector3 at) {
        penGo->GetTransform()->SetPosition(at);
        pen->ActionStay({});
        rt.Frame();
    };
    // Even steps count down and odd ones up, so the pen jumps from side to side: x is 0.3, -0.28,
    // 0.26, -0.24 and so on. It stays within 0.3 of the middle of a paper that reaches 0.5 each
    // way, so it never leaves the page.
    for (int i = 0; i < 30; ++i) moveTo({-0.3f + 0.02f * float(i % 2 ? i : 30 - i), 1, 0});
    ASSERT_EQ(pen->m_Note.Get(), doc->GetComponent<BoxCollider2D>());
    float written = AlphaOf(doc);
    EXPECT_LT(written, 1);
    EXPECT_GT(pen->m_SoundVolume, 0);
    float volume = pen->m_SoundVolume;
    // The same position each time, so the pen is held but does not move: no more writing, and the
    // sound fades.
    for (int i = 0; i < 10; ++i) moveTo(penGo->GetTransform()->GetPosition());  // held still
    EXPECT_FLOAT_EQ(AlphaOf(doc), written);
    // Each still frame keeps nine tenths of the volume, so after ten about 0.35 of it is left.
    EXPECT_NEAR(pen->m_SoundVolume, volume * std::pow(0.9f, 10.0f), 1e-4);
    // Off the paper the note is dropped and the volume goes straight to 0 instead of fading.
    moveTo({4, 1, 0});
    EXPECT_EQ(pen->m_Note.Get(), nullptr);
    EXPECT_FLOAT_EQ(scratch->GetVolume(), 0);
    pen->ActionUp({});
    EXPECT_FALSE(scratch->IsEnabled());

    // The folder swallows the written document and shows its writing; a blank one (no mask) shows it all.
    GameObject* folderGo = Paper(rt, "World/Floor0/Folder", {-6, 1, 0}, true);
    auto* folder = rt.Scene().Add<DocSnapper>("World/Floor0/Folder", [](DocSnapper& d) {
        d.m_CanOrder = false;
        d.m_SnapTags = {"Doc"};
    });
    GameObject* blank = Paper(rt, "World/Floor0/Blank", {-10, 1, 0}, false);
    blank->SetTag("Doc");
    blank->AddComponent<ObjectBottom>();
    blank->AddComponent<Snapper>();
    rt.Frame();
    folder->SimulateSnap(doc->GetComponent<Snapper>());
    rt.Step(1);
    EXPECT_FLOAT_EQ(AlphaOf(folderGo), written);
    // The folder does not stay occupied after swallowing a document, which is what lets it take
    // the blank one next.
    EXPECT_FALSE(folder->m_HoldingObject);
    EXPECT_EQ(Obj("World/Floor0/Folder")->GetTransform()->Find("Doc"), nullptr);
    folder->SimulateSnap(blank->GetComponent<Snapper>());
    rt.Step(1);
    // With no mask to copy from, the folder's own goes to 0, replacing the value taken from the
    // first document.
    EXPECT_FLOAT_EQ(AlphaOf(folderGo), 0);
}

}  // namespace
