#pragma once

#include <cstdint>

namespace engine {

// The one shared pseudo-random generator of the game (main thread only). Until InitState is called it is seeded
// from the system's entropy source, so each run differs; tests call InitState for a fixed sequence.
class Random {
public:
    // Restarts the sequence: the same seed gives the same draws on every machine.
    static void InitState(int seed);
    // Uniform in [0, 1], both ends possible.
    static float value();
    // Uniform whole number from a to b, BOTH included; the order of a and b does not matter.
    static int Range(int a, int b);
    // Uniform in [a, b], both ends possible; the order of a and b does not matter.
    static float Range(float a, float b);

private:
    static std::uint32_t Next();
};

}  // namespace engine
