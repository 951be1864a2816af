// Looking up every remote-text key of the seed content through LocalisationHandler::Localise, beside a
// plain loop of string compares over the same entries (first entry per group, the last group winning),
// which is the least any lookup of this rule must do.
#include "services/localisation/LocalisationHandler.h"

#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/testing/TestRuntime.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

class Root : public engine::MonoBehaviour {};

std::string SeedTexts() {
    std::ifstream in(std::string(HOSPITAL_SOURCE_DIR) + "/backend/data/remote_texts.json");
    if (!in) throw std::runtime_error("seed remote texts not found");
    std::stringstream ss;
    ss << in.rdbuf();
    return OrderedJson::parse(ss.str()).at("byLanguage").at("en_us").dump();
}

// The facade with the seed texts cached, the keys to look up (every seed key, and one in eight missing).
struct Fixture {
    engine::testing::TestRuntime rt;
    TovanaDLLManager* facade = nullptr;
    std::vector<std::string> keys;
    std::vector<std::vector<std::pair<std::string, std::string>>> plain;

    Fixture() {
        engine::Debug::SetStderrMuted(true);
        TovanaDLLManager::ResetStatics();
        TovanaDLLManager::CreateInstance(rt.Scene().Add<Root>("Client"));
        facade = TovanaDLLManager::GetInstance();
        facade->CachedDynamicJsonData(RecordJson::ReadMapped<std::vector<DynamicJsonRootObject>>(SeedTexts()));
        for (const auto& group : *facade->dynamicJsonLangData) {
            plain.emplace_back();
            for (const auto& entry : group.Data) {
                plain.back().emplace_back(entry.Key, TovanaDLLManager::DynamicValueText(entry.Value));
                keys.push_back(entry.Key);
                if (keys.size() % 8 == 0) keys.push_back("Missing_" + entry.Key);
            }
        }
    }
};

Fixture& Shared() {
    static Fixture f;
    return f;
}

void BM_Localise(benchmark::State& state) {
    Fixture& f = Shared();
    size_t i = 0;
    for (auto _ : state) {
        std::string text = LocalisationHandler::Localise(f.keys[i]);
        benchmark::DoNotOptimize(text);
        if (++i == f.keys.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["entries"] = static_cast<double>(f.keys.size());
}
BENCHMARK(BM_Localise);

void BM_PlainStringCompareLoop(benchmark::State& state) {
    Fixture& f = Shared();
    size_t i = 0;
    for (auto _ : state) {
        const std::string& key = f.keys[i];
        const std::string* found = nullptr;
        for (const auto& group : f.plain)
            for (const auto& [k, v] : group)
                if (k == key) {
                    found = &v;
                    break;
                }
        std::string text = found && !found->empty() ? *found : key;
        benchmark::DoNotOptimize(text);
        if (++i == f.keys.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainStringCompareLoop);

}  // namespace
