#pragma once

#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Facts and controls of the running application, read from the current runtime's settings.
class Application {
public:
    static int GetTargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Asks the main loop to stop after this frame; OnApplicationQuit runs once on every behaviour.
    static void Quit();
    static bool IsQuitting();
    static std::string GetPersistentDataPath();
    // From the runtime's platform name: "Android", "IPhonePlayer"/"iOS", else LinuxPlayer.
    static RuntimePlatform GetPlatform();
    static std::string GetVersion();
    // The hook net installs; NotReachable when none is set.
    static NetworkReachability GetInternetReachability();
    static void SetInternetReachabilityProvider(std::function<NetworkReachability()> provider);
    static bool IsFocused();
    static bool IsPaused();
};

}  // namespace engine
