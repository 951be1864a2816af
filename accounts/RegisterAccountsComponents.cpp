/*
 * Ties the account classes to the engine's type registry under fixed names and plugs two callbacks
 * into TovanaScrollSnap. The registry can then find a class from the name held in scene data. The
 * callbacks let the scroll control ask for an entry's age and report events without itself knowing
 * the onboarding classes. A separate function puts the class statics back for tests and leaves the
 * registrations and callbacks in place.
 */
#include "accounts/RegisterAccountsComponents.h"

#include "accounts/login/LoginWithOTP.h"
#include "accounts/login/PasswordChecker.h"
#include "accounts/login/TovanaGrownUPDynamicText.h"
#include "accounts/login/TovanaRegistration.h"
#include "accounts/login/TovanaTerms.h"
#include "accounts/login/TovanaUpdateUser.h"
#include "accounts/onboarding/DynamicOnBoardingAge.h"
#include "accounts/onboarding/DynamicOnBoardingEmail.h"
#include "accounts/onboarding/DynamicOnBoardingEnterName.h"
#include "accounts/onboarding/DynamicOnBoardingGetStarted.h"
#include "accounts/onboarding/DynamicOnBoardingManager.h"
#include "accounts/onboarding/DynamicOnBoardingPickGrade.h"
#include "accounts/onboarding/DynamicOnBoardingPlan.h"
#include "accounts/onboarding/DynamicOnBoardingSelectInterest.h"
#include "accounts/onboarding/DynamicOnBoardingSubject.h"
#include "accounts/onboarding/EmailCarousel.h"
#include "accounts/onboarding/GetStartedScrollRect.h"
#include "accounts/onboarding/OnBoardingAvatarCreator.h"
#include "accounts/onboarding/OnBoardingTile.h"
#include "accounts/onboarding/OnBoardingPlansText.h"
#include "accounts/onboarding/OnboardingPageSettings.h"
#include "accounts/onboarding/PickAvatarScroll.h"
#include "accounts/onboarding/PositionFinder.h"
#include "accounts/onboarding/PositionFinderLandscape.h"
#include "accounts/onboarding/SetDefaultSelectedAge.h"
#include "accounts/onboarding/TovanaBenefitsSignup.h"
#include "accounts/onboarding/TovanaCarousel.h"
#include "accounts/onboarding/TovanaCustomizationManager.h"
#include "accounts/onboarding/TovanaSelectInterest.h"
#include "accounts/onboarding/TovanaSelectSubject.h"
#include "accounts/parental/ClassroomService.h"
#include "accounts/parental/TovanaGoogleClassroom.h"
#include "accounts/parental/TovanaParentalControl.h"
#include "accounts/parental/TovanaParentalLock.h"
#include "accounts/parental/TovanaParentalLockUtility.h"
#include "accounts/profiles/TovanaPickPlayer.h"
#include "accounts/profiles/TovanaPlayerCreator.h"
#include "questions/driver/TovanaQuestionsBase.h"
#include "platform_client/account/ITovanaSetupController.h"


#include "services/uikit/TovanaScrollSnap.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

