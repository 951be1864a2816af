#pragma once

#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

// Uniform grid over world space. Each entry (a small int id chosen by the caller) sits in every cell
// its box touches; an entry spanning more than kMaxCells cells sits in one list seen by every query.
// Queries report each id at most once per call; a callback must not add or remove entries.
class BroadPhaseGrid {
public:
    static constexpr int kMaxCells = 256;

    // cellSize in world units; values not above 0 fall back to 1.
    explicit BroadPhaseGrid(float cellSize = 2.0f);

    // Adds id with its box; the id must not already be in the grid.
    void Add(int id, const Aabb2& box);
    // Removes id, which must have been added with this box (the last one given to Add or Move).
    void Remove(int id, const Aabb2& box);
    // Moves id from its old box to a new one; cheap when both cover the same cells.
    void Move(int id, const Aabb2& oldBox, const Aabb2& newBox);

    // Calls visit(id) for every entry whose cells touch the box.
    template <class F>
    void QueryBox(const Aabb2& box, F&& visit);
    // Calls visit(id) for every entry whose cells hold p.
    template <class F>
    void QueryPoint(Vector2 p, F&& visit) { QueryBox(Aabb2{p, p}, visit); }
    // Walks the cells along origin + t * direction (direction need not be unit; t from 0 to maxT, which
    // may be infinite) in order, calling visit(id, maxT) for each new entry; visit may lower maxT and
    // the walk stops once the next cell starts beyond it. A zero direction visits the origin's cell.
    template <class F>
    void QueryRay(Vector2 origin, Vector2 direction, float maxT, F&& visit);

    float CellSize() const { return m_CellSize; }

private:
    struct Range {
        int x0, y0, x1, y1;
        bool operator==(const Range&) const = default;
        long long Count() const { return ((long long)x1 - x0 + 1) * ((long long)y1 - y0 + 1); }
    };
    // One occupied cell of the open-addressing table; an empty slot has no ids.
    struct Cell {
        int x = 0, y = 0;
        std::vector<int> ids;
    };
    static std::size_t Hash(int x, int y) {
        std::uint64_t h = std::uint64_t(std::uint32_t(x)) * 0x9E3779B97F4A7C15ull ^
                          std::uint64_t(std::uint32_t(y)) * 0xC2B2AE3D27D4EB4Full;
        return std::size_t(h ^ (h >> 29));
    }
    const std::vector<int>* Find(int x, int y) const;
    std::vector<int>& Obtain(int x, int y);
    void Drop(std::size_t slot);  // empties a slot, shifting later ones of its probe run back
    void Grow();
    int CellOf(float v) const;
    Range RangeOf(const Aabb2& box) const;
    void Insert(int id, const Range& r);
    void Erase(int id, const Range& r);
    bool Fresh(int id) {  // marks id seen in this query; false when already seen
        if (m_Stamp[id] == m_Query) return false;
        m_Stamp[id] = m_Query;
        return true;
    }
    void BeginQuery();
    template <class F>
    void VisitCell(int x, int y, F&& visit);

    float m_CellSize;
    float m_InvCellSize;  // used instead of dividing when the cell size is a power of two (same result)
    bool m_ExactInverse;
    std::vector<Cell> m_Table;  // power-of-two size, linear probing, at most half full
    std::size_t m_Used = 0;
    std::vector<int> m_Big;
    std::vector<std::uint32_t> m_Stamp;
    std::uint32_t m_Query = 0;
    bool m_HasBounds = false;
    Range m_Bounds{0, 0, -1, -1};  // cells ever used: a ray is walked only inside them
};

template <class F>
void BroadPhaseGrid::VisitCell(int x, int y, F&& visit) {
    const std::vector<int>* ids = Find(x, y);
    if (!ids) return;
    for (int id : *ids)
        if (Fresh(id)) visit(id);
}

