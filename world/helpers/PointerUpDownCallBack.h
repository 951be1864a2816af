#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/ToolkitEvent.h"

// Relays an interface element's pointer release and press to event lists bound in the scene.
class PointerUpDownCallBack : public engine::MonoBehaviour, public engine::IPointerUpHandler, public engine::IPointerDownHandler {
public:
    engine::ToolkitEvent<> m_onPointerUp;
    engine::ToolkitEvent<> m_onPointerDown;

    static void Reflect(engine::Reflector<PointerUpDownCallBack>& r);

    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
};
