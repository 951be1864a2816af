#pragma once

#include "engine/core/Runtime.h"

#include <string>
#include <vector>

namespace engine::device {

// Opens addresses in the system's handler. Every call is recorded; with `launchSystemOpener` on, http,
// https and mailto addresses start the desktop opener directly (no shell); any other scheme, or an address
// with control characters, is refused with a warning.
class UrlOpener : public RuntimeService {
public:
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& Opened();
    static void SetLaunchSystemOpener(bool launch);
    // Whether the real opener would accept the address.
    static bool IsLaunchable(const std::string& url);

private:
    std::vector<std::string> opened_;
    bool launch_ = false;
};

}  // namespace engine::device
