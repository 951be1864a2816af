#pragma once
#include "platform_client/account/ITovanaWorkingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Which wait texts the overlay cycles through.
enum class WorkingScreenMsgEnum { SIMPLE = 0, GENERIC = 1 };

// The app-wide busy overlay: the child "WorkingScreen" with changing wait texts, blocking input while a
// request or a download runs. The only component that takes calls from other threads: those are kept
// (the last one wins) and applied on the next frame. A show cancels a hide still waiting for the end of
// its frame.
class TovanaWorkingScreen : public engine::MonoBehaviour, public ITovanaWorkingScreen {
public:
    static inline engine::Ref<TovanaWorkingScreen> Instance;
    static inline const std::vector<std::string> SimpleMsgKeys = {
        "Generic_Waitcursor_KEY_WORK_MSG_1", "Generic_Waitcursor_KEY_WORK_MSG_2", "Generic_Waitcursor_KEY_WORK_MSG_3"};
    static inline const std::vector<std::string> GenericMsgKeys = {
        "Generic_Waitcursor_KEY_WORK_MSG_4", "Generic_Waitcursor_KEY_WORK_MSG_5", "Generic_Waitcursor_KEY_WORK_MSG_6",
        "Generic_Waitcursor_KEY_WORK_MSG_7"};

    bool FreezeScreen = false;  // while set, a hide asked on the main thread is ignored
    WorkingScreenMsgEnum workingScreenMsgEnum = WorkingScreenMsgEnum::SIMPLE;
    engine::Coroutine msgIenumerator;  // the wait-text cycle started last
    engine::Ref<engine::Text> msgText;
    float waitTime = 1.0f;  // seconds each wait text stays

    static void Reflect(engine::Reflector<TovanaWorkingScreen>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("FreezeScreen", &TovanaWorkingScreen::FreezeScreen);
        r.Field("workingScreenMsgEnum", &TovanaWorkingScreen::workingScreenMsgEnum);
        r.Field("msgText", &TovanaWorkingScreen::msgText);
        r.Field("waitTime", &TovanaWorkingScreen::waitTime);
        r.Method("TryToLoadDefaultEscapeMethod", &TovanaWorkingScreen::TryToLoadDefaultEscapeMethod);
    }

    // Main thread: true shows at once with the simple texts; false hides at the end of the frame unless
    // FreezeScreen is set. Other threads: only kept for the next frame.
    void ToggleWorkingScreen(bool toggle) override;
    // As above with the texts of `kind`; the hide form hides like the one-argument form.
    void ToggleWorkingScreen(bool toggle, WorkingScreenMsgEnum kind);
    void ShowWorkingScreenMsg(WorkingScreenMsgEnum kind);
    bool GetToggleStatus() const;  // the panel is active in the hierarchy
    // Main thread only: the root controller's registration panels.
    void TryToLoadDefaultEscapeMethod();
    // Deactivates the panel 3 s after it starts, leaving the text cycles alone.
    engine::Sequence HideFakeWorkingScreenDelayed();
    // Work run on the main thread after a kept request was applied; any thread may set it.
    void SetThreadAction(std::function<void()> action);
    std::function<void()> GetThreadAction() const;

    bool GetFreezeScreen() const override { return FreezeScreen; }
    void SetFreezeScreen(bool freeze) override { FreezeScreen = freeze; }
    engine::GameObject* Panel() const { return _workingScreenPanel.Get(); }

    static void ResetStatics();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool OnMainThread() const { return std::this_thread::get_id() == _mainThreadId; }
    void Show(const std::vector<std::string>& keys);
    void Hide();
    engine::Sequence MessageCycle(const std::vector<std::string>* keys);
    engine::Sequence DelayedHide();

    engine::Ref<engine::GameObject> _workingScreenPanel;
    static inline std::thread::id _mainThreadId;
    std::atomic<int> _threadStatus{-1};  // -1 none, 0 hide, 1 show
    mutable std::mutex actionMutex_;
    std::function<void()> threadAction_;  // ThreadAction
    std::vector<engine::Coroutine> cycles_;
    engine::Coroutine pendingHide_;
};
