/*
 * Keeps one label list in the runtime's GUI service; static calls reach it there and the Input
 * stage empties it.
 */
#include "engine/ui/GUI.h"

namespace engine {

void GUI::Label(Rect rect, std::string text, Color color) {
    Runtime::Current().Service<GUI>().labels_.push_back({rect, std::move(text), color});
}

const std::vector<GuiLabel>& GUI::Labels() { return Runtime::Current().Service<GUI>().labels_; }

void GUI::OnStage(FrameStage stage) {
    if (stage == FrameStage::Input) labels_.clear();
}

}  // namespace engine
