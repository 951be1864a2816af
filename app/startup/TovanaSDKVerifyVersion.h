#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <functional>
#include <string>

// Declared beside the version check; nothing fills or reads it.
struct CheckTovanaSDKVersion {
    std::string min_game_version;
    std::string curr_game_version;
};

// The version check of the start-up: asks whether this version must or should be updated and decides once,
// after both the splash has ended and the reply has arrived: the forced-update pop-up (a dead end), the
// optional-update pop-up (Cancel goes on), or going on with the root controller's LoadSettings4. A failed
// request goes on with LoadSettings4 as well. The same pop-ups open at run time from a push, pausing time.
class TovanaSDKVerifyVersion : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TovanaSDKVerifyVersion> instance;
    // The store's details page of an app, followed by the URL-escaped package id (a deployment setting).
    static inline std::string StorePageAddress = "https://store.invalid/apps/details?id=";
    std::string os;
    bool versioncallback = false;
    bool alreadyCalled = false;

    static void Reflect(engine::Reflector<TovanaSDKVerifyVersion>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("versioncallback", &TovanaSDKVerifyVersion::versioncallback);
        r.Field("alreadyCalled", &TovanaSDKVerifyVersion::alreadyCalled);
        r.Method("CheckSDKVersion", &TovanaSDKVerifyVersion::CheckSDKVersion);
    }

    void CheckSDKVersion();
    void SdkVersionCallback(const std::string& callback);
    void SdkVersionCallbackFailure(const std::string& callback, int responseCode);
    void ShowPopUpNow();
    void ShowForceUpdateAtRuntime(bool pause);
    void ShowSoftUpdateAtRuntime(bool pause);
    bool GotCallback() const { return versioncallback; }
    std::string FindDeviceId();
    static std::string GetStringSha256Hash(const std::string& input);
    // The store page of the settings record's Android package id.
    static std::string StorePageUrl();

    static void ResetStatics() { instance = engine::Ref<TovanaSDKVerifyVersion>(); }

protected:
    void Awake() override;

private:
    // The update button of every pop-up: the gate, then the store page; the same pop-up again either way.
    void UpdateButton(std::function<void()> showAgain);
    engine::Sequence ShowAgainLater(std::function<void()> showAgain);
    void ShowWarningAtStartUp();
};
