#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/ui/ExecuteEvents.h"

// A target of the line-match template: a knob let go over it with one finger rests on its drop point and the
// template judges the line.
class TovanaLineDropHandler : public engine::MonoBehaviour, public engine::IDropHandler {
public:
    engine::Ref<engine::GameObject> DropPoint;

    static constexpr float kPlaceSeconds = 0.1f;

    static void Reflect(engine::Reflector<TovanaLineDropHandler>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("DropPoint", &TovanaLineDropHandler::DropPoint);
    }

    void OnDrop(engine::PointerEventData& e) override;

protected:
    // A right line switched the target's pointer events off; a shown target takes them again.
    void OnEnable() override;
};
