/*
 * Carries one gated request from start to finish: ShowParentalControl does the internet check,
 * Open builds the lock copy and subscribes to its two events, and BackClicked tears everything
 * down whether the lock was solved, failed or cancelled. The flag opening_ covers the wait for the
 * check and instantiateLock the time after it; together they tell whether the gate is taken. The
 * caller's actions rest in _savedAction and _savedFailAction until the lock reports back.
 */
#include "accounts/parental/TovanaParentalControl.h"

#include "accounts/AccountFlow.h"
#include "services/audio/TovanaAudioManager.h"
#include "services/downloads/TovanaDownloadHandler.h"

#include "world/core/TovanaUI.h"

#include "platform_client/account/SdkGameManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"

void TovanaParentalControl::Reflect(engine::Reflector<TovanaParentalControl>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("parentPanelGO", &TovanaParentalControl::parentPanelGO);
    r.Method("BackClicked", &TovanaParentalControl::BackClicked);
    r.RequireField("parentPanelGO", &TovanaParentalControl::parentPanelGO);
}

void TovanaParentalControl::Awake() {
    // A second instance logs, stays alive and registers nowhere. OnDestroy therefore compares with
    // this before clearing, or the end of a duplicate would unregister the working gate.
    if (INSTANCE && INSTANCE.Get() != this) {
        engine::Debug::LogWarning("TovanaParentalControl already exists!");
        return;
    }
    INSTANCE = engine::Ref<TovanaParentalControl>(this);
    IParentalGate::SetCurrent(this);
}

void TovanaParentalControl::OnDestroy() {
    if (INSTANCE.Get() == this) INSTANCE = {};
    if (IParentalGate::Current() == this) IParentalGate::SetCurrent(nullptr);
}

void TovanaParentalControl::HideParentPanel() {
    if (engine::GameObject* t = parentPanelGO.Get()) t->SetActive(false);
}

void TovanaParentalControl::ShowParentalControl(Action onSuccess, Action onFail, bool inTovanaUI) {
    if (IsBusy()) return;
    // Set before the check starts, so a request made while it is pending is refused by IsBusy. The
    // callback clears it before Open; when offline that is all it does, and both actions are
    // dropped unrun.
    opening_ = true;
    // The answer can arrive after this object is destroyed, so the callback goes through a Ref
    // instead of this.
    engine::Ref<TovanaParentalControl> self(this);
    TovanaDownloadHandler::IsInternetAvailable([self, onSuccess = std::move(onSuccess), onFail = std::move(onFail),
                                      inTovanaUI](bool online) mutable {
        TovanaParentalControl* gate = self.Get();
        if (!gate) return;
        gate->opening_ = false;
        if (online) gate->Open(std::move(onSuccess), std::move(onFail), inTovanaUI);
    });
}

void TovanaParentalControl::Open(Action onSuccess, Action onFail, bool inTovanaUI) {
    engine::GameObject* original = parentPanelGO.Get();
    if (!original) {
        // Without a lock nothing could ever close the gate: the caller gets its closing action now.
        engine::Debug::LogError("TovanaParentalControl: the lock template is gone");
        if (onFail) onFail();
        return;
    }
    AccountFlow::Event("ParentalControl_reached");
    TovanaAudioManager::IN_UI = true;
    if (TovanaUI* ui = TovanaUI::Instance.Get()) ui->Toggle(true);
    _inTovanaUI = inTovanaUI;
    engine::GameObject* copy = engine::Instantiate(original);
    instantiateLock = engine::Ref<engine::GameObject>(copy);
    copy->SetActive(true);
    TovanaParentalLock* lock = copy->GetComponentInChildren<TovanaParentalLock>(true);
    parentalLock = engine::Ref<TovanaParentalLock>(lock);
    if (lock) {
        float first = 0, second = 0;
        std::string text;
        if (SdkGameManager* m = SdkGameManager::Instance.Get()) {
            first = float(m->FirstTreeLength());
            second = float(m->SecondTreeLength());
            text = m->ParentalLockText();
            // A target the sliders cannot reach would make the gate unsolvable.
            auto inRange = [lock](float v) {
                // Each target is tried on both sliders, and a missing slider is skipped. One bad
                // target replaces the pair: with sliders from 0 to 100 and targets 40 and 120, the
                // 40 is given up too.
                for (engine::Slider* s : {lock->_slider1.Get(), lock->_slider2.Get()})
                    if (s && (v < s->GetMinValue() || v > s->GetMaxValue())) return false;
                return true;
            };
            if (!inRange(first) || !inRange(second)) {
                engine::Debug::LogWarning("Parental gate targets outside the sliders' range; using the fallback");
                first = float(m->firstTreeFallback);
                second = float(m->secondTreeFallback);
            }
        }
        // This only stores the targets; they are judged when a slider handler next runs. Without
        // an SdkGameManager both are 0 and the instruction is empty.
        lock->SetSliderValue(first, second, text);
        lock->isAuthorizedNotBool.Add(this, &TovanaParentalControl::OnAuthorized);
        lock->isFailedNotBool.Add(this, &TovanaParentalControl::OnFailed);
    }
    _savedAction = std::move(onSuccess);
    _savedFailAction = std::move(onFail);
}

void TovanaParentalControl::OnAuthorized() {
    if (!instantiateLock.IsValid()) return;
    // Taken out and cleared first, so the success action cannot run twice. The lock still counts
    // as open while it runs, so another gate requested from inside it is dropped.
    Action success = std::move(_savedAction);
    _savedAction = nullptr;
    if (success) success();
    BackClicked();
}

void TovanaParentalControl::OnFailed() { BackClicked(); }

void TovanaParentalControl::BackClicked() {
    if (!instantiateLock.IsValid()) return;
    // A gate opened with inTovanaUI leaves the audio flag and the UI toggle as Open set them.
    if (!_inTovanaUI) {
        TovanaAudioManager::IN_UI = false;
        if (TovanaUI* ui = TovanaUI::Instance.Get()) ui->Toggle(false);
    }
    // Taken out before the teardown and run last, when instantiateLock is already empty: the
    // closing action may then request a new gate without its saved actions being wiped here. A
    // nested BackClicked stops at the guard above.
    Action closing = std::move(_savedFailAction);
    _savedFailAction = nullptr;
    _savedAction = nullptr;
    if (TovanaParentalLock* lock = parentalLock.Get()) {
        lock->isAuthorizedNotBool.Remove(this, &TovanaParentalControl::OnAuthorized);
        lock->isFailedNotBool.Remove(this, &TovanaParentalControl::OnFailed);
    }
    engine::Destroy(instantiateLock.Get());
    instantiateLock = {};
    parentalLock = {};
    if (closing) closing();
}
