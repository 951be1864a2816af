#pragma once

#include "engine/core/Random.h"

#include <utility>
#include <vector>

// In-place Fisher-Yates shuffle on the game's one shared generator (seeded once; tests seed it), so two
// shuffles in one tick differ.
class ShuffleList {
public:
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = int(list.size());
        while (n > 1) {
            int k = engine::Random::Range(0, n - 1);
            --n;
            std::swap(list[size_t(k)], list[size_t(n)]);
        }
    }
};
