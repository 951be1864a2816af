/*
 * Turns the forced-update answer into one of three ways on: a pop-up with only an update button, a
 * pop-up that can be cancelled, or straight on to the root controller's LoadSettings4.
 * CheckSDKVersion sends the request, and its callbacks record the answer or go on without one.
 * ShowPopUpNow is where reply and splash meet: a call that comes too early does nothing, so it has
 * to be called again after the later of the two events. Update buttons lead through the parental
 * gate to the store page and then queue the same pop-up again.
 */
#include "app/startup/TovanaSDKVerifyVersion.h"

#include "app/seams/IParentalGate.h"
#include "app/startup/TovanaSetupController.h"
#include "app/startup/TovanaSplashScreen.h"

#include "services/analytics/AnalyticsHandler.h"
#include "services/overlays/TovanaPopUp.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/Url.h"

using engine::Debug;

namespace {

// Captures nothing, so a pop-up action can still go on with the start-up after the version check
// component is gone. Without a live root controller the call does nothing.
void LoadSettings4() {
    if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->LoadSettings4();
}

}  // namespace

// The first component to wake takes the slot; a later copy leaves it alone.
void TovanaSDKVerifyVersion::Awake() {
    if (!instance) instance = engine::Ref<TovanaSDKVerifyVersion>(this);
}

std::string TovanaSDKVerifyVersion::StorePageUrl() {
    TovanaSetupController* c = TovanaSetupController::Instance.Get();
    auto settings = c ? c->GetTovanaSettings() : nullptr;
    // Without a controller or a settings record an empty id is escaped, so the caller still gets
    // an address and needs no null check.
    return StorePageAddress + engine::net::Url::Escape(settings ? settings->TovanaBundleIdAndroid : std::string());
}

void TovanaSDKVerifyVersion::CheckSDKVersion() {
    os = "android";
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    TovanaSetupController* c = TovanaSetupController::Instance.Get();
    auto settings = c ? c->GetTovanaSettings() : nullptr;
    // Without the facade or the settings no request can be built, so the start-up goes on at once.
    // versioncallback stays false, which keeps a later ShowPopUpNow from opening anything.
    if (!f || !settings) {
        LoadSettings4();
        return;
    }
    // The reply can arrive after this component is destroyed. The lambdas therefore hold a Ref and
    // look it up when they run, instead of capturing the raw pointer.
    engine::Ref<TovanaSDKVerifyVersion> self(this);
    f->ForcedUpdate(
        settings->TovanaGameName, "6.0", os,
        [self](const std::string& text) {
            if (TovanaSDKVerifyVersion* v = self.Get()) v->SdkVersionCallback(text);
        },
        [self](const std::string& text, int status) {
            if (TovanaSDKVerifyVersion* v = self.Get()) v->SdkVersionCallbackFailure(text, status);
        });
}

// The reply text is not read here; ShowPopUpNow takes the decision from the facade's two flags.
// versioncallback has to be set before that call, which returns while it is false.
void TovanaSDKVerifyVersion::SdkVersionCallback(const std::string&) {
    versioncallback = true;
    if (SdkGameManager* account = SdkGameManager::Instance.Get()) account->FetchParentalLockData();
    ShowPopUpNow();
}

void TovanaSDKVerifyVersion::SdkVersionCallbackFailure(const std::string& callback, int) {
    Debug::Log("SdkVersionCallbackFailure" + callback);
    // Without an answer the start-up goes on as when no update is offered.
    if (alreadyCalled) return;
    // Shuts ShowPopUpNow out from here on, so LoadSettings4 is not reached a second time when the
    // splash ends later. This path does not wait for the splash.
    alreadyCalled = true;
    if (TovanaSplashScreen* splash = TovanaSplashScreen::instance.Get()) splash->DestroyCloneObjects();
    LoadSettings4();
}

void TovanaSDKVerifyVersion::ShowPopUpNow() {
    TovanaSplashScreen* splash = TovanaSplashScreen::instance.Get();
    // A missing splash counts as ended, otherwise the check would wait for an animation that never
    // plays.
    const bool splashEnded = !splash || splash->VideoAnimationEnded();
    // If the reply comes while the video still plays, versioncallback is true but splashEnded is
    // false, and the call returns without setting alreadyCalled. The next call after the video
    // then passes all three tests.
    if (!splashEnded || alreadyCalled || !versioncallback) return;
    alreadyCalled = true;
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    const bool force = f && f->IsForceUpdate();
    const bool warn = f && f->IsShowWarning();
    // A forced update wins when the facade reports both flags.
    if (force) {
        ShowForceUpdateAtRuntime(false);
    } else if (warn) {
        ShowWarningAtStartUp();
        Debug::Log("Show warning screen that new update is avialable");
    } else {
        Debug::Log("ENJOY YOUR DAY < NO NEED TO UPDATE");
        LoadSettings4();
    }
    if (splash) splash->DestroyCloneObjects();
}

