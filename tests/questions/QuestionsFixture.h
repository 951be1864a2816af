/*
 * Puts a question panel on screen for tests and plays it: it builds questions in memory, waits for
 * options to appear, answers them and records rewards. PanelTest::SetUp clears shared state, adds
 * the fakes and singletons, and creates the panel last, so the panel starts in a complete world.
 * The waiting helpers advance frames and poll the network together, and a question counts as
 * completed once the driver's currentQuestiondata is empty. BackendPanelTest starts a server
 * before that setup, signs up an account after it, and tears down in reverse order.
 */
#pragma once
// The shipped Math question panel over a test runtime: the platform stand-ins of the account tests, a world
// UI flag, the reward system and the sound manager, and (for the road tests) the local backend with a
// logged-in family account.
#include "tests/platform_client/account/AccountFakes.h"

#include "hospital/GameComponents.h"
#include "backend/Server.h"
#include "platform_client/RegisterPlatformClientComponents.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaAndroidAppsGroup.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/QuestionInterface.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TovanaBackend.h"
#include "questions/RegisterQuestionsComponents.h"
#include "questions/driver/MathsTemplateMasterClass.h"
#include "questions/rewards/TovanaRewardSystemMath.h"
#include "questions/screens/MascotUpperPanelScript.h"
#include "questions/screens/MathsTemplateSoundManager.h"
#include "questions/screens/TovanaIntroOutroManager.h"
#include "questions/screens/TovanaIntroScript.h"
#include "questions/screens/TovanaMathsClosePopup.h"
#include "questions/screens/TovanaOutroScript.h"
#include "app/seams/IHomeGameScreenTweens.h"
#include "app/seams/ITovanaHomeGameScreen.h"
#include "templates/slider/SliderTemplate.h"
#include "services/RegisterServicesComponents.h"
#include "world/RegisterWorldComponents.h"
#include "world/core/TovanaUI.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/testing/TestRuntime.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace questions_test {

using namespace account_test;

// An empty behaviour; SetUp needs some component to pass to the CreateInstance calls.
class Root : public engine::MonoBehaviour {};

// Every reward the app paid, in order.
struct Rewards {
    std::vector<std::pair<std::string, float>> paid;
    engine::EventToken token;
    Rewards() {
        // The handler keeps `this`, so the object must stay at its address while subscribed. Only
        // rewards paid during its lifetime are recorded.
        token = TovanaRewardSystem::RewardEvent.Add([this](std::string id, float amount) { paid.emplace_back(id, amount); });
    }
    // Without this the event would call into a destroyed object when a later test pays a reward.
    ~Rewards() { TovanaRewardSystem::RewardEvent.Remove(token); }
};

// A question of the stand-in template's ids with one right option (index `right`) out of `options`.
inline QuestionDataJson MakeQuestion(const std::string& id, const std::string& templateId = "ButtonTap",
                                     int options = 3, int right = 0) {
    QuestionDataJson q;
    q.QuestionID = id;
    // Each question gets the same sequence and difficulty, so a test that depends on either has to
    // set it afterwards.
    q.QuestionSequence = 1;
    q.DifficultyLevel = "easy";
    q.SdkTemplateIndentifier = templateId;
    q.SdkSubTemplateIndentifier = "Type1";
    q.BubbleQuestionText = "What is " + id + "?";
    q.QuestionData.push_back({id + " = ?", ""});  // the tap layout's question row
    for (int i = 0; i < options; ++i) {
        OptionJsonData o;
        o.Text1 = std::to_string(i);
        // With the defaults the options read "0", "1" and "2" and the first is right. A `right`
        // outside the range, such as -1, makes a question without any right option.
        o.IsTrue = i == right;
        o.index = i;
        q.OptionData.push_back(o);
    }
    return q;
}

inline QuestiondataObject MakeBatch(std::vector<QuestionDataJson> questions) {
    QuestiondataObject b;
    b.Question = std::move(questions);
    b.Topic = "Addition";
    b.TopicID = "topic-addition";
    b.SubTopicID = "st-add-10";
    b.SubTopicName = "Add within 10";
    b.SubTopicSequence = 1;
    b.FoundationalSubtopic = "st-count-10";
    // Counted from the batch, because `questions` has been moved from by now.
    b.TaskCount = int(b.Question.size());
    return b;
}

