#pragma once
#include "accounts/parental/TovanaParentalLock.h"

#include "app/seams/IParentalGate.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>

// The one gate of every grown-up action: after an internet check it shows a fresh copy of the lock panel
// with the backend's targets and instruction, runs the caller's success action when the lock is solved and
// the caller's closing action whenever the gate closes (after success too), once. A request while a gate is
// opening (its internet check pending) or open is dropped without running either of its actions; closing
// a gate that is not open does nothing. Targets outside the sliders' range are replaced by the account
// state's fallback targets.
// It is also the gate the start-up's update pop-ups and the home screen's links ask for.
class TovanaParentalControl : public engine::MonoBehaviour, public IParentalGate {
public:
    static inline engine::Ref<TovanaParentalControl> INSTANCE;

    engine::Ref<engine::GameObject> parentPanelGO;  // the lock template
    engine::Ref<engine::GameObject> instantiateLock;
    engine::Ref<TovanaParentalLock> parentalLock;
    Action _savedAction;
    Action _savedFailAction;
    bool _inTovanaUI = true;

    static void Reflect(engine::Reflector<TovanaParentalControl>& r);

    // Returns at once; the outcome arrives through the actions (either may be empty).
    void ShowParentalControl(Action onSuccess, Action onFail, bool inTovanaUI) override;
    // Deactivates the lock template (open copies stay); callers do it after a refused gate.
    void HideParentPanel() override;
    void BackClicked();
    // Opening (internet check pending) or open.
    bool IsBusy() const { return opening_ || instantiateLock.IsValid(); }

    static void ResetStatics() { INSTANCE = {}; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Open(Action onSuccess, Action onFail, bool inTovanaUI);
    void OnAuthorized();
    void OnFailed();
    bool opening_ = false;
};
