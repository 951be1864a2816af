#pragma once
// Stand-ins of the root controller for the services' tests: it counts the calls the services make.
#include "tests/platform_client/account/RecordingSetupController.h"

#include "engine/core/MonoBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace services_test {

class FakeController : public engine::MonoBehaviour, public account_test::RecordingSetupController {
protected:
    void Awake() override { ITovanaSetupController::SetInstance(this); }
};

}  // namespace services_test
