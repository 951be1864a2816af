#pragma once
#include "platform_client/account/TovanaPermissionCallback.h"

#include <memory>
#include <string>
#include <vector>

// Asks the platform for run-time permissions. The engine's permission service stands in for the
// permission plug-in and the activity it needs.
class TovanaPermissionManager {
public:
    static bool IsPermissionGranted(const std::string& permissionName);
    // Returns at once; the answer comes through `callback`, which is kept until it has answered.
    static void RequestPermission(const std::vector<std::string>& permissionNames,
                                  std::shared_ptr<TovanaPermissionCallback> callback);
    static void RequestPermission(const std::string& permissionName, std::shared_ptr<TovanaPermissionCallback> callback);
};