// The platform home screen and its tweens as the question flow sees them: the balloon flag, and counters.
class FakeHome : public engine::MonoBehaviour, public ITovanaHomeGameScreen, public IHomeGameScreenTweens {
public:
    // Tests set this directly; IsLearningButtonCliked returns it to the question flow.
    bool balloon = false;
    int tracingPages = 0, resumed = 0;
    void ShowPanel() override {}
    void UpdateAvatarName() override {}
    void UpdateScreenForPlayer() override {}
    void ShowZarorurScreen() override {}
    void LogEvent(const std::string&, AnalyticsValueMap*) override {}
    void SetPlayerGrade(engine::Text*, int) override {}
    void SetNotSureBtnClick(bool) override {}
    void ResetScrollReports() override {}
    bool IsLearningButtonCliked() const override { return balloon; }
    void RaiseWebTracingContent() override { ++tracingPages; }
    void HandleRayCast(bool) override {}
    void StopMascot() override {}
    void ResumeMascot() override { ++resumed; }
    void SwitchOff() override {}

protected:
    void Awake() override {
        // One object takes both roles, so adding this component is enough for code that asks for
        // either interface.
        ITovanaHomeGameScreen::SetCurrent(this);
        IHomeGameScreenTweens::SetCurrent(this);
    }
};

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before anything is created, so a test does not depend on the singletons
        // and fields an earlier one left in the process.
        ResetPlatformClientStatics();
        ResetWorldStatics();
        ResetServicesStatics();
        ResetQuestionsStatics();
        // Tweens are shared too; one left over from an earlier test could otherwise go on running
        // in this one.
        engine::tween::Tween::CancelAll();
        RegisterGameComponents(rt.GetRuntime().Types());
        // Fixes the answer to "connected", so the tests do not depend on the network of the
        // machine they run on.
        engine::Application::SetInternetReachabilityProvider(
            [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
        auto s = rt.Scene();
        controller = s.Add<FakeController>("Platform/Controller");
        controller->settings->TovanaGameName = "Hospital";
        controller->IsPortraitMode = false;
        controller->sessionId = "sess-1";
        overlay = s.Add<FakeOverlay>("Platform/Overlay");
        home = s.Add<FakeHome>("Platform/Home");
        popUp = s.Add<FakePopUp>("Platform/PopUp");
        hub = s.Add<FakeHub>("Platform/Hub");
        client = s.Add<Root>("Platform/Client");
        // The singletons are created before the manager, the UI and the panel are added, so those
        // find a facade when they start.
        TovanaDLLManager::CreateInstance(client);
        QuestionInterface::CreateInstance(client);
        TovanaAndroidAppsGroup::CreateInstance(client);
        facade = TovanaDLLManager::GetInstance();
        facade->currLang = CurrentLanguage{"en_us"};
        facade->globalConfig = TovanaGlobalConfig{};
        manager = s.Add<SdkGameManager>("Platform/Client");
        ui = s.Add<TovanaUI>("World/UI");
        ui->Toggle(false);
        rewards = s.Add<TovanaRewardSystemMath>("Platform/Questions");
        // The two sources must exist before the sound manager is added, as its callback fetches
        // them by the same paths.
        s.Object("Platform/Questions/Effects")->AddComponent<engine::AudioSource>();
        s.Object("Platform/Questions/Voice")->AddComponent<engine::AudioSource>();
        sounds = s.Add<MathsTemplateSoundManager>("Platform/Questions", [&](MathsTemplateSoundManager& m) {
            m.m_audioSource = s.Object("Platform/Questions/Effects")->GetComponent<engine::AudioSource>();
            m.m_audioSource2 = s.Object("Platform/Questions/Voice")->GetComponent<engine::AudioSource>();
            m.correctOptionSound = engine::Assets::Get<engine::AudioClip>("Question_CorrectOption");
            m.questionCounterSound = engine::Assets::Get<engine::AudioClip>("Question_Counter");
        });
        engine::GameObject* templ = engine::Resources::Load("Tovana/QuestionPanelMath");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so tests can use `panel`
        // and `driver` without a check.
        ASSERT_NE(templ, nullptr) << rt.LogText();
        panel = engine::Instantiate(templ);
        driver = panel->GetComponent<MathsTemplateMasterClass>();
        ASSERT_NE(driver, nullptr);
        rt.Frame();
    }

    void TearDown() override {
        // Clears the current handler before the resets, so that later code in the process does not
        // reach one belonging to this test.
        ITovanaObservabilityHandler::SetCurrent(nullptr);
        ResetQuestionsStatics();
        ResetPlatformClientStatics();
    }

    // Frames (and the network) until `done` holds, at most `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, float seconds = 30.0f) {
        // The limit is turned into whole frames: at 0.25 s a frame, 4 s gives 16. The condition is
        // tested before each frame, so one that already holds costs no time, and once more after
        // the last frame.
        const int frames = int(seconds / rt.GetFrameTime());
        for (int i = 0; i < frames && !done(); ++i) {
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(1);
        }
        return done();
    }
    // Game time with the network polled at every frame.
    void Step(float seconds) {
        // Adding 0.5 rounds to the nearest frame instead of cutting off: at 0.25 s a frame, 0.9 s
        // is 3.6 frames and runs 4, not 3.
        const int frames = int(seconds / rt.GetFrameTime() + 0.5f);
        for (int i = 0; i < frames; ++i) {
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(0);
        }
    }

    // The template of the question on screen, through the contract the driver holds.
    IMathsTemplate* Template() const {
        // Empty when no template is on screen, which gives null here. Asking for the interface
        // keeps this independent of the template type.
        engine::GameObject* t = driver->m_templateGameobject.Get();
        return t ? t->GetComponent<IMathsTemplate>() : nullptr;
    }
    // Option `i` of the tap template on screen; null when there is none.
    engine::GameObject* Option(int i) const {
        engine::GameObject* t = driver->m_templateGameobject.Get();
        engine::Transform* o = t ? t->GetTransform()->Find("LowerPanel/BottomPanel/Option" + std::to_string(i)) : nullptr;
        return o ? o->GetGameObject() : nullptr;
    }
    // The option has grown in and takes taps.
    bool OptionShown(int i) const {
        engine::GameObject* o = Option(i);
        // The limit lies just under 1, so a growth that ends a rounding error short still counts
        // as finished, while an option at half size does not.
        if (!o || !o->IsActiveInHierarchy() || o->GetTransform()->GetLocalScale().x < 0.99f) return false;
        engine::Button* b = o->GetComponent<engine::Button>();
        return b && b->IsInteractable();
    }
    // A finger's tap on option `i` once it is shown.
    void Choose(int i) {
        // An ASSERT in a helper leaves only that helper; the calling test goes on unless it checks
        // for a fatal failure. Helpers that use it have to return void.
        ASSERT_TRUE(RunUntil([&] { return OptionShown(i); }, 4.0f)) << "option " << i << " never shown";
        // Fires the click event itself, so no pointer position or raycast is involved.
        Option(i)->GetComponent<engine::Button>()->GetOnClick().Invoke();
    }
    // Taps option `i` and runs until the template has completed the question.
    void Answer(int i) {
        // Needed because an empty question is also the sign of completion: without one the wait
        // below would end at once with nothing answered.
        ASSERT_TRUE(driver->currentQuestiondata.has_value());
        Choose(i);
        ASSERT_TRUE(RunUntil([&] { return !driver->currentQuestiondata.has_value(); }, 8.0f)) << "no completion";
    }
    // The right answer to the question on screen: its first right option, or on the slider its answer's label.
    void AnswerRight() {
        ASSERT_TRUE(driver->currentQuestiondata.has_value());
        engine::GameObject* t = driver->m_templateGameobject.Get();
        // The slider has no option buttons to tap, so it gets a path of its own and returns before
        // the search through the option list.
        if (SliderTemplate* slider = t ? t->GetComponent<SliderTemplate>() : nullptr) {
            ASSERT_TRUE(RunUntil([&] { return slider->m_canClick; }, 4.0f)) << "the slider never takes answers";
            // Tries labels upward from 0 and takes the first that the slider accepts: if that is
            // label 3, the value is set to 3.0.
            int label = 0;
            while (label < int(slider->m_options.size()) && !slider->IsRightValue(label)) ++label;
            slider->m_slider->SetValue(float(label));
            // The value is already in place when these two calls stand in for a finger pressing
            // and letting go, so the answer given is the chosen label.
            slider->OnSliderPointerDown();
            slider->OnSliderPointerUp();
            ASSERT_TRUE(RunUntil([&] { return !driver->currentQuestiondata.has_value(); }, 8.0f)) << "no completion";
            return;
        }
        const auto& options = driver->currentQuestiondata->OptionData;
        // Finds the first right option: flags false, true, true give 1. Only the index is passed
        // on, as Answer waits until the question, and this list with it, is gone.
        int right = 0;
        while (right < int(options.size()) && !options[size_t(right)].IsTrue) ++right;
        Answer(right);
    }
    TovanaIntroOutroManager* Intro() const { return driver->introOutroManager.Get(); }
    engine::GameObject* IntroPart() const;
    engine::GameObject* OutroPart() const;
    bool PanelShown() const { return driver->questionPanel->IsActiveInHierarchy(); }
    // The fake hub stores names with a prefix, so asking for "x" looks up "general:x".
    bool HasEvent(const std::string& name) const { return hub->Has("general:" + name); }

    // The objects behind the raw pointers below live in this runtime's scene; the fixture does not
    // own or delete them.
    engine::testing::TestRuntime rt;
    FakeController* controller = nullptr;
    FakeOverlay* overlay = nullptr;
    FakeHome* home = nullptr;
    FakePopUp* popUp = nullptr;
    FakeHub* hub = nullptr;
    Root* client = nullptr;
    TovanaDLLManager* facade = nullptr;
    SdkGameManager* manager = nullptr;
    TovanaUI* ui = nullptr;
    TovanaRewardSystemMath* rewards = nullptr;
    MathsTemplateSoundManager* sounds = nullptr;
    engine::GameObject* panel = nullptr;
    MathsTemplateMasterClass* driver = nullptr;
};

