#pragma once
#include "platform_client/transport/Backend.h"
#include "platform_client/transport/JsonHelper.h"

#include "engine/core/Debug.h"

#include <memory>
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

    // The older road's request for `action` (or for `url` itself when it is given; the action is then not
    // read): Backend::TovanaBackendAddress + "/" + action. Logs "GetConnectivity 3" at error severity. The
    // request is started; the caller waits for it.
    template <class U = void>
    std::shared_ptr<engine::net::Request> ExecuteRequest(const std::string& action, const Hashtable& requestbody,
                                                         const std::string& url, bool post) const {
        engine::Debug::LogError("GetConnectivity 3");
        const std::string target = url.empty() ? Backend::TovanaBackendAddress + "/" + action : url;
        return Backend::Query<U>(target, requestbody, post);
    }

    JsonHelper helper;
};
