#include "services/gaming/InitializeGamingServices.h"

#include "engine/device/DeepLinks.h"

void InitializeGamingServices::Start() {
    try {
        engine::device::OnlineServices::InitializeAsync([](bool, const std::string&) {});
    } catch (...) {
        // the rest of the app runs the same without the layer
    }
}
