/*
 * Answers a gate request by running `refused` before returning; `passed` is never run.
 */
#include "app/seams/ParentalGateStandIn.h"

#include "engine/core/Debug.h"

void ParentalGateStandIn::ShowParentalControl(Action, Action refused, bool) {
    ++refusals;
    engine::Debug::Log("Parental gate refused (no gate yet)");
    if (refused) refused();
}
