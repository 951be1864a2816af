// The shipped intro and outro screens: the question markers, the 6 s end call and the self-close.
#include "tests/questions/QuestionsFixture.h"

#include "questions/screens/TovanaIntroOutroDisabled.h"
#include "questions/screens/TovanaIntroScript.h"
#include "questions/screens/TovanaIntroTweener.h"

#include "engine/audio/AudioService.h"
#include "engine/ui/Text.h"

namespace {

using namespace questions_test;

// Runs the intro and outro screens and checks what is shown, which sounds start and which end
// callbacks fire. A test first sets a screen up with SetIntroQuestion or SetOutro, then plays it
// with a callback, and then uses Step to move time to either side of the 6 s mark. Markers and
// Started only read state, so they can be called at any point of that sequence. The screens exist
// only once the panel has been shown, so SetUp activates it and runs a frame before anything
// reaches for Script.
class IntroOutro : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        driver->questionPanel->SetActive(true);  // the screens are made when the panel first shows
        rt.Frame();
        // Intro is checked first because Script dereferences it.
        ASSERT_NE(Intro(), nullptr) << rt.LogText();
        ASSERT_NE(Script(), nullptr) << rt.LogText();
    }
    TovanaIntroScript* Script() const { return Intro()->tovanaIntroScript.Get(); }
    // Each marker's text, or "" when hidden.
    std::vector<std::string> Markers() const {
        std::vector<std::string> out;
        for (const auto& m : Script()->containers_1) {
            engine::Text* t = m->GetComponentInChildren<engine::Text>(true);
            out.push_back(m->IsActiveSelf() && t ? t->GetText() : "");
        }
        return out;
    }
    // Counts over the whole recorded event list, not since the last call, so an unchanged total
    // means that no further sound started.
    int Started(const std::string& clip) {
        int n = 0;
        for (const engine::AudioEvent& e : rt.GetRuntime().Service<engine::AudioService>().Events())
            n += e.clip == clip && (e.kind == engine::AudioEventKind::Play || e.kind == engine::AudioEventKind::OneShot);
        return n;
    }
};

TEST_F(IntroOutro, MarkersAnnounceTheQuestionCount) {
    struct Case {
        int n;
        IntroOutroType type;
        std::vector<std::string> markers;
    };
    // One question uses the middle marker, two use the outer ones, three use all, and more show
    // first, dash and last, so 7 reads 1 - 7. The cases share one screen, so each set-up must also
    // undo what the one before it showed or hid.
    for (const Case& c : {Case{0, IntroOutroType::INTRO_COMPULSORY, {"", "", ""}},
                          Case{1, IntroOutroType::INTRO_COMPULSORY, {"", "1", ""}},
                          Case{2, IntroOutroType::INTRO_REVIVE, {"1", "", "2"}},
                          Case{3, IntroOutroType::INTRO_COMPULSORY, {"1", "2", "3"}},
                          Case{7, IntroOutroType::INTRO_POWERUPS, {"1", "-", "7"}},
                          Case{15, IntroOutroType::CUSTOM_SHOPS, {"1", "-", "15"}}}) {
        SCOPED_TRACE(c.n);
        Intro()->SetIntroQuestion(c.n, "Header", c.type, nullptr);
        EXPECT_EQ(Markers(), c.markers);
    }
    // A custom shop set takes the revive layout, its close button shown.
    EXPECT_EQ(Script()->introType, IntroOutroType::INTRO_REVIVE);
    EXPECT_TRUE(Script()->CloseButton->GetGameObject()->IsActiveSelf());
    // The same screen goes from the revive layout to a compulsory one, so the set-up has to hide
    // the button again and cannot count on a fresh screen.
    Intro()->SetIntroQuestion(3, "Header", IntroOutroType::INTRO_COMPULSORY, nullptr);
    EXPECT_FALSE(Script()->CloseButton->GetGameObject()->IsActiveSelf());
}

TEST_F(IntroOutro, EachMarkerSoundsOncePerSetUp) {
    Intro()->SetIntroQuestion(3, "Header", IntroOutroType::INTRO_COMPULSORY, nullptr);
    Intro()->PlayIntroScreen(nullptr);
    Step(2.5f);
    EXPECT_EQ(Started("Question_Counter"), 3);
    // Showing the markers again without a new set-up must add nothing to the total of 3.
    for (const auto& m : Script()->containers_1) m->GetComponent<TovanaIntroTweener>()->Show(nullptr);
    Step(2.0f);
    EXPECT_EQ(Started("Question_Counter"), 3);
}

