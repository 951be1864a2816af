/*
 * Drives the onboarding step that takes the grown-up's address and consent. EmailScreenData resets
 * the consent, builds the carousel tiles and fills in the stored address. Ticking the box leads
 * through ToggleTerms to the shared terms panel, whose answer comes back to AcceptTerms or
 * DeclineTerms. Continue checks address and tick before it stores the address and calls the
 * manager's StartNow, and back chooses the earlier panel by a switch and the child's age.
 */
#include "accounts/onboarding/DynamicOnBoardingEmail.h"

#include "accounts/AccountFlow.h"
#include "accounts/login/AccountTextRules.h"
#include "accounts/login/TovanaTerms.h"
#include "accounts/onboarding/DynamicOnBoardingConstant.h"
#include "accounts/onboarding/OnBoardingTile.h"
#include "accounts/onboarding/OnboardingAge.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "services/downloads/TovanaDownloadHandler.h"

#include "services/localisation/LocalisationHandler.h"

#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/PlayerPrefs.h"

using engine::PlayerPrefs;

void DynamicOnBoardingEmail::Reflect(engine::Reflector<DynamicOnBoardingEmail>& r) {
    r.Base<DynamicOnBoardingPanels>();
    r.Field("EmailText", &DynamicOnBoardingEmail::EmailText);
    r.Field("CheckEmail", &DynamicOnBoardingEmail::CheckEmail);
    r.Field("emailCarousel", &DynamicOnBoardingEmail::emailCarousel);
    r.Field("loginText", &DynamicOnBoardingEmail::loginText);
    r.Method("ToggleTerms", &DynamicOnBoardingEmail::ToggleTerms);
    r.Method("RemoveEmojiFromText", &DynamicOnBoardingEmail::RemoveEmojiFromText);
    r.Method("OffToggleButtton", &DynamicOnBoardingEmail::OffToggleButtton);
}

void DynamicOnBoardingEmail::EmailScreenData(const std::string& data) {
    DynamicOnBoardingPanels::EmailScreenData(data);
    ShowEmailScreenAPIData();
    // Each load of the screen data drops an earlier acceptance, so the next tick opens the terms
    // panel again. The address, in contrast, is kept: Continue stored it under the same key.
    PlayerPrefs::SetInt(EmailTerms, 0);
    if (engine::InputField* f = EmailText.Get()) f->SetText(PlayerPrefs::GetString("PlayersEmail"));
}

void DynamicOnBoardingEmail::ShowEmailScreenAPIData() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    std::vector<std::string> images, texts;
    if (facade) {
        // An exception leaves what was fetched so far. If the first call throws, no tiles are
        // built; if only the second does, the tiles appear without titles. The login label is set
        // in either case.
        try {
            images = facade->OnboardingImagesURL(DynamicOnBoardingConstant::ONBOARDING,
                                                 DynamicOnBoardingConstant::SIGNUPEMAILTEXT);
            texts = facade->OnboardingValues(DynamicOnBoardingConstant::ONBOARDING,
                                             DynamicOnBoardingConstant::SIGNUPEMAILTEXT);
        } catch (const std::exception&) {
        }
    }
    if (EmailCarousel* c = emailCarousel.Get()) {
        // Counters of an earlier build are dropped before the carousel gets the new page count,
        // which is 0 when nothing was fetched.
        c->counters.clear();
        c->counters.reserve(images.size());
        c->SetCarousel(int(images.size()));
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        engine::GameObject* tile = CloneTile();
        if (!tile) break;
        if (OnBoardingPageSpecific* page = tile->GetComponent<OnBoardingPageSpecific>()) {
            // The two lists may differ in length: with three images and two texts, the third tile
            // gets its image but no title from here.
            if (i < texts.size()) page->SetTitle(texts[i]);
            engine::Ref<engine::Image> image = page->img;
            // The download may finish much later, so the callback keeps a copy of the image's Ref
            // and resolves it only then, instead of holding the raw page pointer.
            if (TovanaDownloadHandler* loader = TovanaDownloadHandler::instance.Get()) loader->LoadImage(images[i], 1, [image](std::shared_ptr<engine::Texture2D> t) {
                AccountFlow::Root().AssignScreenImagesOnBoarding(image.Get(), t);
            });
        }
    }
    if (engine::Text* t = loginText.Get()) t->SetText(LocalisationHandler::Localise("Onboarding_SignUpEmail_LoginText"));
}

