#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <vector>

// The callback type and the shared scratch list of the component runners: the list is refilled with the
// components of type T found under an object before Run is called on each.
template <class T>
struct ComponentRunnerDelegate {
    using Run = std::function<void(T*)>;
    static std::vector<engine::Ref<T>>& List() {
        static std::vector<engine::Ref<T>> list = [] {
            std::vector<engine::Ref<T>> v;
            v.reserve(10);
            return v;
        }();
        return list;
    }
};
