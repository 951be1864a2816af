#pragma once
#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/InsertOnlyMap.h"
#include "platform_client/facade/CacheAccessError.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>

// Steps every account, onboarding and dashboard screen takes the same way: analytics events, monitoring
// markers, the previous screen, the busy overlay, the generic pop-up, and the text a failed request shows.
// None of them fails towards the caller; a missing hub, overlay or pop-up is skipped.
class AccountFlow {
public:
    // Remote-text key (and built-in English text) of the pop-up for an answer without a "Message": the
    // backend could not be reached or its answer was cut.
    static inline const std::string ServerUnreachableKey = "Generic_Generic_KEY_SERVER_UNREACHABLE";
    static inline const std::string ServerUnreachableText = "Cannot reach the server. Please try again.";
    static inline const std::string WarnHeaderKey = "Generic_Generic_KEY_WARN_UPDATE_HEADER";
    static inline const std::string OkKey = "Generic_Generic_KEY_OK";
    static inline const std::string RetryKey = "Generic_Generic_KEY_RETRY";

    // The general analytics call; the map (may be null) is emptied.
    static void Event(const std::string& name, AnalyticsValueMap* parameters = nullptr);
    static void Event(const std::string& name, AnalyticsValueMap parameters) { Event(name, &parameters); }
    // The onboarding's analytics road (the onboarding manager's OnBoardingEvents when one runs).
    static void OnBoardingEvent(const std::string& name, AnalyticsValueMap* parameters = nullptr);
    static void OnBoardingEvent(const std::string& name, AnalyticsValueMap parameters) {
        OnBoardingEvent(name, &parameters);
    }
    static void BreadCrumb(const std::string& name);
    static void StartMoment(const std::string& name);
    static void EndMoment(const std::string& name);
    static void StartView(const std::string& name);
    static void EndView(const std::string& name);
    // The root controller's previous screen.
    static void Screen(const std::string& name);
    // The root controller; without one an engine::SceneError, which stops the component call that asked.
    static ITovanaSetupController& Root();
    // What `read` answers from the client facade; `fallback` without a facade or when the facade has
    // nothing cached for it (the read throws CacheAccessError).
    template <class T, class Read>
    static T FromFacade(T fallback, Read read) {
        TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
        return facade ? CachedOr(std::move(fallback), [&] { return read(*facade); }) : fallback;
    }

    // The busy overlay: shown (frozen when asked), or hidden at the end of the frame unless frozen.
    static void Overlay(bool show, bool freeze = false);
    // Unfreezes and hides the overlay.
    static void Release();

    // The generic one-button pop-up; the texts are keys or plain texts, shown translated when they are
    // keys; the overlay is left alone. The button runs `action` (may be empty) and closes the pop-up.
    static void PopUp(const std::string& header, const std::string& content, const std::string& button,
                      std::function<void()> action = {});
    // The text of a JSON object's "Message" when it is a text; none otherwise (no JSON, no object, another
    // type, an empty body).
    static std::optional<std::string> ResponseMessage(const std::string& response);
    // What a failure shows: the answer's "Message", else the localised "cannot reach the server".
    static std::string FailureText(const std::string& response);
    // The failure rule of authenticated requests: 401 refreshes the tokens once and runs `retry` (the same
    // step again, with values read afresh), and a refresh that fails (or a retried step that answers 401
    // again) logs "Restart the game " and resets the scenes; any other status releases the overlay and
    // shows the answer's "Message" (or "cannot reach the server"). `step` names the step in the log.
    static void RequestFailed(const std::string& step, const std::string& response, int status,
                              std::function<void()> retry);
    // The localised text of a key, or `fallback` when no remote text holds it.
    static std::string Localised(const std::string& key, const std::string& fallback);

    // A callback that runs only while `owner` lives.
    template <class T, class... A>
    static std::function<void(A...)> Bind(T* owner, void (T::*method)(A...)) {
        engine::Ref<T> self(owner);
        return [self, method](A... args) {
            if (T* t = self.Get()) (t->*method)(args...);
        };
    }
    template <class T, class F>
    static std::function<void()> Guard(T* owner, F fn) {
        engine::Ref<T> self(owner);
        return [self, fn]() {
            if (T* t = self.Get()) fn(t);
        };
    }
};
