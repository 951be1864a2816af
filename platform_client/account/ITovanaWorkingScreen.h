#pragma once
#include "engine/core/Ref.h"

// What the client and the account state use of the busy overlay; the services layer's overlay fills it.
class ITovanaWorkingScreen {
public:
    virtual ~ITovanaWorkingScreen() = default;
    // While set, a hide asked on the main thread is ignored.
    virtual bool GetFreezeScreen() const = 0;
    virtual void SetFreezeScreen(bool freeze) = 0;
    // true shows at once; false hides at the end of the frame unless frozen. Any thread.
    virtual void ToggleWorkingScreen(bool toggle) = 0;

    // The live overlay, or null (callers then skip the overlay).
    static ITovanaWorkingScreen* Current() { return current_.Get(); }
    static void SetCurrent(ITovanaWorkingScreen* overlay) { current_ = engine::Ref<ITovanaWorkingScreen>(overlay); }

private:
    static inline engine::Ref<ITovanaWorkingScreen> current_;
};