bool DynamicOnBoardingEmail::IsValidEmail(const std::string& email) {
    return AccountTextRules::IsValidEmailOnboarding(email);
}

void DynamicOnBoardingEmail::OffToggleButtton() {
    if (engine::Toggle* t = CheckEmail.Get()) t->SetIsOn(false);
}

// Handles input fields and plain labels; a null pointer or another component type fails both casts
// and is left alone.
void DynamicOnBoardingEmail::RemoveEmojiFromText(engine::Component* text) {
    if (auto* field = dynamic_cast<engine::InputField*>(text)) {
        const std::string stripped = AccountTextRules::StripSurrogates(field->GetText());
        // Written back only when something was stripped, so that unchanged text does not cause a
        // needless change of the field.
        if (stripped != field->GetText()) field->SetText(stripped);
    } else if (auto* label = dynamic_cast<engine::Text*>(text)) {
        label->SetText(AccountTextRules::StripSurrogates(label->GetText()));
    }
}

void DynamicOnBoardingEmail::ToggleTerms() {
    engine::Toggle* toggle = CheckEmail.Get();
    const std::string email = EmailText ? EmailText->GetText() : std::string();
    if (email.empty()) {
        // Unticks without notifying, since this method handles the toggle and a notification could
        // run it again and repeat the pop-up.
        if (toggle) toggle->SetIsOnWithoutNotify(false);
        PlayerPrefs::SetInt(EmailTerms, 0);
        AccountFlow::Root().ShowErrorPopUp(LocalisationHandler::Localise("Onboarding_Purchase_KEY_ENTER_EMAIL"));
        return;
    }
    if (!IsValidEmail(email)) {
        if (toggle) toggle->SetIsOnWithoutNotify(false);
        AccountFlow::Root().ShowErrorPopUp(LocalisationHandler::Localise("Onboarding_Purchase_KEY_EMAIL_FORMAT"));
        return;
    }
    if (toggle && toggle->IsOn()) {
        // A stored 1 means the terms were already accepted for this showing of the panel, so
        // ticking again does not ask twice.
        if (PlayerPrefs::GetInt(EmailTerms) != 1) {
            AccountFlow::Screen("EnterEmailScreen");
            AccountFlow::OnBoardingEvent("TermsConditions_reached");
            // Both answers come after this method has returned, so they hold a Ref and do nothing
            // once the panel is destroyed.
            engine::Ref<DynamicOnBoardingEmail> self(this);
            if (TovanaTerms* terms = TovanaTerms::Instance.Get())
                terms->ShowTermsPanel(
                    [self] {
                        if (auto* e = self.Get()) e->AcceptTerms();
                    },
                    [self] {
                        if (auto* e = self.Get()) e->DeclineTerms();
                    });
        }
    } else {
        // Unticking withdraws the acceptance, so the next tick opens the terms panel again.
        PlayerPrefs::SetInt(EmailTerms, 0);
    }
}

void DynamicOnBoardingEmail::AcceptTerms() {
    PlayerPrefs::SetInt(EmailTerms, 1);
    AccountFlow::Screen("TermsConditionScreen");
    AccountFlow::OnBoardingEvent("TermsConditions_selection_yes");
}

void DynamicOnBoardingEmail::DeclineTerms() {
    // EmailTerms needs no write here: ToggleTerms opens the terms panel only while the value is
    // not 1, so declining leaves it unaccepted.
    if (engine::Toggle* t = CheckEmail.Get()) t->SetIsOn(false);
    AccountFlow::Screen("TermsConditionScreen");
    AccountFlow::OnBoardingEvent("TermsConditions_selection_no");
}

