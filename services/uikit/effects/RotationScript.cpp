/*
 * Chooses between two screen orientations from isPortrait when the component starts.
 */
#include "services/uikit/effects/RotationScript.h"

#include "engine/device/Screen.h"

using namespace engine::device;

void RotationScript::Start() {
    Screen::SetOrientation(isPortrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
}
