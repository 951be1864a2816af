#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// Leaves a trail of world points behind its object. After each frame's LateUpdate it adds the object's
// position when it has moved at least `minVertexDistance` from the last point (while `emitting`), and
// drops points older than `time` seconds of game time.
class TrailRenderer : public Renderer {
public:
    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    Color startColor = Color::white();
    Color endColor = Color::white();

    static void Reflect(Reflector<TrailRenderer>& r);

    float GetStartWidth() const { return startWidth; }
    void SetStartWidth(float w) { startWidth = w; }
    float GetEndWidth() const { return endWidth; }
    void SetEndWidth(float w) { endWidth = w; }
    float GetTime() const { return time; }
    void SetTime(float t) { time = t; }
    bool IsEmitting() const { return emitting; }
    void SetEmitting(bool e) { emitting = e; }

    int GetPositionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first; (0, 0, 0) out of range.
    Vector3 GetPosition(int index) const;
    std::vector<Vector3> GetPositions() const;
    // Appends a point stamped with the current game time.
    void AddPosition(Vector3 p);
    // Forgets every point.
    void Clear() { points_.clear(); }

    Bounds GetBounds() const override;

    // Called by RenderSystem once per frame with the game time.
    void Record(float now);

    std::optional<DrawKind> GetDrawKind() const override { return DrawKind::Trail; }

protected:
    void OnComponentEnable() override;
    bool HasGeometry() const override { return !points_.empty(); }

private:
    struct Point {
        Vector3 position;
        float born;
    };
    std::vector<Point> points_;
    friend class RenderSystem;
    bool registered_ = false;
};

}  // namespace engine
