#pragma once

#include "engine/core/Runtime.h"

namespace engine::device {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The orientation the app asks the device for. Until set it follows the runtime's screen size
// (wider than high: LandscapeLeft, else Portrait); setting it only records the wish.
class Screen : public RuntimeService {
public:
    static ScreenOrientation GetOrientation();
    static void SetOrientation(ScreenOrientation orientation);

private:
    bool set_ = false;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
};

}  // namespace engine::device
