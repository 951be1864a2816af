// The scene loader over any text, with every component type the app registers.
#include "fuzz/EngineHarness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static EngineHarness harness;
    harness.LoadScene(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
