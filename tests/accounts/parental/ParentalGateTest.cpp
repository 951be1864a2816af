// The parental gate and its lock: one gate at a time, the caller's success and closing actions each once,
// the crossed targets within 3.0, the success 0.5 s plus the close animation after the solving move, and
// what the gate leaves of the platform-UI state.
#include "accounts/RegisterAccountsComponents.h"
#include "accounts/parental/TovanaParentalControl.h"
#include "accounts/parental/TovanaParentalLock.h"
#include "services/audio/TovanaAudioManager.h"

#include "services/uikit/TweenPanel.h"

#include "world/RegisterWorldComponents.h"
#include "world/core/TovanaUI.h"

#include "services/RegisterServicesComponents.h"

#include "platform_client/RegisterPlatformClientComponents.h"
#include "platform_client/account/IAnalyticsHandler.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiComponents.h"
#include "engine/net/NetService.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the parental gate on a lock template built in code and records what reaches its caller.
// Opening the gate makes a copy of the template, and the tests move the copy's sliders, whose
// change events lead to the lock's tree methods, where the match with the targets is checked.
// Solving or closing then ends in the caller's actions, which are written to one list so that
// their order and number can be compared. An analytics hub in the scene counts the reported
// events. Time is stepped by hand, since the end comes only after a pause and an animation.
class Hub : public engine::MonoBehaviour, public IAnalyticsHandler {
public:
    std::vector<std::string> events;
    void LogTovanaEvent(const std::string& n, AnalyticsValueMap* m) override {
        events.push_back(n);
        if (m) m->Clear();
    }
    void LogOnBoardingTovanaEvent(const std::string& n, AnalyticsValueMap*) override { events.push_back(n); }
    void TovanaLogInEvent(AnalyticsTextMap&) override {}
    void TovanaLogInEvent(bool) override {}
    int Count(const std::string& n) const { return int(std::count(events.begin(), events.end(), n)); }

protected:
    void Awake() override { IAnalyticsHandler::SetCurrent(this); }
};

// An empty component whose sole use is to give the client manager's instance an object in the
// scene.
class Root : public engine::MonoBehaviour {};

// Holds the scene for all gate tests. The slider members point at the template; the sliders a
// player would move belong to the copy and are reached through Shown().
class Gate : public ::testing::Test {
protected:
    // Types are registered before components are added, and the client instance is created before
    // its gateway values are set. The gate comes last because it needs the finished template.
    void SetUp() override {
        ResetPlatformClientStatics();
        ResetAccountsStatics();
        engine::net::NetService::InstallReachabilityProvider();
        engine::TypeRegistry& types = rt.GetRuntime().Types();
        engine::RegisterUiComponents(types);
        RegisterWorldComponents(types);
        RegisterServicesComponents(types);
        RegisterAccountsComponents(types);
        auto s = rt.Scene();
        hub = s.Add<Hub>("Hub");
        ui = s.Add<TovanaUI>("UI");
        TovanaDLLManager::CreateInstance(s.Add<Root>("Client"));
        // The first target is 30 and the second 60, but the lock compares them crossed: slider 1
        // has to stand near 60 and slider 2 near 30.
        TovanaDLLManager::GetInstance()->parentalGateway = ParentalGateway{30, 60, "Make tree one 60 and tree two 30"};
        s.Add<SdkGameManager>("Client");
        // The lock template: a wrapper's child panel with two sliders (0 to 100), trees, a blocker and a close
        // control; each slider's change is bound to its tree update as scene data binds it.
        slider1 = s.Add<engine::Slider>("Lock/Panel/Slider1");
        slider2 = s.Add<engine::Slider>("Lock/Panel/Slider2");
        for (engine::Slider* sl : {slider1, slider2}) {
            sl->SetMinValue(0);
            sl->SetMaxValue(100);
        }
        s.Add<engine::Button>("Lock/Panel/Close");
        s.Add<engine::Text>("Lock/Panel/Text");
        // The close animation takes 0.3 s, which the tests add to the lock's pause of 0.5 s when
        // they step time.
        s.Add<TweenPanel>("Lock/Panel", [](TweenPanel& p) { p.closeTime = 0.3f; p.showEffect = TweenPanel::ShowEffect::Scale0to1; });
        lock = s.Add<TovanaParentalLock>("Lock/Panel", [&](TovanaParentalLock& l) {
            l._slider1 = engine::Ref<engine::Slider>(slider1);
            l._slider2 = engine::Ref<engine::Slider>(slider2);
            l.tree1 = engine::Ref<engine::GameObject>(s.Object("Lock/Panel/Tree1"));
            l.tree2 = engine::Ref<engine::GameObject>(s.Object("Lock/Panel/Tree2"));
            l.TouchBlocker = engine::Ref<engine::GameObject>(s.Object("Lock/Panel/Blocker"));
            l.lockedText = engine::Ref<engine::Text>(s.Object("Lock/Panel/Text")->GetComponent<engine::Text>());
            l.closeButton = engine::Ref<engine::Button>(s.Object("Lock/Panel/Close")->GetComponent<engine::Button>());
        });
        // The calls are bound by method name, so renaming either lock method breaks the sliders
        // here without a compile error. Being stored calls, they are part of what the copy takes
        // over from the template.
        engine::PersistentCall tree1, tree2;
        tree1.m_Target = tree2.m_Target = engine::Ref<engine::Object>(lock);
        tree1.m_MethodName = "OnTree1ValueChange";
        tree2.m_MethodName = "OnTree2ValueChange";
        slider1->GetOnValueChanged().AddPersistentListener(tree1);
        slider2->GetOnValueChanged().AddPersistentListener(tree2);
        // The template is the wrapper above the panel, not the panel that carries the lock, so the
        // gate copies the whole branch.
        engine::GameObject* lockTemplate = lock->GetTransform()->GetRoot()->GetGameObject();
        // As a template in a scene file: never enabled, so no listener added by code.
        slider1->GetOnValueChanged().RemoveAllListeners();
        slider2->GetOnValueChanged().RemoveAllListeners();
        // Switched off as a whole, so the gate has to switch its copy on for a lock to be visible.
        lockTemplate->SetActive(false);
        gate = s.Add<TovanaParentalControl>("Gate", [&](TovanaParentalControl& g) {
            g.parentPanelGO = engine::Ref<engine::GameObject>(lockTemplate);
        });
        rt.Frame();
    }
    void TearDown() override {
        ResetAccountsStatics();
        ResetPlatformClientStatics();
    }

