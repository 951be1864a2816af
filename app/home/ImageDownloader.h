#pragma once
#include "engine/core/Assets.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Image;
}

// Shows one remotely configured image (remote switches type, subtype, key), 5 s after its first frame.
class ImageDownloader : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> downloadedImage;
    std::string type, subType, key;
    int version = 0;
    std::string url;

    static void Reflect(engine::Reflector<ImageDownloader>& r);

    void OnStart();
    // The number after the last "@" (0 when it is not one); 1 without "@".
    static int GetVersion(const std::string& address);
    // A missing picture leaves the image as it is.
    void LoadImage(std::shared_ptr<engine::Texture2D> texture);

protected:
    void Start() override { Invoke("OnStart", 5.0f); }
};
