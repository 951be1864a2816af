/*
 * Runs the quit pop-up of a question set, from wiring its two buttons to drawing the progress.
 * ShowMathsClosePopup replaces the button listeners, activates the panel, chooses the heart or the
 * coin and passes on to SetQuestionProgress. That method finds the picture to fill by looking at
 * which one is active, so the pictures have to be switched first. Either button closes the panel
 * through ClosePanel and then runs the caller's action.
 */
#include "questions/screens/TovanaMathsClosePopup.h"

#include "services/uikit/TweenPanel.h"

#include "platform_client/account/TovanaDynamicJsonKeys.h"
#include "platform_client/facade/TovanaDLLManager.h"

using namespace engine;

namespace {

// Falls back to the key itself when there is no facade, so the text is never left blank for that
// reason.
std::string Localized(const std::string& key) {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    return facade ? facade->LocalizeText(key) : key;
}

}  // namespace

void TovanaMathsClosePopup::Reflect(Reflector<TovanaMathsClosePopup>& r) {
    r.Base<MonoBehaviour>();
    r.Field("closePopUp", &TovanaMathsClosePopup::closePopUp);
    r.Field("PopUpPanel", &TovanaMathsClosePopup::PopUpPanel);
    r.Field("HeartObject", &TovanaMathsClosePopup::HeartObject);
    r.Field("heartFiller", &TovanaMathsClosePopup::heartFiller);
    r.Field("CoinObject", &TovanaMathsClosePopup::CoinObject);
    r.Field("coinFiller", &TovanaMathsClosePopup::coinFiller);
    r.Field("questionProgressText", &TovanaMathsClosePopup::questionProgressText);
    r.Field("questionHeaderText", &TovanaMathsClosePopup::questionHeaderText);
    r.Field("noButton", &TovanaMathsClosePopup::noButton);
    r.Field("yesButton", &TovanaMathsClosePopup::yesButton);
    r.RequireField("PopUpPanel", &TovanaMathsClosePopup::PopUpPanel);
    r.RequireField("noButton", &TovanaMathsClosePopup::noButton);
    r.RequireField("yesButton", &TovanaMathsClosePopup::yesButton);
}

// Leaves the hiding to the panel's TweenPanel if it has one; without it the panel goes at once.
void TovanaMathsClosePopup::ClosePanel() {
    GameObject* panel = PopUpPanel.Get();
    if (!panel) return;
    if (TweenPanel* tween = panel->GetComponent<TweenPanel>()) tween->CloseDisable();
    else panel->SetActive(false);
}

void TovanaMathsClosePopup::ShowMathsClosePopup(int totalAttemped, int totalQuestion,
                                                TOvanaMathsClosePopupType closePop, Action callBack, Action yes,
                                                Action no) {
    Ref<TovanaMathsClosePopup> self(this);
    if (Button* b = yesButton.Get()) {
        // Drops the actions of the previous showing, which would otherwise run along with the new
        // ones.
        b->GetOnClick().RemoveAllListeners();
        b->GetOnClick().AddListener([self, yes] {
            // Closes first, so the caller's action finds the panel already closing. The action
            // runs even if this component is gone by then.
            if (TovanaMathsClosePopup* p = self.Get()) p->ClosePanel();
            if (yes) yes();
        });
    }
    // "No" closes the pop-up too: the question stays on screen without it.
    if (Button* b = noButton.Get()) {
        b->GetOnClick().RemoveAllListeners();
        b->GetOnClick().AddListener([self, no] {
            if (TovanaMathsClosePopup* p = self.Get()) p->ClosePanel();
            if (no) no();
        });
    }
    closePopUp = closePop;
    // Comes before the progress is set: under an inactive panel neither picture counts as active
    // in the hierarchy, and no filler would be updated.
    if (GameObject* panel = PopUpPanel.Get()) panel->SetActive(true);
    GameObject* heart = HeartObject.Get();
    GameObject* coin = CoinObject.Get();
    if (closePop == TOvanaMathsClosePopupType::COIN) {
        if (coin) coin->SetActive(true);
        if (heart) heart->SetActive(false);
    } else if (closePop == TOvanaMathsClosePopupType::HEART) {
        if (coin) coin->SetActive(false);
        if (heart) heart->SetActive(true);
    }
    SetQuestionProgress(totalAttemped, totalQuestion, std::move(callBack));
}

void TovanaMathsClosePopup::SetQuestionProgress(int totalAttempted, int tottalQuestion, Action callBack) {
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0.
    const float fill = float(totalAttempted) / float(tottalQuestion);
    GameObject* heart = HeartObject.Get();
    GameObject* coin = CoinObject.Get();
    // The heart is tested first, so if both pictures are active only the heart is filled.
    if (heart && heart->IsActiveInHierarchy()) {
        if (Image* f = heartFiller.Get()) f->SetFillAmount(fill);
    } else if (coin && coin->IsActiveInHierarchy()) {
        if (Image* f = coinFiller.Get()) f->SetFillAmount(fill);
    }
    if (Text* t = questionHeaderText.Get())
        t->SetText(Localized(TovanaDynamicJsonKeys::PreSchool_Shop_PopupHeader) + "\n" +
                   Localized(TovanaDynamicJsonKeys::PreSchool_Shop_PopupSubHeader));
    if (Text* t = questionProgressText.Get())
        t->SetText(std::to_string(totalAttempted) + " of " + std::to_string(tottalQuestion) + " " +
                   Localized(TovanaDynamicJsonKeys::PreSchool_Shop_PopupMiddleText));
    // Called before this method returns, once fill and texts are in place; it does not wait for a
    // button.
    if (callBack) callBack();
}
