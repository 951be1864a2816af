/*
 * Resolves a configured image address through TovanaDLLManager, derives a version number from it
 * and hands it to the download handler, whose callback puts the picture on the UI image. The
 * delayed call made in Start reaches OnStart, which sets url and version before it requests the
 * load.
 */
#include "app/home/ImageDownloader.h"

#include "services/downloads/TovanaDownloadHandler.h"

#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"

#include <charconv>

void ImageDownloader::Reflect(engine::Reflector<ImageDownloader>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("downloadedImage", &ImageDownloader::downloadedImage);
    r.Field("type", &ImageDownloader::type);
    r.Field("subType", &ImageDownloader::subType);
    r.Field("key", &ImageDownloader::key);
    r.Method("OnStart", &ImageDownloader::OnStart);
}

int ImageDownloader::GetVersion(const std::string& address) {
    const size_t at = address.rfind('@');
    if (at == std::string::npos) return 1;
    const std::string piece = address.substr(at + 1);
    int value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return ec == std::errc() && end == piece.data() + piece.size() ? value : 0;
}

void ImageDownloader::OnStart() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    try {
        url = f ? f->GetImageUrl(type, subType, key) : std::string();
    } catch (const std::exception&) {
        url.clear();
    }
    version = GetVersion(url);
    engine::Ref<ImageDownloader> self(this);
    // The callback holds a Ref instead of a raw pointer, so a picture that arrives after the
    // component is gone is dropped.
    if (TovanaDownloadHandler* loader = TovanaDownloadHandler::instance.Get()) loader->LoadImage(url, 2, [self](std::shared_ptr<engine::Texture2D> texture) {
        if (ImageDownloader* d = self.Get()) d->LoadImage(texture);
    });
}

void ImageDownloader::LoadImage(std::shared_ptr<engine::Texture2D> texture) {
    engine::Debug::LogError("LoadImage:: CallBack()");
    engine::Image* image = downloadedImage.Get();
    if (!texture || !image) return;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = texture->name;
    sprite->size = {float(texture->width), float(texture->height)};
    sprite->texture = texture;
    image->SetSprite(sprite);
}
