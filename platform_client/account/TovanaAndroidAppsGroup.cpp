#include "platform_client/account/TovanaAndroidAppsGroup.h"

#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/TovanaPermissionManager.h"
#include "platform_client/account/TovanaStringCipher.h"
#include "platform_client/transport/Constants.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/device/Device.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

using engine::Debug;
using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

// Reads at most `cap` bytes; a longer file is refused rather than read.
std::string ReadCapped(const std::string& path, size_t cap) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) throw std::runtime_error("no shared file");
    const auto size = fs::file_size(path, ec);
    if (ec) throw std::runtime_error("shared file size unknown");
    if (size > cap) throw std::runtime_error("shared file is larger than " + std::to_string(cap) + " bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("shared file cannot be opened");
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (static_cast<size_t>(in.gcount()) != size) throw std::runtime_error("shared file cannot be read");
    return text;
}

}  // namespace

bool TovanaAndroidAppsGroup::OnAndroid() { return engine::device::Device::GetPlatformName() == "Android"; }

std::string TovanaAndroidAppsGroup::GetAndroidExternalStoragePath() const {
    return OnAndroid() ? engine::device::Device::GetExternalStoragePath() : std::string();
}

std::string TovanaAndroidAppsGroup::Folder() const {
    const std::string storage = externalStoragePath.empty() ? GetAndroidExternalStoragePath() : externalStoragePath;
    return storage.empty() ? std::string() : storage + "/tovana";
}
std::string TovanaAndroidAppsGroup::FilePath() const {
    const std::string folder = Folder();
    return folder.empty() ? std::string() : folder + "/appsgroup.h";
}

bool TovanaAndroidAppsGroup::IsDirectoryExist() const {
    std::error_code ec;
    return fs::is_directory(Folder(), ec);
}
bool TovanaAndroidAppsGroup::IsFileExist() const {
    std::error_code ec;
    return fs::is_regular_file(FilePath(), ec);
}
bool TovanaAndroidAppsGroup::IsAppsGroupValid() const { return OnAndroid() && GetAndroidSDKLevel() < 29; }
int TovanaAndroidAppsGroup::GetAndroidSDKLevel() const { return engine::device::Device::GetAndroidSdkLevel(); }

std::string TovanaAndroidAppsGroup::PassPhrase() {
    std::shared_ptr<TovanaSettings> s = settings;
    if (!s) {
        if (ITovanaSetupController* controller = ITovanaSetupController::Instance()) s = controller->GetTovanaSettings();
    }
    if (!s) {
        if (!loadedSettings_) loadedSettings_ = TovanaSettings::LoadFromResources();
        s = loadedSettings_;
    }
    return s ? s->AppsGroupPassPhrase : std::string();
}

void TovanaAndroidAppsGroup::Start() {
    if (!OnAndroid()) return;
    externalStoragePath = GetAndroidExternalStoragePath();
    const bool folder = IsDirectoryExist(), file = IsFileExist();
    Debug::Log(std::string("AppsGroup folder exists: ") + (folder ? "True" : "False"));
    Debug::Log(std::string("AppsGroup file exists: ") + (file ? "True" : "False"));
    if (folder && file) DeserializeAppsGroup();
}

void TovanaAndroidAppsGroup::DeserializeAppsGroup() {
    try {
        deserializeJson = TovanaStringCipher::Decrypt(ReadCapped(FilePath(), kMaxFileBytes), PassPhrase());
    } catch (const std::exception& e) {
        Debug::Log(std::string("DeserializeAppsGroup  ") + e.what());
    }
    Debug::Log("DeserializeAppsGroup ");
}

std::string TovanaAndroidAppsGroup::GetDecryptedDeserializeJson() {
    try {
        return TovanaStringCipher::Decrypt(ReadCapped(FilePath(), kMaxFileBytes), PassPhrase());
    } catch (const std::exception& e) {
        Debug::Log(std::string("DeserializeAppsGroup  ") + e.what());
        return {};
    }
}

AppsGroupDO TovanaAndroidAppsGroup::ParseRecord(const std::string& text) {
    // No parser message: those quote the text they choked on, which may hold credentials.
    const OrderedJson j = OrderedJson::parse(text, nullptr, false);
    if (j.is_discarded()) throw std::runtime_error("shared record is not JSON");
    if (!j.is_object()) throw std::runtime_error("shared record is not an object");
    AppsGroupDO record;
    for (auto [name, field] : {std::pair{"email", &record.email}, {"password", &record.password},
                               {"refreshToken", &record.refreshToken}, {"authToken", &record.authToken},
                               {"gameName", &record.gameName}}) {
        auto it = j.find(name);
        if (it == j.end() || it->is_null()) continue;
        if (!it->is_string()) throw std::runtime_error(std::string("shared record field ") + name + " is not text");
        *field = it->get<std::string>();
    }
    if (auto it = j.find("signout"); it != j.end() && !it->is_null()) {
        if (!it->is_boolean()) throw std::runtime_error("shared record field signout is not a boolean");
        record.signout = it->get<bool>();
    }
    return record;
}

