#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/ToolkitEvent.h"

namespace engine {

// A press-and-release on the same button clicks it: onClick runs when the button is active,
// enabled and interactable. Disabling the component stops its click handling.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Reflect(Reflector<Button>& r) {
        r.Base<Selectable>();
        r.Field("m_OnClick", &Button::onClick_);
        r.Method("Press", &Button::Press);
    }

    // As a click, from a keyboard (Return in a form's last field); nothing while inactive or not interactable.
    void Press();

    ToolkitEvent<>& GetOnClick() { return onClick_; }
    void OnPointerClick(PointerEventData& e) override;

private:
    ToolkitEvent<> onClick_;
};

}  // namespace engine