template <class F>
void BroadPhaseGrid::QueryBox(const Aabb2& box, F&& visit) {
    BeginQuery();
    for (int id : m_Big)
        if (Fresh(id)) visit(id);
    if (!m_HasBounds) return;
    Range r = RangeOf(box);
    r.x0 = std::max(r.x0, m_Bounds.x0);
    r.y0 = std::max(r.y0, m_Bounds.y0);
    r.x1 = std::min(r.x1, m_Bounds.x1);
    r.y1 = std::min(r.y1, m_Bounds.y1);
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0; y <= r.y1; ++y) VisitCell(x, y, visit);
}

inline const std::vector<int>* BroadPhaseGrid::Find(int x, int y) const {
    if (m_Used == 0) return nullptr;
    const std::size_t mask = m_Table.size() - 1;
    for (std::size_t i = Hash(x, y) & mask;; i = (i + 1) & mask) {
        const Cell& c = m_Table[i];
        if (c.ids.empty()) return nullptr;
        if (c.x == x && c.y == y) return &c.ids;
    }
}

template <class F>
void BroadPhaseGrid::QueryRay(Vector2 o, Vector2 d, float maxT, F&& visit) {
    BeginQuery();
    for (int id : m_Big)
        if (Fresh(id)) visit(id, maxT);
    if (!m_HasBounds || !(maxT >= 0)) return;
    if (d.x == 0 && d.y == 0) {
        int cx = CellOf(o.x), cy = CellOf(o.y);
        if (cx >= m_Bounds.x0 && cx <= m_Bounds.x1 && cy >= m_Bounds.y0 && cy <= m_Bounds.y1)
            VisitCell(cx, cy, [&](int id) { visit(id, maxT); });
        return;
    }
    // Clip the ray to the used cells (slab test).
    const float lo[2] = {m_Bounds.x0 * m_CellSize, m_Bounds.y0 * m_CellSize};
    const float hi[2] = {(m_Bounds.x1 + 1) * m_CellSize, (m_Bounds.y1 + 1) * m_CellSize};
    const float org[2] = {o.x, o.y}, dir[2] = {d.x, d.y};
    float tEnter = 0, tExit = maxT;
    for (int a = 0; a < 2; ++a) {
        if (dir[a] == 0) {
            if (org[a] < lo[a] || org[a] > hi[a]) return;
            continue;
        }
        float t0 = (lo[a] - org[a]) / dir[a], t1 = (hi[a] - org[a]) / dir[a];
        if (t0 > t1) std::swap(t0, t1);
        tEnter = std::max(tEnter, t0);
        tExit = std::min(tExit, t1);
    }
    if (tEnter > tExit) return;
    const float px = o.x + d.x * tEnter, py = o.y + d.y * tEnter;
    int cx = std::clamp(CellOf(px), m_Bounds.x0, m_Bounds.x1);
    int cy = std::clamp(CellOf(py), m_Bounds.y0, m_Bounds.y1);
    const int sx = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0);
    const int sy = d.y > 0 ? 1 : (d.y < 0 ? -1 : 0);
    const float inf = std::numeric_limits<float>::infinity();
    auto nextBoundary = [&](int c, int s, float org1, float dir1) {
        if (s == 0) return inf;
        float edge = (s > 0 ? (c + 1) : c) * m_CellSize;
        return (edge - org1) / dir1;
    };
    float tMaxX = nextBoundary(cx, sx, o.x, d.x), tMaxY = nextBoundary(cy, sy, o.y, d.y);
    const float dX = sx ? m_CellSize / std::fabs(d.x) : inf, dY = sy ? m_CellSize / std::fabs(d.y) : inf;
    float cellStart = tEnter;
    while (true) {
        if (cellStart > maxT || cellStart > tExit) return;
        VisitCell(cx, cy, [&](int id) { visit(id, maxT); });
        if (tMaxX < tMaxY) {
            cellStart = tMaxX;
            tMaxX += dX;
            cx += sx;
        } else {
            cellStart = tMaxY;
            tMaxY += dY;
            cy += sy;
        }
        if (cx < m_Bounds.x0 || cx > m_Bounds.x1 || cy < m_Bounds.y0 || cy > m_Bounds.y1) return;
    }
}

}  // namespace engine
