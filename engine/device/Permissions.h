#pragma once

#include "engine/core/Runtime.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::device {

enum class PermissionOutcome { Granted, Denied, DeniedAndDontAskAgain };

// Receives the answer to a permission request; each member may be empty.
struct PermissionCallbacks {
    std::function<void(const std::string& permission)> onGranted;
    std::function<void(const std::string& permission)> onDenied;
    std::function<void(const std::string& permission)> onDeniedAndDontAskAgain;
};

// Run-time permissions. Requests return at once; the answer comes on a later frame from a scripted policy
// (per permission name, Granted unless set). A granted permission stays granted.
class Permissions : public RuntimeService {
public:
    static bool IsPermissionGranted(const std::string& permission);
    // One callback per name, in order, on the next frame.
    static void RequestPermissionAsync(const std::vector<std::string>& permissions, PermissionCallbacks callbacks);

    static void SetPolicy(const std::string& permission, PermissionOutcome outcome);
    static void SetGranted(const std::string& permission, bool granted);
    // Every requested name, in order.
    static const std::vector<std::string>& Requests();

private:
    std::map<std::string, PermissionOutcome> policy_;
    std::map<std::string, bool> granted_;
    std::vector<std::string> requests_;
};

}  // namespace engine::device
