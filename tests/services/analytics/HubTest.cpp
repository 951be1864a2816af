// The analytics hub: common sets per flag and form, the insert-only map, the providers, first_app_open, the
// login forms, the event names; the monitoring wrappers.
#include "services/analytics/AnalyticsHandler.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "services/analytics/WebEngageAnalytics.h"
#include "services/monitoring/TovanaObservabilityHandler.h"
#include "tests/services/ServicesFakes.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/device/OutsideSdks.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using engine::device::SdkRecorder;
using services_test::FakeController;

// A provider that writes down which operation got what.
class RecordingProvider : public engine::MonoBehaviour, public IAnalytics {
public:
    // One operation as a provider received it. op tells which interface method was reached, name
    // stays empty for the login forms, and keys lists the map's keys in their order, without the
    // values.
    struct Call { std::string op, name; std::vector<std::string> keys; };
    std::vector<Call> calls;
    // Makes the next call that goes through Record fail, once.
    bool failNext = false;
    void Init() override { calls.push_back({"Init", "", {}}); }
    void LogTovanaEvent(const std::string& n, AnalyticsValueMap* m) override { Record("general", n, m); }
    void LogOnBoardingTovanaEvent(const std::string& n, AnalyticsValueMap* m) override { Record("onboarding", n, m); }
    // The text map is not the type Record takes, so this form copies the keys itself and is not
    // affected by failNext.
    void TovanaLogInEvent(AnalyticsTextMap& m) override {
        Call c{"login", "", {}};
        for (auto& [k, v] : m.Items()) c.keys.push_back(k);
        calls.push_back(c);
    }
    // The typed login map is recorded as "attributes", which keeps it apart from the text form
    // above.
    void TovanaLogInEvent(AnalyticsValueMap& m) override { Record("attributes", "", &m); }

private:
    // Throws before anything is stored, so a failed call leaves no entry in calls. A null map is
    // recorded with an empty key list. The flag is cleared before the throw, and the call after it
    // succeeds again.
    void Record(const char* op, const std::string& n, AnalyticsValueMap* m) {
        if (failNext) {
            failNext = false;
            throw std::runtime_error("provider down");
        }
        Call c{op, n, {}};
        if (m)
            for (auto& [k, v] : m->Items()) c.keys.push_back(k);
        calls.push_back(c);
    }
};

// A bare component whose only use is to be handed to TovanaDLLManager::CreateInstance.
class Root : public engine::MonoBehaviour {};

// The 14 keys added while the flag is on. Whole lists are compared, so the order counts as well as
// the names, and one test reads player_create_date by its position, 6.
const std::vector<std::string> kPlayerSet = {"player_id", "player_name", "player_subject", "player_grade",
    "player_avatar_index", "player_gender", "player_create_date", "session_id", "current_player_id", "game_segment",
    "current_game", "current_sdk_version", "previous_screen", "dID"};
// The 15 keys of a general event while the flag is off. TypedValuesComeFromTheAccountAndController
// reads values by position in this list, so an inserted key shifts its indexes.
const std::vector<std::string> kUserSet = {"session_id", "user_id", "email_id", "current_player_id", "current_game",
    "current_sdk_version", "current_language", "current_locale", "orientation", "current_osVersion", "device_model",
    "previous_screen", "game_segment", "current_platform", "dID"};
// The 12 keys of an onboarding event while the flag is off: the user set without user_id, email_id
// and current_player_id, in the same order.
const std::vector<std::string> kShortSet = {"session_id", "current_game", "current_sdk_version", "current_language",
    "current_locale", "orientation", "current_osVersion", "device_model", "previous_screen", "game_segment",
    "current_platform", "dID"};

