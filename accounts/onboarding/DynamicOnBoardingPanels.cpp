/*
 * Holds the behaviour that the onboarding panels share. Awake wires the scroll and login controls
 * through Creation, and while a panel is enabled it listens to the setup controller's data events,
 * which reach the overrides of the concrete panels. HandleScreens reports the panel's name to the
 * manager, whose cached tile lists are emptied by DeleteTiles when the onboarding completes. The
 * manager and the setup controller can both be absent, so each use checks for null.
 */
#include "accounts/onboarding/DynamicOnBoardingPanels.h"

#include "accounts/AccountFlow.h"
#include "accounts/onboarding/DynamicOnBoardingConstant.h"
#include "platform_client/account/ITovanaSetupController.h"

#include "engine/core/Instantiate.h"
#include "engine/core/PlayerPrefs.h"

void DynamicOnBoardingPanels::Reflect(engine::Reflector<DynamicOnBoardingPanels>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("panelNumber", &DynamicOnBoardingPanels::panelNumber);
    r.Field("panelName", &DynamicOnBoardingPanels::panelName);
    r.Field("gradeNO", &DynamicOnBoardingPanels::gradeNO);
    r.Field("scrollView", &DynamicOnBoardingPanels::scrollView);
    r.Field("tileTemplate", &DynamicOnBoardingPanels::tileTemplate);
    r.Field("errorObject", &DynamicOnBoardingPanels::errorObject);
    r.Field("parentGO", &DynamicOnBoardingPanels::parentGO);
    r.Field("scrollViewRect", &DynamicOnBoardingPanels::scrollViewRect);
    r.Field("alreadyHaveAccount", &DynamicOnBoardingPanels::alreadyHaveAccount);
    r.Method("ShowLogin", &DynamicOnBoardingPanels::ShowLogin);
    // ShowErrorGO schedules this method by the same string, so the two names have to change
    // together.
    r.Method("HideErrorGo", &DynamicOnBoardingPanels::HideErrorGo);
    r.Method("ShowErrorGO", &DynamicOnBoardingPanels::ShowErrorGO);
    r.Method("OnClickContinue", &DynamicOnBoardingPanels::OnClickContinue);
    r.Method("OnClickBack", &DynamicOnBoardingPanels::OnClickBack);
    r.Method("HandlePanel", &DynamicOnBoardingPanels::HandlePanel);
    r.RequireField("parentGO", &DynamicOnBoardingPanels::parentGO);
}

// Null until a manager has woken and again after it is destroyed, so callers test the result.
DynamicOnBoardingManager* DynamicOnBoardingPanels::Manager() { return DynamicOnBoardingManager::Instance.Get(); }

// Creation is virtual, so a derived panel does its setup here. An override has to call the base
// version if it wants the scroll and login wiring.
void DynamicOnBoardingPanels::Awake() { Creation(); }

void DynamicOnBoardingPanels::Creation() {
    if (engine::ScrollRect* s = scrollViewRect.Get())
        s->GetOnValueChanged().AddListener(this, &DynamicOnBoardingPanels::ScrollReactCallBack);
    if (engine::Text* link = alreadyHaveAccount.Get()) {
        // The click is taken from a Button on the label's parent, not on the label itself. Without
        // a parent or a Button, loginBtn stays empty and no listener is added.
        engine::Transform* parent = link->GetTransform()->GetParent();
        engine::Button* b = parent ? parent->GetGameObject()->GetComponent<engine::Button>() : nullptr;
        loginBtn = engine::Ref<engine::Button>(b);
        if (b) b->GetOnClick().AddListener(this, &DynamicOnBoardingPanels::ShowLogin);
    }
}

void DynamicOnBoardingPanels::OnEnable() {
    ITovanaSetupController* root = ITovanaSetupController::Instance();
    // following_ prevents a second subscription, which would deliver each event twice. If the
    // controller does not exist yet the flag stays false, so the next OnEnable tries again.
    if (following_ || !root) return;
    following_ = true;
    // Member pointers to virtual methods dispatch to the override, so a derived panel receives its
    // data without subscribing itself. Each Add here needs its matching Remove in OnDisable.
    root->GetStartedFetch.Add(this, &DynamicOnBoardingPanels::GetStartedFetch);
    root->GradeDataFetch.Add(this, &DynamicOnBoardingPanels::GradeDataFetch);
    root->PlayerInterestFetch.Add(this, &DynamicOnBoardingPanels::PlayerInterestFetch);
    root->TotalSubjectFetch.Add(this, &DynamicOnBoardingPanels::TotalSubjectFetch);
    root->PlanScreenDataFetch.Add(this, &DynamicOnBoardingPanels::PlanScreenData);
    root->SignupEmailData.Add(this, &DynamicOnBoardingPanels::EmailScreenData);
    root->OnBoardingCompletedAction.Add(this, &DynamicOnBoardingPanels::DeleteTiles);
}

