/*
 * Checks measuring props in two ways: by running them on the character fixture's floor and by
 * loading them from JSON with a required part left out. MeasuringTest moves a thermometer, a ruler
 * head and scale users around and compares the displayed values at chosen moments. MeasuringRules
 * needs no floor: each parameter becomes a small scene whose loading must fail with a message
 * naming the object and what it lacks.
 */
#include "../../world/characters/CharacterFixture.h"

#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "props/RegisterPropsComponents.h"
#include "props/baby_care/Baby.h"
#include "props/diagnostics/BabyScanner.h"
#include "props/diagnostics/HeightBarInteraction.h"
#include "props/diagnostics/HeightRuler.h"
#include "props/diagnostics/HeightRulerSnapper.h"
#include "props/diagnostics/ScalesCharSnapperHolder.h"
#include "props/diagnostics/ScalesInteraction.h"
#include "props/diagnostics/ScalesSnapperHolder.h"
#include "props/diagnostics/Thermometer.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// The examination corner on the character fixture's floor: a thermometer, the height ruler and a pair of
// scales whose character slot and baby slot form one group.
class MeasuringTest : public CharacterTest {
protected:
    // Creates the thermometer and its column together and keeps the column for ColumnY, so this
    // has to run before ColumnY is called.
    Thermometer* AddThermometer(Vector3 at) {
        GameObject* g = Obj("World/Floor0/Thermometer");
        g->GetTransform()->SetPosition(at);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.2f, 0.5f});
        column = Obj("World/Floor0/Thermometer/Column");
        // Height 0 means an empty column; the tests read the rise from the y scale alone.
        column->GetTransform()->SetLocalScale({1, 0, 1});
        return rt.Scene().Add<Thermometer>("World/Floor0/Thermometer", [&](Thermometer& t) {
            t.m_CanOrder = false;
            t.m_FillObj = column;
        });
    }
    // Holds the thermometer for `seconds` (a press, then a held frame each frame).
    void Hold(Thermometer* t, float seconds) {
        // Sends only held frames; the caller does ActionDown first. The small margin stops
        // rounding in the summed frame times from adding an extra frame.
        for (float s = 0; s < seconds - 1e-4f; s += rt.GetFrameTime()) {
            rt.Frame();
            t->ActionStay({});
        }
    }
    float ColumnY() { return column->GetTransform()->GetLocalScale().y; }
    // Adds a new TextMesh on each call, so call it once per path and keep the pointer.
    TextMesh* Text(const std::string& path) { return Obj(path)->AddComponent<TextMesh>(); }

    GameObject* column = nullptr;
};

TEST_F(MeasuringTest, ThermometerRisesOncePerContactAndSinksFourSecondsLater) {
    Character* patient = AddCharacter("Patient", {0, 0, 0});
    GameObject* box = Obj("World/Floor0/Box");
    box->GetTransform()->SetPosition({-6, 0, 0});
    box->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    Thermometer* t = AddThermometer({5, 1, 0});
    rt.Frame();
    GameObject* tg = t->GetGameObject();

    t->ActionDown({});
    // A full second is twice the contact time a patient needs, so the empty column is due to what
    // is touched and not to a short hold.
    tg->GetTransform()->SetPosition({-6, 0.5f, 0});  // a plain box is no patient
    Hold(t, 1.0f);
    EXPECT_EQ(ColumnY(), 0);

    tg->GetTransform()->SetPosition({0, 1, 0});
    Hold(t, 0.45f);
    EXPECT_EQ(ColumnY(), 0);  // under half a second of contact
    // Brings the contact to 0.65 s, past the half second at which the rise and its sound start.
    Hold(t, 0.2f);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::TermometrasOn)), 1);
    Hold(t, 1.0f);  // the rise takes 1 s
    // The height may be anything from 0.45 to 0.8, so the value reached is kept to compare with
    // later.
    float risen = ColumnY();
    EXPECT_GE(risen, 0.45f);
    EXPECT_LE(risen, 0.8f);
    // Contact has now lasted 0.45 + 0.2 + 1.0 + 3.8 = 5.45 s, just short of 5.5 s, which is the
    // 0.5 s wait, the 1 s rise and the 4 s stay. The next 0.8 s covers the sinking.
    Hold(t, 3.8f);  // still in contact: no second rise, and the column stays 4 s
    EXPECT_EQ(OneShots(Custom(CustomSoundType::TermometrasOn)), 1);
    EXPECT_FLOAT_EQ(ColumnY(), risen);
    Hold(t, 0.8f);
    EXPECT_EQ(ColumnY(), 0);

    // Contact, not the press, is what counts: as long as the thermometer has not left the patient,
    // a new press must not earn another reading.
    t->ActionUp({});  // let go in contact and pressed again in the same contact: no new rise
    t->ActionDown({});
    Hold(t, 1.0f);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::TermometrasOn)), 1);

    tg->GetTransform()->SetPosition({5, 1, 0});  // away and back: a new rise
    Hold(t, 0.1f);
    tg->GetTransform()->SetPosition({0, 1, 0});
    // 0.7 s leaves room for the half second of contact, which starts again from zero after the
    // break.
    Hold(t, 0.7f);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::TermometrasOn)), 2);
    (void)patient;
}

