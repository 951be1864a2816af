#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <functional>

// What the root controller uses of the profile picker, which sits in a layer above it.
class IPickPlayer {
public:
    using Action = std::function<void()>;
    virtual ~IPickPlayer() = default;
    // The picker over the account's profiles, with the actions a chosen profile continues with.
    virtual engine::Sequence ShowPickPlayerPanel(bool cameFromZarorur, Action loginWithNewPlayer,
                                                 Action finishedDownloadingSubtopics) = 0;
    virtual void HidePanel() = 0;

    static IPickPlayer* Current() { return current_.Get(); }
    static void SetCurrent(IPickPlayer* picker) { current_ = engine::Ref<IPickPlayer>(picker); }

private:
    static inline engine::Ref<IPickPlayer> current_;
};
