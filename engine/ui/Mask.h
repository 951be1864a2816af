#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Clips its children to the graphic on the same object: pointers outside that graphic's rectangle
// reach none of the children. `showMaskGraphic` off hides the mask's own graphic.
class Mask : public Behaviour {
public:
    static void Reflect(Reflector<Mask>& r) {
        r.Base<Behaviour>();
        r.Field("m_ShowMaskGraphic", &Mask::showMaskGraphic_);
    }
    bool GetShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