TEST_F(MeasuringTest, HeightReadingAlongTheRuler) {
    GameObject* head = Obj("World/Floor0/Ruler/Head");
    TextMesh* text = Text("World/Floor0/Ruler/Head/Reading");
    head->AddComponent<BoxCollider2D>();
    auto* ruler = rt.Scene().Add<HeightRuler>("World/Floor0/Ruler/Head", [&](HeightRuler& h) {
        h.m_CanOrder = false;
        h.m_LimitBorder = true;
        // The expected readings fit a travel of 2.4 spread evenly over 0 to 2: at y 2.2 it is (2.2
        // - 1) / 2.4 * 2 = 1.00. The last row goes back down to 1.6, which shows that the reading
        // follows the head and does not keep the highest value.
        h.m_MinXY = {0, 1};
        h.m_MaxXY = {0, 3.4f};
        h.m_Text = text;
    });
    rt.Frame();
    struct Row {
        float y;
        const char* shown;
    };
    for (Row r : {Row{1, "0.00"}, Row{2.2f, "1.00"}, Row{3.4f, "2.00"}, Row{1.6f, "0.50"}}) {
        SCOPED_TRACE(r.shown);
        head->GetTransform()->SetPosition({0, r.y, 0});
        ruler->CalcHeight();
        EXPECT_EQ(text->GetText(), r.shown);
    }
}

TEST_F(MeasuringTest, ScalesCountAfterTheWaitAndABusyGroupTakesNobodyElse) {
    GameObject* root = Obj("World/Floor0/Scales");
    TextMesh* charText = Text("World/Floor0/Scales/CharDisplay");
    TextMesh* babyText = Text("World/Floor0/Scales/BabyDisplay");
    // A generic lambda, because the two slot types are different classes that share these field
    // names.
    auto slot = [&](auto* holder, const char* tag, TextMesh* text) {
        holder->m_CanOrder = false;
        holder->m_SnapTags = {tag};
        holder->m_Text = text;
        // Both slots point to the same parent, which is what makes them one group where an
        // occupied slot blocks the other.
        holder->m_SnapperParent = root;
        // Equal bounds pin the random weight to 65, so the count has a known end.
        holder->m_RandomValues = {65, 65};
    };
    // Both slots cover the same area, so the tag decides which one a dropped object belongs to.
    for (const char* p : {"World/Floor0/Scales/CharSlot", "World/Floor0/Scales/BabySlot"}) {
        auto* box = Obj(p)->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({1.2f, 2.0f});
        box->SetOffset({0, 1});
    }
    auto* charSlot = rt.Scene().Add<ScalesCharSnapperHolder>("World/Floor0/Scales/CharSlot", [&](ScalesCharSnapperHolder& h) {
        slot(&h, "Patient", charText);
        h.m_StateName = "Lie";
    });
    auto* babySlot = rt.Scene().Add<ScalesSnapperHolder>("World/Floor0/Scales/BabySlot", [&](ScalesSnapperHolder& h) {
        slot(&h, "Baby", babyText);
        h.m_AnimationState = "Lay";
    });
    Obj("World/Floor0/Scales/Hand")->AddComponent<BoxCollider2D>();
    auto* hand = rt.Scene().Add<ScalesInteraction>("World/Floor0/Scales", [&](ScalesInteraction& s) {
        s.m_CanOrder = false;
        // The hand writes to the character slot's display, which is why it must stay idle while
        // somebody is being weighed.
        s.m_Text = charText;
    });
    Character* patient = AddCharacter("Patient", {4, 0, 0});
    GameObject* baby = Obj("World/Floor0/Baby");
    baby->SetTag("Baby");
    baby->GetTransform()->SetPosition({-4, 0, 0});
    baby->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.6f});
    baby->AddComponent<Snapper>();
    rt.Frame();

    GameObject* pg = patient->GetGameObject();
    Press(pg);
    DragTo(pg, {0, 0.5f, 0});
    Release(pg);
    ASSERT_EQ(charSlot->Patient(), patient);
    // The full count needs 0.4 + 65 / 10 = 6.9 s. This stops at 6.8 s, still below 65, and the
    // next 0.2 s reaches 7.0 s.
    rt.Step(0.4f + 6.4f);  // 0 -> 65 at 10 a second, after the 0.4 s wait
    EXPECT_LT(charSlot->m_CurrentValue, 65);
    rt.Step(0.2f);
    EXPECT_EQ(charSlot->m_CurrentValue, 65);
    EXPECT_EQ(charText->GetText(), "65.00");

    // The baby slot of the same scales takes nobody while the character stands on them, and the hand does
    // nothing.
    Press(baby);
    // Dropped right on the slot with the matching tag, so only the occupied group can be the
    // reason it is refused.
    DragTo(baby, {0, 0.5f, 0});
    Release(baby);
    rt.Step(1);
    EXPECT_FALSE(babySlot->IsHolding());
    EXPECT_EQ(babyText->GetText(), "");
    hand->ActionDown({});
    rt.Step(1);
    EXPECT_EQ(charSlot->m_CurrentValue, 65);
    hand->ActionUp({});

    // Off the scales the count goes back to 0 from the value shown; then the hand reads 1 to 4.
    Press(pg);
    DragTo(pg, {6, 0.5f, 0});
    Release(pg);
    // After the 0.4 s wait, 3 s at 10 a second take 65 down to 35. The remaining 3.5 s fit in the
    // 4 s step below.
    rt.Step(0.4f + 3.0f);
    EXPECT_NEAR(charSlot->m_CurrentValue, 35, 0.5f);
    rt.Step(4);
    EXPECT_EQ(charText->GetText(), "0.00");
    hand->ActionDown({});
    rt.Step(1);
    EXPECT_GE(hand->m_CurrentValue, 1);
    EXPECT_LE(hand->m_CurrentValue, 4);
    // Being equal to its own rounding shows that the reading is a whole number.
    EXPECT_EQ(hand->m_CurrentValue, std::round(hand->m_CurrentValue));
}

