/*
 * Decides permission requests from two maps of the current runtime, the scripted policy and the
 * grants. A request only logs its names and posts the work; the decision is taken name by name
 * when the queue runs.
 */
#include "engine/device/Permissions.h"

#include "engine/device/Later.h"

namespace engine::device {

namespace {
Permissions& Current() { return Runtime::Current().Service<Permissions>(); }
}  // namespace

bool Permissions::IsPermissionGranted(const std::string& permission) {
    auto& g = Current().granted_;
    // A name without an entry counts as not granted, and find avoids adding one.
    auto it = g.find(permission);
    return it != g.end() && it->second;
}

void Permissions::RequestPermissionAsync(const std::vector<std::string>& permissions, PermissionCallbacks callbacks) {
    Permissions& self = Current();
    // Names are logged at once, repeats included, before an answer is known.
    for (const std::string& name : permissions) self.requests_.push_back(name);
    Later::Post([permissions, callbacks = std::move(callbacks)] {
        Permissions& p = Current();
        for (const std::string& name : permissions) {
            // The policy is read here, so a SetPolicy made between request and answer still
            // counts.
            auto it = p.policy_.find(name);
            PermissionOutcome outcome = it == p.policy_.end() ? PermissionOutcome::Granted : it->second;
            // An existing grant overrides the policy: after SetGranted(name, true), a Denied
            // policy still leads to onGranted. For an unknown name, [] adds a false entry, which
            // still reads as not granted.
            if (p.granted_[name]) outcome = PermissionOutcome::Granted;
            switch (outcome) {
                case PermissionOutcome::Granted:
                    // Stored before the callback, so IsPermissionGranted is already true inside
                    // it.
                    p.granted_[name] = true;
                    if (callbacks.onGranted) callbacks.onGranted(name);
                    break;
                case PermissionOutcome::Denied:
                    if (callbacks.onDenied) callbacks.onDenied(name);
                    break;
                case PermissionOutcome::DeniedAndDontAskAgain:
                    if (callbacks.onDeniedAndDontAskAgain) callbacks.onDeniedAndDontAskAgain(name);
                    break;
            }
        }
    });
}

void Permissions::SetPolicy(const std::string& permission, PermissionOutcome outcome) {
    Current().policy_[permission] = outcome;
}

void Permissions::SetGranted(const std::string& permission, bool granted) { Current().granted_[permission] = granted; }

const std::vector<std::string>& Permissions::Requests() { return Current().requests_; }

}  // namespace engine::device