// No Cancel is passed and nothing here calls LoadSettings4 or restores the time scale. The lambdas
// carry pause along, so each new showing behaves like the first.
void TovanaSDKVerifyVersion::ShowForceUpdateAtRuntime(bool pause) {
    if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->previousScreen = "GameForceUpdateScreen";
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogOnBoardingTovanaEvent("UpdateGamePromptScreen", nullptr);
    if (TovanaPopUp* popUp = TovanaPopUp::instance.Get()) {
        engine::Ref<TovanaSDKVerifyVersion> self(this);
        popUp->ShowPopUp("Generic_Generic_KEY_FORCE_UPDATE_HEADER", "Generic_Generic_KEY_FORCE_UPDATE_MSG",
                         "Generic_Generic_KEY_UPDATE_BTN", [self, pause] {
                             if (TovanaSDKVerifyVersion* v = self.Get())
                                 v->UpdateButton([self, pause] {
                                     if (TovanaSDKVerifyVersion* again = self.Get()) again->ShowForceUpdateAtRuntime(pause);
                                 });
                         });
    }
    Debug::Log("Show force update screen");
    if (pause) engine::Time::SetTimeScale(0.0f);
}

void TovanaSDKVerifyVersion::ShowWarningAtStartUp() {
    TovanaPopUp* popUp = TovanaPopUp::instance.Get();
    // Nobody could press Cancel without a pop-up, so the start-up has to go on from here.
    if (!popUp) {
        LoadSettings4();
        return;
    }
    engine::Ref<TovanaSDKVerifyVersion> self(this);
    popUp->ShowPopUp(
        "Generic_Generic_KEY_WARN_UPDATE_HEADER", "Generic_Generic_KEY_WARN_UPDATE_MSG", "Generic_Generic_KEY_UPDATE_BTN",
        [self] {
            if (TovanaSDKVerifyVersion* v = self.Get())
                v->UpdateButton([self] {
                    if (TovanaSDKVerifyVersion* again = self.Get()) again->ShowWarningAtStartUp();
                });
        },
        "Generic_Generic_KEY_CANCEL",
        [] {
            if (TovanaPopUp* p = TovanaPopUp::instance.Get()) p->HandlePopUp(false);
            LoadSettings4();
        });
}

void TovanaSDKVerifyVersion::ShowSoftUpdateAtRuntime(bool pause) {
    if (TovanaPopUp* popUp = TovanaPopUp::instance.Get()) {
        engine::Ref<TovanaSDKVerifyVersion> self(this);
        popUp->ShowPopUp(
            "Generic_Generic_KEY_WARN_UPDATE_HEADER", "Generic_Generic_KEY_WARN_UPDATE_MSG",
            "Generic_Generic_KEY_UPDATE_BTN",
            [self, pause] {
                if (TovanaSDKVerifyVersion* v = self.Get())
                    v->UpdateButton([self, pause] {
                        if (TovanaSDKVerifyVersion* again = self.Get()) again->ShowSoftUpdateAtRuntime(pause);
                    });
            },
            "Generic_Generic_KEY_CANCEL",
            [] {
                // Cancel undoes the pause and closes the pop-up. Unlike the warning at start-up it
                // does not call LoadSettings4, because the app is already running.
                engine::Time::SetTimeScale(1.0f);
                if (TovanaPopUp* p = TovanaPopUp::instance.Get()) p->HandlePopUp(false);
            });
    }
    Debug::Log("Show warning screen that new update is avialable");
    if (pause) engine::Time::SetTimeScale(0.0f);
}

void TovanaSDKVerifyVersion::UpdateButton(std::function<void()> showAgain) {
    const std::string store = StorePageUrl();
    engine::Ref<TovanaSDKVerifyVersion> self(this);
    // The pop-up closes itself after this button's action, so it is shown again a frame later.
    auto again = [self, showAgain] {
        if (TovanaSDKVerifyVersion* v = self.Get()) v->StartCoroutine(v->ShowAgainLater(showAgain));
    };
    // The store is opened only from the gate's first callback; with no gate the pop-up just comes
    // back.
    IParentalGate* gate = IParentalGate::Current();
    if (!gate) {
        again();
        return;
    }
    gate->ShowParentalControl(
        [store, again] {
            engine::device::UrlOpener::OpenURL(store);
            again();
        },
        [again] {
            // The gate is looked up again because this runs later, when the earlier pointer may no
            // longer be current.
            if (IParentalGate* g = IParentalGate::Current()) g->HideParentPanel();
            again();
        },
        true);
}

engine::Sequence TovanaSDKVerifyVersion::ShowAgainLater(std::function<void()> showAgain) {
    // Waits for a frame's end rather than for seconds, so the wait does not depend on a time scale
    // that may be 0.
    co_await engine::WaitForEndOfFrame{};
    if (showAgain) showAgain();
}

std::string TovanaSDKVerifyVersion::FindDeviceId() {
    TovanaSetupController* c = TovanaSetupController::Instance.Get();
    return c ? c->DeviceId() : std::string();
}

std::string TovanaSDKVerifyVersion::GetStringSha256Hash(const std::string& input) {
    return TovanaSetupController::GetStringSha256Hash(input);
}
