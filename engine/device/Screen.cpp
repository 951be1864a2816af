/*
 * Reports the orientation last set, or one worked out from the screen size.
 */
#include "engine/device/Screen.h"

namespace engine::device {

ScreenOrientation Screen::GetOrientation() {
    Runtime& rt = Runtime::Current();
    Screen& self = rt.Service<Screen>();
    // The flag is needed because the initial orientation_ is also a valid choice.
    if (self.set_) return self.orientation_;
    const RuntimeSettings& s = rt.Settings();
    // Equal sides, such as 1000 x 1000, give Portrait.
    return s.screenWidth > s.screenHeight ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    Screen& self = Runtime::Current().Service<Screen>();
    self.set_ = true;
    self.orientation_ = orientation;
}

}  // namespace engine::device