    // Opening does not finish within the call, as the internet check comes first. The two frames
    // give it time, so Shown() can be read afterwards.
    void Open(bool inTovanaUI = true) {
        gate->ShowParentalControl([this] { calls.push_back("success"); }, [this] { calls.push_back("closing"); },
                                  inTovanaUI);
        rt.Frames(2);
    }
    // Null while no lock is open, which the offline test relies on.
    TovanaParentalLock* Shown() { return gate->parentalLock.Get(); }
    // The fatal check leaves just this helper, not the calling test. It is there so that a missing
    // lock is reported and not dereferenced.
    void Slide(int which, float value) {
        TovanaParentalLock* l = Shown();
        ASSERT_TRUE(l);
        (which == 1 ? l->_slider1 : l->_slider2)->SetValue(value);
    }

    engine::testing::TestRuntime rt;
    Hub* hub = nullptr;
    TovanaUI* ui = nullptr;
    engine::Slider *slider1 = nullptr, *slider2 = nullptr;
    TovanaParentalLock* lock = nullptr;
    TovanaParentalControl* gate = nullptr;
    std::vector<std::string> calls;
};

// Slider 1 matches 60 exactly and slider 2 stands at 31, within 3 of 30, so the second move solves
// the lock. The event is reported at once, while the caller's actions wait.
TEST_F(Gate, SolvedRunsSuccessThenTheClosingActionOnceAfterTheCloseAnimation) {
    Open();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(gate->instantiateLock->IsActiveInHierarchy()) << "a deactivated template still yields a lock";
    EXPECT_EQ(Shown()->lockedText->GetText(), "Make tree one 60 and tree two 30");
    EXPECT_EQ(hub->Count("ParentalControl_reached"), 1);
    Slide(1, 60);  // slider 1 against the second target
    Slide(2, 31);  // slider 2 against the first
    EXPECT_EQ(hub->Count("ParentalControl_success"), 1);
    // The sliders are locked for the pause, so a solved lock cannot be moved out of its solution.
    EXPECT_FALSE(Shown()->_slider1->IsInteractableSelf());
    // The end is due at 0.5 + 0.3 = 0.8 s. At 0.7 s nothing may have run, at 1.0 s both actions
    // have, success first.
    rt.Step(0.7f);
    EXPECT_TRUE(calls.empty()) << "0.5 s plus the close animation first";
    rt.Step(0.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"success", "closing"}));
    rt.Frame();
    EXPECT_FALSE(gate->instantiateLock.IsValid());
    EXPECT_TRUE(ui->IsEnabled()) << "a platform screen keeps the platform-UI state on";
    gate->BackClicked();
    EXPECT_EQ(calls.size(), 2u) << "closing a closed gate does nothing";
}

// The gate is opened from the world and not from a platform screen, so on closing the platform-UI
// state has to be given back. In the solved test it was opened from such a screen and stays on.
TEST_F(Gate, ClosedRunsTheClosingActionOnceAndSuccessNever) {
    Open(false);
    Shown()->OnClickClose(true);
    // No solving pause applies here, so 0.5 s covers the 0.3 s animation.
    rt.Step(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"closing"}));
    EXPECT_EQ(hub->Count("ParentalControl_closeClk"), 1);
    EXPECT_FALSE(ui->IsEnabled()) << "a world caller gets the world back";
    EXPECT_FALSE(TovanaAudioManager::IN_UI);
}