void DynamicOnBoardingPanels::OnDisable() {
    if (!following_) return;
    // Cleared even when the controller is already gone, so that the panel can subscribe again at
    // its next OnEnable.
    following_ = false;
    ITovanaSetupController* root = ITovanaSetupController::Instance();
    if (!root) return;
    root->GetStartedFetch.Remove(this, &DynamicOnBoardingPanels::GetStartedFetch);
    root->GradeDataFetch.Remove(this, &DynamicOnBoardingPanels::GradeDataFetch);
    root->PlayerInterestFetch.Remove(this, &DynamicOnBoardingPanels::PlayerInterestFetch);
    root->TotalSubjectFetch.Remove(this, &DynamicOnBoardingPanels::TotalSubjectFetch);
    root->PlanScreenDataFetch.Remove(this, &DynamicOnBoardingPanels::PlanScreenData);
    root->SignupEmailData.Remove(this, &DynamicOnBoardingPanels::EmailScreenData);
    root->OnBoardingCompletedAction.Remove(this, &DynamicOnBoardingPanels::DeleteTiles);
}

// Records the panel's name when hiding as well as when showing, and even if screenObj is null. The
// order of calls on different panels therefore decides which name the manager keeps.
void DynamicOnBoardingPanels::HandleScreens(engine::GameObject* screenObj, bool value) {
    if (screenObj) screenObj->SetActive(value);
    if (DynamicOnBoardingManager* m = Manager()) m->SetCurrentScreenName(panelName);
}

// Switches the panel's object only and leaves the manager's current screen name as it is, unlike
// HandleScreens.
void DynamicOnBoardingPanels::HandlePanel(bool value) {
    if (engine::GameObject* p = parentGO.Get()) p->SetActive(value);
}

void DynamicOnBoardingPanels::ShowErrorGO() {
    if (engine::GameObject* e = errorObject.Get()) e->SetActive(true);
    Invoke("HideErrorGo", 2.0f);
}

void DynamicOnBoardingPanels::HideErrorGo() {
    if (engine::GameObject* e = errorObject.Get()) e->SetActive(false);
}

// ShowOnBoarding reads this name at the next opening to resume there; an empty name makes it start
// at the get-started panel.
void DynamicOnBoardingPanels::LastSavedOnBoardingScreen(const std::string& name) {
    engine::PlayerPrefs::SetString(DynamicOnBoardingConstant::SAVEDONBOARDINGPANEL, name);
}

// The login itself is the same for every panel; the branches differ only in the analytics they
// send. A panel with another name, such as the plan, goes straight to the login.
void DynamicOnBoardingPanels::ShowLogin() {
    const std::string& n = panelName;
    if (n == DynamicOnBoardingConstant::PICKGRADE) {
        AccountFlow::Screen("AgeSelection");
        AccountFlow::OnBoardingEvent("AgeScreen_Login_btn_clk");
    } else if (n == DynamicOnBoardingConstant::INTEREST) {
        AccountFlow::Screen("SelectInterestScreen");
        AccountFlow::OnBoardingEvent("InterestScreen_login_btn_clk");
    } else if (n == DynamicOnBoardingConstant::SUBJECTS) {
        AccountFlow::Screen("SelectSubjectScreen");
        AccountFlow::OnBoardingEvent("SubjectScreen_Login_btn_clk");
    } else if (n == DynamicOnBoardingConstant::SIGNUPEMAIL) {
        AccountFlow::Screen("EnterEmailScreen");
        AccountFlow::OnBoardingEvent("EnterEmail_Login_btn_clk");
        AccountFlow::BreadCrumb("OnboardingEmail_LogIn_Button");
        AccountFlow::EndView("Email");
    } else if (n == DynamicOnBoardingConstant::GETSTARTED) {
        AccountFlow::Screen("GetStartedScreen");
        AccountFlow::OnBoardingEvent("GetStarted_alreadyRegisteredClk");
        AccountFlow::BreadCrumb("GetStarted_LogIn_Button");
        AccountFlow::EndView("GetStarted");
        AccountFlow::StartView("Login");
    }
    AccountFlow::Root().ShowLogin();
}

void DynamicOnBoardingPanels::ScrollReactCallBack(engine::Vector2 value) {
    if (!OnScrollAction || !scrollViewRect.IsValid()) return;
    // The scroll axis follows the layout: vertical in portrait, horizontal otherwise.
    const float position = AccountFlow::Root().IsPortraitMode ? value.y : value.x;
    // The limit is exclusive, so 0.8 does not trigger and 0.81 does. The action runs on every
    // scroll change beyond it, so it has to tolerate repeated calls.
    if (position > 0.8f) OnScrollAction();
}

// Entries whose object is already gone are skipped, and the list is emptied so that no dead
// references remain.
void DynamicOnBoardingPanels::DestroyAll(std::vector<engine::Ref<engine::GameObject>>& tiles) {
    for (auto& t : tiles)
        if (engine::GameObject* go = t.Get()) engine::Destroy(go);
    tiles.clear();
}

void DynamicOnBoardingPanels::DeleteTiles(bool) {
    // The lists belong to the manager and are shared, so when several panels get the same signal
    // the first one empties them and the others find nothing to do.
    if (DynamicOnBoardingManager* m = Manager()) {
        DestroyAll(m->subjectsCached);
        DestroyAll(m->planCached);
    }
}

// Returns null without a template, so callers have to check. The copy is not added to a list here;
// the caller must keep it if DestroyAll is to remove it later.
engine::GameObject* DynamicOnBoardingPanels::CloneTile() {
    engine::GameObject* original = tileTemplate.Get();
    if (!original) return nullptr;
    engine::GameObject* parent = scrollView.Get();
    engine::GameObject* copy = engine::Instantiate(original, parent ? parent->GetTransform() : nullptr);
    // The template may be inactive in the scene and a copy would inherit that, so the copy is
    // switched on explicitly.
    copy->SetActive(true);
    return copy;
}
