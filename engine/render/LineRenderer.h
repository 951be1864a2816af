#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// A polyline through `positionCount` points, in world space or in the object's space.
// An index outside [0, positionCount) logs an error and changes nothing (reads give (0, 0, 0)).
class LineRenderer : public Renderer {
public:
    int positionCount = 2;
    std::vector<Vector3> positions;   // scene field; padded with zeros or cut to positionCount on use
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    static void Reflect(Reflector<LineRenderer>& r);

    int GetPositionCount() const { return positionCount < 0 ? 0 : positionCount; }
    // Growing adds points at (0, 0, 0); negative counts are taken as 0.
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index);
    // Copies the first min(positionCount, size) points; the count does not change.
    void SetPositions(const std::vector<Vector3>& points);
    std::vector<Vector3> GetPositions();

    bool GetUseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool w) { useWorldSpace = w; }
    float GetStartWidth() const { return startWidth; }
    void SetStartWidth(float w) { startWidth = w; }
    float GetEndWidth() const { return endWidth; }
    void SetEndWidth(float w) { endWidth = w; }

    // Box around the points (world points taken as they are), widened by half the larger width.
    Bounds GetBounds() const override;
    Bounds GetLocalBounds() const override;

    std::optional<DrawKind> GetDrawKind() const override { return DrawKind::Line; }

protected:
    bool HasGeometry() const override { return GetPositionCount() > 0; }

private:
    void Fit();
    bool CheckIndex(int index, const char* what) const;
};

}  // namespace engine
