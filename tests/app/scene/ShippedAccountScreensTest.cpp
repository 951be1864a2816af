// The start scene's onboarding and sign-in templates, loaded with every layer's types: the objects the
// account classes find by reference are there, in the order the onboarding walks them; and the local
// backend's remote texts hold the onboarding's groups under the sub-types the panels read.
#include "accounts/RegisterAccountsComponents.h"
#include "accounts/login/LoginWithOTP.h"
#include "accounts/login/TovanaRegistration.h"
#include "accounts/login/TovanaTerms.h"
#include "accounts/onboarding/DynamicOnBoardingEmail.h"
#include "accounts/onboarding/DynamicOnBoardingManager.h"
#include "accounts/onboarding/DynamicOnBoardingPanels.h"
#include "accounts/onboarding/DynamicOnBoardingPickGrade.h"
#include "accounts/onboarding/OnBoardingTile.h"
#include "accounts/onboarding/PositionFinderLandscape.h"
#include "accounts/onboarding/TovanaBenefitsSignup.h"
#include "hospital/GameComponents.h"
#include "app/RegisterAppComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace {

// Loads the shipped JSON templates through the scene loader and checks that the references and
// button calls stored in them lead to the right objects. The fixture clears the static state of
// the app and accounts layers before and after each test, and registers the component types before
// a template is read, since the templates name those types. Each fixture test starts at a
// template's root and follows its components outward; pointers needed later are asserted, the rest
// only expected, so one broken link does not hide the others. The last test needs no runtime and
// reads the remote texts straight from the source tree.
class ShippedAccountScreens : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAppStatics();
        ResetAccountsStatics();
        RegisterGameComponents(rt_.GetRuntime().Types());
    }
    void TearDown() override {
        // The runtime is a fixture member, so it is destroyed after TearDown and still exists
        // while the statics are cleared.
        ResetAccountsStatics();
        ResetAppStatics();
    }
    // The name is the file name without its ending: "OnboardingPanels" gives
    // resources/Tovana/OnboardingPanels.json under the asset root. Each call loads the template
    // again.
    engine::GameObject* Template(const std::string& name) {
        return engine::SceneLoader::LoadTemplateFile(rt_.AssetRoot() + "/resources/Tovana/" + name + ".json");
    }
    // Gives an empty string for a null object, an object without a button, or a button without
    // stored calls. A comparison with a method name then fails with a readable message instead of
    // a crash.
    static std::string FirstCall(engine::GameObject* go) {
        engine::Button* b = go ? go->GetComponent<engine::Button>() : nullptr;
        if (!b || b->GetOnClick().m_PersistentCalls.empty()) return "";
        return b->GetOnClick().m_PersistentCalls.front().m_MethodName;
    }

    engine::testing::TestRuntime rt_;
};

}  // namespace

