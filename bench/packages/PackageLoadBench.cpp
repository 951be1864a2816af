// A voice-over package of 50 clips opened and loaded into the named assets, beside the same 50 OGG files
// read from a folder and probed one by one: the package's checks (names, sizes, SHA-256) and its tar read
// should cost little more than reading the loose files.
#include "backend/BundleMaker.h"

#include "engine/core/AssetBundle.h"
#include "engine/net/OggVorbis.h"
#include "engine/testing/TestRuntime.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Writes the same generated clips once as loose files and once as a single package, then times
// reading each form from disk. Both benchmarks share one lazily made fixture, so the files are
// written before either timed loop and removed at program exit. Each loop also checks that all the
// clips came through, so a failed load cannot pass as a fast one.
constexpr int kClips = 50;

struct Fixture {
    std::filesystem::path folder;
    std::filesystem::path package;
    std::vector<std::filesystem::path> clips;

    Fixture() {
        // The process id in the name keeps two runs at the same time from writing into, or
        // deleting, each other's files.
        folder = std::filesystem::temp_directory_path() / ("bench-packages-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "loose");
        std::vector<std::string> sounds;
        for (int i = 0; i < kClips; ++i) sounds.push_back("sound_" + std::to_string(i));
        std::vector<backend::BundleMaker::File> files;
        for (const auto& s : sounds) {
            const std::string name = s + "_en_us";
            // The same bytes go to the package and to the loose file, so the two benchmarks differ
            // in the container and not in the sound data.
            const std::string bytes = backend::BundleMaker::ToneClip(name);
            files.push_back({name, "AudioClip", name + ".ogg", bytes});
            clips.push_back(folder / "loose" / (name + ".ogg"));
            std::ofstream(clips.back(), std::ios::binary) << bytes;
        }
        package = folder / "en_ussounds1";
        // The unnamed stream is closed at the end of this statement, so the package is fully
        // written out before a benchmark opens it.
        std::ofstream(package, std::ios::binary) << backend::BundleMaker::Make(files);
    }
    ~Fixture() { std::filesystem::remove_all(folder); }
};

Fixture& Files() {
    static Fixture f;
    return f;
}

// Reads the whole file in binary; one that cannot be opened gives an empty vector.
std::vector<std::uint8_t> Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_FolderOfClipsReadAndProbed(benchmark::State& state) {
    Fixture& f = Files();
    for (auto _ : state) {
        int probed = 0;
        for (const auto& path : f.clips) {
            const auto bytes = Read(path);
            engine::net::OggVorbisInfo info;
            std::string error;
            if (engine::net::OggVorbis::Probe(bytes.data(), bytes.size(), info, error)) ++probed;
        }
        if (probed != kClips) state.SkipWithError("a loose clip did not probe");
        benchmark::DoNotOptimize(probed);
    }
}
BENCHMARK(BM_FolderOfClipsReadAndProbed)->Unit(benchmark::kMillisecond);

void BM_PackageOpenedAndLoaded(benchmark::State& state) {
    Fixture& f = Files();
    // Made outside the loop, so starting the runtime is not part of the time.
    engine::testing::TestRuntime rt;
    for (auto _ : state) {
        std::string error;
        auto bundle = engine::AssetBundle::LoadFromFile(f.package.string(), error);
        if (!bundle) {
            state.SkipWithError(error.c_str());
            break;
        }
        // Loading is asynchronous: frames are run until the request is done, and their cost
        // belongs to the measured time.
        auto request = bundle->LoadAllAssetsAsync(engine::AssetBundleAssetType::AudioClip);
        while (!request->IsDone()) rt.Frame();
        if (request->GetClips().size() != kClips) state.SkipWithError("the package did not load every clip");
        // Unloads the bundle with its clips before the next iteration opens the same package, so
        // loaded clips do not pile up. This too is inside the timed part.
        bundle->Unload(true);
    }
}
BENCHMARK(BM_PackageOpenedAndLoaded)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
