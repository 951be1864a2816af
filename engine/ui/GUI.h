#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Runtime.h"

#include <string>
#include <vector>

namespace engine {

// A label drawn over everything for one frame, in screen pixels from the top-left corner.
struct GuiLabel {
    Rect rect;
    std::string text;
    Color color = Color::white();
};

// Immediate-mode debug labels: what components draw during a frame stays listed until the next frame's
// input stage, so a front end draws it and tests read it after the frame.
class GUI : public RuntimeService {
public:
    static void Label(Rect rect, std::string text, Color color = Color::white());
    static const std::vector<GuiLabel>& Labels();

    void OnStage(FrameStage stage) override;

private:
    std::vector<GuiLabel> labels_;
};

}  // namespace engine
