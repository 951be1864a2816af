#pragma once
#include "engine/core/Ref.h"

#include <functional>

// What the update pop-ups and the game cells use of the grown-ups' gate until the account screens exist.
class IParentalGate {
public:
    using Action = std::function<void()>;
    virtual ~IParentalGate() = default;
    // Runs `passed` when the grown-up passes the gate, `refused` when the gate is closed without passing.
    virtual void ShowParentalControl(Action passed, Action refused, bool alreadyInPlatformUI) = 0;
    // The gate host's panel, hidden by callers after a refused gate; may be null.
    virtual void HideParentPanel() = 0;

    static IParentalGate* Current() { return current_.Get(); }
    static void SetCurrent(IParentalGate* gate) { current_ = engine::Ref<IParentalGate>(gate); }

private:
    static inline engine::Ref<IParentalGate> current_;
};
