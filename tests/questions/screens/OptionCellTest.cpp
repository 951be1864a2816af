// The answer grid's cell look from the remote colours (a checkerboard on the maths subject, the scene's own
// look otherwise), the colour texts, and the coin pack's progress bar.
#include "tests/questions/QuestionsFixture.h"

#include "questions/hints/TovanaVisualHintCreator.h"
#include "questions/screens/GridOptionUI.h"
#include "questions/screens/TovanaDynamicColor.h"
#include "questions/screens/TovanaProgressBar.h"

#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace questions_test;

// Checks three small screen parts: the answer cell's colours, the reading of colour texts and the
// progress bar's measures. The cell tests put remote colours into the facade's cache, create a
// cell from the hint builder's button template and then switch its look with SetOptionUI. The
// colour and progress bar tests do without the panel, and the latter builds its own small object
// tree. Near compares all four channels, alpha included, within 0.001.
bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
           std::abs(a.a - b.a) < 1e-3f;
}

class OptionCell : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The cache is filled before SetOptionUI is called, which takes the maths colours from it.
        // The members dark and light repeat two of these texts, so a change here has to be made
        // there too.
        facade->CachedDynamicJsonData(RecordJson::ReadMapped<std::vector<DynamicJsonRootObject>>(R"([
          {"Type":"Generic","SubType":"Generic","Data":[
            {"Key":"Grid_Math_DarkColor","Value":"3A5BA0"},{"Key":"Grid_Math_LightColor","Value":"DCE6F7"},
            {"Key":"Grid_Math_HighlightColor","Value":"FFD54F"},{"Key":"Grid_Math_AnswerCorrectColor","Value":"4CAF50"},
            {"Key":"Grid_Math_AnswerWrongColor","Value":"E53935"}]}])"));
        auto* creator = panel->GetComponent<TovanaVisualHintCreator>();
        ASSERT_NE(creator, nullptr);
        // The cell is an instance of its own, so recolouring it leaves the template as it was.
        engine::GameObject* cell = engine::Instantiate(creator->GridButtonTemplate.Get(), panel->GetTransform());
        look = cell->GetComponent<GridOptionUI>();
        ASSERT_NE(look, nullptr) << "the shipped option cell";
    }
    GridOptionUI* look = nullptr;
    // These initialisers run when the fixture is constructed, before SetUp fills the cache, so
    // they pass the colour texts directly and do not look them up by key.
    const engine::Color dark = TovanaDynamicColor::GetInstance().GetColor("3A5BA0");
    const engine::Color light = TovanaDynamicColor::GetInstance().GetColor("DCE6F7");
};

TEST_F(OptionCell, MathsCellsMakeACheckerboardOfTheRemoteColours) {
    // The selection is switched on first so that SetOptionUI has something to clear.
    look->ShowSelection(true);
    // The first argument picks the dark background with light text, and the second turns the maths
    // colours on. Passing false first swaps the two colours, which gives neighbouring cells their
    // contrast.
    look->SetOptionUI(true, true);  // cell (0, 0)
    EXPECT_FALSE(look->IsSelected());
    EXPECT_FALSE(look->highlightImg->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(Near(look->bgImg->GetColor(), dark));
    EXPECT_TRUE(Near(look->text->GetColor(), light));
    look->SetOptionUI(false, true);  // cell (0, 1)
    EXPECT_TRUE(Near(look->bgImg->GetColor(), light));
    EXPECT_TRUE(Near(look->text->GetColor(), dark));
    // A wrong answer replaces the background of the checkerboard with the remote colour for wrong
    // answers.
    look->ShowWrongAns();
    EXPECT_TRUE(Near(look->bgImg->GetColor(), TovanaDynamicColor::GetInstance().GetColor("E53935")));
}

TEST_F(OptionCell, OtherSubjectsOnlyHideTheHighlight) {
    // Taken before the calls, as the reference for a background that must stay untouched when the
    // maths flag is off.
    const engine::Color scene = look->bgImg->GetColor();
    look->ShowSelection(true);
    look->SetOptionUI(true, false);
    EXPECT_FALSE(look->highlightImg->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(Near(look->bgImg->GetColor(), scene));
}

TEST(DynamicColor, HexTextsAndTheUnreadable) {
    const TovanaDynamicColor& c = TovanaDynamicColor::GetInstance();
    EXPECT_TRUE(Near(c.GetColor("FF0000"), {1, 0, 0, 1}));
    // Unreadable and empty texts give black with alpha 0, which draws nothing, while a six-digit
    // text gets alpha 1.
    EXPECT_TRUE(Near(c.GetColor(""), {0, 0, 0, 0}));
    EXPECT_TRUE(Near(c.GetColor("not a colour"), {0, 0, 0, 0}));
}

TEST(ProgressBar, FillsItsShareAndMovesTheNumber) {
    engine::testing::TestRuntime rt;
    auto s = rt.Scene();
    s.Add<engine::RectTransform>("Pack/Container");
    // The container, the mask and the fill image all start switched off, so the checks below prove
    // that SetProgressBar turns each of them on.
    s.Object("Pack/Container")->SetActive(false);
    auto* number = s.Add<engine::RectTransform>("Pack/Container/Number");
    s.Add<engine::Text>("Pack/Container/Number");
    auto* bar = s.Add<engine::RectTransform>("Pack/Container/Bar");
    auto* mask = s.Add<engine::RectMask2D>("Pack/Container/Bar");
    mask->SetEnabled(false);
    auto* fill = s.Add<engine::RectTransform>("Pack/Container/Bar/Fill");
    // The fill's width is the full length of the bar, from which the share is worked out.
    fill->SetSizeDelta({200, 30});
    auto* fillImage = s.Add<engine::Image>("Pack/Container/Bar/Fill");
    fillImage->SetEnabled(false);
    auto* progress = s.Add<TovanaProgressBar>("Pack", [&](TovanaProgressBar& p) {
        p.ProgressContainer = engine::Ref<engine::GameObject>(s.Object("Pack/Container"));
        p.ProgressText = engine::Ref<engine::RectTransform>(number);
        p.ProgressBar = engine::Ref<engine::RectTransform>(bar);
        p.MaxQuestions = 5;
        p.ProgressTextStartX = -100;
    });
    progress->SetProgressBar(3);
    // Three of 5 questions fill 200 * 3 / 5 = 120. The number moves by the same 120 from its start
    // at -100 and so ends at 20.
    EXPECT_NEAR(bar->GetSizeDelta().x, 120.0f, 1e-3f);
    EXPECT_NEAR(bar->GetSizeDelta().y, 30.0f, 1e-3f);
    EXPECT_NEAR(number->GetAnchoredPosition().x, 20.0f, 1e-3f);
    EXPECT_EQ(number->GetGameObject()->GetComponent<engine::Text>()->GetText(), "3");
    EXPECT_TRUE(s.Object("Pack/Container")->IsActiveSelf());
    EXPECT_TRUE(mask->IsEnabled());
    EXPECT_TRUE(fillImage->IsEnabled());
    progress->HideProgressBar();
    // Hiding works through the fill image: the container stays active and the bar keeps its width.
    EXPECT_FALSE(fillImage->IsEnabled());
    EXPECT_NEAR(bar->GetSizeDelta().x, 120.0f, 1e-3f) << "the size stays";
    EXPECT_TRUE(s.Object("Pack/Container")->IsActiveSelf());
}

}  // namespace
