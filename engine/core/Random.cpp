#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace engine {

namespace {

// xoshiro128** state; never all zero.
struct State {
    std::uint32_t s[4];
    bool seeded = false;
};

State& Shared() {
    static State state;
    return state;
}

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Spreads one 32-bit seed over the four state words (splitmix32 steps).
void Seed(State& st, std::uint32_t seed) {
    std::uint32_t z = seed;
    for (std::uint32_t& word : st.s) {
        z += 0x9E3779B9u;
        std::uint32_t t = z;
        t = (t ^ (t >> 16)) * 0x85EBCA6Bu;
        t = (t ^ (t >> 13)) * 0xC2B2AE35u;
        word = t ^ (t >> 16);
    }
    if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;
    st.seeded = true;
}

}  // namespace

void Random::InitState(int seed) { Seed(Shared(), static_cast<std::uint32_t>(seed)); }

std::uint32_t Random::Next() {
    State& st = Shared();
    if (!st.seeded) Seed(st, std::random_device{}());
    std::uint32_t* s = st.s;
    std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(Next() >> 8) * (1.0f / 16777215.0f);
}

int Random::Range(int a, int b) {
    std::int64_t lo = std::min(a, b), hi = std::max(a, b);
    std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1u;  // up to 2^32
    if (span == (std::uint64_t{1} << 32)) return static_cast<int>(lo + static_cast<std::int64_t>(Next()));
    // Reject the top sliver that would favour low results.
    std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t x;
    do {
        x = Next();
    } while (x >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(x % span));
}

float Random::Range(float a, float b) {
    float lo = std::min(a, b), hi = std::max(a, b);
    return std::clamp(lo + (hi - lo) * value(), lo, hi);
}

}  // namespace engine
