#pragma once
#include "platform_client/entities/Subject.h"
#include "platform_client/transport/DateTime.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

class TovanaDLLManager;

// The game's side of the platform account: the auto-login from stored credentials, the choice of the first
// screen, the languages of user and profile, the shared credentials file after each login, the repair of a
// session whose requests answer 401, the login analytics, and getters that answer safe defaults instead of
// throwing. Credentials and the texts that carry them are never logged.
//
// One 401 repair serves every request that fails while it runs: one refresh request, then, when the
// refresh fails, one pop-up and one login with the stored credentials; every waiting request is retried
// or failed, none dropped. A request already repaired once fails when it answers 401 again. A re-login
// that fails, or that cannot be tried because no e-mail or password is stored, signs out: every waiting
// caller hears "Failure", the session and the stored tokens are forgotten, the busy overlay is released
// and the scenes start again.
class SdkGameManager : public engine::MonoBehaviour {
public:
    using TextCallback = std::function<void(const std::string& text)>;

    static constexpr int kMaxRepairsPerRequest = 1;
    // Remote-text keys of the pop-up shown when a step of the auto-login fails for another reason than 401.
    static inline const std::string AutoLoginFailedHeaderKey = "ERROR";
    static inline const std::string AutoLoginFailedKey = "Generic_Generic_KEY_AUTOLOGIN_FAILED";
    static inline const std::string AutoLoginRetryKey = "Generic_Generic_KEY_RETRY";

    static inline engine::Ref<SdkGameManager> Instance;
    bool buildUpgraded = false;  // set by the start-up; only logged here
    bool isZeroPlayer = false;   // the profile list failed for another reason than 401; never cleared
    // The parental gate's targets when the configuration gives none.
    int firstTreeFallback = 3;
    int secondTreeFallback = 6;

    static void Reflect(engine::Reflector<SdkGameManager>& r);

    bool GetBuildUpgraded() const { return buildUpgraded; }
    void SetBuildUpgraded(bool v) { buildUpgraded = v; }

    // --- auto-login and first screen
    void GetUserProfile();
    void SuccessfullyGotUser();
    void OnSuccessGetUserProfile(const std::string& callback);
    void OnFailureGetUserProfile(const std::string& callback, int responseCode);
    void OnSuccessUserLogIN(const std::string& callback);
    void OnFailureUserLogIN(const std::string& callback, int responseCode);
    void OnSuccessPlayerList(const std::string& playerListJson);
    void OnFailurePlayersList(const std::string& playerListJson, int responseCode);
    void SuccessConfiguration(const std::string& callback);
    void FailureConfiguration(const std::string& callback, int responseCode);

    // --- credentials: the shared file where it is usable, else the client's store
    std::string GetAuthTokenFromAppsGroup();
    std::string GetRefreshTokenFromAppsGroup();
    std::string GetEmailFromAppsGroup();
    std::string GetPasswordFromAppsGroup();
    // Writers of the shared file (Android, usable folder, permission granted; else nothing).
    void SaveDataOnAndroidAppsGroupFolder();
    void SaveValueInAppGroupsFolder();
    void SaveAndroidAppsGroupData(const std::string& emailID, const std::string& passKey);
    void SaveAndroidAppsGroupData(const std::string& emailID);  // a one-time-code login: no password
    // Marks the file signed out; where it cannot be written, empties the preference store instead.
    void RemoveDataFromAppsGroupFolder();
    // Reads the file back into the log 0.8 s after a write, without the secrets.
    void TestThisMethod();

    // --- 401 repair: OnSuccess repeats the failed request (with the answer's text), OnFailure gets "Failure".
    // At most one of them runs, once, never while the pop-up waits.
    void RefreshTokenExtenstion(TextCallback OnSuccess, TextCallback OnFailure);
    // The older form; nothing calls it.
    void RefreshTheToken();
    void OnSuccessRefreshTokens(const std::string& callback);
    void OnFailureRefreshTokens(const std::string& callback, int responseCode);
    void OnSuccessLogIn(const std::string& callback);
    void OnFailureLogIN(const std::string& callback, int responseCode);
    void UserLogIN();

    // --- languages
    void CheckUserLanguage();
    void UpdateUserLang();
    void OnFailureUserLangUpdate(const std::string& callback, int responseCode);
    void CheckCurrentPlayerLang();
    void UpdateCurrentPlayerLang();
    void OnFailureUpdateCurrentPlayerLangUpdate(const std::string& callback, int responseCode);

    // --- parental gate data
    void FetchParentalLockData();
    void OnSuccessParentalLock(const std::string& callback);
    void OnFailureParentalLock(const std::string& callback, int responseCode);

