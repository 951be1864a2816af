#pragma once
#include <string>

// The monitoring markers the account state sets; the services layer's monitoring wrapper fills it.
class ITovanaObservabilityHandler {
public:
    virtual ~ITovanaObservabilityHandler() = default;
    virtual void TovanaSetUserEmail(const std::string& userEmail) = 0;
    virtual void TovanaSetUserID(const std::string& userID) = 0;
    virtual void TovanaEndView(const std::string& endView) = 0;

    // A wrapper with static lifetime, or null (markers are then skipped).
    static ITovanaObservabilityHandler* Current() { return current_; }
    static void SetCurrent(ITovanaObservabilityHandler* handler) { current_ = handler; }

private:
    static inline ITovanaObservabilityHandler* current_ = nullptr;
};