TEST_F(ShippedAccountScreens, OnboardingWalksSixPanelsWithTheirTiles) {
    engine::GameObject* root = Template("OnboardingPanels");
    ASSERT_NE(root, nullptr);
    auto* manager = root->GetComponent<DynamicOnBoardingManager>();
    ASSERT_NE(manager, nullptr);
    // The order is part of the check: "PickGrade" at index 1 must carry panel number 2. The later
    // lookups by index 1 and 3 rely on the same order.
    const std::vector<std::string> names = {"GetStarted", "PickGrade", "Interest", "Subjects", "SignUpEmail", "Plan"};
    // Asserted rather than expected, because the loop and the lookups below index the panel list
    // without a range check.
    ASSERT_EQ(manager->dynamicOnBoardingPanels.size(), names.size());
    const std::set<std::string> toggled = {"Interest", "Subjects"};
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        DynamicOnBoardingPanels* panel = manager->dynamicOnBoardingPanels[i].Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->panelName, names[i]);
        EXPECT_EQ(panel->panelNumber, int(i) + 1);
        ASSERT_NE(panel->parentGO.Get(), nullptr);
        EXPECT_FALSE(panel->parentGO->IsActiveSelf()) << "a panel opens when the onboarding shows it";
        ASSERT_NE(panel->scrollView.Get(), nullptr);
        ASSERT_NE(panel->tileTemplate.Get(), nullptr);
        auto* tile = panel->tileTemplate->GetComponent<OnBoardingPageSpecific>();
        ASSERT_NE(tile, nullptr);
        EXPECT_NE(tile->Title.Get(), nullptr);
        // Comparing two booleans checks both directions: "Interest" must have a toggle, and
        // "GetStarted", which is not in the set, must have none.
        EXPECT_EQ(tile->TileToggle.Get() != nullptr, toggled.count(names[i]) == 1);
        EXPECT_NE(panel->errorObject.Get(), nullptr);
        // Every panel but the plan has the login link (its text's parent is the button).
        EXPECT_EQ(panel->alreadyHaveAccount.Get() != nullptr, names[i] != "Plan");
    }
    // One subject at a time; the ages sit on a wheel.
    EXPECT_NE(manager->dynamicOnBoardingPanels[3]->scrollView->GetComponent<engine::ToggleGroup>(), nullptr);
    // The manager's list holds the base panel type; the cast gives null if the second panel is not
    // the age picker, and its own fields are needed from here on.
    auto* age = dynamic_cast<DynamicOnBoardingPickGrade*>(manager->dynamicOnBoardingPanels[1].Get());
    ASSERT_NE(age, nullptr);
    ASSERT_NE(age->tovanaScrollSnap.Get(), nullptr);
    EXPECT_EQ(age->tovanaScrollSnap->GetGameObject(), age->scrollView.Get()) << "the wheel's entries are the ages";
    EXPECT_NE(age->SelectAgeSCrollview.Get(), nullptr);
    auto* item = age->tileTemplate->GetComponent<PositionFinderLandscape>();
    ASSERT_NE(item, nullptr) << "the app runs landscape";
    // The tile and the panel must point at the same age object, so that what the tile puts there
    // is what the panel sees.
    EXPECT_EQ(item->ageContainer.Get(), age->defaultAge.Get());
    ASSERT_NE(item->continueAge.Get(), nullptr);
    // The centred age answers before the panel moves on: its button is pressed first.
    engine::Transform* next = root->GetTransform()->Find("PickGrade/Screen/Continue");
    ASSERT_NE(next, nullptr);
    const auto& calls = next->GetGameObject()->GetComponent<engine::Button>()->GetOnClick().m_PersistentCalls;
    // Exactly two calls are allowed: fewer would make the indexing below invalid, and a further
    // one would be an unexpected step on Continue.
    ASSERT_EQ(calls.size(), 2u);
    // Both sides are compared as pointers to the common base, as a stored call can target an
    // object of various types.
    EXPECT_EQ(calls[0].m_Target.Get(), static_cast<engine::Object*>(item->continueAge.Get()));
    EXPECT_EQ(calls[0].m_MethodName, "Press");
    EXPECT_EQ(calls[1].m_Target.Get(), static_cast<engine::Object*>(age));
    EXPECT_EQ(calls[1].m_MethodName, "OnClickContinue");
    auto* email = root->GetComponentInChildren<DynamicOnBoardingEmail>(true);
    ASSERT_NE(email, nullptr);
    ASSERT_NE(email->EmailText.Get(), nullptr);
    EXPECT_EQ(email->EmailText->GetCharacterLimit(), 0) << "a longer address is refused by the check, never cut";
    EXPECT_NE(email->CheckEmail.Get(), nullptr);
    // The plan's continue ends the onboarding through the manager (no second registration).
    engine::Transform* plan = root->GetTransform()->Find("Plan/Screen/Continue");
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(FirstCall(plan->GetGameObject()), "ClickOnPlanScreen");
}

// The sign-in, code login and terms components all sit on the root object of one template, so each
// is fetched from the root directly. The test checks their references and does not open a screen.
TEST_F(ShippedAccountScreens, SignInCodeTermsAndPasswordScreensAreBound) {
    engine::GameObject* root = Template("RegistrationPanels");
    ASSERT_NE(root, nullptr);
    auto* signIn = root->GetComponent<TovanaRegistration>();
    ASSERT_NE(signIn, nullptr);
    EXPECT_NE(signIn->SignInScreen.Get(), nullptr);
    ASSERT_NE(signIn->emailInputField.Get(), nullptr);
    ASSERT_NE(signIn->passwordInputField.Get(), nullptr);
    EXPECT_EQ(signIn->passwordInputField->GetContentType(), engine::ContentType::Password);
    EXPECT_NE(signIn->emailErrorImage.Get(), nullptr);
    EXPECT_NE(signIn->passwordErrorImage.Get(), nullptr);
    // The button reference is tested before its object is asked for; a missing one passes null on,
    // and FirstCall turns that into an empty string that fails the comparison.
    EXPECT_EQ(FirstCall(signIn->signInButton.Get() ? signIn->signInButton->GetGameObject() : nullptr), "AlreadyHaveAccount");
    auto* code = root->GetComponent<LoginWithOTP>();
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->screenOne.Get(), signIn->SignInScreen.Get()) << "the code login starts from the sign-in screen";
    EXPECT_NE(code->screenTwo.Get(), nullptr);
    EXPECT_NE(code->screenThree.Get(), nullptr);
    EXPECT_NE(code->otpField.Get(), nullptr);
    EXPECT_NE(code->timerLabel.Get(), nullptr);
    auto* terms = root->GetComponent<TovanaTerms>();
    ASSERT_NE(terms, nullptr);
    EXPECT_NE(terms->termsPanel.Get(), nullptr);
    EXPECT_NE(terms->acceptButton.Get(), nullptr);
    EXPECT_NE(terms->declineButton.Get(), nullptr);
}

