#include "world/camera/CharSelectionRefactor.h"

#include "engine/render/Camera.h"

void CharSelectionRefactor::Reflect(engine::Reflector<CharSelectionRefactor>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("m_Opened", &CharSelectionRefactor::m_Opened);
    r.Field("m_Camera", &CharSelectionRefactor::m_Camera);
}
