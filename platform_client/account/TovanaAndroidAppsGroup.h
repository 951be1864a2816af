#pragma once
#include "platform_client/account/TovanaSettings.h"
#include "platform_client/transport/JsonRecord.h"
#include "platform_client/transport/MonoInterface.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The record this app writes into the shared credentials file, keys in this order.
struct TovanaAndroidAppsGroupBody {
    std::string email;
    std::string password;  // the pass key, the typed password, or "" after a one-time-code login
    std::string refreshToken;
    std::string authToken;
    std::string gameName;
    std::string lastTimeUpdated;  // local time of the write, general date-and-time form
    bool signout = false;
    TOVANA_RECORD(TovanaAndroidAppsGroupBody, email, password, refreshToken, authToken, gameName, lastTimeUpdated,
                  signout)
};

// The record as read back; "lastTimeUpdated" and keys of other apps are not read.
struct AppsGroupDO {
    std::string email;
    std::string password;
    std::string refreshToken;
    std::string authToken;
    std::string gameName;
    bool signout = false;
};

// The credentials file the maker's apps share on external storage ("<external>/tovana/appsgroup.h"),
// enciphered with the settings record's pass phrase. Used on Android below SDK level 29 with the storage
// permission. The file comes from other apps, so it is read as untrusted input: at most 64 KiB, strict
// JSON with typed fields; anything else reads as no record and the readers fall back to the preferences.
// Nothing here logs a credential or the file's text.
class TovanaAndroidAppsGroup : public MonoInterface<TovanaAndroidAppsGroup> {
public:
    static constexpr size_t kMaxFileBytes = 64 * 1024;
    static inline const std::string StoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static inline const std::string DontAskAgainKey = "PermissionDeniedAndDontAskAgain";

    std::string externalStoragePath;  // set when the component first runs on Android
    std::string deserializeJson;      // the last record text deciphered or written (plain text: never logged)
    // The record whose pass phrase and game name are used; when null, the root controller's, else the
    // resource's, loaded once.
    std::shared_ptr<TovanaSettings> settings;

    static void Reflect(engine::Reflector<TovanaAndroidAppsGroup>& r) { r.Base<engine::MonoBehaviour>(); }

    std::string GetAndroidExternalStoragePath() const;  // "" off Android
    bool IsDirectoryExist() const;
    bool IsFileExist() const;
    bool IsAppsGroupValid() const;  // Android with SDK level below 29
    int GetAndroidSDKLevel() const;
    // Reads and deciphers the file into deserializeJson; failures are logged by message.
    void DeserializeAppsGroup();
    // The deciphered text of the file, or "" (with a log line) on any failure, a missing file included.
    std::string GetDecryptedDeserializeJson();
    // The parsed record; none for an empty, oversized, unparsable or mistyped file.
    std::optional<AppsGroupDO> AndroidAppsGroup();

    // One field of the record as stored, even empty; no record: the preference ("Email_ID", "Passkey",
    // "Auth_token", "Refresh_token"). "" off Android.
    std::string UserEmailFromAppsGroup();
    std::string UserPasswordFromAppsGroup();
    std::string UserAuthTokenFromAppsGroup();
    std::string UserRefTokenFromAppsGroup();
    bool IsUserSignedOut();  // the record's flag; false without a record; true off Android
    std::string SavedGameNameOnAppsGroupFolder();
    std::string UserEmailFromPrefs() const;
    std::string UserPasswordFromPrefs() const;
    std::string UserAuthTokenFromPrefs() const;
    std::string UserRefTokenFromPrefs() const;
    bool CheckForEmailID() const;
    bool CheckForPassword() const;
    bool CheckForAuthToken() const;
    bool CheckForRefreshToken() const;
    std::vector<std::string> GetAndroidInternalFilesDir() const;

    // On Android with a usable folder: writes the record enciphered, replacing the file and keeping the
    // keys of other apps found in it. A failure is logged without the content; nothing throws.
    template <class T>
    void CreateDirectory(const T& bodyObject) {
        WriteRecord(RecordJson::ToJson(bodyObject), true);
    }
    // The same without platform, usability or folder checks.
    template <class T>
    void WriteDataOnFolder(const T& bodyObject) {
        WriteRecord(RecordJson::ToJson(bodyObject), false);
    }
    // Deletes the file on Android (the folder stays); a failure is logged.
    void DeleteAppsGroupFolder();

    // The storage permission.
    bool CheckPermissions() const;                   // true off Android
    bool IsPermissionDeniedAndDontAskAgain() const;  // true off Android
    void ResetDeniedAndDontAskPermission() const;
    using PermissionCallback = std::function<void(const std::string& message)>;
    void RequestPermissions(PermissionCallback GrantedPermission, PermissionCallback DeniedPermission,
                            PermissionCallback DeniedPermissionAndDontAskAgain);

    // The record's text as this app would write it: `record` in its order, then the keys of `previous`
    // (another app's record) that it lacks.
    static OrderedJson MergeRecord(OrderedJson record, const OrderedJson* previous);
    // Strict reading of a deciphered record; throws std::runtime_error naming the field (never a value).
    static AppsGroupDO ParseRecord(const std::string& text);

protected:
    void Start() override;

private:
    static bool OnAndroid();
    std::string Folder() const;
    std::string FilePath() const;
    std::string PassPhrase();
    void WriteRecord(OrderedJson record, bool checked);
    std::string ReadField(std::string AppsGroupDO::*field, std::string (TovanaAndroidAppsGroup::*fallback)() const);

    std::shared_ptr<TovanaSettings> loadedSettings_;
    PermissionCallback granted_, denied_, deniedDontAsk_;
};
