#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Camera;
class Component;

enum class DrawKind { Sprite, Mesh, Line, Trail, Text, Particles };

// One world renderer as a camera draws it.
struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    Component* component = nullptr;  // valid until objects are next destroyed
    int sortingLayer = 0;            // place in the project's sorting layers
    int sortingOrder = 0;            // order in layer
    float depth = 0.0f;              // along the camera's view; larger is farther and drawn earlier
    int hierarchy = 0;               // place in a depth-first walk of the object tree
};

// What one camera draws, back to front.
struct CameraPass {
    Camera* camera = nullptr;
    std::vector<DrawItem> items;
};

// The world side of drawing: every enabled renderer (sprite, mesh, line, trail, text mesh, particles) registers
// itself on enable and leaves on disable or destroy, so nothing walks the scene to find them. Build() orders
// them per camera: cameras by depth (ties in enable order); within a camera, by sorting layer, then order in
// layer, then farther first, then earlier in the hierarchy first (a later sibling draws on top). The hierarchy
// places are recomputed only after the object tree changed shape (GetHierarchyVersion).
class DrawList : public RuntimeService {
public:
    void Add(Component* c, DrawKind kind);
    // Not registered: nothing.
    void Remove(Component* c);
    int GetRegisteredCount() const { return int(entries_.size()); }

    // This frame's passes. Items whose position is not finite are left out (logged once per item); a camera
    // draws only objects on layers in its culling mask.
    const std::vector<CameraPass>& Build();
    // Hierarchy walks done so far; a frame with no change to the tree shape adds none.
    uint64_t GetHierarchyWalks() const { return walks_; }

private:
    struct Entry {
        Ref<Component> ref;
        const Component* raw;  // the key in index_, even once the handle reads null
        DrawKind kind;
    };
    void Prune();
    void WalkHierarchy();

    std::vector<Entry> entries_;
    std::unordered_map<const Component*, size_t> index_;
    std::vector<int> orderBySlot_;  // hierarchy place by game object slot
    uint64_t walkedVersion_ = 0;
    uint64_t walks_ = 0;
    std::vector<CameraPass> passes_;
    struct Prepared {
        DrawItem item;
        Vector3 position;
        int layer;
    };
    std::vector<Prepared> prepared_;  // reused from frame to frame
    std::unordered_set<int> reported_;  // instance ids of items logged as skipped
};

}  // namespace engine
