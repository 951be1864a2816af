#pragma once
#include "platform_client/transport/AManager.h"

#include <string>

// Root addresses of the three backends; settings of the deployment, with these defaults.
struct BackendRoots {
    std::string testRoot = "http://127.0.0.1:8080";
    std::string localRoot = "http://127.0.0.1:8080";
    std::string productionRoot = "https://learning-platform.invalid";
};

// Builder of the setup service: the backend choice of the client set-up.
class SetupManager : public AManager<SetupManager> {
public:
    static inline BackendRoots Roots;
    static inline bool isProduction = false;
    static inline std::string prefix = "v1.8/test/";

    // Chooses the backend (the test one when `testServer`, whatever `localHost` says; else the local one when
    // `localHost`; else production), fills both base addresses (the typed road's is the root plus "/apis"),
    // and keeps the game name and the older road's account. An empty game name raises the client error event
    // and the set-up goes on. Returns true.
    bool Setup(bool testServer, bool localHost, const std::string& gameName, const std::string& account,
               const std::string& password);
    // The older road's versioned prefix: "v1.9/production/" once production is chosen, else "v1.8/test/".
    static const std::string& GetBaseUrl();
    static void ResetStatics();
};
