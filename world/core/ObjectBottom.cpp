/*
 * Works out the points afresh on each call from the object's current position, so they follow it
 * as it moves; with the default width of 0.5 the sides lie 0.25 from the centre.
 */
#include "world/core/ObjectBottom.h"

#include "engine/core/Transform.h"

using namespace engine;

Vector3 ObjectBottom::GetCenterPoint() const { return GetTransform()->GetPosition() + m_Center; }

Vector3 ObjectBottom::GetLeftSidePoint() const { return GetCenterPoint() - Vector3{m_Width / 2.0f, 0, 0}; }

Vector3 ObjectBottom::GetRightSidePoint() const { return GetCenterPoint() + Vector3{m_Width / 2.0f, 0, 0}; }

Vector3 ObjectBottom::GetPointByIndex(int i) const {
    switch (i) {
        case 0: return GetLeftSidePoint();
        case 1: return GetCenterPoint();
        case 2: return GetRightSidePoint();
        default: return Vector3{0, 0, 0};
    }
}
