/*
 * Supplies the account tests with recording substitutes. The component ones make themselves the
 * current instance in Awake, so adding them to a scene is enough to connect them, while
 * FakeMonitoring is a plain object that the test has to install and remove. What was called ends
 * up in public vectors and flags that tests read and reset directly. FakePopUp and FakeOverlay
 * also act together, since showing a localised pop-up releases the overlay.
 */
#pragma once
// Stand-ins of what the account state calls in the layers above it; each records what it was asked.
#include "platform_client/account/IAnalyticsHandler.h"
#include "platform_client/account/ITovanaFirebase.h"
#include "platform_client/account/ITovanaObservabilityHandler.h"
#include "platform_client/account/ITovanaPopUp.h"
#include "platform_client/account/ITovanaRegistration.h"
#include "tests/platform_client/account/RecordingSetupController.h"
#include "platform_client/account/ITovanaWorkingScreen.h"

#include "engine/core/MonoBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace account_test {

class FakeController : public engine::MonoBehaviour, public RecordingSetupController {
protected:
    void Awake() override { ITovanaSetupController::SetInstance(this); }
};

class FakeRegistration : public engine::MonoBehaviour, public ITovanaRegistration {
public:
    std::vector<int> logins;
    void LoginUserSuccess(int playerCount) override { logins.push_back(playerCount); }

protected:
    void Awake() override { ITovanaRegistration::SetCurrent(this); }
};

class FakeOverlay : public engine::MonoBehaviour, public ITovanaWorkingScreen {
public:
    bool freeze = false, shown = false;
    bool GetFreezeScreen() const override { return freeze; }
    void SetFreezeScreen(bool f) override { freeze = f; }
    // Showing works at any time, but hiding is ignored while `freeze` is set. To take down a
    // frozen overlay, a caller has to clear the freeze first and toggle afterwards.
    void ToggleWorkingScreen(bool toggle) override {
        if (toggle) shown = true;
        else if (!freeze) shown = false;
    }

protected:
    void Awake() override { ITovanaWorkingScreen::SetCurrent(this); }
};

class FakePopUp : public engine::MonoBehaviour, public ITovanaPopUp {
public:
    // `raw` records which overload was used: false for the localised form, true for the one with
    // the extra bool.
    struct Shown { std::string header, content, button; bool raw = false; };
    std::vector<Shown> shown;
    bool open = false;
    Action action;
    void ShowPopUp(const std::string& h, const std::string& c, const std::string& b, Action a) override {
        // The one-button localised form releases a frozen overlay first.
        if (ITovanaWorkingScreen* o = ITovanaWorkingScreen::Current()) {
            // Unfreezing comes before hiding, or the overlay would ignore the hide.
            o->SetFreezeScreen(false);
            o->ToggleWorkingScreen(false);
        }
        shown.push_back({h, c, b, false});
        open = true;
        action = std::move(a);
    }
    // This form leaves the overlay as it is. The value of the last argument is not looked at; its
    // presence alone selects the overload.
    void ShowPopUp(const std::string& h, const std::string& c, const std::string& b, Action a, bool) override {
        shown.push_back({h, c, b, true});
        open = true;
        action = std::move(a);
    }
    void HandlePopUp(bool active) override { open = active; }
    // The grown-up taps the button: the action, then the close.
    void Tap() {
        // Runs a copy, because the action may itself show a pop-up and so replace `action` while
        // it is executing. `open` ends as false in that case too; the new pop-up is then visible
        // in `shown`.
        Action a = action;
        if (a) a();
        open = false;
    }

protected:
    void Awake() override { ITovanaPopUp::SetCurrent(this); }
};

class FakeHub : public engine::MonoBehaviour, public IAnalyticsHandler {
public:
    std::vector<std::string> events;  // "general:Name" / "onboarding:Name"
    std::vector<std::vector<std::pair<std::string, std::string>>> logins;
    std::vector<bool> attributeForms;
    // The map is optional. One that is passed in comes back emptied, and its values are not
    // recorded.
    void LogTovanaEvent(const std::string& n, AnalyticsValueMap* m) override {
        events.push_back("general:" + n);
        if (m) m->Clear();
    }
    void LogOnBoardingTovanaEvent(const std::string& n, AnalyticsValueMap* m) override {
        events.push_back("onboarding:" + n);
        if (m) m->Clear();
    }
    // Keeps the pairs in the order Items() gives them, so tests can compare the key order too. The
    // bool overload below is recorded separately.
    void TovanaLogInEvent(AnalyticsTextMap& m) override { logins.push_back(m.Items()); }
    void TovanaLogInEvent(bool isAlreadyCreated) override { attributeForms.push_back(isAlreadyCreated); }
    bool Has(const std::string& e) const {
        for (const auto& x : events)
            if (x == e) return true;
        return false;
    }

protected:
    void Awake() override { IAnalyticsHandler::SetCurrent(this); }
};

// Not a component, so there is no Awake to register it, and whoever owns it must unset it before
// it is destroyed.
class FakeMonitoring : public ITovanaObservabilityHandler {
public:
    std::vector<std::string> calls;
    void TovanaSetUserEmail(const std::string& e) override { calls.push_back("email " + e); }
    void TovanaSetUserID(const std::string& id) override { calls.push_back("id " + id); }
    void TovanaEndView(const std::string& v) override { calls.push_back("endView " + v); }
};

}  // namespace account_test