void DynamicOnBoardingEmail::OnClickContinue() {
    DynamicOnBoardingPanels::OnClickContinue();
    OnClickContinueButton();
}

void DynamicOnBoardingEmail::OnClickBack() {
    DynamicOnBoardingPanels::OnClickBack();
    OnClickBackButton();
    // Continue fills the bar with panelNumber, back with two less: for panelNumber 5 that is 5 and
    // 3.
    FillTopBar(panelNumber - 2);
}

// The checks run in the order address present, address valid, box ticked, and the first failure
// shows its own pop-up and ends the method. The address is stored and the events are sent only
// after all three pass.
void DynamicOnBoardingEmail::OnClickContinueButton() {
    const std::string email = EmailText ? EmailText->GetText() : std::string();
    if (email.empty()) {
        AccountFlow::Root().ShowErrorPopUp(LocalisationHandler::Localise("Onboarding_Purchase_KEY_ENTER_EMAIL"));
        PlayerPrefs::SetInt(EmailTerms, 0);
        return;
    }
    if (!IsValidEmail(email)) {
        AccountFlow::Root().ShowErrorPopUp(LocalisationHandler::Localise("Onboarding_Purchase_KEY_EMAIL_FORMAT"));
        return;
    }
    engine::Toggle* toggle = CheckEmail.Get();
    if (!toggle || !toggle->IsOn()) {
        AccountFlow::Root().ShowErrorPopUp(LocalisationHandler::Localise("Onboarding_Purchase_KEY_ACCEPT_T&C"));
        return;
    }
    FillTopBar(panelNumber);
    PlayerPrefs::SetString("PlayersEmail", email);
    AccountFlow::Screen("EnterEmailScreen");
    AnalyticsValueMap map;
    map.Add("entered_email", email);
    map.Add("terms_accepted", true);
    AccountFlow::OnBoardingEvent("EnterEmail_continueClk", &map);
    AccountFlow::BreadCrumb("OnboardingEmail_Continue_Button");
    AccountFlow::EndView("Email");
    AccountFlow::Overlay(true);
    if (DynamicOnBoardingManager* m = Manager()) m->StartNow();
    AccountFlow::StartMoment("OnboardingEmail_Continue");
}

void DynamicOnBoardingEmail::OnClickBackButton() {
    AccountFlow::Screen("EnterEmailScreen");
    AccountFlow::OnBoardingEvent("EnterEmail_backClk");
    AccountFlow::BreadCrumb("OnboardingEmail_Back_Button");
    AccountFlow::EndView("Email");
    // The events above are sent under any panel name, but only the panel named SIGNUPEMAIL moves
    // from here.
    if (panelName != DynamicOnBoardingConstant::SIGNUPEMAIL) return;
    const bool skip = DynamicOnBoardingManager::Switch("Trial", "Onboarding_Trial_SkipScreen");
    // A stored age that cannot be parsed is replaced by the fallback age, so the choice below
    // always has a number to compare.
    const int age = OnboardingAge::Parse(PlayerPrefs::GetString("SELECTEAGE")).value_or(OnboardingAge::kFallbackAge);
    // With the switch on, age 6 goes back to Interest and age 5 to Subjects. With it off, every
    // age goes to Subjects.
    if (skip && age > 5) {
        MoveTo(DynamicOnBoardingConstant::INTEREST, [](DynamicOnBoardingPanels*) {
            AccountFlow::OnBoardingEvent("Interests_reached");
            AccountFlow::StartView("Interest");
        });
    } else {
        MoveTo(DynamicOnBoardingConstant::SUBJECTS, [](DynamicOnBoardingPanels*) {
            AccountFlow::OnBoardingEvent("PickSubject_reached");
            AccountFlow::StartView("Subject");
        });
    }
}
