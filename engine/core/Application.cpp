/*
 * Static accessors that keep no data of their own: settings, focus and pause flags come from the
 * current runtime's state, and quitting is passed on to the Runtime itself.
 */
#include "engine/core/Application.h"

#include "engine/core/RuntimeState.h"

namespace engine {

namespace {
// Looked up again on each call, so the accessors follow whichever runtime is current.
RuntimeState& S() { return detail::CurrentState(); }
}  // namespace

int Application::GetTargetFrameRate() { return S().settings.targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().settings.targetFrameRate = fps; }
void Application::Quit() { Runtime::Current().Quit(); }
bool Application::IsQuitting() { return Runtime::Current().IsQuitting(); }
std::string Application::GetPersistentDataPath() { return S().settings.persistentDataPath; }
RuntimePlatform Application::GetPlatform() {
    const std::string& p = S().settings.platformName;
    if (p == "Android") return RuntimePlatform::Android;
    if (p == "IPhonePlayer" || p == "iOS") return RuntimePlatform::IPhonePlayer;
    // Unknown names end up here too; the comparison is exact, so "android" gives LinuxPlayer.
    return RuntimePlatform::LinuxPlayer;
}
std::string Application::GetVersion() { return S().settings.version; }
NetworkReachability Application::GetInternetReachability() {
    auto& f = S().reachability;
    // Calling an empty std::function would throw, hence the test.
    return f ? f() : NetworkReachability::NotReachable;
}
void Application::SetInternetReachabilityProvider(std::function<NetworkReachability()> provider) {
    // An empty provider removes the hook again.
    S().reachability = std::move(provider);
}
bool Application::IsFocused() { return S().focused; }
bool Application::IsPaused() { return S().paused; }

}  // namespace engine
