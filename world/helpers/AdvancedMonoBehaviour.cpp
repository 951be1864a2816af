#include "world/helpers/AdvancedMonoBehaviourWithInit.h"

#include <exception>

using namespace engine;

void AdvancedMonoBehaviour::SafeRun(const NoArgumentDelegate& d) {
    if (!d) return;
    try {
        d();
    } catch (const std::exception&) {
        // Dropped on purpose: the caller asked for a run that cannot fail it.
    }
}

Sequence AdvancedMonoBehaviour::Delayed(ActionDelegate d, float delay) {
    co_await WaitForSeconds{delay};
    if (d) d();
}

Sequence AdvancedMonoBehaviour::DelayedMethod(NoArgumentDelegate d, float time) {
    co_await WaitForSeconds{time};
    if (d) d();
}

void AdvancedMonoBehaviourWithInit::OnSceneStart() {
    if (m_Initialized) return;
    Init();
    m_Initialized = true;
}