// Connects a hub to three providers with the recording one at the front.
// FailingProviderStopsTheRound depends on that place, because it expects the providers behind the
// failing one to get nothing.
class Hub : public ::testing::Test {
protected:
    void SetUp() override {
        // These statics and the SDK recorder's list outlive a single test, so they are cleared
        // before anything new is built.
        AnalyticsHandler::ResetStatics();
        SdkGameManager::ResetStatics();
        TovanaDLLManager::ResetStatics();
        SdkRecorder::Clear();
        // The controller registers itself as the shared instance in its Awake, so it is added
        // ahead of the objects that may ask for it. The game name and session id set here come
        // back in the events' values.
        controller = rt.Scene().Add<FakeController>("Controller");
        controller->settings->TovanaGameName = "Hospital";
        controller->sessionId = "session-7";
        TovanaDLLManager::CreateInstance(rt.Scene().Add<Root>("Client"));
        rt.Scene().Add<SdkGameManager>("Client");
        recorder = rt.Scene().Add<RecordingProvider>("Providers/Recorder");
        rt.Scene().Add<WebEngageAnalytics>("Providers/WebEngage");
        rt.Scene().Add<FirebaseAnalytics>("Providers/Firebase");
        // The provider objects must exist by now, because the hub's list is filled by looking them
        // up by path. The order of the paths is the order in which the hub calls them.
        hub = rt.Scene().Add<AnalyticsHandler>("Hub", [&](AnalyticsHandler& h) {
            for (const char* p : {"Providers/Recorder", "Providers/WebEngage", "Providers/Firebase"})
                h.analyticsObj.emplace_back(rt.Scene().Object(p));
        });
    }
    // Chooses the common set: on gives the player set, off gives the user set or, for onboarding
    // events, the short one.
    void Flag(bool on) { controller->settings->EnabledWebEngage = on; }
    // Returns copies in the order of recording, so a test may keep them after the recorder is
    // cleared. Calls from earlier steps are included unless the test cleared them.
    std::vector<engine::device::SdkCall> Marketing(const std::string& method) {
        std::vector<engine::device::SdkCall> out;
        for (auto& c : SdkRecorder::CallsOf("marketing"))
            if (c.method == method) out.push_back(c);
        return out;
    }
    // The first list is taken by value, so it can be extended without changing the caller's.
    static std::vector<std::string> With(std::vector<std::string> first, const std::vector<std::string>& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    }

    engine::testing::TestRuntime rt;
    FakeController* controller = nullptr;
    RecordingProvider* recorder = nullptr;
    AnalyticsHandler* hub = nullptr;
};

TEST_F(Hub, CommonSetsPerFlagAndForm) {
    struct Row { const char* name; bool flag; bool onboarding; const char* op; std::vector<std::string> keys; };
    // With the flag on, the onboarding form makes no difference: the event takes the general
    // operation and the player set. With it off, the form decides both the operation and the set.
    for (const Row& r : {Row{"FlagOnGeneral", true, false, "general", kPlayerSet},
                         Row{"FlagOnOnboardingGoesToGeneral", true, true, "general", kPlayerSet},
                         Row{"FlagOffGeneral", false, false, "general", kUserSet},
                         Row{"FlagOffOnboarding", false, true, "onboarding", kShortSet}}) {
        SCOPED_TRACE(r.name);
        Flag(r.flag);
        // The rows share one hub and one recorder, and the checks below expect exactly one call,
        // so the calls of the previous row have to go first.
        recorder->calls.clear();
        SdkRecorder::Clear();
        AnalyticsValueMap own;
        own.Add("screen_name", std::string("Home"));
        if (r.onboarding) hub->LogOnBoardingTovanaEvent("GetStarted_reached", &own);
        else hub->LogTovanaEvent("GetStarted_reached", &own);
        ASSERT_EQ(recorder->calls.size(), 1u);
        EXPECT_EQ(recorder->calls[0].op, r.op);
        // The caller's own key comes first and the common set follows, as the hub adds its keys to
        // the map it was given.
        EXPECT_EQ(recorder->calls[0].keys, With({"screen_name"}, r.keys));
        EXPECT_EQ(own.Count(), 0) << "the caller's map is emptied";
        // The marketing provider tracked the same event with the same map, typed.
        auto tracked = Marketing("trackEvent");
        ASSERT_EQ(tracked.size(), 1u);
        EXPECT_EQ(tracked[0].args, std::vector<std::string>{"GetStarted_reached"});
        // One more than the common set, for the caller's screen_name: 15 values for the player
        // set, 16 for the user set and 13 for the short one.
        EXPECT_EQ(tracked[0].values.size(), r.keys.size() + 1);
        // No map at all: exactly the common set.
        recorder->calls.clear();
        // Without a map the hub has to supply one itself, and the provider sees the common keys
        // alone.
        if (r.onboarding) hub->LogOnBoardingTovanaEvent("GetStarted_reached", nullptr);
        else hub->LogTovanaEvent("GetStarted_reached", nullptr);
        ASSERT_EQ(recorder->calls.size(), 1u);
        EXPECT_EQ(recorder->calls[0].keys, r.keys);
    }
    EXPECT_EQ(engine::Debug::Entries().empty(), false);
    EXPECT_TRUE(rt.HasLog("Event GetStarted_reached"));
}