// One measuring object "Room/Prop" with the given components, beside "Room/Thing".
struct Rule {
    // The name becomes the test's name, components is JSON pasted into the prop's component list,
    // and error is the piece of text the message must contain.
    const char* name;
    const char* components;
    const char* error;
};
// GoogleTest finds this overload by argument type and prints the case by name instead of as raw
// bytes.
void PrintTo(const Rule& r, std::ostream* os) { *os << r.name; }
class MeasuringRules : public ::testing::TestWithParam<Rule> {};

TEST_P(MeasuringRules, AMissingPartIsALoadErrorWithThePath) {
    // World statics are shared by the tests in this program, so they are reset before loading and
    // again at the end.
    ResetWorldStatics();
    engine::testing::TestRuntime rt;
    // The JSON refers to components by type name, so they have to be registered before the scene
    // is loaded.
    RegisterPropsComponents(rt.GetRuntime().Types());
    std::string text = std::string(R"({"objects":[{"name":"Room","children":[{"name":"Thing"},{"name":"Prop","components":[)") +
                       GetParam().components + "]}]}]}";
    Scene scene = SceneManager::CreateScene("Fixture");
    try {
        // The text is parsed in memory; "exam.json" is just the source name that the loader puts
        // in its messages.
        SceneLoader::LoadSceneJson(nlohmann::json::parse(text), "exam.json", scene);
        FAIL() << "loaded";
    } catch (const SceneLoadError& e) {
        std::string msg = e.what();
        // The path check shows that the error points to the prop and not to its parent or to
        // "Thing" beside it.
        EXPECT_NE(msg.find("exam.json: object \"Room/Prop\""), std::string::npos) << msg;
        EXPECT_NE(msg.find(GetParam().error), std::string::npos) << msg;
    }
    ResetWorldStatics();
}

// Covers different kinds of missing parts: a required field, a list with too few entries, a
// component on the same object and a named child. GoogleTest requires the names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Measuring, MeasuringRules,
    ::testing::Values(Rule{"ThermometerWithoutColumn", R"({"type":"Thermometer"})", "missing required field \"m_FillObj\""},
                      Rule{"RulerWithoutReading", R"({"type":"HeightRuler"})", "missing required field \"m_Text\""},
                      Rule{"StandWithoutHead", R"({"type":"HeightRulerSnapper"})", "missing required field \"m_HeightTop\""},
                      Rule{"BarWithoutStand", R"({"type":"HeightBarInteraction"})",
                           "missing required field \"m_HeightSnapper\""},
                      Rule{"ScalesWithoutDisplay", R"({"type":"ScalesCharSnapperHolder"})", "missing required field \"m_Text\""},
                      Rule{"BabyScalesWithoutDisplay", R"({"type":"ScalesSnapperHolder"})",
                           "missing required field \"m_Text\""},
                      Rule{"PlatformWithoutDisplay", R"({"type":"ScalesInteraction"})", "missing required field \"m_Text\""},
                      Rule{"ProbeWithoutEchoscope", R"({"type":"BabyScanner"})", "missing required field \"m_Echoscope\""},
                      Rule{"EchoscopeWithoutLamps", R"({"type":"EchoscopeClicks"})",
                           "missing required field \"m_Lights\" with at least 4 entries"},
                      Rule{"PlugWithoutChart", R"({"type":"EyeBoardPowerPlug"})",
                           "missing required component EyeBoardToggle"},
                      Rule{"ChartWithoutLitPicture", R"({"type":"EyeBoardToggle"})", "missing required child \"ON\""},
                      Rule{"EarToolWithoutLamp", R"({"type":"EarTool"})", "missing required field \"m_Light\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
