/*
 * Shows and hides a busy panel with cycling wait texts, keeping the panel work on the main thread.
 * A toggle made there goes straight to Show or Hide; one from another thread leaves 0 or 1 in
 * _threadStatus, which the next Update applies before running the stored action. Show leads to a
 * MessageCycle remembered in cycles_, and Hide starts DelayedHide, which stops those cycles. Awake
 * records its own thread as the main one, so toggles made earlier count as foreign and wait for
 * Update.
 */
#include "services/overlays/TovanaWorkingScreen.h"

#include "services/localisation/LocalisationHandler.h"

#include "platform_client/account/ITovanaSetupController.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {
const char* Word(bool b) { return b ? "True" : "False"; }
}  // namespace

void TovanaWorkingScreen::ResetStatics() {
    Instance = Ref<TovanaWorkingScreen>();
    // A default id matches no running thread, so every toggle is kept for Update until an Awake
    // sets the id again.
    _mainThreadId = std::thread::id();
}

void TovanaWorkingScreen::Awake() {
    if (Instance && Instance.Get() != this) {
        Debug::LogWarning("TovanaWorkingScreen already exists!");
        Destroy(this);
        return;
    }
    Instance = Ref<TovanaWorkingScreen>(this);
    ITovanaWorkingScreen::SetCurrent(this);
    if (Transform* child = GetTransform()->Find("WorkingScreen")) _workingScreenPanel = Ref<GameObject>(child->GetGameObject());
    _mainThreadId = std::this_thread::get_id();
}

void TovanaWorkingScreen::OnDestroy() {
    // A duplicate destroyed by Awake also gets here; the check keeps it from clearing the
    // reference to the component in use.
    if (Instance.Get() == this) Instance = Ref<TovanaWorkingScreen>();
}

void TovanaWorkingScreen::ToggleWorkingScreen(bool toggle) {
    Debug::Log(std::string("Working screen= ") + Word(toggle));
    if (!OnMainThread()) {
        // One slot, not a queue: a show followed by a hide before the next Update leaves 0, and
        // just the hide is applied.
        _threadStatus.store(toggle ? 1 : 0);
        return;
    }
    if (toggle) Show(SimpleMsgKeys);
    else if (!FreezeScreen) Hide();
}

void TovanaWorkingScreen::ToggleWorkingScreen(bool toggle, WorkingScreenMsgEnum kind) {
    Debug::Log(std::string("working screen toggle type") + Word(toggle));
    if (!OnMainThread()) {
        _threadStatus.store(toggle ? 1 : 0);
        return;
    }
    if (toggle) {
        // The empty list activates the panel without starting the simple texts. The panel has to
        // be active first, because MessageCycle gives up on an inactive one.
        Show({});
        ShowWorkingScreenMsg(kind);
    } else if (!FreezeScreen) {
        Hide();
    }
}

// The list is only tested for being empty; ShowWorkingScreenMsg picks the keys that are shown.
void TovanaWorkingScreen::Show(const std::vector<std::string>& keys) {
    // A hide still waiting for the end of the frame would take down the overlay of the next request.
    if (pendingHide_.IsValid()) {
        StopCoroutine(pendingHide_);
        pendingHide_ = {};
    }
    if (GameObject* panel = _workingScreenPanel.Get()) panel->SetActive(true);
    if (!keys.empty()) ShowWorkingScreenMsg(WorkingScreenMsgEnum::SIMPLE);
}

void TovanaWorkingScreen::ShowWorkingScreenMsg(WorkingScreenMsgEnum kind) {
    workingScreenMsgEnum = kind;
    // The coroutine keeps a pointer to the list, so the list must outlive it; both are static.
    msgIenumerator = StartCoroutine(MessageCycle(kind == WorkingScreenMsgEnum::GENERIC ? &GenericMsgKeys : &SimpleMsgKeys));
    cycles_.push_back(msgIenumerator);
}

void TovanaWorkingScreen::Hide() {
    if (pendingHide_.IsValid()) return;  // one end-of-frame hide does it
    pendingHide_ = StartCoroutine(DelayedHide());
}

// The panel is checked at the start and after each full pass, so texts may still be set for a
// while after it was hidden: up to 3 s with three keys at 1 s each. The list must not be empty, or
// the outer loop would spin without ever suspending.
Sequence TovanaWorkingScreen::MessageCycle(const std::vector<std::string>* keys) {
    GameObject* panel = _workingScreenPanel.Get();
    if (!panel || !panel->IsActiveInHierarchy()) {
        co_await NextFrame{};
        co_return;
    }
    while (true) {
        for (const std::string& key : *keys) {
            if (Text* text = msgText.Get()) text->SetText(LocalisationHandler::Localise(key));
            co_await WaitForSeconds{waitTime};
        }
        panel = _workingScreenPanel.Get();
        if (!panel || !panel->IsActiveInHierarchy()) {
            co_await NextFrame{};
            co_return;
        }
    }
}

Sequence TovanaWorkingScreen::DelayedHide() {
    co_await WaitForEndOfFrame{};
    // A handle left here could make the next Hide return early and leave the panel up.
    pendingHide_ = {};
    for (const Coroutine& c : cycles_) StopCoroutine(c);
    cycles_.clear();
    if (GameObject* panel = _workingScreenPanel.Get()) panel->SetActive(false);
}

Sequence TovanaWorkingScreen::HideFakeWorkingScreenDelayed() {
    co_await WaitForSeconds{3.0f};
    if (GameObject* panel = _workingScreenPanel.Get()) panel->SetActive(false);
}

bool TovanaWorkingScreen::GetToggleStatus() const {
    GameObject* panel = _workingScreenPanel.Get();
    return panel && panel->IsActiveInHierarchy();
}

void TovanaWorkingScreen::TryToLoadDefaultEscapeMethod() {
    if (!OnMainThread()) return;
    if (ITovanaSetupController* controller = ITovanaSetupController::Instance()) controller->LoadDefaultRegistrationPanels();
}

// Holds one action; a new one replaces it. Set it before toggling from another thread, since
// Update falls back to the default panels when it finds a request without an action.
void TovanaWorkingScreen::SetThreadAction(std::function<void()> action) {
    std::lock_guard<std::mutex> lock(actionMutex_);
    threadAction_ = std::move(action);
}

std::function<void()> TovanaWorkingScreen::GetThreadAction() const {
    std::lock_guard<std::mutex> lock(actionMutex_);
    return threadAction_;
}

void TovanaWorkingScreen::Update() {
    // Reading and emptying the slot in one atomic step keeps a request that arrives in between
    // from being lost.
    const int pending = _threadStatus.exchange(-1);
    if (pending < 0) return;
    // A kept request overrides the freeze; otherwise a kept hide would be ignored by the toggle
    // below.
    FreezeScreen = false;
    ToggleWorkingScreen(pending == 1);
    std::function<void()> action;
    {
        // The action is taken under the lock but run after its release, so it may call
        // SetThreadAction itself without deadlocking.
        std::lock_guard<std::mutex> lock(actionMutex_);
        action = std::move(threadAction_);
        threadAction_ = nullptr;
    }
    if (action) {
        action();
    } else {
        Debug::LogWarning("TovanaWorkingScreen: a request from another thread came without an action");
        TryToLoadDefaultEscapeMethod();
    }
}
