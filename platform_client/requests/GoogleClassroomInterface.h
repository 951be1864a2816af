#pragma once
#include "platform_client/requests/GoogleClassroomManager.h"
#include "platform_client/transport/MonoInterface.h"

// Entry class of the classroom service; its requests are GoogleClassroomManager's.
class GoogleClassroomInterface : public MonoInterface<GoogleClassroomInterface> {
public:
    static void Reflect(engine::Reflector<GoogleClassroomInterface>& r) { r.Base<engine::MonoBehaviour>(); }
};