// Null while there is no manager or it has no intro script. Being defined in a header, it must be
// inline, or two sources including it would clash at link time.
inline engine::GameObject* PanelTest::IntroPart() const {
    TovanaIntroOutroManager* m = Intro();
    return m && m->tovanaIntroScript ? m->tovanaIntroScript->GetGameObject() : nullptr;
}
inline engine::GameObject* PanelTest::OutroPart() const {
    TovanaIntroOutroManager* m = Intro();
    return m && m->tovanaOutroScript ? m->tovanaOutroScript->GetGameObject() : nullptr;
}

// The same with the local backend and a family account whose player can fetch and answer questions.
class BackendPanelTest : public PanelTest {
protected:
    // Static, because the `server` member calls it while the fixture is still being constructed.
    static backend::ServerOptions Options() {
        backend::ServerOptions o;
        o.testKnobs = true;
        o.passwordIterations = 1000;
        // Discards the server's log lines, which keeps them out of the test output.
        o.logSink = [](const std::string&) {};
        return o;
    }

    void SetUp() override {
        // Port 0 leaves the choice of a free port to the system. The address is read from Origin()
        // afterwards, so no port is written down anywhere.
        ASSERT_GT(server.Start(0), 0);
        PanelTest::SetUp();
        // Every frame waits for the backend's answers, so game time in these tests is the same under any load.
        rt.Lockstep({server.Origin()});
        // The address and the constants are assigned after the base setup, since that resets the
        // platform client's statics and could wipe values set earlier.
        TovanaBackend::TovanaBackendAddress = server.Origin() + "/apis";
        Constants::platformName = "Android";
        Constants::sessionID = "sess-1";
        Constants::ConvertedLang = "en_us";
        Constants::CurrentGameID = "Hospital";
        Constants::CurrentSDKVersion = "6.0";
        TovanaUserAPIBodyDTO user;
        user.email = "family@example.com";
        user.language = "en_us";
        bool done = false;
        // The error callback sets `done` as well, so a refused request ends the wait at once with
        // its own message instead of running into the time limit.
        facade->CreateUser(user, [&](const std::string&) { done = true; }, [&](const std::string& t, int) {
            ADD_FAILURE() << t;
            done = true;
        });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        TovanaPlayerCreateBody player;
        player.nickname = "Ann";
        player.subject = "math";
        player.grade = 2;
        player.language = "en_us";
        // Has to go back to false before each request, or the next wait would return before its
        // answer has come.
        done = false;
        facade->CreatePlayer(player, [&](const std::string&) { done = true; }, [&](const std::string& t, int) {
            ADD_FAILURE() << t;
            done = true;
        });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        done = false;
        // Comes after the account and the player exist: it uses the token of the new account and
        // loads a list that now holds the player.
        facade->GetAllPlayersList(facade->GetAuthToken(), [&](const std::string&) { done = true; },
                                  [&](const std::string& t, int) {
                                      ADD_FAILURE() << t;
                                      done = true;
                                  });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        // Drops the sign-up traffic, so Requests returns only what the test itself has caused.
        server.ClearRequestLog();
    }

    void TearDown() override {
        // The panel side goes first, while the server can still answer; the server stops next, and
        // the address and constants that pointed to it are cleared last.
        PanelTest::TearDown();
        server.Stop();
        TovanaBackend::ResetStatics();
        Constants::ResetStatics();
    }

    std::vector<backend::LoggedRequest> Requests(const std::string& path) const {
        std::vector<backend::LoggedRequest> out;
        // Callers leave out the common prefix: "/x" matches a logged "/apis/x" exactly. The result
        // keeps the order of the log and is empty when nothing matched.
        for (const auto& r : server.RequestLog())
            if (r.path == "/apis" + path) out.push_back(r);
        return out;
    }

    backend::Server server{Options()};
};

}  // namespace questions_test
