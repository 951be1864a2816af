// Reading and routing a question batch of 20 questions into the facade's cache, beside a plain parse
// of the same bytes.
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/QuestionManager.h"

#include "engine/core/Debug.h"
#include "engine/testing/TestRuntime.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Four benchmarks take the same batch text to different depths: a plain nlohmann parse, an
// OrderedJson parse, QuestionManager's reader, and the facade's success handler. Comparing their
// times shows what each depth costs. BatchText builds the text and Batch keeps it for them all.
// Only the facade run needs a live runtime and the facade's static instance, which it resets
// before and after.
class Root : public engine::MonoBehaviour {};

// 20 questions from the local backend's bank, in the batch shape the backend answers with.
std::string BatchText() {
    std::ifstream in(std::string(HOSPITAL_SOURCE_DIR) + "/backend/data/questions.json");
    if (!in) throw std::runtime_error("question bank not found");
    std::stringstream ss;
    ss << in.rdbuf();
    OrderedJson bank = OrderedJson::parse(ss.str());
    OrderedJson pool = OrderedJson::array();
    // Flattens the bank in file order; at() throws on a missing key, so a bank of another shape
    // stops the run.
    for (const auto& topic : bank.at("topics"))
        for (const auto& sub : topic.at("subtopics"))
            for (const auto& q : sub.at("questions")) pool.push_back(q);
    OrderedJson questions = OrderedJson::array();
    for (int i = 0; i < 20; ++i) {
        // The remainder wraps a short bank: with 8 questions, i = 8 takes pool[0] again. q is a
        // copy, so numbering it 1 to 20 leaves the pool as it was.
        OrderedJson q = pool[static_cast<size_t>(i) % pool.size()];
        q["QuestionSequence"] = i + 1;
        questions.push_back(std::move(q));
    }
    OrderedJson batch = {{"Question", questions}, {"Topic", "Addition"}, {"TopicID", "t-1"},
                         {"SubTopicID", "s-1"}, {"SubTopicName", "Add within 10"}, {"SubTopicSequence", 1},
                         {"FoundationalSubtopic", "f-1"}, {"TaskCount", 20}, {"Language", "en_us"},
                         {"Grade", 1}, {"Subject", "math"}};
    // Pretty-printed, as servers commonly answer; about 40 KB.
    return batch.dump(4);
}

const std::string& Batch() {
    // Built on the first call and kept for the process; if BatchText throws, the next call tries
    // again.
    static const std::string text = BatchText();
    return text;
}

void BM_PlainParse(benchmark::State& state) {
    const std::string& text = Batch();
    for (auto _ : state) {
        auto j = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_RouteQuestionBatch(benchmark::State& state) {
    const std::string& text = Batch();
    engine::Debug::SetStderrMuted(true);
    engine::testing::TestRuntime rt;
    // The library may call this function several times while it settles the iteration count, so
    // each call starts with cleared statics.
    TovanaDLLManager::ResetStatics();
    TovanaDLLManager::CreateInstance(rt.Scene().Add<Root>("Root"));
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    for (auto _ : state) {
        facade->OnSuccessEntities(text, SdkEntities::MATH_TEMPLATES);
        benchmark::DoNotOptimize(facade->mathTemplateQuestionData);
    }
    // Checked outside the timed loop, on what the last iteration left; 20 must match the loop in
    // BatchText.
    if (!facade->mathTemplateQuestionData || facade->mathTemplateQuestionData->Question.size() != 20)
        state.SkipWithError("the batch was not cached whole");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    // Runs while rt is still alive, since the facade was created on an object in its scene.
    TovanaDLLManager::ResetStatics();
}

BENCHMARK(BM_PlainParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteQuestionBatch)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
void BM_OrderedParseOnly(benchmark::State& state) {
    const std::string& text = Batch();
    for (auto _ : state) {
        // Differs from BM_PlainParse only in the document type.
        auto j = OrderedJson::parse(text);
        benchmark::DoNotOptimize(j);
    }
}
void BM_ReadQuestionBatch(benchmark::State& state) {
    for (auto _ : state) {
        auto r = QuestionManager::ReadQuestionBatch(Batch());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_OrderedParseOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadQuestionBatch)->Unit(benchmark::kMicrosecond);
}  // namespace
