#pragma once

// The executable's list of every layer's classes, so `hospital` and the tests that load the shipped scenes
// register the same types. Header only: each layer above the app adds its line here.
#include "accounts/RegisterAccountsComponents.h"
#include "app/RegisterAppComponents.h"
#include "dashboard/RegisterDashboardComponents.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/RegisterDeviceComponents.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "platform_client/RegisterPlatformClientComponents.h"
#include "props/RegisterPropsComponents.h"
#include "questions/RegisterQuestionsComponents.h"
#include "services/RegisterServicesComponents.h"
#include "templates/RegisterTemplatesComponents.h"
#include "world/RegisterWorldComponents.h"

inline void RegisterGameComponents(engine::TypeRegistry& r) {
    engine::RegisterPhysicsComponents(r);
    engine::RegisterRenderComponents(r);
    engine::RegisterCameraComponents(r);
    engine::RegisterUiComponents(r);
    engine::RegisterAudioComponents(r);
    engine::RegisterAnimationComponents(r);
    engine::RegisterDeviceComponents(r);
    RegisterWorldComponents(r);
    RegisterPropsComponents(r);
    RegisterPlatformClientComponents(r);
    RegisterServicesComponents(r);
    RegisterAppComponents(r);
    RegisterQuestionsComponents(r);
    RegisterTemplatesComponents(r);
    RegisterAccountsComponents(r);
    RegisterDashboardComponents(r);
}
