/*
 * Keeps a rope's node chain and its tuning values as plain structs inside one component, with only
 * the anchor object and one length registered for reflection.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

#include <vector>

// A diagnostic rope: a chain of nodes hanging from `origin`, drawn as cyan debug guide lines.
class RopeTest : public engine::MonoBehaviour {
public:
    struct Node {
        float x = 0, y = 0, ox = 0, oy = 0, vx = 0, vy = 0;
    };
    struct Setting {
        float length = 0, radius = 0, gravity = 0, wind = 0, friction = 0, thickness = 0;
    };
    struct TentacleData {
        float length = 0, radius = 0, spacing = 0, friction = 0;
        // The count comes from a length rounded up, so 4.2 gives five nodes.
        std::vector<Node> nodes;
        // Leaves the node list empty, so indexing a first or last node is valid only once nodes
        // have been added.
        TentacleData() = default;
        // ceil(length) nodes at (0, 0).
        TentacleData(float length, float radius, float spacing, float friction);
    };

    float CustomLength = 0;  // not read
    TentacleData _tentacleData;
    engine::Ref<engine::GameObject> origin;
    // Not registered in Reflect, so its values stay zero until code assigns them.
    Setting _setting;

    static void Reflect(engine::Reflector<RopeTest>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("CustomLength", &RopeTest::CustomLength);
        r.Field("origin", &RopeTest::origin);
    }

protected:
    void Start() override;
    void Update() override;
};
