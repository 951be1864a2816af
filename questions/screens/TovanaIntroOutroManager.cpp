/*
 * Builds the intro and outro screen and the quit pop-up for the current orientation, fills them
 * with texts and shop values, and plays the intro or the outro. Awake makes the objects and finds
 * the scripts that later calls use; a script that was not found is skipped. A caller sets a part
 * first and plays it afterwards: SetIntroQuestion hides the outro and SetOutro hides the intro,
 * while the Play methods activate their part and start a delayed call. `tweenId1` belongs to the
 * intro's call and `tweenId2` to the outro's.
 */
#include "questions/screens/TovanaIntroOutroManager.h"

#include "questions/screens/TovanaIntroOutroDisabled.h"
#include "questions/screens/TovanaIntroScript.h"
#include "questions/screens/TovanaOutroScript.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"

using namespace engine;
using tween::Tween;

void TovanaIntroOutroManager::Reflect(Reflector<TovanaIntroOutroManager>& r) {
    r.Base<MonoBehaviour>();
    r.Field("sceenType", &TovanaIntroOutroManager::sceenType);
    r.TemplateField("landscape", &TovanaIntroOutroManager::landscape);
    r.TemplateField("portrait", &TovanaIntroOutroManager::portrait);
    r.TemplateField("closeLandscapePopup", &TovanaIntroOutroManager::closeLandscapePopup);
    r.TemplateField("closePortraitPopup", &TovanaIntroOutroManager::closePortraitPopup);
    r.Field("shopButtonsValues", &TovanaIntroOutroManager::shopButtonsValues);
    r.Method("OnCloseButtonClick", &TovanaIntroOutroManager::OnCloseButtonClick);
    r.Method("OnPreSchool123ButtonClick", &TovanaIntroOutroManager::OnPreSchool123ButtonClick);
    r.Method("OnPreSchoolABCButtonClick", &TovanaIntroOutroManager::OnPreSchoolABCButtonClick);
    r.RequireField("landscape", &TovanaIntroOutroManager::landscape);
    r.RequireField("portrait", &TovanaIntroOutroManager::portrait);
    r.RequireField("closeLandscapePopup", &TovanaIntroOutroManager::closeLandscapePopup);
    r.RequireField("closePortraitPopup", &TovanaIntroOutroManager::closePortraitPopup);
}

void TovanaIntroOutroManager::Awake() {
    const RuntimeSettings& s = Runtime::Current().Settings();
    // Whole-number division makes this a test for width below height: 1080 / 1920 is 0, so
    // portrait, while 1080 / 1080 and 1920 / 1080 are 1, so landscape. The height test comes first
    // to avoid dividing by zero, and counts such a screen as portrait.
    const bool portraitScreen = s.screenHeight <= 0 || s.screenWidth / s.screenHeight <= 0;
    sceenType = portraitScreen ? SCREENTYPE::PORTRAIT : SCREENTYPE::LANDSCAPE;
    GameObject* screen = (portraitScreen ? portrait : landscape).Get();
    GameObject* popUp = (portraitScreen ? closePortraitPopup : closeLandscapePopup).Get();
    if (screen) CurrentScreenType = Instantiate(screen, GetTransform());
    if (popUp) CloseScreenType = Instantiate(popUp, GetTransform());
    if (GameObject* made = CurrentScreenType.Get()) {
        // The search includes inactive children, because either part may be switched off in the
        // template.
        tovanaIntroScript = made->GetComponentInChildren<TovanaIntroScript>(true);
        tovanaOutroScript = made->GetComponentInChildren<TovanaOutroScript>(true);
    }
    if (GameObject* made = CloseScreenType.Get()) tovanaMathsClosePopup = made->GetComponentInChildren<TovanaMathsClosePopup>(true);
    if (TovanaIntroScript* intro = tovanaIntroScript.Get()) {
        // The callback may be called after the manager is gone, so it holds a Ref and then does
        // nothing.
        Ref<TovanaIntroOutroManager> self(this);
        intro->OnClick_CloseButton([self] {
            if (TovanaIntroOutroManager* m = self.Get()) m->OnCloseButtonClick();
        });
    }
}

void TovanaIntroOutroManager::OnDisable() { StopAllCoroutines(); }

GameObject* TovanaIntroOutroManager::IntroPart() const {
    TovanaIntroScript* intro = tovanaIntroScript.Get();
    return intro ? intro->GetGameObject() : nullptr;
}

GameObject* TovanaIntroOutroManager::OutroPart() const {
    TovanaOutroScript* outro = tovanaOutroScript.Get();
    return outro ? outro->GetGameObject() : nullptr;
}

// The self-closing component must sit on the root of the made screen, as children are not
// searched. Enabling it lets its own timer run; disabling also hides the wipe, which its sequence
// may have left covering the screen.
void TovanaIntroOutroManager::EnableSelfClose(bool enabled) {
    GameObject* screen = CurrentScreenType.Get();
    TovanaIntroOutroDisabled* selfClose = screen ? screen->GetComponent<TovanaIntroOutroDisabled>() : nullptr;
    if (!selfClose) return;
    selfClose->SetEnabled(enabled);
    if (!enabled)
        if (GameObject* wipe = selfClose->wipeScreen.Get()) wipe->SetActive(false);
}

