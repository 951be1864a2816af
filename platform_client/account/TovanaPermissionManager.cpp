#include "platform_client/account/TovanaPermissionManager.h"

#include "engine/device/Permissions.h"

bool TovanaPermissionManager::IsPermissionGranted(const std::string& permissionName) {
    return engine::device::Permissions::IsPermissionGranted(permissionName);
}

void TovanaPermissionManager::RequestPermission(const std::vector<std::string>& permissionNames,
                                                std::shared_ptr<TovanaPermissionCallback> callback) {
    engine::device::PermissionCallbacks answers;
    answers.onGranted = [callback](const std::string& name) {
        if (callback) callback->OnPermissionGranted(name);
    };
    answers.onDenied = [callback](const std::string& name) {
        if (callback) callback->OnPermissionDenied(name);
    };
    answers.onDeniedAndDontAskAgain = [callback](const std::string& name) {
        if (callback) callback->OnPermissionDeniedAndDontAskAgain(name);
    };
    engine::device::Permissions::RequestPermissionAsync(permissionNames, std::move(answers));
}

void TovanaPermissionManager::RequestPermission(const std::string& permissionName,
                                                std::shared_ptr<TovanaPermissionCallback> callback) {
    RequestPermission(std::vector<std::string>{permissionName}, std::move(callback));
}