// The second request comes in the same frame as the first, the third with the lock already open.
// Neither may replace the first caller's actions or queue up for later.
TEST_F(Gate, RequestsWhileOpeningOrOpenAreDropped) {
    gate->ShowParentalControl([this] { calls.push_back("first ok"); }, [this] { calls.push_back("first closing"); },
                              true);
    gate->ShowParentalControl([this] { calls.push_back("second ok"); }, [this] { calls.push_back("second closing"); },
                              true);  // its internet check would still be pending
    rt.Frames(2);
    gate->ShowParentalControl([this] { calls.push_back("third ok"); }, [this] { calls.push_back("third closing"); },
                              true);
    rt.Frames(2);
    EXPECT_EQ(hub->Count("ParentalControl_reached"), 1);
    Shown()->OnClickClose(true);
    rt.Step(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first closing"}));
    rt.Frame();
    Open();
    ASSERT_TRUE(Shown());
    // The start value of 25 is 35 away from slider 1's target of 60, so a new lock does not begin
    // with that half solved.
    EXPECT_FLOAT_EQ(Shown()->_slider1->GetValue(), 25.0f) << "a fresh lock with reset sliders";
}

// With no template there is no lock to close, yet a caller waiting for the closing action must
// still get it.
TEST_F(Gate, AGoneTemplateRunsTheClosingActionOnce) {
    engine::Destroy(gate->parentPanelGO.Get());
    // The destroyed template is gone only after the frame.
    rt.Frame();
    Open();
    EXPECT_FALSE(gate->instantiateLock.IsValid());
    EXPECT_EQ(calls, std::vector<std::string>{"closing"});
    // Had the first failure left the gate busy, this request would be dropped and the list would
    // stay at one entry.
    Open();
    EXPECT_EQ(calls, (std::vector<std::string>{"closing", "closing"})) << "the gate is not left busy";
}

// Unlike a missing template, being offline runs not even the closing action.
TEST_F(Gate, OfflineShowsNothingAndRunsNothing) {
    engine::net::NetService::CurrentClient().SetReachabilitySetting(engine::NetworkReachability::NotReachable);
    Open();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(hub->Count("ParentalControl_reached"), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(gate->IsBusy()) << "a later request may open the gate";
}

// The 600 lies beyond the sliders' maximum of 100 and could never be reached. Both targets are
// then taken from the fallbacks, the 7 included, so the pair is replaced together.
TEST_F(Gate, TargetsOutsideTheSlidersRangeUseTheFallbacks) {
    TovanaDLLManager::GetInstance()->parentalGateway = ParentalGateway{7, 600, "x"};
    Open();
    SdkGameManager* m = SdkGameManager::Instance.Get();
    EXPECT_FLOAT_EQ(Shown()->tree1_SlideVal, float(m->firstTreeFallback));
    EXPECT_FLOAT_EQ(Shown()->tree2_SlideVal, float(m->secondTreeFallback));
}

TEST_F(Gate, LockMatchesWithinThreeInclusiveWithCrossedTargets) {
    struct Row { const char* name; float slider1, slider2; bool solved; };
    const Row rows[] = {
        {"Exact", 60, 30, true},          {"ThreeAway", 63, 27, true},      {"JustOver", 63.01f, 30, false},
        {"UncrossedFails", 30, 60, false}, {"OneMatchOnly", 60, 40, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The hub lives through all rows, so an earlier success would be counted again.
        hub->events.clear();
        Open();
        Slide(1, row.slider1);
        Slide(2, row.slider2);
        EXPECT_EQ(hub->Count("ParentalControl_success"), row.solved ? 1 : 0);
        // The tree follows its own slider whether or not the lock is solved: 60 on the slider
        // gives a scale of 0.6.
        EXPECT_FLOAT_EQ(Shown()->tree1->GetTransform()->GetLocalScale().x, row.slider1 / 100.0f);
        // The gate has to be closed between rows, since a request made while it is open is dropped
        // and the next row would go on with the old lock.
        gate->BackClicked();
        rt.Frame();
    }
}

// A slider's first move is reported once and later ones are not, so the two moves of each slider
// give one event each.
TEST_F(Gate, EachSliderReportsItsFirstDragOnceAndTheCheckRunsOnAMatchingMove) {
    Open();
    Slide(2, 80);  // stands past its target
    // Slider 1 now matches, but slider 2 still stands at 80, so nothing is solved.
    Slide(1, 60);  // matches; slider 2 does not
    Slide(1, 61);
    Slide(2, 29);  // the second match solves
    EXPECT_EQ(hub->Count("ParentalControl_dragged_tree2"), 1) << "slider 1 reports tree 2";
    EXPECT_EQ(hub->Count("ParentalControl_dragged_tree1"), 1);
    EXPECT_EQ(hub->Count("ParentalControl_success"), 1);
    // Also a match, 30 against 30, but the lock is already solved and must not report again.
    Slide(2, 30);
    EXPECT_EQ(hub->Count("ParentalControl_success"), 1) << "solved once";
}

}  // namespace
