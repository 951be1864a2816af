#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/ui/ExecuteEvents.h"

// The slot side of a drag-drop template: a drop with one finger on a slot that needs a tile places the tile
// and hands (tile, slot) to the template's judge channel. Any other drop is ignored, so the tile goes home.
class TovanaDropHandler : public engine::MonoBehaviour, public engine::IDropHandler {
public:
    bool isDropPoint = false;
    engine::Ref<engine::GameObject> dropSlot;  // where a dropped tile rests; the slot itself when unset

    static constexpr float kPlaceSeconds = 0.1f;

    static void Reflect(engine::Reflector<TovanaDropHandler>& r);

    void setEnable();
    // The drop point's world position.
    engine::GameObject* DropPoint();
    void OnDrop(engine::PointerEventData& e) override;

protected:
    void OnEnable() override;
};
