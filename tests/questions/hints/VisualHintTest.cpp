// The visual hint builder as the shipped question panel carries it: the set base takes it from its own object,
// a "height" question builds nothing, a colour grid lays out its rows and marks its path, container slots
// count "max" but make "count" pieces, and the grid keywords answer 0 before a path grid exists.
#include "tests/questions/QuestionsFixture.h"

#include "questions/hints/TovanaVisualHintCreator.h"
#include "questions/hints/TovanaVisualHintGrid.h"
#include "questions/hints/TovanaVisualHintHelper.h"
#include "questions/hints/TovanaVisualHintManager.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"

namespace {

using namespace questions_test;

// Drives the hint builder that sits on the question panel and inspects the objects it creates.
// Build parses a hint, passes it to SetupQuestionVisual with the controller's settings and runs a
// frame; the tests then find the created children under the hint panel by the hint object's name.
// The question is input as well as working space: its variables can steer the layout, and one test
// checks that a variable of the build is gone afterwards. SetUp needs PanelTest's own set-up
// first, because that provides the panel.
class VisualHint : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        creator = panel->GetComponent<TovanaVisualHintCreator>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use creator
        // without checking it again.
        ASSERT_NE(creator, nullptr);
    }
    engine::GameObject* Panel() { return creator->GetVisualHintPanel(); }
    void Build(const char* hint, Question& q) {
        creator->SetupQuestionVisual(OrderedJson::parse(hint), q, controller->settings.get());
        rt.Frame();
    }
    // The tolerance of 0.001 is smaller than one step of an 8-bit channel (1/255 is about 0.0039),
    // so neighbouring byte colours still count as different.
    static bool Near(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
               std::abs(a.a - b.a) < 1e-3f;
    }
    TovanaVisualHintCreator* creator = nullptr;
};

TEST_F(VisualHint, ThePanelsBuilderIsTheOneItsSetBaseUses) {
    EXPECT_EQ(driver->VisualHintCreator.Get(), creator);
    EXPECT_EQ(TovanaVisualHintManager::VisualHintCreator.Get(), creator) << "registered on its first frame";
    ASSERT_NE(Panel(), nullptr) << "found under QuestionPanel/QuestionVisualPanel/VisualHintTarget/VisualHintPanel";
}

TEST_F(VisualHint, HeightQuestionBuildsNothing) {
    Question q;
    // The mixed case shows that the tag is matched whatever its letter case.
    q.tag = "HeIgHt";
    Build(R"({"objects":[{"name":"label","text":"7"}]})", q);
    EXPECT_EQ(Panel()->GetTransform()->GetChildCount(), 0);
    EXPECT_TRUE(q.varVals.empty()) << "not even the panel's size variables";
}

TEST_F(VisualHint, ColourGridLaysOutItsSizeAndMarksItsPath) {
    Question q;
    // The size reads columns first: "4x3" means 4 columns and 3 rows. It takes precedence over the
    // single row and column given in the hint.
    q.varVals = {{"gridsize", "4x3"}};
    EXPECT_EQ(TovanaVisualHintHelper::GetValueWithKeyword("GridFirstPathX"), 0.0f) << "no path grid yet";
    Build(R"({"objects":[{"name":"colorgrid","rows":1,"columns":1,"width":600,"height":400,"spacing":4,
                          "pathlist":"0,0;1,0;1,1"}]})", q);
    engine::Transform* grid = Panel()->GetTransform()->Find("colorgrid");
    ASSERT_NE(grid, nullptr) << rt.LogText();
    auto* layout = grid->GetGameObject()->GetComponentInChildren<engine::GridLayoutGroup>(true);
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->GetTransform()->GetChildCount(), 12) << "3 rows of 4, from the question's gridsize";
    const engine::Color highlight{0.22f, 0.5f, 0.9f, 1}, standard{0.53f, 0.79f, 0.97f, 1};
    auto colour = [&](int row, int column) {
        // Cells are children in row order, 4 to a row: row 1, column 1 is child 5, and row 2,
        // column 3 is child 11, the last of the 12.
        return layout->GetTransform()->GetChild(row * 4 + column)->GetGameObject()->GetComponent<engine::Image>()->GetColor();
    };
    EXPECT_TRUE(Near(colour(0, 0), highlight));
    // Path pairs give the column before the row, so "1,0" lights row 0, column 1. Reading them the
    // other way round would light row 1, column 0.
    EXPECT_TRUE(Near(colour(0, 1), highlight));
    EXPECT_TRUE(Near(colour(1, 1), highlight));
    EXPECT_TRUE(Near(colour(0, 2), standard));
    EXPECT_TRUE(Near(colour(2, 3), standard));
    auto* steps = grid->GetGameObject()->GetComponentInChildren<TovanaVisualHintGrid>(true);
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(steps->path.size(), 3u);
    EXPECT_EQ(steps->path[2].x, 1.0f);
    EXPECT_EQ(steps->path[2].y, 1.0f);
    EXPECT_EQ(steps->spacing, 4.0f);
    EXPECT_EQ(q.varVals.count("pheight"), 0u) << "the build's own variables are gone again";
}

TEST_F(VisualHint, ContainerSlotsCountMaxButPiecesCountCount) {
    Question q;
    Build(R"({"objects":[{"name":"apples","width":500,"height":300,
                          "contents":{"alignment":"left","objects":[{"name":"apple","count":3,"max":5}]}}]})", q);
    engine::Transform* box = Panel()->GetTransform()->Find("apples");
    ASSERT_NE(box, nullptr) << rt.LogText();
    auto* layout = box->GetGameObject()->GetComponentInChildren<engine::GridLayoutGroup>(true);
    ASSERT_NE(layout, nullptr);
    // Three pieces are made while the cell width is worked out for five: 500 / 5 = 100. Sharing by
    // pieces would give about 166.7.
    EXPECT_EQ(layout->GetTransform()->GetChildCount(), 3);
    EXPECT_NEAR(layout->GetCellSize().x, 500.0f / 5.0f, 1e-3f) << "the width shared by 5 slots, not by 3 pieces";
}

}  // namespace
