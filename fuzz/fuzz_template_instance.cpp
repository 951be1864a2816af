// One template instance with overrides: the input is the instance's entry ({"template": ..., "override": ...}),
// loaded as the only object of a scene.
#include "fuzz/EngineHarness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static EngineHarness harness;
    harness.LoadScene(EngineHarness::InstanceScene(std::string(reinterpret_cast<const char*>(data), size)));
    return 0;
}
