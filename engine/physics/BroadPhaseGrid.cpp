#include "engine/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

BroadPhaseGrid::BroadPhaseGrid(float cellSize) : m_CellSize(cellSize > 0 ? cellSize : 1.0f) {
    int e;
    const float mant = std::frexp(m_CellSize, &e);
    m_InvCellSize = 1.0f / m_CellSize;
    m_ExactInverse = mant == 0.5f && std::isnormal(m_InvCellSize);
}

int BroadPhaseGrid::CellOf(float v) const {
    const float q = m_ExactInverse ? v * m_InvCellSize : v / m_CellSize;
    // Far-away or broken coordinates land in the outermost cells instead of overflowing. Floats next to
    // the limit are whole numbers, so testing q is the same as testing floor(q).
    const float lim = 1e9f;
    if (!(q > -lim)) return -(int)lim;
    if (!(q < lim)) return (int)lim;
    int c = int(q);  // toward zero; step down to the floor for negative fractions
    if (q < float(c)) --c;
    return c;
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
        for (int y = r.y0; y <= r.y1; ++y) Obtain(x, y).push_back(id);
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
    if (m_Used == 0) return;
    const std::size_t mask = m_Table.size() - 1;
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0; y <= r.y1; ++y) {
            for (std::size_t i = Hash(x, y) & mask;; i = (i + 1) & mask) {
                Cell& c = m_Table[i];
                if (c.ids.empty()) break;
                if (c.x != x || c.y != y) continue;
                drop(c.ids);
                if (c.ids.empty()) Drop(i);
                break;
            }
        }
}

std::vector<int>& BroadPhaseGrid::Obtain(int x, int y) {
    if ((m_Used + 1) * 2 > m_Table.size()) Grow();
    const std::size_t mask = m_Table.size() - 1;
    std::size_t i = Hash(x, y) & mask;
    for (; !m_Table[i].ids.empty(); i = (i + 1) & mask)
        if (m_Table[i].x == x && m_Table[i].y == y) return m_Table[i].ids;
    Cell& c = m_Table[i];
    c.x = x;
    c.y = y;
    ++m_Used;
    return c.ids;  // the caller fills it at once, so the slot counts as taken
}

void BroadPhaseGrid::Drop(std::size_t slot) {
    const std::size_t mask = m_Table.size() - 1;
    --m_Used;
    // Backward-shift deletion: pull later members of the run into the hole so probes never stop early.
    std::size_t hole = slot;
    for (std::size_t i = (slot + 1) & mask; !m_Table[i].ids.empty(); i = (i + 1) & mask) {
        const std::size_t home = Hash(m_Table[i].x, m_Table[i].y) & mask;
        // Movable when its home is not inside (hole, i] going round the table.
        const bool between = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
        if (between) continue;
        m_Table[hole] = std::move(m_Table[i]);
        m_Table[i].ids.clear();
        hole = i;
    }
    m_Table[hole].ids.clear();
    m_Table[hole].ids.shrink_to_fit();
}

void BroadPhaseGrid::Grow() {
    std::vector<Cell> old;
    old.swap(m_Table);
    m_Table.resize(old.empty() ? 64 : old.size() * 2);
    const std::size_t mask = m_Table.size() - 1;
    for (Cell& c : old) {
        if (c.ids.empty()) continue;
        std::size_t i = Hash(c.x, c.y) & mask;
        while (!m_Table[i].ids.empty()) i = (i + 1) & mask;
        m_Table[i] = std::move(c);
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

}  // namespace engine
