// Reading an answer of 80,000 distinct keys (about 1 MB) through the client's reader, beside a plain
// parse of the same bytes. The reader keeps the answer's key order; the plain parse sorts.
#include "platform_client/transport/JsonRecord.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string& Answer() {
    static const std::string text = [] {
        std::string t = "{";
        for (int i = 0; i < 80000; ++i)
            t += (i ? ",\"key-" : "\"key-") + std::to_string(i * 7919 % 100003) + "\":\"text " + std::to_string(i) + "\"";
        return t + "}";
    }();
    return text;
}

void BM_PlainParse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(Answer()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Answer().size()));
}
BENCHMARK(BM_PlainParse)->Unit(benchmark::kMillisecond);

// The parse the road runs on every answer (order kept, nesting checked).
void BM_ReaderParse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(json_detail::ParseText(Answer()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Answer().size()));
}
BENCHMARK(BM_ReaderParse)->Unit(benchmark::kMillisecond);

// The whole read of a remote-text map: parse, then the map record.
void BM_ReadTextMap(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RecordJson::ReadMapped<TextMap<std::string>>(Answer()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Answer().size()));
}
BENCHMARK(BM_ReadTextMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