TEST_F(Hub, TypedValuesComeFromTheAccountAndController) {
    Flag(false);
    hub->LogTovanaEvent("HomeScreen_Reached", nullptr);
    auto tracked = Marketing("trackEvent");
    ASSERT_EQ(tracked.size(), 1u);
    // The indexes follow kUserSet: 0 is session_id, 1 user_id, 4 current_game, 5
    // current_sdk_version, 12 game_segment and 13 current_platform. std::get throws when the
    // stored type differs, so each line checks the type along with the value.
    const auto& v = tracked[0].values;
    EXPECT_EQ(std::get<std::string>(v[0].second), "session-7");
    EXPECT_EQ(std::get<int>(v[1].second), 0) << "no user: the account state's default";
    EXPECT_EQ(std::get<std::string>(v[4].second), "Hospital");
    EXPECT_EQ(std::get<std::string>(v[5].second), "6.0");
    EXPECT_EQ(std::get<int>(v[12].second), 1);
    EXPECT_EQ(std::get<std::string>(v[13].second), "Android");
    Flag(true);
    hub->LogTovanaEvent("HomeScreen_Reached", nullptr);
    // The first event is still in the recorder, hence back(). The values are copied because the
    // list that Marketing returns is a temporary.
    const auto p = Marketing("trackEvent").back().values;
    // The creation date is sent as a date value, not as text: 880 days of 86,400,000 ms after the
    // start of 1970 make 76,032,000,000.
    EXPECT_EQ(std::get<engine::device::DateTime>(p[6].second).unixMillis, 76032000000LL) << "1972-05-30";
}

TEST_F(Hub, DuplicateKeyFailsTheEvent) {
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        Flag(flag);
        recorder->calls.clear();
        SdkRecorder::Clear();
        // Without this the second pass would still find the line logged by the first and fail its
        // check that nothing was logged.
        rt.ClearLogs();
        AnalyticsValueMap own;
        own.Add("session_id", std::string("mine"));
        // The map refuses a second value for a key and does not overwrite the first. This is the
        // rule that makes the hub's own insertion fail below.
        EXPECT_THROW(own.Add("session_id", std::string("again")), DuplicateKeyError);
        // session_id is in both common sets, so adding the set to this map collides. The hub keeps
        // the error to itself, and the event reaches no provider, not even with part of its keys.
        hub->LogTovanaEvent("HomeScreen_Reached", &own);
        EXPECT_TRUE(recorder->calls.empty());
        EXPECT_TRUE(Marketing("trackEvent").empty());
        // The log line appears with the flag on only, so the expected result is the flag itself.
        EXPECT_EQ(rt.HasLog("In  the  catch"), flag);
    }
}

