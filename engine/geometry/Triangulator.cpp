// CGAL stays inside this translation unit: its headers are heavy and need -frounding-math.
#include "engine/geometry/Triangulator.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_face_base_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2_algorithms.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cmath>
#include <deque>
#include <list>

namespace engine {
namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = Kernel::Point_2;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>;
using FaceInfoBase = CGAL::Triangulation_face_base_with_info_2<int, Kernel>;  // nesting level, -1 unvisited
using FaceBase = CGAL::Constrained_triangulation_face_base_2<Kernel, FaceInfoBase>;
using Tds = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds, CGAL::No_constraint_intersection_tag>;

// Flood fill from the outside: crossing a constrained edge goes one level deeper; odd levels are inside.
void MarkNesting(Cdt& cdt) {
    // Fill takes -1 to mean unlabelled, so each face, the infinite ones included, must be reset
    // before the first fill.
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f) f->info() = -1;
    std::list<Cdt::Edge> border;
    auto fill = [&](Cdt::Face_handle start, int level) {
        if (start->info() != -1) return;
        std::deque<Cdt::Face_handle> queue{start};
        while (!queue.empty()) {
            Cdt::Face_handle f = queue.front();
            queue.pop_front();
            // Two neighbours can both queue a face before it is labelled, so a repeat is dropped
            // here.
            if (f->info() != -1) continue;
            f->info() = level;
            for (int i = 0; i < 3; ++i) {
                Cdt::Face_handle n = f->neighbor(i);
                if (n->info() != -1) continue;
                // A constrained edge stops this fill and is kept, seen from the labelled side, so
                // the loop below can start the next level across it.
                if (cdt.is_constrained(Cdt::Edge(f, i))) border.emplace_back(f, i);
                else queue.push_back(n);
            }
        }
    };
    fill(cdt.infinite_face(), 0);
    // For a square, the outside gets 0 and leaves four border edges. The first one popped fills
    // both inner triangles with 1, and the other three then find their neighbour labelled.
    while (!border.empty()) {
        const Cdt::Edge e = border.front();
        border.pop_front();
        Cdt::Face_handle n = e.first->neighbor(e.second);
        if (n->info() == -1) fill(n, e.first->info() + 1);
    }
}

}  // namespace

std::vector<Triangle> Triangulator::Triangulate(const std::vector<Vector2>& points) {
    std::vector<Triangle> triangles;
    if (points.size() < 3) return triangles;
    std::vector<Point> corners;
    corners.reserve(points.size());
    for (const Vector2& p : points) {
        // NaN or infinity must be turned away before any geometric predicate sees it.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return triangles;
        corners.emplace_back(p.x, p.y);
    }
    static const Kernel kernel;
    // The area is signed by winding, so comparing with zero rejects flat polygons yet accepts both
    // directions.
    if (!CGAL::is_simple_2(corners.begin(), corners.end(), kernel) ||
        CGAL::polygon_area_2(corners.begin(), corners.end(), kernel) == 0)
        return triangles;

    Cdt cdt;
    std::vector<Cdt::Vertex_handle> handles;
    handles.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        Cdt::Vertex_handle v = cdt.insert(corners[i]);
        // The corner's index travels with its vertex, which is how faces are turned back into
        // indices at the end. Repeated corners, which would share one vertex, were already
        // rejected as not simple.
        v->info() = static_cast<int>(i);
        handles.push_back(v);
    }
    try {
        // The modulo closes the outline: with four corners, the last edge runs from 3 to 0.
        for (std::size_t i = 0; i < handles.size(); ++i) cdt.insert_constraint(handles[i], handles[(i + 1) % handles.size()]);
    } catch (const std::exception&) {
        return triangles;  // constraints that meet: not a simple polygon after all
    }
    MarkNesting(cdt);
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        // The triangulation covers the whole convex hull, so triangles filling a concave notch
        // exist too. They carry level 0 and are skipped here. A kept face listed as 0, 1, 2 goes
        // out as 0, 2, 1.
        if (f->info() % 2 != 1) continue;
        // CGAL lists a face's corners counter-clockwise; hand them out clockwise.
        triangles.push_back({f->vertex(0)->info(), f->vertex(2)->info(), f->vertex(1)->info()});
    }
    return triangles;
}

}  // namespace engine
