#pragma once
#include "platform_client/account/TovanaSettings.h"

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <functional>

namespace engine {
class Image;
}

// What the root controller and the home screens use of the profile creator, which sits in a layer above
// them.
class IPlayerCreator {
public:
    using Action = std::function<void()>;
    virtual ~IPlayerCreator() = default;
    // Sets `image` to the settings' avatar at `index` (past the end: avatar 0; an empty list leaves the
    // image as it is); the pose is not used.
    virtual void ShowAvatar(int index, engine::Image* image, TovanaSettings::AvatarPose pose) = 0;
    virtual void HidePanel() = 0;
    virtual bool IsCreatePlayerPanelActive() const = 0;
    // Confirms a new or edited profile.
    virtual void RegisterPlayer() = 0;
    // The create-profile screen, with the actions a created profile continues with.
    virtual engine::Sequence ShowCreatePlayerScreen(Action loginWithNewPlayer, Action finishedDownloadingSubtopics) = 0;

    static IPlayerCreator* Current() { return current_.Get(); }
    static void SetCurrent(IPlayerCreator* creator) { current_ = engine::Ref<IPlayerCreator>(creator); }

private:
    static inline engine::Ref<IPlayerCreator> current_;
};
