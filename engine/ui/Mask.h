#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UiService.h"

namespace engine {

// Clips its children to the graphic on the same object: pointers outside that graphic's rectangle
// reach none of the children, and they are drawn only inside it. `showMaskGraphic` off hides the mask's own
// graphic.
class Mask : public Behaviour {
public:
    static void Reflect(Reflector<Mask>& r) {
        r.Base<Behaviour>();
        r.Field("m_ShowMaskGraphic", &Mask::showMaskGraphic_);
    }
    bool GetShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

protected:
    void OnComponentEnable() override { MarkInterfaceDirty(); }
    void OnComponentDisable() override { MarkInterfaceDirty(); }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
