#pragma once

namespace engine {
class AssetBundleRequest;
}

// Where the root controller hands the finished texture load of a downloaded sprite-sheet package: the question
// layer's sprite manager, which sits above the app, puts its receiver here when its components are registered.
struct ISpriteSheets {
    using Receiver = void (*)(const engine::AssetBundleRequest& request);
    static inline Receiver DownloadedSpritesheetAssetbundle = nullptr;
};
