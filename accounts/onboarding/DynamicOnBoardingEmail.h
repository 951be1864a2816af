#pragma once
#include "accounts/onboarding/DynamicOnBoardingPanels.h"
#include "accounts/onboarding/EmailCarousel.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

// The e-mail panel: a carousel of the remote pages ("Onboarding"/"SignUpEmailText"), the grown-up's
// address, the terms (asked through the terms panel), and the start of the registration. It does not save
// the resume point.
class DynamicOnBoardingEmail : public DynamicOnBoardingPanels {
public:
    static inline const std::string EmailTerms = "EmailTerms";

    engine::Ref<engine::InputField> EmailText;
    engine::Ref<engine::Toggle> CheckEmail;
    engine::Ref<EmailCarousel> emailCarousel;
    engine::Ref<engine::Text> loginText;

    static void Reflect(engine::Reflector<DynamicOnBoardingEmail>& r);

    void EmailScreenData(const std::string& data) override;
    void OnClickContinue() override;
    void OnClickBack() override;
    void ShowEmailScreenAPIData();
    void OffToggleButtton();
    static bool IsValidEmail(const std::string& email);
    void ToggleTerms();
    void RemoveEmojiFromText(engine::Component* text);
    void AcceptTerms();
    void DeclineTerms();
    void OnClickContinueButton();
    void OnClickBackButton();
};
