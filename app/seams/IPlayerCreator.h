#pragma once
#include "platform_client/account/TovanaSettings.h"

#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// What the home screens use of the profile creator until the account screens exist.
class IPlayerCreator {
public:
    virtual ~IPlayerCreator() = default;
    // Sets `image` to the settings' avatar at `index` (past the end: avatar 0; an empty list leaves the
    // image as it is); the pose is not used.
    virtual void ShowAvatarWithIndex(int index, engine::Image* image, TovanaSettings::AvatarPose pose) = 0;
    virtual void HidePanel() = 0;
    virtual bool IsCreatePlayerPanelActive() const = 0;
    // Confirms a new or edited profile.
    virtual void RegisterPlayer() = 0;

    static IPlayerCreator* Current() { return current_.Get(); }
    static void SetCurrent(IPlayerCreator* creator) { current_ = engine::Ref<IPlayerCreator>(creator); }

private:
    static inline engine::Ref<IPlayerCreator> current_;
};
