#pragma once
#include "engine/core/Assets.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/net/Request.h"

#include <functional>
#include <memory>
#include <string>

class TovanaDownloadHandler;

// Fetches one picture for the download handler, on a scene object of its own: an http(s) address from the
// network, or one of the handler's own cache files from disk; hands it (or null) to the callback once.
class TovanaImageCache : public engine::MonoBehaviour {
public:
    using PictureCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;

    std::string imageurl;                          // what is fetched
    std::shared_ptr<engine::Texture2D> texture;    // the result; null until it arrives
    PictureCallback getTexture;
    float timeout = 30.0f;                         // seconds of unscaled time a network fetch may take
    std::shared_ptr<engine::net::Request> request; // the running network request
    engine::Ref<TovanaDownloadHandler> handler;    // whose state the fetch moves; none: the handler instance

    static void Reflect(engine::Reflector<TovanaImageCache>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("imageurl", &TovanaImageCache::imageurl);
        r.Field("timeout", &TovanaImageCache::timeout);
    }

    // Fetches `url` from the network. Only "http://" and "https://" addresses are fetched; anything else
    // (a file path, another scheme) is refused and answered with null. A network or HTTP error, bytes that
    // are no PNG or JPEG, or no answer within `timeout` answer null too, each with a log line.
    void LoadImage(const std::string& url, PictureCallback callback);
    // Reads one of the download handler's cache files; a missing or undecodable file answers null.
    void LoadCachedFile(const std::string& path, PictureCallback callback);
    // Aborts a running request and destroys the fetcher's object (at the end of the frame).
    void Dispose();

private:
    engine::Sequence Fetch(bool localFile);
    void SetHandlerState(int state);
    void HandOver();
};