TEST_F(Hub, FailingProviderStopsTheRound) {
    Flag(false);
    // The recorder is called first, and its exception ends the hub's loop over the providers. The
    // exception does not leave LogTovanaEvent, so the caller goes on as usual.
    recorder->failNext = true;
    hub->LogTovanaEvent("HomeScreen_Reached", nullptr);
    EXPECT_TRUE(Marketing("trackEvent").empty()) << "the providers after it miss the event";
}

TEST_F(Hub, FirstAppOpenGoesOutOnceAndEngageStartsTheSdk) {
    Flag(true);
    // Each Init starts the marketing SDK, hence two "engage" calls, but the first-open event is
    // guarded by a stored preference and goes out with the first Init alone.
    hub->Init();
    hub->Init();
    EXPECT_EQ(Marketing("engage").size(), 2u);
    auto tracked = Marketing("trackEvent");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].args[0], "first_app_open");
    // The stored 1 marks the event as sent. It is kept in the preferences and not in the hub.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("first_app_open"), 1);
}

TEST_F(Hub, LoginFormsAndAttributes) {
    Flag(false);
    AnalyticsTextMap login;
    // The caller's Identity stays in front, so session_id is found at index 1. One own key and 12
    // added ones make the 13. Unlike the event calls, this one leaves the map filled.
    login.Add("Identity", "0");
    hub->TovanaLogInEvent(login);
    EXPECT_EQ(login.Count(), 13) << "the login set is added and the map kept";
    ASSERT_EQ(recorder->calls.back().op, "login");
    EXPECT_EQ(recorder->calls.back().keys[1], "session_id");
    EXPECT_EQ(recorder->calls.back().keys.back(), "current_platform");

    // The bool forms send user attributes to the marketing SDK, and only while the flag is on.
    hub->TovanaLogInEvent(false);
    EXPECT_TRUE(Marketing("setUserAttribute").empty()) << "flag off: no attributes";
    Flag(true);
    hub->TovanaLogInEvent(true);
    std::vector<std::string> keys;
    // The attribute's name is the first argument of each recorded call, so this list checks which
    // attributes were sent and in what order.
    for (auto& c : Marketing("setUserAttribute")) keys.push_back(c.args[0]);
    EXPECT_EQ(keys, (std::vector<std::string>{"current_language", "current_game", "current_sdk_version", "current_locale",
                                              "player_count"}));
    // Cleared so that the ten attributes of the false form are not counted on top of the five from
    // the true form.
    SdkRecorder::Clear();
    hub->TovanaLogInEvent(false);
    EXPECT_EQ(Marketing("setUserAttribute").size(), 10u);
    EXPECT_EQ(Marketing("setUserAttribute")[0].args[0], "registration_locale");
}

