// The corpus seeds made from the shipped scenes and templates (fuzz/refresh-seeds.py) load whole through the
// harness, so fuzzing starts from inputs that reach every component's fields instead of stopping at the first
// unknown type or a stale field.
#include "fuzz/EngineHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> Seeds(const std::string& target) {
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HOSPITAL_SOURCE_DIR) + "/fuzz/corpus/" + target)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("scene-", 0) == 0 || name.rfind("template-", 0) == 0) out.push_back(entry.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string Text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

EngineHarness& Harness() {
    static EngineHarness harness;
    return harness;
}

TEST(FuzzSeeds, SceneLoaderSeedsOfShippedFilesLoad) {
    const auto seeds = Seeds("fuzz_scene_loader");
    EXPECT_GE(seeds.size(), 3u);
    for (const auto& seed : seeds) EXPECT_EQ(Harness().LoadScene(Text(seed)), "") << seed.filename();
}

TEST(FuzzSeeds, TemplateInstanceSeedsOfShippedFilesLoad) {
    const auto seeds = Seeds("fuzz_template_instance");
    EXPECT_GE(seeds.size(), 3u);
    for (const auto& seed : seeds)
        EXPECT_EQ(Harness().LoadScene(EngineHarness::InstanceScene(Text(seed))), "") << seed.filename();
}

}  // namespace