// The end call fires 6 s after the screen was played, once, and only while that part is still shown.
TEST_F(IntroOutro, ReplayKeepsOnlyTheNewestEndCall) {
    Intro()->SetIntroQuestion(3, "Header", IntroOutroType::INTRO_COMPULSORY, nullptr);
    int first = 0, second = 0;
    Intro()->PlayIntroScreen([&] { ++first; });
    Step(0.3f);
    Intro()->PlayIntroScreen([&] { ++second; });
    // This reaches 6.2 s after the first play but only 5.9 s after the second. An end call left
    // over from the first would have fired by now.
    Step(5.9f);
    EXPECT_EQ(second, 0);
    Step(0.2f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The long wait shows that the end call does not repeat.
    Step(8.0f);
    EXPECT_EQ(second, 1);
}

TEST_F(IntroOutro, HiddenIntroCallsNoEnd) {
    int ends = 0;
    Intro()->SetIntroQuestion(3, "Header", IntroOutroType::INTRO_COMPULSORY, nullptr);
    Intro()->PlayIntroScreen([&] { ++ends; });
    Step(2.0f);
    panel->SetActive(false);  // the child closed the set during the intro
    // The hidden time runs past the 6 s mark. Showing the panel again afterwards must not deliver
    // the missed call late.
    Step(5.0f);
    panel->SetActive(true);
    Step(1.0f);
    EXPECT_EQ(ends, 0);
}

TEST_F(IntroOutro, OutroEndIsKeptApartFromTheIntros) {
    int intro = 0, outro = 0;
    Intro()->SetIntroQuestion(3, "Header", IntroOutroType::INTRO_COMPULSORY, nullptr);
    // No time passes between the two plays, so both end calls come due together, and the separate
    // counters tell which one ran.
    Intro()->PlayIntroScreen([&] { ++intro; });
    Intro()->SetOutro("Well Done !", IntroOutroType::OUTRO, nullptr);
    Intro()->PlayOutroScreen([&] { ++outro; });
    Step(6.1f);
    EXPECT_EQ(outro, 1);
    EXPECT_EQ(intro, 0);  // the outro hid the intro part; its pending call found it hidden
}

// The shipped screens close themselves only after the 6 s end call, so a set's questions start.
TEST_F(IntroOutro, ShippedSelfCloseComesAfterTheEndCall) {
    for (const char* orientation : {"Landscape", "Portrait"}) {
        SCOPED_TRACE(orientation);
        // The timings are read from the loaded screen resources, so editing a resource can break
        // this check without a code change.
        engine::GameObject* screen = engine::Resources::Load(std::string("Tovana/IntroOutro/") + orientation);
        ASSERT_NE(screen, nullptr);
        auto* selfClose = screen->GetComponent<TovanaIntroOutroDisabled>();
        auto* tweener = screen->GetComponent<TovanaIntroTweener>();
        ASSERT_TRUE(selfClose && tweener);
        // The sum stands for the moment the screen has closed itself. It must lie beyond the end
        // delay, because an end call that finds its part hidden does not fire, and the set would
        // then not go on to its questions.
        EXPECT_GT(selfClose->timeToDisable + 1.0f + tweener->closeTime, TovanaIntroOutroManager::kEndDelaySeconds);
    }
    int ends = 0;
    Intro()->SetIntroQuestion(3, "Header", IntroOutroType::INTRO_COMPULSORY, nullptr);
    Intro()->PlayIntroScreen([&] { ++ends; });
    Step(6.1f);
    EXPECT_EQ(ends, 1);
    Step(2.0f);
    EXPECT_FALSE(Intro()->CurrentScreenType->IsActiveSelf());
}

TEST_F(IntroOutro, ShopIntroNeitherClosesNorEnds) {
    Intro()->SetIntroShopValuesToList({{5, 0, 30}, {15, 0, 120}, {30, 0, 300}}, nullptr, nullptr, nullptr);
    Intro()->SetIntroQuestion(0, "Shop", IntroOutroType::INTRO_SHOPS, nullptr);
    Intro()->PlayIntroScreen(nullptr);
    Step(0.5f);
    EXPECT_TRUE(Script()->ShopPanelTouchBlocker->IsActiveSelf());  // until the third tier shows
    // At 9.5 s an ordinary intro would have closed itself, as the test above sees by 8.1 s, so a
    // shop screen that is still active has no self-close running.
    Step(9.0f);
    EXPECT_FALSE(Script()->ShopPanelTouchBlocker->IsActiveSelf());
    EXPECT_TRUE(Intro()->CurrentScreenType->IsActiveSelf());
    EXPECT_TRUE(Script()->panelIntro_Shop->IsActiveInHierarchy());
}

}  // namespace