// The registration copy goes when the main menu loads: the update-user panel that the statistics open lives in
// the main menu, its object active so that it is the instance, its panel hidden until it is asked for.
TEST_F(ShippedAccountScreens, TheUpdateUserPanelWaitsInTheMainMenu) {
    engine::GameObject* root = Template("MainMenuPanelsLandscape");
    ASSERT_NE(root, nullptr);
    engine::Transform* updateUser = root->GetTransform()->Find("UpdateUser");
    ASSERT_NE(updateUser, nullptr);
    EXPECT_TRUE(updateUser->GetGameObject()->IsActiveSelf());
    engine::Transform* panel = updateUser->Find("UpdateUserPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetGameObject()->IsActiveSelf());
    for (const char* path : {"EmailField", "PasswordField", "RegisterButton", "Back"})
        EXPECT_NE(panel->Find(path), nullptr) << path;
    // Both fields start empty, so the register button starts off.
    EXPECT_FALSE(panel->Find("RegisterButton")->GetGameObject()->GetComponent<engine::Button>()->IsInteractableSelf());
    // The registration template is loaded too, to show that it carries no UpdateUser of its own
    // beside the main menu's.
    EXPECT_EQ(Template("RegistrationPanels")->GetTransform()->Find("UpdateUser"), nullptr);
    // The update panel's benefits button opens the three benefit screens, which step on and close.
    engine::Transform* benefits = root->GetTransform()->Find("UpdateUser/UpdateUserPanel/BenefitsButton");
    ASSERT_NE(benefits, nullptr);
    EXPECT_EQ(FirstCall(benefits->GetGameObject()), "ShowSignupBenefits");
    EXPECT_NE(root->GetComponentInChildren<TovanaBenefitsSignup>(true), nullptr);
    for (const char* path : {"UpdateUser/Benefits/BenefitsOfSignup/ScreenShot1/Next",
                             "UpdateUser/Benefits/BenefitsOfSignup/ScreenShot2/Next",
                             "UpdateUser/Benefits/BenefitsOfSignup/ScreenShot3/Close"}) {
        engine::Transform* control = root->GetTransform()->Find(path);
        ASSERT_NE(control, nullptr) << path;
        // Any stored call will do here; the check is that the control is wired at all, not which
        // method it calls.
        EXPECT_FALSE(FirstCall(control->GetGameObject()).empty()) << path;
    }
}

// A missing or malformed file makes the parser throw, and so does a missing key read with at().
// GoogleTest reports either as a failure, so neither needs an assertion.
TEST(ShippedRemoteTexts, OnboardingGroupsUnderTheSubTypesThePanelsRead) {
    std::ifstream in(std::string(HOSPITAL_SOURCE_DIR) + "/backend/data/remote_texts.json");
    const nlohmann::json texts = nlohmann::json::parse(in);
    // The sets and the plan text are made anew for each language, so one translation cannot cover
    // for a group that another lacks.
    for (const auto& [language, groups] : texts.at("byLanguage").items()) {
        SCOPED_TRACE(language);
        // A set keeps one copy of a sub-type however often it occurs, so a count of 1 below means
        // present, not unique.
        std::set<std::string> subTypes;
        std::string plan;
        for (const auto& group : groups) {
            if (group.at("Type") != "Onboarding") continue;
            subTypes.insert(group.at("SubType").get<std::string>());
            // The plan's values are joined with a line break between them, so a placeholder must
            // stand whole in one entry: "(gra" and "de)" in neighbouring entries would not be
            // found as "(grade)".
            if (group.at("SubType") == "PlanText")
                for (const auto& entry : group.at("Data")) plan += entry.at("Value").get<std::string>() + "\n";
        }
        for (const char* want : {"GetStartedText", "Age", "Subjects", "SignUpEmailText", "PlanText"})
            EXPECT_EQ(subTypes.count(want), 1u) << want;
        // Set lookup compares the whole key, so "GetStartedText" does not count as "GetStarted".
        // The shorter name must not appear as a sub-type.
        EXPECT_EQ(subTypes.count("GetStarted"), 0u);
        for (const char* placeholder : {"(grade)", "(subject)", "(email)"})
            EXPECT_NE(plan.find(placeholder), std::string::npos) << placeholder;
    }
}
