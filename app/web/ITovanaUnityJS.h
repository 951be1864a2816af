#pragma once
#include <map>
#include <stdexcept>
#include <string>

// One action of the tracing page's protocol, made anew for every message.
class ITovanaUnityJS {
public:
    virtual ~ITovanaUnityJS() = default;
    // `keyValues`: the message's arguments, decoded texts by case-sensitive key. A missing or bad argument
    // throws (std::invalid_argument), which the dispatch logs.
    virtual void DoBridgeAction(const std::map<std::string, std::string>& keyValues) = 0;

    // The argument `key`; throws std::invalid_argument naming it when the message lacks it.
    static const std::string& Required(const std::map<std::string, std::string>& keyValues, const std::string& key) {
        auto it = keyValues.find(key);
        if (it == keyValues.end()) throw std::invalid_argument("the message has no \"" + key + "\"");
        return it->second;
    }
};
