// The package reader over any bytes: opening either gives a package or a reason, never both; a package's
// loads end on a later frame, a failed load holds no asset and registers none, and unloading drops them.
#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/testing/TestRuntime.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

engine::testing::TestRuntime& Runtime() {
    static engine::testing::TestRuntime rt;
    return rt;
}

void Load(engine::testing::TestRuntime& rt, const engine::AssetBundle& bundle, engine::AssetBundleAssetType type) {
    auto request = bundle.LoadAllAssetsAsync(type);
    if (request->IsDone()) std::abort();  // never in the frame it was asked in
    for (int i = 0; i < 8 && !request->IsDone(); ++i) rt.Frame();
    if (!request->IsDone()) std::abort();
    if (!request->GetError().empty() && (!request->GetClips().empty() || !request->GetTextures().empty()))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::testing::TestRuntime& rt = Runtime();
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromMemory(bytes, error);
    if (!bundle) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (!error.empty()) std::abort();
    Load(rt, *bundle, engine::AssetBundleAssetType::AudioClip);
    Load(rt, *bundle, engine::AssetBundleAssetType::Texture2D);
    for (const std::string& name : bundle->GetAllAssetNames()) (void)name;
    bundle->Unload(true);
    return 0;
}