// Has to run before a scene that names one of these classes is loaded, because the registry finds
// them by the strings given here. Those strings are part of the scene data's format: a class may
// be renamed in code, but its string has to stay unless the scenes change too. A new component
// needs its own line here.
void RegisterAccountsComponents(engine::TypeRegistry& r) {
    r.Add<TovanaRegistration>("TovanaRegistration");
    r.Add<LoginWithOTP>("LoginWithOTP");
    r.Add<PasswordChecker>("PasswordChecker");
    r.Add<TovanaTerms>("TovanaTerms");
    r.Add<TovanaUpdateUser>("TovanaUpdateUser");
    r.Add<TovanaGrownUPDynamicText>("TovanaGrownUPDynamicText");
    r.Add<DynamicOnBoardingManager>("DynamicOnBoardingManager");
    // There is no include named after this class; its declaration arrives through one of the
    // onboarding headers above. The same holds for OnBoardingPageSpecific further down.
    r.Add<DynamicOnBoardingPanels>("DynamicOnBoardingPanels");
    r.Add<DynamicOnBoardingGetStarted>("DynamicOnBoardingGetStarted");
    r.Add<DynamicOnBoardingPickGrade>("DynamicOnBoardingPickGrade");
    r.Add<DynamicOnBoardingSelectInterest>("DynamicOnBoardingSelectInterest");
    r.Add<DynamicOnBoardingSubject>("DynamicOnBoardingSubject");
    r.Add<DynamicOnBoardingEmail>("DynamicOnBoardingEmail");
    r.Add<DynamicOnBoardingPlan>("DynamicOnBoardingPlan");
    r.Add<DynamicOnBoardingAge>("DynamicOnBoardingAge");
    r.Add<DynamicOnBoardingEnterName>("DynamicOnBoardingEnterName");
    r.Add<OnBoardingPageSpecific>("OnBoardingPageSpecific");
    r.Add<OnboardingPageSettings>("OnboardingPageSettings");
    r.Add<OnBoardingPlansText>("OnBoardingPlansText");
    r.Add<SetDefaultSelectedAge>("SetDefaultSelectedAge");
    r.Add<TovanaCustomizationManager>("TovanaCustomizationManager");
    r.Add<TovanaSelectInterest>("TovanaSelectInterest");
    r.Add<TovanaSelectSubject>("TovanaSelectSubject");
    r.Add<TovanaCarousel>("TovanaCarousel");
    r.Add<EmailCarousel>("EmailCarousel");
    r.Add<GetStartedScrollRect>("GetStartedScrollRect");
    r.Add<TovanaBenefitsSignup>("TovanaBenefitsSignup");
    r.Add<PickAvatarScroll>("PickAvatarScroll");
    r.Add<OnBoardingAvatarCreator>("OnBoardingAvatarCreator");
    // The portrait and landscape finders are separate types, which is why the age callback below
    // has to look for both.
    r.Add<PositionFinder>("PositionFinder");
    r.Add<PositionFinderLandscape>("PositionFinderLandscape");
    r.Add<TovanaParentalControl>("TovanaParentalControl");
    r.Add<TovanaParentalLock>("TovanaParentalLock");
    r.Add<TovanaParentalLockUtility>("TovanaParentalLockUtility");
    r.Add<TovanaPlayerCreator>("TovanaPlayerCreator");
    r.Add<TovanaPickPlayer>("TovanaPickPlayer");
    r.Add<TovanaGoogleClassroom>("TovanaGoogleClassroom");
    r.Add<ClassroomService>("ClassroomService");
    // The age wheel reads each item's age and reports through the onboarding's road.
    TovanaScrollSnap::AgeOfEntry = [](engine::GameObject* entry) -> std::optional<int> {
        // An empty optional means "no age here", which keeps a missing entry distinct from a real
        // age of 0.
        if (!entry) return std::nullopt;
        // The search covers the entry's children, so the finder need not sit on the entry itself.
        // PositionFinder is tried first and wins if an entry holds both kinds.
        if (PositionFinder* f = entry->GetComponentInChildren<PositionFinder>(true)) return f->currentAge;
        if (PositionFinderLandscape* f = entry->GetComponentInChildren<PositionFinderLandscape>(true)) return f->currentAge;
        return std::nullopt;
    };
    // Assigned on each registration, so a second call replaces the callback and does not stack
    // another. The manager is looked up when an event fires, not here, so the callback can be set
    // before an onboarding exists; events raised while none is running are dropped.
    TovanaScrollSnap::OnBoardingEvents = [](const std::string& name) {
        if (DynamicOnBoardingManager* m = DynamicOnBoardingManager::Instance.Get()) m->OnBoardingEvents(name);
    };
}

// Clears state that would otherwise leak from one test into the next, as statics outlive the scene
// objects that filled them. Nine classes are reset through their own ResetStatics. A class here
// that gains static state needs a matching line.
void ResetAccountsStatics() {
    TovanaRegistration::ResetStatics();
    TovanaTerms::ResetStatics();
    TovanaUpdateUser::ResetStatics();
    DynamicOnBoardingManager::ResetStatics();
    DynamicOnBoardingPanels::ResetStatics();
    TovanaBenefitsSignup::ResetStatics();
    TovanaParentalControl::ResetStatics();
    TovanaPlayerCreator::ResetStatics();
    TovanaPickPlayer::ResetStatics();
}
