// The shipped example scene over the question panel: its coin count takes every reward, its buttons rest
// while the platform's interface is shown, and its music follows that interface.
#include "tests/questions/QuestionsFixture.h"

#include "questions/rewards/TovanaExample.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using namespace questions_test;

// Loads the example scene's JSON into the scene that already holds the question panel, then drives
// it from outside. Rewards are raised on the static event, the platform interface is toggled, and
// buttons are clicked through the listeners wired in the scene. The tests read the results from
// the example component, the music source and the log.
class ExampleScene : public PanelTest {
protected:
    // The base set-up comes first, as the scene is loaded into what it builds. A failed ASSERT
    // here also keeps the test body from running with no example to work on.
    void SetUp() override {
        PanelTest::SetUp();
        std::ifstream in(std::string(HOSPITAL_SOURCE_DIR) + "/assets/scenes/Example.json");
        ASSERT_TRUE(in.good());
        engine::SceneLoader::LoadSceneJson(nlohmann::json::parse(in), "Example.json",
                                           engine::SceneManager::GetActiveScene());
        // One frame lets the loaded components start before a test raises events at them.
        rt.Frame();
        example = engine::GameObject::Find("Example/Controls")->GetComponent<TovanaExample>();
        ASSERT_NE(example, nullptr) << rt.LogText();
    }
    // Invokes the click listeners directly, with no pointer involved, so a button that rests has
    // to do so in its handler.
    void Tap(const std::string& name) {
        engine::GameObject::Find("Example/Controls/" + name)->GetComponent<engine::Button>()->GetOnClick().Invoke();
    }
    TovanaExample* example = nullptr;
};

TEST_F(ExampleScene, CoinsTakeEveryRewardButTheTextKeepsTheReset) {
    TovanaRewardSystem::RewardEvent.Raise("compulsory", 3.0f);
    TovanaRewardSystem::RewardEvent.Raise("goldsmall", 30.0f);
    EXPECT_FLOAT_EQ(example->Coins, 33.0f);
    // Rewards add up in Coins, 3 + 30 = 33, while the text is not rewritten by them.
    EXPECT_EQ(example->CoinsText->GetText(), "0");
    Tap("ResetCoins");
    EXPECT_FLOAT_EQ(example->Coins, 0.0f);
    EXPECT_TRUE(example->AskCurrencyGoalButton->IsInteractable());
    // The log would name a scene button whose method could not be found.
    EXPECT_FALSE(rt.HasLog("Listener method not found")) << rt.LogText();
}

TEST_F(ExampleScene, ButtonsRestWhileThePlatformInterfaceIsShown) {
    TovanaRewardSystem::RewardEvent.Raise("shop", 5.0f);
    ui->Toggle(true);
    Tap("ResetCoins");
    Tap("Compulsory");
    // The reset was ignored too, so the 5 coins are still there.
    EXPECT_FLOAT_EQ(example->Coins, 5.0f);
    EXPECT_FALSE(rt.HasLog("AskCompulsoryQuestion"));
    ui->Toggle(false);
    Tap("Compulsory");
    EXPECT_TRUE(rt.HasLog("AskCompulsoryQuestion"));
}

// The source plays while the interface is shown and stops when it is hidden.
TEST_F(ExampleScene, MusicFollowsThePlatformInterface) {
    auto* music = engine::GameObject::Find("Example/Music")->GetComponent<engine::AudioSource>();
    ui->Toggle(true);
    EXPECT_TRUE(music->IsPlaying());
    ui->Toggle(false);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(rt.HasLog("Audio Stopped"));
}

}  // namespace