void TovanaIntroOutroManager::SetIntroQuestion(int questionsLimit, const std::string& headerText,
                                               IntroOutroType introOutroType, Action setSuccess) {
    if (GameObject* outro = OutroPart()) outro->SetActive(false);
    TovanaIntroScript* intro = tovanaIntroScript.Get();
    switch (introOutroType) {
        case IntroOutroType::INTRO_COMPULSORY:
            EnableSelfClose(true);
            if (intro) intro->SetIntroCompulsory(questionsLimit, headerText);
            break;
        case IntroOutroType::INTRO_REVIVE:
        case IntroOutroType::CUSTOM_SHOPS:
            EnableSelfClose(true);
            if (intro) intro->SetIntroRevive(questionsLimit, headerText);
            break;
        case IntroOutroType::INTRO_POWERUPS:
            EnableSelfClose(true);
            if (intro) intro->SetIntroPowerUps(questionsLimit, headerText);
            break;
        case IntroOutroType::INTRO_SHOPS:
            // The shop intro gets no timed close, so it stays up while a button is chosen.
            EnableSelfClose(false);
            if (intro) intro->SetIntroShop(headerText);
            break;
        default: break;
    }
    // Runs for every type, also one that matched no case, and also when there is no intro script.
    if (setSuccess) setSuccess();
}

void TovanaIntroOutroManager::SetIntroShopValuesToList(const std::vector<TovanaShopDataClass>& list, Action b1,
                                                       Action b2, Action b3) {
    shopButtonsValues = list;
    if (TovanaIntroScript* intro = tovanaIntroScript.Get())
        intro->SetShopQuestionsButtonsValues(shopButtonsValues, std::move(b1), std::move(b2), std::move(b3));
}

void TovanaIntroOutroManager::SetOutro(const std::string& headerText, IntroOutroType, Action setSuccess) {
    // Switched on again, since a shop intro before may have left self-closing off.
    EnableSelfClose(true);
    if (TovanaOutroScript* outro = tovanaOutroScript.Get()) outro->SetOutro(headerText);
    if (GameObject* intro = IntroPart()) intro->SetActive(false);
    if (setSuccess) setSuccess();
}

void TovanaIntroOutroManager::PlayIntroScreen(Action end) {
    if (GameObject* screen = CurrentScreenType.Get()) screen->SetActive(true);
    if (GameObject* intro = IntroPart()) intro->SetActive(true);
    if (tweenId1) Tween::Cancel(*tweenId1);
    Debug::LogError("PlayIntroScreen call");
    Ref<TovanaIntroOutroManager> self(this);
    // The shared pointer lets copies of the callback use one Action, so emptying it leaves none of
    // them anything to run a second time.
    auto pending = std::make_shared<Action>(std::move(end));
    tweenId1 = Tween::DelayedCall(this, kEndDelaySeconds, [self, pending] {
                   TovanaIntroOutroManager* m = self.Get();
                   if (!m) return;
                   Debug::LogError("PlayIntroScreen 6 sec completed");
                   // The check is made once, at 6 s: if the intro was closed at 5 s, `end` is not
                   // run. checkObjectDisabled calls back before it returns, so nothing waits
                   // beyond this point.
                   m->checkObjectDisabled(m->IntroPart(), [pending](bool) {
                       Debug::LogError("PlayIntroScreen checkObjectDisabled");
                       Debug::LogError("PlayIntroScreen Action Invoke");
                       // Moved out before the call, so a callback that plays the intro again finds
                       // this Action already taken.
                       Action run = std::move(*pending);
                       *pending = nullptr;
                       if (run) run();
                   });
               }).id;
}

void TovanaIntroOutroManager::PlayOutroScreen(Action end) {
    if (GameObject* screen = CurrentScreenType.Get()) screen->SetActive(true);
    if (GameObject* outro = OutroPart()) outro->SetActive(true);
    // Hiding the intro also mutes its pending call, which finds the part inactive when its time
    // comes; `tweenId1` itself is left alone.
    if (GameObject* intro = IntroPart()) intro->SetActive(false);
    if (tweenId2) Tween::Cancel(*tweenId2);
    Ref<TovanaIntroOutroManager> self(this);
    auto pending = std::make_shared<Action>(std::move(end));
    tweenId2 = Tween::DelayedCall(this, kEndDelaySeconds, [self, pending] {
                   TovanaIntroOutroManager* m = self.Get();
                   GameObject* outro = m ? m->OutroPart() : nullptr;
                   // A missing manager, a missing outro or a hidden outro ends here without
                   // running `end`.
                   if (!outro || !outro->IsActiveInHierarchy()) return;
                   Action run = std::move(*pending);
                   *pending = nullptr;
                   if (run) run();
               }).id;
}

void TovanaIntroOutroManager::ShowMathsClosePopup(int totalAttemped, int totalQuestion,
                                                  TOvanaMathsClosePopupType closePop, Action OnShowPopupCallback,
                                                  Action OnClickYes, Action OnClickNo) {
    // Without a pop-up none of the three callbacks is passed on, OnShowPopupCallback included.
    if (TovanaMathsClosePopup* p = tovanaMathsClosePopup.Get())
        p->ShowMathsClosePopup(totalAttemped, totalQuestion, closePop, std::move(OnShowPopupCallback),
                               std::move(OnClickYes), std::move(OnClickNo));
}

// A null `ob` counts as inactive: "False" is logged and `action` is not called.
void TovanaIntroOutroManager::checkObjectDisabled(GameObject* ob, std::function<void(bool)> action) {
    const bool active = ob && ob->IsActiveInHierarchy();
    Debug::LogError(std::string("ob.activeInHierarchy: ") + (active ? "True" : "False"));
    if (active && action) action(true);
}
