#pragma once
#include "platform_client/transport/JsonHelper.h"

#include <optional>
#include <string>

// Base of the client's request builders: one object per concrete type, made on first use and never freed.
template <class T>
class AManager {
public:
    // The one T, made with its parameterless constructor on the first call (main thread only).
    static T& Instance() {
        static T instance;
        return instance;
    }

    // The older stores keep nothing: always absent.
    template <class U>
    std::optional<U> Get(const std::string& id) const {
        (void)id;
        return std::nullopt;
    }
    // Keeps nothing.
    template <class U>
    void Save(const U& item, bool update) {
        (void)item;
        (void)update;
    }

    JsonHelper helper;
};