std::optional<AppsGroupDO> TovanaAndroidAppsGroup::AndroidAppsGroup() {
    deserializeJson = GetDecryptedDeserializeJson();
    if (deserializeJson.empty()) return std::nullopt;
    try {
        return ParseRecord(deserializeJson);
    } catch (const std::exception& e) {
        Debug::Log(std::string("AppsGroup record unreadable: ") + e.what());
        return std::nullopt;
    }
}

std::string TovanaAndroidAppsGroup::ReadField(std::string AppsGroupDO::*field,
                                              std::string (TovanaAndroidAppsGroup::*fallback)() const) {
    if (!OnAndroid()) return {};
    if (auto record = AndroidAppsGroup()) return (*record).*field;
    Debug::Log("AppsGroup: no record, the stored preference answers");
    return (this->*fallback)();
}

std::string TovanaAndroidAppsGroup::UserEmailFromAppsGroup() {
    return ReadField(&AppsGroupDO::email, &TovanaAndroidAppsGroup::UserEmailFromPrefs);
}
std::string TovanaAndroidAppsGroup::UserPasswordFromAppsGroup() {
    return ReadField(&AppsGroupDO::password, &TovanaAndroidAppsGroup::UserPasswordFromPrefs);
}
std::string TovanaAndroidAppsGroup::UserAuthTokenFromAppsGroup() {
    return ReadField(&AppsGroupDO::authToken, &TovanaAndroidAppsGroup::UserAuthTokenFromPrefs);
}
std::string TovanaAndroidAppsGroup::UserRefTokenFromAppsGroup() {
    return ReadField(&AppsGroupDO::refreshToken, &TovanaAndroidAppsGroup::UserRefTokenFromPrefs);
}

bool TovanaAndroidAppsGroup::IsUserSignedOut() {
    if (!OnAndroid()) return true;
    if (auto record = AndroidAppsGroup()) return record->signout;
    Debug::Log("AppsGroup: no record, not signed out");
    return false;
}

std::string TovanaAndroidAppsGroup::SavedGameNameOnAppsGroupFolder() {
    if (!OnAndroid()) return {};
    auto record = AndroidAppsGroup();
    return record ? record->gameName : std::string();
}

std::string TovanaAndroidAppsGroup::UserEmailFromPrefs() const {
    return OnAndroid() ? PlayerPrefs::GetString(Constants::EmailID) : std::string();
}
std::string TovanaAndroidAppsGroup::UserPasswordFromPrefs() const {
    return OnAndroid() ? PlayerPrefs::GetString(Constants::Passkey) : std::string();
}
std::string TovanaAndroidAppsGroup::UserAuthTokenFromPrefs() const {
    return OnAndroid() ? PlayerPrefs::GetString(Constants::Auth_token) : std::string();
}
std::string TovanaAndroidAppsGroup::UserRefTokenFromPrefs() const {
    return OnAndroid() ? PlayerPrefs::GetString(Constants::Refresh_token) : std::string();
}
bool TovanaAndroidAppsGroup::CheckForEmailID() const { return !PlayerPrefs::GetString(Constants::EmailID).empty(); }
bool TovanaAndroidAppsGroup::CheckForPassword() const { return !PlayerPrefs::GetString(Constants::Passkey).empty(); }
bool TovanaAndroidAppsGroup::CheckForAuthToken() const { return !PlayerPrefs::GetString(Constants::Auth_token).empty(); }
bool TovanaAndroidAppsGroup::CheckForRefreshToken() const {
    return !PlayerPrefs::GetString(Constants::Refresh_token).empty();
}

std::vector<std::string> TovanaAndroidAppsGroup::GetAndroidInternalFilesDir() const {
    std::vector<std::string> out;
    if (!OnAndroid()) return out;
    for (const char* dir : {"/mnt/sdcard", "/sdcard", "/storage/sdcard0", "/storage/sdcard1"}) {
        std::error_code ec;
        if (fs::is_directory(dir, ec)) out.emplace_back(dir);
    }
    return out;
}

OrderedJson TovanaAndroidAppsGroup::MergeRecord(OrderedJson record, const OrderedJson* previous) {
    if (previous && previous->is_object())
        for (auto it = previous->begin(); it != previous->end(); ++it)
            if (!record.contains(it.key())) record[it.key()] = it.value();
    return record;
}

