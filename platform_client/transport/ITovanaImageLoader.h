#pragma once
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>

// What the client uses of the services' picture downloads (their queue and versioned file cache); the
// services layer's download handler fills it.
class ITovanaImageLoader {
public:
    using PictureCallback = std::function<void(std::shared_ptr<engine::Texture2D> picture)>;
    virtual ~ITovanaImageLoader() = default;
    // Queues the picture at `url`; the callback later gets it, or null when it could not be had.
    virtual void LoadImage(const std::string& url, int version, PictureCallback callback) = 0;

    // The live loader, or null (callers then fetch the picture themselves).
    static ITovanaImageLoader* Current() { return current_.Get(); }
    static void SetCurrent(ITovanaImageLoader* loader) { current_ = engine::Ref<ITovanaImageLoader>(loader); }

private:
    static inline engine::Ref<ITovanaImageLoader> current_;
};
