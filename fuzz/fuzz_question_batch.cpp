// The question batch reader over any text: a batch or JsonReadError, nothing else.
#include "engine/core/Debug.h"
#include "platform_client/requests/QuestionManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (engine::Debug::SetStderrMuted(true), true);
    (void)muted;
    engine::Debug::ClearEntries();
    try {
        QuestiondataObject batch = QuestionManager::ReadQuestionBatch(std::string(reinterpret_cast<const char*>(data), size));
        (void)RecordJson::Write(batch);
    } catch (const JsonReadError&) {
        // the one documented failure
    }
    return 0;
}