void TovanaAndroidAppsGroup::WriteRecord(OrderedJson record, bool checked) {
    try {
        if (checked) {
            if (!OnAndroid() || !IsAppsGroupValid()) return;
            Debug::Log("KORVI  CreateDirectoryCreateDirectory  " + externalStoragePath);
        }
        // Without a storage path the folder would land at the file system's root.
        const std::string folder = checked ? Folder() : (GetAndroidExternalStoragePath().empty() ? std::string()
                                                                : GetAndroidExternalStoragePath() + "/tovana");
        if (folder.empty()) throw std::runtime_error("no external storage path");
        std::error_code ec;
        if (fs::is_directory(folder, ec)) {
            if (checked) Debug::Log("Korvi CreateDirectoryCreateDirectory  already");
        } else {
            fs::create_directories(folder);
            if (checked) Debug::Log("KORVI CreateDirectoryCreateDirectory  Created");
        }
        const std::string passPhrase = PassPhrase();
        // Other apps may keep keys of their own in the record: a rewrite carries them over.
        std::optional<OrderedJson> previous;
        try {
            const std::string old = TovanaStringCipher::Decrypt(ReadCapped(folder + "/appsgroup.h", kMaxFileBytes), passPhrase);
            OrderedJson parsed = OrderedJson::parse(old, nullptr, false);
            if (!parsed.is_discarded() && parsed.is_object()) previous = std::move(parsed);
        } catch (const std::exception&) {
            // no readable record to carry over
        }
        deserializeJson = MergeRecord(std::move(record), previous ? &*previous : nullptr).dump();
        const std::string cipherText = TovanaStringCipher::Encrypt(deserializeJson, passPhrase);
        const std::string path = folder + "/appsgroup.h";
        const std::string temp = path + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            if (!out) throw std::runtime_error("shared file cannot be created");
            out << cipherText;
            out.flush();
            if (!out) throw std::runtime_error("shared file cannot be written");
        }
        fs::rename(temp, path);
        Debug::Log("data written succesfully");
    } catch (const std::exception& e) {
        // A failed write must not stop the login that asked for it; the content stays out of the log.
        Debug::LogWarning(std::string("AppsGroup: the shared file was not written: ") + e.what());
    }
}

void TovanaAndroidAppsGroup::DeleteAppsGroupFolder() {
    if (!OnAndroid()) return;
    try {
        const std::string path = FilePath();
        if (path.empty()) throw std::runtime_error("no external storage path");
        std::error_code ec;
        fs::remove(path, ec);
        if (ec) throw std::runtime_error(ec.message());
    } catch (const std::exception& e) {
        Debug::Log(std::string("DeleteAppsGroupFolder:: ") + e.what());
    }
}

bool TovanaAndroidAppsGroup::CheckPermissions() const {
    return !OnAndroid() || TovanaPermissionManager::IsPermissionGranted(StoragePermission);
}

bool TovanaAndroidAppsGroup::IsPermissionDeniedAndDontAskAgain() const {
    return !OnAndroid() || PlayerPrefs::GetInt(DontAskAgainKey) == 1;
}

void TovanaAndroidAppsGroup::ResetDeniedAndDontAskPermission() const { PlayerPrefs::SetInt(DontAskAgainKey, 0); }

void TovanaAndroidAppsGroup::RequestPermissions(PermissionCallback GrantedPermission, PermissionCallback DeniedPermission,
                                                PermissionCallback DeniedPermissionAndDontAskAgain) {
    granted_ = GrantedPermission;
    denied_ = DeniedPermission;
    deniedDontAsk_ = DeniedPermissionAndDontAskAgain;
    auto callback = std::make_shared<TovanaPermissionCallback>(
        [GrantedPermission](const std::string&) {
            Debug::Log("Granted permisiion");
            if (GrantedPermission) GrantedPermission("Granted permisiion");
        },
        [DeniedPermission](const std::string&) {
            Debug::Log("Denied permisiion");
            if (DeniedPermission) DeniedPermission("Denied permisiion");
        },
        [DeniedPermissionAndDontAskAgain](const std::string&) {
            PlayerPrefs::SetInt(DontAskAgainKey, 1);
            Debug::Log("deniedPermissionAndDontAskAgaindeniedPermissionAndDontAskAgain permisiion");
            if (DeniedPermissionAndDontAskAgain) DeniedPermissionAndDontAskAgain("DeniedPermissionAndDontAskAgain permisiion");
        });
    TovanaPermissionManager::RequestPermission(StoragePermission, std::move(callback));
}
