#pragma once
#include "app/seams/IPlayerCreator.h"

#include "engine/core/MonoBehaviour.h"

// The profile creator until the account screens exist: only its avatar service; it has no screen.
class PlayerCreatorStandIn : public engine::MonoBehaviour, public IPlayerCreator {
public:
    static void Reflect(engine::Reflector<PlayerCreatorStandIn>& r) { r.Base<engine::MonoBehaviour>(); }

    void ShowAvatarWithIndex(int index, engine::Image* image, TovanaSettings::AvatarPose pose) override;
    void HidePanel() override {}
    bool IsCreatePlayerPanelActive() const override { return false; }
    void RegisterPlayer() override;

protected:
    void Awake() override { IPlayerCreator::SetCurrent(this); }
    void OnDestroy() override {
        if (IPlayerCreator::Current() == this) IPlayerCreator::SetCurrent(nullptr);
    }
};
