#pragma once
#include "engine/core/Event.h"

#include <functional>
#include <string>

// Receives the answer of a permission request; the platform may call it on a thread of its own, and the
// subscribers then run on that thread.
class TovanaPermissionCallback {
public:
    using Callback = std::function<void(const std::string& permissionName)>;

    engine::Event<const std::string&> OnPermissionGrantedAction;
    engine::Event<const std::string&> OnPermissionDeniedAction;
    engine::Event<const std::string&> OnPermissionDeniedAndDontAskAgainAction;

    // Subscribes each callback that is given to its event.
    TovanaPermissionCallback(Callback onGrantedCallback, Callback onDeniedCallback,
                             Callback onDeniedAndDontAskAgainCallback);

    void OnPermissionGranted(const std::string& permissionName);
    void OnPermissionDenied(const std::string& permissionName);
    // Raises the don't-ask-again event, or the denied one when nobody subscribed to it.
    void OnPermissionDeniedAndDontAskAgain(const std::string& permissionName);
};
