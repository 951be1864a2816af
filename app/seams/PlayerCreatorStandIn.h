/*
 * Offers itself as the current profile creator on waking and withdraws when destroyed. Drawing an
 * avatar is the one request it carries out; the others do nothing, log or answer false.
 */
#pragma once
#include "app/seams/IPlayerCreator.h"

#include "engine/core/MonoBehaviour.h"

// The profile creator until the account screens exist: only its avatar service; it has no screen.
class PlayerCreatorStandIn : public engine::MonoBehaviour, public IPlayerCreator {
public:
    static void Reflect(engine::Reflector<PlayerCreatorStandIn>& r) { r.Base<engine::MonoBehaviour>(); }

    void ShowAvatar(int index, engine::Image* image, TovanaSettings::AvatarPose pose) override;
    void HidePanel() override {}
    bool IsCreatePlayerPanelActive() const override { return false; }
    void RegisterPlayer() override;
    // The coroutine ends without running either action, so no profile follows from it.
    engine::Sequence ShowCreatePlayerScreen(Action, Action) override { co_return; }

protected:
    void Awake() override {
        // A creator that is already registered keeps its place.
        if (!IPlayerCreator::Current()) IPlayerCreator::SetCurrent(this);
    }
    void OnDestroy() override {
        // Clears the slot only while this object holds it, so another creator stays registered.
        if (IPlayerCreator::Current() == this) IPlayerCreator::SetCurrent(nullptr);
    }
};
