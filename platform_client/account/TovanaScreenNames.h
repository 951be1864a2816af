#pragma once
#include <string>

// Names of the platform's screens ("previous_screen" of analytics); each holds its own name.
struct TovanaScreenNames {
    static inline const std::string AppLaunched = "AppLaunched";
    static inline const std::string LocalSplashScreen = "LocalSplashScreen";
    static inline const std::string DownloadedSplashScreen = "DownloadedSplashScreen";
    static inline const std::string GameForceUpdateScreen = "GameForceUpdateScreen";
    static inline const std::string GetStartedScreen = "GetStartedScreen";
    static inline const std::string SelectGradeScreen = "SelectGradeScreen";
    static inline const std::string SelectSubjectScreen = "SelectSubjectScreen";
    static inline const std::string SelectInterestScreen = "SelectInterestScreen";
    static inline const std::string EnterEmailScreen = "EnterEmailScreen";
    static inline const std::string HomeScreen = "HomeScreen";
    static inline const std::string FaqScreen = "FaqScreen";
    static inline const std::string ZaroRurScreen = "ZaroRurScreen";
    static inline const std::string LoginScreen = "LoginScreen";
    static inline const std::string ForgotPasswordScreen = "ForgotPasswordScreen";
    static inline const std::string TermsConditionScreen = "TermsConditionScreen";
    static inline const std::string AvatarScreen = "AvatarScreen";
    static inline const std::string GrownUpScreen = "GrownUpScreen";
    static inline const std::string AndroidNativePermissionPopUp = "AndroidNativePermissionPopUp";
    static inline const std::string TovanaAndroidPermissionPopUp = "TovanaAndroidPermissionPopUp";
    static inline const std::string TovanaAndroidermissionDontAskScreen = "TovanaAndroidermissionDontAskScreen";
    static inline const std::string GameUpdateWarningScreen = "GameUpdateWarningScreen";
    static inline const std::string EditPlayerScreen = "EditPlayerScreen";
    static inline const std::string AddPlayerScreen = "AddPlayerScreen";
    static inline const std::string ParentChangePlayerScreen = "ParentChangePlayerScreen";
    static inline const std::string HomeScreenParent = "HomeScreenParent";
    static inline const std::string ParentalControlScreen = "ParentalControlScreen";
    static inline const std::string In_GameScreen = "In_GameScreen";
    static inline const std::string Compulsory_GameUnlockScreen = "Compulsory_GameUnlockScreen";
    static inline const std::string Revive_GameUnlockScreen = "Revive_GameUnlockScreen";
    static inline const std::string ShopGameScreen = "ShopGameScreen";
    static inline const std::string TovanaQuestionScreen = "TovanaQuestionScreen";
    static inline const std::string GiveUpReviveScreen = "GiveUpReviveScreen";
    static inline const std::string CodingIncompleteScreen_reached = "CodingIncompleteScreen_reached";
    static inline const std::string SignoutScreen = "SignoutScreen";
    static inline const std::string SelectPlayerScreen = "SelectPlayerScreen";
    static inline const std::string VideoContentScreen = "VideoContentScreen";
    static inline const std::string RecommendationContentScreen = "RecommendationContentScreen";
    static inline const std::string LearningScreen = "LearningScreen";
    static inline const std::string PreschoolLetterLevelScreen = "PreschoolLetterLevelScreen";
    static inline const std::string PreschoolNumberLevelScreen = "PreschoolNumberLevelScreen";
    static inline const std::string PrechoolTracingScreen = "PrechoolTracingScreen";
    static inline const std::string LoginVIAOTPScreen = "LoginVIAOTPScreen";
    static inline const std::string EnterOTPScreen = "EnterOTPScreen";
    static inline const std::string ChangePasswordScreen = "ChangePasswordScreen";
    static inline const std::string AgeSelection = "AgeSelection";
    // Used by the onboarding beside the list above.
    static inline const std::string PlanScreen = "PlanScreen";
};