TEST(EventNames, EveryValueSendsItsListedName) {
    // Pairs of number and name, separated by white space. The compiler joins the pieces into one
    // text, so each piece needs a space at its edge, or the last name of one line would run into
    // the number of the next. The numbers have gaps, which are values without a listed name.
    const std::string listed =
    "0 SkippedSignUp 1 FirstScreen_Btn_Parent 2 FirstScreen_Btn_Account 3 UAScreen_Safe "
    " 4 UAScreen_Create_Sign_In 5 InitiatedRegistration 6 UserRegistered 7 PlayerRegistered 8 InitiatedLogin "
    " 9 UserLoggedIn 13 GameRecomScreen_x_tapped 16 ParentScreenBackBtn_Clk 19 HomeScreen_Reached "
    " 21 HomeScreen_playBtnClk 22 InGameScreen_Reached 27 SDK_Upgraded 28 Tovana_OtherGame "
    " 29 Homescreen_scroll 30 Parents_scroll 31 HomeScreen_parentsBtnClk 32 HomeScreen_parentsReached "
    " 33 Parents_ChangePlayer 34 ParentScreen_changeTopicClk 36 Parents_FAQ_backBtnClk "
    " 38 ParentScreen_addPlayerClk 39 Parents_Privacy 40 HomeScreen_Parents_EditPlayer "
    " 41 HomeScreen_Kids_EditPlayer 42 GameRecomScreen_seeall_btn_Clicked 43 GameMenuParentBtnClk "
    " 45 SplashLocalAnimationVideo_reached 46 SplashDownloadedVideo_reached "
    " 47 AndroidNativePermissionScreen_reached 48 TovanaAndroidPermissionScreen_reached "
    " 49 AndroidpermissionGranted 50 AndroidPermissionDenied 51 AndroidPermissionDeniedDontAsk "
    " 52 TovanaAndroidPermissionDontAskScreen_reached 53 CancelGameUpdate 54 UpdatingGame "
    " 55 UpdateGamePromptScreen 56 RegistrationSuccess 57 DefaultPlayer_Created 58 DefaultPlayer_Failure "
    " 59 RegistrationFailed 60 LoginScreen_reached 61 LoginSuccess 62 LoginFailed "
    " 63 LoginScreen_loginSuccess 64 LoginScreen_loginFailure 65 LoginScreen_loginFailureInformationOk "
    " 66 LoginScreen_forgotPasswordClk 67 LoginScreen_closeBtnClk 68 LoginScreen_continueBtnClk "
    " 69 LoginScreen_showPasswordClk 70 ForgotPasswordScreen_reached 71 ForgotPasswordScreen_continueBtnClk "
    " 72 ForgotPasswordScreen_closeBtnClk 73 ForgotPasswordScreen_invalidEmailWarning "
    " 74 ForgotPasswordInformationScreen_reached 75 ForgotPasswordInformationScreen_okBtnClk "
    " 76 Login_success 77 Login_failure 78 AutoLogin_success 79 AutoLogin_attempt 80 AutoLogin_failure "
    " 81 Upgrade_success 82 Upgrade_failure 83 CreatePlayerSuccess 84 CreateCreationFailed "
    " 85 PlayerUpdatedSuccess 86 PlayerUpdatedFailure 87 ParentScreenChangePlayer_reached "
    " 88 ParentScreenChangePlayer_continue 89 ParentScreenChangePlayer_togglePlayer "
    " 90 ParentScreenChangePlayer_success 91 ParentScreenChangePlayer_failure "
    " 92 ParentScreenChangePlayer_close 93 GetStarted_reached 94 GetStarted_scroll 95 GetStarted_btnClk "
    " 96 GetStarted_alreadyRegisteredClk 97 PickGrade_reached 98 PickGrade_scroll 99 PickGrade_continueClk "
    " 100 PickGrade_backClk 101 Interests_reached 102 Interests_scroll 103 Interests_continueClk "
    " 104 Interests_backClk 105 PickAvatar_reached 106 PickAvatar_scroll 107 PickAvatar_continueClk "
    " 108 EnterEmail_reached 109 EnterEmail_continueClk 110 EnterEmail_backClk 111 EnterEmail_loginClk "
    " 112 TermsConditions_reached 113 TermsConditions_selection_yes 114 TermsConditions_selection_no "
    " 115 PickSubject_reached 116 PickSubject_continue 117 PickSubject_back 118 PickSubject_scroll "
    " 134 ParentalControl_reached 135 ParentalControl_closeClk 136 ParentalControl_cancel "
    " 137 ParentalControl_success 138 ParentalControl_successAttempt 139 ParentalControl_cancelAttempt "
    " 140 EditPlayer_reached 141 EditPlayer_success 142 EditPlayer_failed 143 EditPlayer_ContinueClk "
    " 144 AddPlayer_reached 145 AddPlayer_success 146 AddPlayer_failed 147 ParentScreen_addPlayerCloseClk "
    " 148 ParentScreenChangePlayer_ContinueClk 149 ParentScreenAddPlayer_ContinueClk "
    " 150 SameNameScreen_YesBtnClk 151 SameNameScreen_NoBtnClk 152 SameNameScreen_Reached "
    " 153 PlayerLimitReached 154 CompulsaryGameUnlockScreen 155 ReviveGameUnlockScreen "
    " 156 ShopGameUnlockScreen 157 CancelBtnFromReviveScreen 158 CloseRevivePanelBtn_Clk "
    " 159 QuestionScreen_reached 160 QuestionScreen_solution 161 ReviveQuestionScreen_solution "
    " 162 ShopQuestionScreen_solution 163 QuestionCancel_Clk 164 ShopScreenCancel_Clk 165 QuestionGiveUp_Clk "
    " 166 StartQuestionBtn_Clk 167 QuestionSubmitBtn_Clk 168 QuestionSoundBtn_Clk 169 ShopScreen_reached "
    " 170 SmallRewardBtn_Clk 171 MediumRewardBtn_Clk 172 LargeRewardBtn_Clk 174 GameUnlocked "
    " 175 ReviveScreenGameUnlocked 176 ShopScreenGameUnlocked 177 GiveUpCodingBtn_Clk "
    " 178 CodingIncompleteScreen_reached 179 CodingTryAgain_Clk 180 CodingRefresh_Clk 181 CodingPlayBtn_Clk "
    " 195 ParentScreen_signOutClk 196 ParentScreen_signOutConfirmation_okClk "
    " 197 ParentScreen_signOutConfirmation_noClk 201 ParentScreen_faqQuestionClk 202 ParentScreen_faqClk "
    " 203 ParentScreen_privacyPolicyClk 205 ZaroRur_reached 206 ZaroRur_subjectChangeBtnClk "
    " 207 ZaroRur_subjectChangeSuccess 208 ZaroRur_subjectChangeFailure 209 ZaroRur_subtopicChangeSuceess "
    " 210 ZaroRur_subtopicChangeFailure 211 ZaroRur_backUpdateBtnClk 212 ZaroRur_topicClk "
    " 213 ZaroRur_levelClk 214 ZaroRur_okBtnClk 215 ZaroRur_SubtopicClk 216 SelectPlayer_reached "
    " 217 SelectPlayer_continue 218 SelectPlayer_toggle 219 AppleAdsSearchAttribution_Campaign "
    " 220 Crash_Report 226 ConfirmCancelQuestionBtn_Clk 227 CodingTutorialCompletedBtn_Clk "
    " 231 FirebaseDynamicLink 232 FirebaseDynamicLinkSession 233 AnonymousASAData 234 UserASAData "
    " 235 ASADataFailure 236 VideoScreen_information_btn_clicked 237 GameRecomScreen_Reached "
    " 238 GameRecomScreen_information_btn_Clicked 239 VideoScreen_info_close_btn_clk "
    " 240 GameRecomScreen_info_close_ok_btn_clk 241 HomeScreen_btn_gamerecommendation "
    " 242 HomeScreen_btn_video 243 HomeScreen_btn_learning 244 HomeScreen_tap_mascot "
    " 245 VideoScreen_VideoBtn_Clicked 249 PopUp_Sound_Btn_Clicked 250 video_playback_started "
    " 251 video_playback_paused 252 video_playback_resumed 253 video_playback_completed "
    " 254 BackBtnFromVideoPlayer 255 VideoScreen_user_scrolled 256 VideoScreen_user_reached_end "
    " 257 GameRecomScreen_user_scrolled 258 GameRecomScreen_user_reached_end 259 GameRecomScreen_btn_back "
    " 260 VideoScreen_btn_back 261 VideoScreen_Reached 262 HomeScreen_tap_tutorial "
    " 263 HomeScreen_btn_close_tutorial 264 HomeScreen_tutorial_finished 265 ChangePassword_Screen_Reached "
    " 266 ChangePassword_Length_PopUp 267 ChangePassword_Length_PopUp_Ok_Clk "
    " 268 ChangePassword_Mismatch_PopUp 269 ChangePassword_Mismatch_PopUp_Ok_Clk 270 ChangePassword_Success "
    " 271 ChangePassword_Close_Btn_Clk 272 ChangePassword_Btn_Clk 273 Zarorur_update_Btn_Clicked "
    " 274 Zarorur_Math_Btn_Clicked 275 Zarorur_Prog_Btn_Clicked 276 Zarorur_Toddler_Btn_Clicked "
    " 277 Zarorur_mathsubtopic_Btn_clicked 278 LearningScreen_reached 279 Preschool_Selected_Letter "
    " 280 Preschool_Selected_number 281 Preschool_letter_clicked 282 Preschool_lettertracing_end "
    " 283 Preschool_rewardscreen 284 Preschool_number_clicked 285 Preschool_numbertracing_end "
    " 286 PreschoolTracingscreen_Rew_Letter 287 PreschoolNumSelScreen_Rew_Num "
    " 288 PreschoolLearnScreen_Home_Btn_Clk 289 PreschoolLearnScreen_CharTrace_Strt "
    " 290 PreschoolLearnScreen_CharTrace_Back_Clk 291 PreschoolTracingscreen_Home_Btn_Clk "
    " 292 PreschoolLetterSelectScr_Back_Btn_Clk 293 PreschoolLearningScreen_Home_Btn_Clk "
    " 294 PreschoolNumSelScreen_Back_Btn_Clk 295 PreschoolNumSelScreen_Home_Btn_Clk "
    " 296 PreschoolLetterLevelScreen_Home_Btn_Clk 297 PreschoolNumberLevelScreen_Home_Btn_Clk "
    " 298 PreschoolLetterTracingScreen_Home_Btn_Clk 299 PreschoolNumberTracingScreen_Home_Btn_Clk "
    " 300 PreschoolLetterTracingScreen_Back_Btn_Clk 301 PreschoolNumberTracingScreen_Back_Btn_Clk "
    " 302 Preschool_rewardscreen_Object_Clk 306 PreschoolSelectedCharacter 307 StartsCharacterTracing "
    " 308 CharacterTracingEnd 309 TracingRewardEnd 310 ASACampaignData 312 LoginScreen_LoginOTP_Btn_Clk "
    " 313 LoginScreen_close_Btn_Clk 314 LoginOTP_email_success 315 LoginOTP_NoEmail_ErrorPopup_Reached "
    " 316 LoginOTP_NoOTP_ErrorPopup_Reached 317 LoginOTP_close_btn_clicked 318 LoginOTP_email_notfound_PopUp "
    " 319 LoginOTP_email_notfound_PopUp_Ok_clk 320 LoginOTP_OTP_login_success "
    " 321 LoginOTP_incorrectOTP_Popup 322 LoginOTP_incorrectOTP_Popup_Ok_clk 323 LoginOTP_ResendOTP_Btn_clk "
    " 324 LoginOTP_VerifyOTP_Btn_clk 325 EnterOTP_screen_close_Btn_clk "
    " 326 LoginScreen_LoginOTP_screen_reached 327 EnterOTP_screen_reached 328 EnterOTP_continue_btn_clk "
    " 329 LoginOTP_email_continue_btn_clk 330 LoginOTP_email_invalid_PopUp "
    " 331 LoginOTP_email_invalid_PopUp_Ok_clk 332 Revoke_access_button_click "
    " 333 Revoke_access_close_button_click 334 GetStarted_Carousel_moves 335 AgeScreen_Sel_btn_clk "
    " 336 AgeScreen_AgeSelected_cont_btn_clk 337 AgeScreen_Continue_btn_clk 338 AgeScreen_AgeScrolled "
    " 339 AgeScreen_back_btn_clk 340 AgeScreen_Reached 341 AgeScreen_Login_btn_clk "
    " 342 InterestScreen_login_btn_clk 343 SubjectScreen_Login_btn_clk 344 EnterEmail_CarouselScrolled "
    " 345 EnterEmail_Login_btn_clk 350 PIckAvatar_Scrolled 351 ParentalControl_dragged_tree1 "
    " 352 ParentalControl_dragged_tree2 353 LearningTimeScreen_Reached 354 QuestionScreen_Reached "
    " 355 QuestionScreen_audio_btn_clk 356 QuestionScreen_mascot_tapped 357 QuestionScreen_RightAnswer_Sel "
    " 358 QuestionScreen_WrongAnswer_Sel 359 WellDoneScreen_Reached 360 QuestionScreen_Imp_Animation_Reached "
    " 361 QuestionScreen_Hint 362 QuestionScreen_Slide_Start 363 QuestionScreen_Slide_End "
    " 364 QuestionScreen_ColorPen_Selected 365 QuestionScreen_Coloring_End 366 QuestionScreen_Matching_start "
    " 367 QuestionScreen_Matching_End 368 QuestionScreen_DropDown_clk 369 QuestionScreen_NonInteractable_tap "
    " 370 QuestionScreen_UserState_changed 371 QuestionScreen_attempt "
    " 372 QuestionScreen_UserCont_After_Wrong_Try 373 OnBoardingErrorPopUp 374 first_app_open "
    " 375 OnBoardingApple_InApp 376 LearningBallonApple_InApp ";
    std::istringstream in(listed);
    int number = 0, count = 0;
    std::string name;
    // Reading stops without an error at the first pair that does not parse, for example when a
    // number is missing. The total checked after the loop is what reveals such an early end.
    while (in >> number >> name) {
        ++count;
        // The spelling is compared exactly as listed, so changing the text sent for an event fails
        // here and has to be made in the list as well.
        EXPECT_EQ(AnalyticsHandler::NameOf(static_cast<AnalyticsHandler::EventName>(number)), name) << number;
    }
    EXPECT_EQ(count, 310);
    EXPECT_EQ(AnalyticsHandler::NameOf(AnalyticsHandler::EventName::PlanScreen_reached), "PlanScreen_reached");
    // 10 lies in the gap between 9 and 13, and a value without a name gives an empty text instead
    // of failing.
    EXPECT_EQ(AnalyticsHandler::NameOf(static_cast<AnalyticsHandler::EventName>(10)), "");
    // These two values, 354 and 159 in the list, differ only in the case of one letter. Their
    // names must stay distinct, so a lookup that ignored case would merge two events.
    EXPECT_NE(AnalyticsHandler::NameOf(AnalyticsHandler::EventName::QuestionScreen_Reached),
              AnalyticsHandler::NameOf(AnalyticsHandler::EventName::QuestionScreen_reached));
}