    // --- analytics
    void UserLogInEvent(bool isAlreadyCreated);
    void OnSuccessUserLogINEvent();
    void OnFailureUserLogINEvent();
    void SuccessPlayerRelatedEvent(const std::string& eventName, bool defaultPlayer, bool isPlayerCreated);
    std::string GetUserIdForEvent(bool isPlayer);
    // With isPlayer, "local+<player id>@domain"; an address without "@" comes back unchanged.
    std::string GetEmailIdForEvent(bool isPlayer);

    // --- other operations
    void ResetQuestionIndex();
    std::string GetGameName();  // the settings record's game name; "Default" when it cannot be read
    std::string GetDummyID() const { return {}; }
    void SaveiOSDummyID() {}
    void GetValue() {}
    void SetAppsGroupExistence() {}
    void SaveUpdatedTokens() {}
    void PLayerLogInEvent() {}
    void RemoveAllFromAppGroupsFolder() {}
    void SaveEmailPassword(const std::string&, const std::string&) {}
    void SaveEmail(const std::string&) {}
    void CreatedPlayerLogInEvent(bool) {}
    void SaveAttributionData(const std::string&, const std::string&) {}
    void RemoveAttributionData() {}

    // --- safe-default getters: each answers its default when the facade throws (or is missing)
    int UserID();
    std::string UserEmailID();
    std::string UserLang();
    std::string ConvertedLang();
    std::string UserPassWord();
    std::string UserOnBoardingCollectionId();
    std::string UserCreatedDate();  // also logged
    DateTime UserCreatedDateTime();
    std::string UserEmailVerfication();
    std::string UserEmailAccessCode();
    std::string GetAuthorizationToken();
    std::string GetRefreshToken();
    int PlayerCount();  // not guarded: throws what the facade throws
    int CurrentPlayerID();  // 0 also while PlayerCount() is 0 or less
    std::string CurrentPlayerName();
    std::string CurrentPlayerGender();
    std::string CurrentPlayerLang();
    std::string CurrentPlayerLanguaue();
    int CurrentPlayerGrade();
    int CurrentPlayerLevel();
    int CurrentPlayerAvatarIndex();
    std::string CurrentPlayerAvatarName();
    DateTime GetCurrentPlayerCreatedDate();
    std::string CurrentSubject();
    Subject::SubjectType SubjectType();
    bool IsProgrammingSelected();
    bool IsPreschoolSelected();
    bool IsPreschoolGradeSelected();
    int GetGrade(const std::string& passAge);
    std::vector<std::string> PreSchoolType();
    int GameQuestionFrequency();
    std::string TracingURL();
    bool IsASAttributionEnable();
    bool IsFirebaseDLEnable();
    int FirstTreeLength();
    int SecondTreeLength();
    std::string ParentalLockText();
    bool IsAppsGroupFolderValid();
    bool CheckForStoragePermission();
    bool AndroidUserSignedOut();  // true off Android and when the facade throws

    // Whether a 401 repair is under way (tests and the start-up's log).
    bool IsRepairing() const { return repairState_ != RepairState::Idle; }

    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum class RepairState { Idle, Refreshing, WaitingForTap, LoggingIn };
    struct RepairContext {
        TextCallback OnSuccess;
        TextCallback OnFailure;
        int repairs = 0;  // repairs behind the retried request, this one included
    };

    static TovanaDLLManager& Facade();  // throws CacheAccessError when there is none
    template <class R, class F>
    static R Safe(R fallback, F read);
    void SaveRecord(const std::string& email, const std::string& password, bool signout, bool readBack);
    void ShowAutoLoginFailure();
    void OnRefreshSucceeded(const std::string& response);
    void OnRefreshFailed(const std::string& response, int status);
    void ReLogin();
    void OnReLoginSucceeded(const std::string& response);
    void OnReLoginFailed(const std::string& response, int status);
    void SignOutAfterFailedRepair();
    void RunRetries(const std::string& response);
    // A callback that runs only while this component lives.
    template <class... A>
    std::function<void(A...)> Bind(void (SdkGameManager::*method)(A...));

    RepairState repairState_ = RepairState::Idle;
    std::vector<RepairContext> pendingRepairs_;
};

template <class... A>
std::function<void(A...)> SdkGameManager::Bind(void (SdkGameManager::*method)(A...)) {
    engine::Ref<SdkGameManager> self(this);
    return [self, method](A... args) {
        if (SdkGameManager* m = self.Get()) (m->*method)(args...);
    };
}
