#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// What a player needs of every scene the app loads, checked by the loader before the scene goes live; a
// finding fails the load naming the object's path. Add a rule here and every scene gets it.
class SceneChecks {
public:
    // Installs the rules below as the loader's scene checks.
    static void Register(engine::TypeRegistry& registry);

    // Every interface element (graphic) lies under a canvas, and one that takes touches lies on a canvas
    // with a GraphicRaycaster, so it can be hit.
    static std::vector<std::string> InterfaceOnCanvases(const std::vector<engine::GameObject*>& roots);
    // Every CameraControll's pan limits hold the view of both floor sides, seen through the main camera at
    // the screen's aspect (`aspect` = width / height).
    static std::vector<std::string> CameraLimitsHoldSides(const std::vector<engine::GameObject*>& roots, float aspect);
    // Every object a child can touch on a floor of a CameraControll (an enabled 2D collider with area and an
    // enabled InteractableObject, active below its floor root) has a point on screen, at some camera position
    // the floor's pan limits allow, that lies more than a fingertip (kFingerPixels) away from every button of the
    // play world shown on that floor. Buttons are placed as their screen-space canvas lays them out on a
    // `width` x `height` screen. An object no camera position shows (parked outside the floor) is not judged.
    // Two buttons shown on one floor must not overlap either: the one on top would take the other's touches.
    static constexpr float kFingerPixels = 30.0f;
    static std::vector<std::string> TouchablesClearOfButtons(const std::vector<engine::GameObject*>& roots, float width,
                                                             float height);
};
