#include "engine/physics/BroadPhaseGrid.h"

#include <algorithm>

namespace engine {

BroadPhaseGrid::BroadPhaseGrid(float cellSize) : m_CellSize(cellSize > 0 ? cellSize : 1.0f) {}

int BroadPhaseGrid::CellOf(float v) const {
    float c = std::floor(v / m_CellSize);
    // Far-away or broken coordinates land in the outermost cells instead of overflowing.
    const float lim = 1e9f;
    if (!(c > -lim)) return -(int)lim;
    if (!(c < lim)) return (int)lim;
    return (int)c;
}

BroadPhaseGrid::Range BroadPhaseGrid::RangeOf(const Aabb2& box) const {
    return Range{CellOf(box.min.x), CellOf(box.min.y), CellOf(box.max.x), CellOf(box.max.y)};
}

void BroadPhaseGrid::Insert(int id, const Range& r) {
    if (id >= (int)m_Stamp.size()) m_Stamp.resize(id + 1, 0);
    if (r.Count() > kMaxCells) {
        m_Big.push_back(id);
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0; y <= r.y1; ++y) m_Cells[Key(x, y)].push_back(id);
    if (!m_HasBounds) {
        m_Bounds = r;
        m_HasBounds = true;
    } else {
        m_Bounds.x0 = std::min(m_Bounds.x0, r.x0);
        m_Bounds.y0 = std::min(m_Bounds.y0, r.y0);
        m_Bounds.x1 = std::max(m_Bounds.x1, r.x1);
        m_Bounds.y1 = std::max(m_Bounds.y1, r.y1);
    }
}

void BroadPhaseGrid::Erase(int id, const Range& r) {
    auto drop = [id](std::vector<int>& v) {
        auto it = std::find(v.begin(), v.end(), id);
        if (it != v.end()) {
            *it = v.back();
            v.pop_back();
        }
    };
    if (r.Count() > kMaxCells) {
        drop(m_Big);
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0; y <= r.y1; ++y) {
            auto it = m_Cells.find(Key(x, y));
            if (it == m_Cells.end()) continue;
            drop(it->second);
            if (it->second.empty()) m_Cells.erase(it);
        }
}

void BroadPhaseGrid::Add(int id, const Aabb2& box) { Insert(id, RangeOf(box)); }

void BroadPhaseGrid::Remove(int id, const Aabb2& box) { Erase(id, RangeOf(box)); }

void BroadPhaseGrid::Move(int id, const Aabb2& oldBox, const Aabb2& newBox) {
    Range a = RangeOf(oldBox), b = RangeOf(newBox);
    if (a == b) return;
    Erase(id, a);
    Insert(id, b);
}

void BroadPhaseGrid::BeginQuery() {
    if (++m_Query == 0) {  // wrapped: old stamps could collide with new ones
        std::fill(m_Stamp.begin(), m_Stamp.end(), 0);
        m_Query = 1;
    }
}

bool BroadPhaseGrid::Fresh(int id) {
    if (m_Stamp[id] == m_Query) return false;
    m_Stamp[id] = m_Query;
    return true;
}

}  // namespace engine
