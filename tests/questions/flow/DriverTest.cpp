// The driver over a batch it already holds: the end pause by template id, the balloon's kept UI flag,
// counting in revive sets, the template lookup, leaving a set early, shop progress.
#include "tests/questions/QuestionsFixture.h"

#include "questions/driver/MathsTemplateLookup.h"
#include "questions/screens/TovanaIntroScript.h"
#include "questions/shop/TovanaShopButtonScript.h"

namespace {

using namespace questions_test;
using engine::PlayerPrefs;

// Plays question sets through the driver from a batch handed to it up front and checks what each
// set leaves behind. The batch comes before the start of the set, because the driver draws its
// questions from the one it holds. A compulsory or revive set then runs on the test clock: 6 s of
// intro, 3 s of set-up per question, 0.6 s after an answer, the end pause, the outro and the
// reward. The helpers bring a set to a question that takes answers or leave it through the quit
// pop-up, and the waits in the tests are picked to land between those times.
class Driver : public PanelTest {
protected:
    // The question of the set on screen and set up: the intro's 6 s and the 3 s set-up.
    void ToSetUpQuestion() {
        // The limits are the 6 s and 3 s waits plus 0.1 s of slack, so a set that starts late
        // fails here and not in a later check.
        ASSERT_TRUE(RunUntil([&] { return Template() != nullptr; }, 6.1f));
        // The template object exists before it can be answered; record turns true only with the
        // set-up.
        ASSERT_TRUE(RunUntil([&] { return driver->record; }, 3.1f));
    }
    // The next question of the set, set up.
    void ToNextSetUp() { ASSERT_TRUE(RunUntil([&] { return driver->record && Template(); }, 4.0f)); }
    // Leaves a set the way a player does: the close button only opens the pop-up, and its yes
    // button ends the set. It works over a question as well as over a shop tier's intro.
    void Quit() {
        driver->closeButton->GetOnClick().Invoke();
        TovanaMathsClosePopup* popup = Intro()->tovanaMathsClosePopup.Get();
        ASSERT_TRUE(popup->PopUpPanel->IsActiveInHierarchy());
        popup->yesButton->GetOnClick().Invoke();
    }
};

struct PauseCase {
    const char* name;
    // The id the question carries, which the pause is chosen by; the case's name can differ from
    // it.
    std::string templateId;
    // Seconds added to the 0.6 s that follow the last answer.
    float pause;
};

class EndPause : public Driver, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(EndPause, OutroFollowsTheLastQuestionAfterItsPause) {
    // Gives the id "Other" the same template as "ButtonTap", so the longer pause of that case can
    // only come from the id and not from the template object.
    MathsTemplateLookup::Register("Other", "ButtonTap");
    QuestionDataJson q = MakeQuestion("q1", GetParam().templateId);
    if (GetParam().templateId == "SliderTemplate") {  // a row of labels and its answer
        q.OptionData = {{"0 1 2 3 4 5", "", "", true, 0}};
        q.CorrectAnswer = "3";
    }
    driver->SetQuestionBatch(MakeBatch({q}));
    driver->CompulsaryQuestion("compulsory", 1);
    ToSetUpQuestion();
    AnswerRight();
    // Stops 0.06 s short of the outro, and the next step goes 0.04 s past it. With a pause of 0.2
    // s the outro is due at 0.8 s and the checks fall at 0.74 s and 0.84 s; with 1.0 s it is due
    // at 1.6 s and they fall at 1.54 s and 1.64 s.
    Step(0.6f + GetParam().pause - 0.06f);
    EXPECT_FALSE(OutroPart()->IsActiveInHierarchy());
    Step(0.1f);
    EXPECT_TRUE(OutroPart()->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(driver->delayInOutroAndQuestionCompletion, GetParam().pause);
}

INSTANTIATE_TEST_SUITE_P(Driver, EndPause,
                         ::testing::Values(PauseCase{"ButtonTap", "ButtonTap", 0.2f},
                                           PauseCase{"SliderTemplate", "SliderTemplate", 0.2f},
                                           PauseCase{"AnotherId", "Other", 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Driver, BalloonSetKeepsThePlatformUiUp) {
    home->balloon = true;
    Rewards got;
    // The interface is up before the set starts, so finding it enabled at the end means that the
    // set left it alone.
    ui->Toggle(true);
    driver->SetQuestionBatch(MakeBatch({MakeQuestion("q1")}));
    driver->CompulsaryQuestion("BallonClicked", 1);
    ToSetUpQuestion();
    AnswerRight();
    // Covers 0.6 s, the 0.2 s pause of this template id and about 6 s of outro, 6.8 s in all.
    Step(7.0f);
    ASSERT_EQ(got.paid.size(), 1u);
    EXPECT_EQ(got.paid[0].first, "BallonClicked");
    EXPECT_TRUE(ui->IsEnabled());
    EXPECT_EQ(home->resumed, 1);
    EXPECT_FALSE(PanelShown());
}

// Outside compulsory sets only fully right questions count; every finished one leaves the batch.
TEST_F(Driver, ReviveSetCountsOnlyFullyRightQuestions) {
    // The last two arguments are the number of options and the index of the right one, hence
    // Answer(1) for q2 and Answer(2) for q3 below. q4 is still in the batch when the set is full,
    // so the set ends on its count and not for want of questions.
    driver->SetQuestionBatch(MakeBatch({MakeQuestion("q1", "ButtonTap", 3, 0), MakeQuestion("q2", "ButtonTap", 3, 1),
                                        MakeQuestion("q3", "ButtonTap", 3, 2), MakeQuestion("q4")}));
    Rewards got;
    driver->ReviveQuestion("revive", 9);
    // The call asks for 9, but a revive set keeps its own size of 2.
    EXPECT_EQ(driver->totalQuestionCount, 2);
    ToSetUpQuestion();
    // Two wrong taps: the hint solves it, no right option was found.
    Choose(1);
    Step(1.1f);
    Choose(2);
    // The driver drops its current question when that question is finished, so an empty value
    // marks the end of the hint's solution.
    ASSERT_TRUE(RunUntil([&] { return !driver->currentQuestiondata.has_value(); }, 10.0f));
    EXPECT_EQ(driver->questionCounter, 0);
    // q1 has left the batch although it did not count, so a missed question is not asked again.
    EXPECT_EQ(driver->questiondata.front().QuestionID, "q2");
    ToNextSetUp();
    Answer(1);
    EXPECT_EQ(driver->questionCounter, 1);
    ToNextSetUp();
    Answer(2);
    EXPECT_EQ(driver->questionCounter, 2);
    // Longer than the 6.8 s from the last answer to the reward.
    Step(8.0f);
    ASSERT_EQ(got.paid.size(), 1u);
    EXPECT_EQ(got.paid[0].first, "revive");
}

TEST_F(Driver, SameTemplateIdKeepsOneTemplateObject) {
    driver->SetQuestionBatch(MakeBatch({MakeQuestion("q1"), MakeQuestion("q2")}));
    driver->CompulsaryQuestion("compulsory", 2);
    ToSetUpQuestion();
    engine::Ref<engine::GameObject> first = driver->m_templateGameobject;
    int completions = 0;
    // Added once, before the first answer. If the kept template were hooked up a second time for
    // q2, that question would complete twice and the total would be 3.
    driver->OnTemplateComplete.AddListener([&] { ++completions; });
    AnswerRight();
    ToNextSetUp();
    EXPECT_EQ(driver->m_templateGameobject, first);
    AnswerRight();
    EXPECT_EQ(completions, 2);
}

// Two questions that cannot be asked stand before a good one. Each has its own way out: q1 goes
// through the fallback template, q2 is passed over, and neither adds to the count or stops the
// set.
TEST_F(Driver, UnknownTemplateIdIsCompletedAsNotRightAndTheSetGoesOn) {
    QuestionDataJson noOptions = MakeQuestion("q2");
    noOptions.OptionData.clear();
    // The first id is shaped like a path, yet it must end at the logged fallback and load nothing
    // of that name.
    driver->SetQuestionBatch(MakeBatch({MakeQuestion("q1", "../../Start"), noOptions, MakeQuestion("q3")}));
    driver->ReviveQuestion("revive", 2);
    // The id names no template: the fallback completes it as not right once it is set up.
    ASSERT_TRUE(RunUntil([&] { return rt.HasLog("no template for id \"../../Start\""); }, 9.2f));
    EXPECT_EQ(driver->m_templateGameobject->GetName(), "Unsupported(Clone)");
    ASSERT_TRUE(RunUntil([&] { return !driver->currentQuestiondata.has_value(); }, 0.1f));
    EXPECT_EQ(driver->questionCounter, 0);
    // Both 0.7 s windows cover the 0.6 s between questions but not a 3 s set-up, so q2 has to be
    // passed over without being set up.
    ASSERT_TRUE(RunUntil([&] { return rt.HasLog("question \"q2\" has no options"); }, 0.7f));
    ASSERT_TRUE(RunUntil([&] { return Template() != nullptr; }, 0.7f));  // q3 shows
    EXPECT_EQ(driver->currentQuestiondata->QuestionID, "q3");
}

// Leaving a set cancels what it had pending: no set-up reaches the destroyed template, no question follows,
// no reward comes.
TEST_F(Driver, QuitDuringTheSetUpLeavesNothingBehind) {
    driver->SetQuestionBatch(MakeBatch({MakeQuestion("q1"), MakeQuestion("q2"), MakeQuestion("q3")}));
    Rewards got;
    int exits = 0;
    driver->ExitReviveEvent.Add([&] { ++exits; });
    driver->ReviveQuestion("revive", 2);
    ASSERT_TRUE(RunUntil([&] { return Template() != nullptr; }, 6.1f));
    // A second reference to the template, kept because the driver's own is cleared on quitting; it
    // shows that the object itself is destroyed.
    engine::Ref<engine::GameObject> shown = driver->m_templateGameobject;
    // One second into the 3 s set-up, so the set-up is still pending when the set is left.
    Step(1.0f);
    Quit();
    EXPECT_GE(exits, 1);
    // Outlasts the 2 s left of the set-up and whatever would follow it, so anything not cancelled
    // has time to show.
    Step(10.0f);
    EXPECT_FALSE(shown.IsValid());
    EXPECT_EQ(driver->m_templateGameobject.Get(), nullptr);
    EXPECT_FALSE(driver->record);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(ui->IsEnabled());
    EXPECT_TRUE(got.paid.empty());
    EXPECT_FALSE(rt.HasLog("Exception"));
}

TEST_F(Driver, QuitDuringTheNextQuestionWaitStartsNoGhostQuestion) {
    driver->SetQuestionBatch(MakeBatch({MakeQuestion("q1"), MakeQuestion("q2"), MakeQuestion("q3")}));
    Rewards got;
    driver->ReviveQuestion("revive", 2);
    ToSetUpQuestion();
    AnswerRight();
    // Falls inside the 0.6 s between questions: q1 is finished and q2 is not shown yet.
    Step(0.2f);
    Quit();
    Step(10.0f);
    EXPECT_EQ(driver->m_templateGameobject.Get(), nullptr);
    EXPECT_FALSE(driver->currentQuestiondata.has_value());
    EXPECT_TRUE(got.paid.empty());
    EXPECT_EQ(driver->questiondata.front().QuestionID, "q2");  // kept for the next set
}

// The intro and the question panel have a close button each, and both must be hidden. The checks
// read the button's own active flag, as a hidden parent would otherwise pass for a hidden button.
TEST_F(Driver, CompulsorySetHasNoCloseButton) {
    driver->SetQuestionBatch(MakeBatch({MakeQuestion("q1")}));
    driver->CompulsaryQuestion("compulsory", 1);
    EXPECT_FALSE(Intro()->tovanaIntroScript->CloseButton->GetGameObject()->IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return Template() != nullptr; }, 6.1f));
    EXPECT_FALSE(driver->closeButton->GetGameObject()->IsActiveSelf());
}

TEST_F(Driver, IntroCloseOfAReviveSetEndsItWithoutQuestions) {
    driver->SetQuestionBatch(MakeBatch({MakeQuestion("q1")}));
    Rewards got;
    driver->ReviveQuestion("revive", 2);
    ui->Toggle(true);
    // The intro's own button ends the set at once, without the pop-up that Quit goes through.
    Intro()->tovanaIntroScript->CloseButton->GetOnClick().Invoke();
    // Longer than the 6 s intro, so a question still scheduled behind it would have appeared.
    Step(8.0f);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(ui->IsEnabled());
    EXPECT_EQ(Template(), nullptr);
    EXPECT_TRUE(got.paid.empty());
}

// An intro tier resumes at its stored progress, pays its own id and coins, and wraps its progress to 0.
TEST_F(Driver, ShopTierResumesAtItsProgressAndWraps) {
    // Three of the tier's five questions are already answered, so this run asks only two.
    PlayerPrefs::SetInt("TovanaReward-goldsmall", 3);
    std::vector<QuestionDataJson> qs;
    for (int i = 0; i < 5; ++i) qs.push_back(MakeQuestion("q" + std::to_string(i)));
    driver->SetQuestionBatch(MakeBatch(qs));
    driver->rewardID = "compulsory";  // the set before: a tier pays its own id
    Rewards got;
    driver->ShopQuestion();
    EXPECT_EQ(driver->tovanaShopButtons[0].totalAttemptedQuestions, 3);
    Step(1.0f);  // the tiers come in
    // The first container holds the smallest tier, the one whose progress is stored above.
    auto* tier = Intro()->tovanaIntroScript->containers_2[0]->GetComponent<TovanaShopButtonScript>();
    tier->shopButton->GetOnClick().Invoke();
    tier->shopButton->GetOnClick().Invoke();  // a second tap within the lock does nothing
    Step(1.1f);
    EXPECT_EQ(driver->questionCounter, 3);
    EXPECT_EQ(driver->totalQuestionCount, 5);
    ToNextSetUp();
    AnswerRight();
    // Progress is stored after each question and not at the end of the set: 3 + 1 = 4.
    EXPECT_EQ(PlayerPrefs::GetInt("TovanaReward-goldsmall"), 4);
    ToNextSetUp();
    AnswerRight();
    // 4 + 1 reaches the size of 5, so the stored value goes back to 0 and the tier can be played
    // again.
    EXPECT_EQ(PlayerPrefs::GetInt("TovanaReward-goldsmall"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("TovanaRewardgoldsmall"), 0);
    Step(8.0f);
    ASSERT_EQ(got.paid.size(), 1u);
    EXPECT_EQ(got.paid[0], std::make_pair(std::string("goldsmall"), 30.0f));
}

// The tiers resume from the key with the dash, a set asked for by the game from the one without.
// Writing both keeps the two ways into the same reward in step.
TEST_F(Driver, CustomShopProgressIsKeptUnderBothKeys) {
    driver->SetQuestionBatch(MakeBatch({MakeQuestion("q1"), MakeQuestion("q2")}));
    driver->CustomShop("goldsmall", 5, 30);
    ToSetUpQuestion();
    AnswerRight();
    EXPECT_EQ(PlayerPrefs::GetInt("TovanaRewardgoldsmall"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TovanaReward-goldsmall"), 1);
}

TEST_F(Driver, ShopIntroQuitBringsTheTiersBackWithTheUiUp) {
    driver->SetQuestionBatch(MakeBatch({MakeQuestion("q1")}));
    ui->Toggle(true);
    int exits = 0;
    driver->ExitShopEvent.Add([&] { ++exits; });
    driver->ShopQuestion();
    Step(1.0f);
    driver->ShopButton_GoldMedium();
    // The tier's intro is still up here, so quitting goes back to the tiers and not to the game.
    Step(1.0f);
    Quit();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(driver->introOutroType, IntroOutroType::INTRO_SHOPS);
    EXPECT_TRUE(Intro()->tovanaIntroScript->panelIntro_Shop->IsActiveInHierarchy());
    EXPECT_TRUE(ui->IsEnabled());
    EXPECT_TRUE(driver->upperPanel->crossPressed);
    // The tier chosen above would have shown its question by now; none may come after the quit.
    Step(3.0f);
    EXPECT_EQ(Template(), nullptr);
}

TEST_F(Driver, QuitPopUpShowsTheSetsProgressAndNoClosesIt) {
    driver->SetQuestionBatch(MakeBatch({MakeQuestion("q1"), MakeQuestion("q2")}));
    driver->ReviveQuestion("revive", 2);
    ToSetUpQuestion();
    AnswerRight();
    Step(0.6f);
    driver->closeButton->GetOnClick().Invoke();
    TovanaMathsClosePopup* popup = Intro()->tovanaMathsClosePopup.Get();
    EXPECT_TRUE(popup->HeartObject->IsActiveSelf());
    // One of two questions is done, so the heart is half full.
    EXPECT_FLOAT_EQ(popup->heartFiller->GetFillAmount(), 0.5f);
    EXPECT_EQ(popup->questionProgressText->GetText(), "1 of 2 PreSchool_Shop_PopupMiddleText");
    // Saying no closes only the pop-up; the set stays on screen.
    popup->noButton->GetOnClick().Invoke();
    Step(0.1f);
    EXPECT_FALSE(popup->PopUpPanel->IsActiveInHierarchy());
    EXPECT_TRUE(PanelShown());
}

}  // namespace
