#include "platform_client/account/TovanaConstants.h"
#include "platform_client/account/TovanaDynamicJsonKeys.h"
#include "platform_client/account/TovanaEventParameters.h"
#include "platform_client/account/TovanaPlayerPrefs.h"
#include "platform_client/account/TovanaScreenNames.h"

#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyTables, ValuesThatDifferFromTheirNames) {
    EXPECT_EQ(TovanaDynamicJsonKeys::Onboarding_Purchase_KEY_ACCEPT_T, "Onboarding_Purchase_KEY_ACCEPT_T&C");
    EXPECT_EQ(TovanaDynamicJsonKeys::Onboarding_Age_60_LoginText, "Onboarding_Age_LoginText");
    EXPECT_EQ(TovanaDynamicJsonKeys::Generic_Type, "Generic");
    EXPECT_EQ(TovanaDynamicJsonKeys::Trial_SubType, "Trial");
    EXPECT_EQ(TovanaEventParameters::carousel_Screen_Index, "carousel_screen_index");
    EXPECT_EQ(TovanaConstants::SELECTEDGRADENO, "SELECTEDGRADE");
    EXPECT_EQ(TovanaConstants::AGECONTINUE, "AGE_CONTINUE");
    EXPECT_EQ(TovanaConstants::EVENT_TYPE, "sounds");
    EXPECT_EQ(TovanaScreenNames::TovanaAndroidermissionDontAskScreen, "TovanaAndroidermissionDontAskScreen");
}

TEST(TovanaPlayerPrefs, DefaultsDeletesAndDeleteAll) {
    engine::testing::TestRuntime rt;
    EXPECT_EQ(TovanaPlayerPrefs::GetStringPrefs("absent"), "");
    EXPECT_EQ(TovanaPlayerPrefs::GetIntPrefs("absent"), 0);
    EXPECT_EQ(TovanaPlayerPrefs::GetFloatPrefs("absent"), 0.0f);

    TovanaPlayerPrefs::SavePrefs("Auth_token", "a");
    TovanaPlayerPrefs::SavePrefs("CurrentPlayerID", 4);
    TovanaPlayerPrefs::SavePrefs("tovana_userId", "9");
    TovanaPlayerPrefs::SavePrefs(TovanaConstants::ONBOARDINGCOMPLETED, 1);
    TovanaPlayerPrefs::DeleteKey(std::vector<std::string>{});
    EXPECT_TRUE(TovanaPlayerPrefs::HasKey("Auth_token"));
    TovanaPlayerPrefs::DeleteKey(std::vector<std::string>{"tovana_userId", "never-written"});
    EXPECT_FALSE(TovanaPlayerPrefs::HasKey("tovana_userId"));
    EXPECT_EQ(TovanaPlayerPrefs::GetIntPrefs("CurrentPlayerID"), 4);

    TovanaPlayerPrefs::DeleteAll();
    for (const char* key : {"Auth_token", "CurrentPlayerID", "ONBOARDINGCOMPLETED"})
        EXPECT_FALSE(TovanaPlayerPrefs::HasKey(key)) << key;
}

}  // namespace
