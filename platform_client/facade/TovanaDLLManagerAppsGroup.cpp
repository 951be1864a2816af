// The shared credentials file and the storage permission, through the facade; the session's end.
#include "platform_client/facade/CacheAccessError.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/device/Device.h"

namespace {
bool OnAndroid() { return engine::device::Device::GetPlatformName() == "Android"; }

template <class F>
std::string Guarded(F read) {
    if (!OnAndroid()) return {};
    try {
        return read();
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("AppsGroup read failed: ") + e.what());
        return {};
    }
}
}  // namespace

TovanaAndroidAppsGroup& TovanaDLLManager::AppsGroup() const {
    TovanaAndroidAppsGroup* group = TovanaAndroidAppsGroup::GetInstance();
    if (!group) throw CacheMissError("TovanaAndroidAppsGroup");
    return *group;
}

std::string TovanaDLLManager::GetEmailFromAppsGroup() {
    return Guarded([&] { return AppsGroup().UserEmailFromAppsGroup(); });
}
std::string TovanaDLLManager::GetPassFromAppsGroup() {
    return Guarded([&] { return AppsGroup().UserPasswordFromAppsGroup(); });
}
std::string TovanaDLLManager::GetAuthFromAppsGroup() {
    return Guarded([&] { return AppsGroup().UserAuthTokenFromAppsGroup(); });
}
std::string TovanaDLLManager::GetRefreshFromAppsGroup() {
    return Guarded([&] { return AppsGroup().UserRefTokenFromAppsGroup(); });
}

bool TovanaDLLManager::IsAppsGroupValid() const { return AppsGroup().IsAppsGroupValid(); }
bool TovanaDLLManager::IsUserSignedOut() { return AppsGroup().IsUserSignedOut(); }
bool TovanaDLLManager::IsAppsgroupDirectoryExist() const { return AppsGroup().IsDirectoryExist(); }
bool TovanaDLLManager::IsAppsgroupFileExist() const { return AppsGroup().IsFileExist(); }
void TovanaDLLManager::DeleteAppsGroupFolder() { AppsGroup().DeleteAppsGroupFolder(); }
bool TovanaDLLManager::IsPermissionGranted() const { return AppsGroup().CheckPermissions(); }
bool TovanaDLLManager::IsPermissionDeniedAndDontAskAgain() const {
    return AppsGroup().IsPermissionDeniedAndDontAskAgain();
}
void TovanaDLLManager::ResetDeniedAndDontAskPermission() const { AppsGroup().ResetDeniedAndDontAskPermission(); }
void TovanaDLLManager::RequestPermissions(TovanaAndroidAppsGroup::PermissionCallback GrantedPermission,
                                          TovanaAndroidAppsGroup::PermissionCallback DeniedPermission,
                                          TovanaAndroidAppsGroup::PermissionCallback DeniedPermissionAndDontAskAgain) {
    AppsGroup().RequestPermissions(std::move(GrantedPermission), std::move(DeniedPermission),
                                   std::move(DeniedPermissionAndDontAskAgain));
}

void TovanaDLLManager::SetUserServiceToNull() {
    headerResponse.reset();
    user.reset();
    allPlayers.reset();
    currentPlayer.reset();
    currentSubtopicId.reset();
}
