/*
 * Records requested addresses and, when launching is switched on, hands the acceptable ones to the
 * desktop's opener as a separate process. The methods are static and reach one shared service
 * through the current runtime, so the record and the launch switch are common to its callers.
 * OpenURL records first, then tests the switch, then the address, and only then spawns.
 */
#include "engine/device/UrlOpener.h"

#include "engine/core/Debug.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

extern char** environ;

namespace engine::device {

namespace {
UrlOpener& Current() { return Runtime::Current().Service<UrlOpener>(); }

std::string LowerScheme(const std::string& url) {
    auto colon = url.find(':');
    // Without a colon there is no scheme; the empty result matches none of the accepted ones, so
    // the address is refused.
    if (colon == std::string::npos) return {};
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}
}  // namespace

bool UrlOpener::IsLaunchable(const std::string& url) {
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    const std::string scheme = LowerScheme(url);
    // "mailto:" is 7 characters long, so something must follow the colon.
    if (scheme == "mailto") return url.size() > 7;
    if (scheme != "http" && scheme != "https") return false;
    return url.compare(scheme.size(), 3, "://") == 0 && url.size() > scheme.size() + 3;
}

void UrlOpener::OpenURL(const std::string& url) {
    UrlOpener& self = Current();
    self.opened_.push_back(url);
    if (!self.launch_) return;
    if (!IsLaunchable(url)) {
        Debug::LogWarning("OpenURL refused an address that is not http, https or mailto");
        return;
    }
    // The opener hands the address over and exits; reap it now if it already has.
    pid_t pid = 0;
    // The argument array takes mutable char pointers, so both strings are copied into locals that
    // outlive the spawn call.
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Debug::LogWarning("OpenURL: no system opener available");
        return;
    }
    int status = 0;
    waitpid(pid, &status, WNOHANG);
}

const std::vector<std::string>& UrlOpener::Opened() { return Current().opened_; }
void UrlOpener::SetLaunchSystemOpener(bool launch) { Current().launch_ = launch; }

}  // namespace engine::device