TEST(Monitoring, NamesGoOutAsTheyAreAndFailuresStayInside) {
    engine::testing::TestRuntime rt;
    SdkRecorder::Clear();
    // MarkerName accepts values of three different enums, and the checks below expect each value's
    // own identifier as the text that is sent.
    TovanaObservabilityHandler::TovanaStartMoment(MarkerName(Moments::Compulsory_Question));
    TovanaObservabilityHandler::TovanaBreadCrumb(MarkerName(BreadCrumbs::PlanScreen_NotSure_Button));
    TovanaObservabilityHandler::TovanaEndView(MarkerName(Views::Plan));
    // The next setUserEmail call is made to fail. The wrapper has to catch that and log its
    // message, so a monitoring failure does not reach the code that called it.
    SdkRecorder::FailNext("monitoring", "setUserEmail", "not started");
    EXPECT_NO_THROW(TovanaObservabilityHandler::TovanaSetUserEmail("ann@example.org"));
    EXPECT_TRUE(rt.HasLog("not started"));
    auto calls = SdkRecorder::CallsOf("monitoring");
    // The failed call is recorded too, so four calls are expected: three markers and the refused
    // email, which is last and flagged as failed.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, "startMoment");
    EXPECT_EQ(calls[0].args[0], "Compulsory_Question");
    EXPECT_EQ(calls[1].args[0], "PlanScreen_NotSure_Button");
    EXPECT_EQ(calls[2].args[0], "Plan");
    EXPECT_TRUE(calls[3].failed);
}

}  // namespace
