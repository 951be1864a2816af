/*
 * Keeps the set of drawable components and turns it into one sorted list of draw items per camera.
 * Add and Remove maintain the entries together with an index from component pointer to entry
 * place. Build drops dead entries, renumbers the hierarchy if its version moved, prepares what is
 * the same for every camera, then filters by layer and sorts for each camera. The passes live in a
 * member that the next Build overwrites, so callers should not hold on to the returned reference's
 * contents across builds.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void DrawList::Add(Component* c, DrawKind kind) {
    if (!c) return;
    // The index is keyed by address, and a new component can be allocated where a destroyed one
    // was. Only a live handle therefore means a repeated Add, which leaves the entry and its kind
    // as they are.
    if (auto it = index_.find(c); it != index_.end()) {
        Entry& e = entries_[it->second];
        if (e.ref.IsValid()) return;
        e = {Ref<Component>(c), c, kind};  // a new component where a stale one was
        return;
    }
    index_[c] = entries_.size();
    entries_.push_back({Ref<Component>(c), c, kind});
}

void DrawList::Remove(Component* c) {
    auto it = index_.find(c);
    if (it == index_.end()) return;
    size_t i = it->second;
    index_.erase(it);
    // The last entry fills the gap, so removal is quick but order is not kept: [A, B, C] without A
    // becomes [C, B]. The last entry itself skips this, or its erased index would be written back.
    if (i + 1 != entries_.size()) {
        entries_[i] = entries_.back();
        index_[entries_[i].raw] = i;
    }
    entries_.pop_back();
}

void DrawList::Prune() {
    // Components destroyed without a disable (runtime teardown) leave stale handles: drop them.
    bool stale = false;
    for (const Entry& e : entries_) stale |= !e.ref.IsValid();
    if (!stale) return;
    std::vector<Entry> keep;
    keep.reserve(entries_.size());
    for (Entry& e : entries_)
        if (e.ref.IsValid()) keep.push_back(e);
    entries_ = std::move(keep);
    index_.clear();
    // Places shifted when entries were dropped, so the whole index is rebuilt.
    for (size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].raw] = i;
}

void DrawList::WalkHierarchy() {
    ++walks_;
    walkedVersion_ = GetHierarchyVersion();
    // Only the trees that hold something drawn are walked: their roots ordered by scene, then sibling place.
    std::vector<GameObject*> roots;
    std::unordered_set<GameObject*> seen;
    for (const Entry& e : entries_) {
        Component* c = e.ref.Get();
        if (!c) continue;
        Transform* t = c->GetTransform();
        while (t->GetParent()) t = t->GetParent();
        // Many entries can share a root; the set lets each tree be walked once.
        if (seen.insert(t->GetGameObject()).second) roots.push_back(t->GetGameObject());
    }
    // Root places from each scene's root list, read once per scene.
    std::unordered_map<int, std::unordered_map<GameObject*, int>> places;
    std::vector<std::pair<std::pair<int, int>, GameObject*>> ordered;
    ordered.reserve(roots.size());
    for (GameObject* r : roots) {
        int scene = r->GetScene().GetHandle();
        auto [it, fresh] = places.try_emplace(scene);
        if (fresh) {
            std::vector<GameObject*> list = r->GetScene().GetRootGameObjects();
            for (size_t i = 0; i < list.size(); ++i) it->second[list[i]] = int(i);
        }
        auto place = it->second.find(r);
        // A root absent from its scene's list takes place 0.
        ordered.push_back({{scene, place == it->second.end() ? 0 : place->second}, r});
    }
    // Compares only scene handle and place, not the pointers, whose order would vary between runs.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int next = 0;
    std::vector<Transform*> stack;
    for (auto& [key, root] : ordered) {
        stack.assign(1, root->GetTransform());
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            uint32_t slot = t->GetGameObject()->RefSlot();
            // Slots beyond the end are filled with 0 until their object is numbered.
            if (orderBySlot_.size() <= slot) orderBySlot_.resize(size_t(slot) + 1, 0);
            orderBySlot_[slot] = next++;
            // Children are pushed last to first so that the first is popped next. This numbers
            // parents before children: a root with children A and B, where A holds C, gives root
            // 0, A 1, C 2, B 3.
            for (int i = t->GetChildCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i));
        }
    }
}

const std::vector<CameraPass>& DrawList::Build() {
    Prune();
    if (walkedVersion_ != GetHierarchyVersion()) WalkHierarchy();

    std::vector<Camera*> cameras = Camera::GetAllCameras();
    // Stable, so cameras of equal depth stay in enable order.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->GetDepth() < b->GetDepth(); });
    passes_.resize(cameras.size());

    // One pass over the entries for what every camera shares: position, layer keys, hierarchy place.
    std::vector<Prepared>& prepared = prepared_;
    prepared.clear();
    prepared.reserve(entries_.size());
    // Renderers mostly share a few layer names: look the last one up once.
    const std::vector<std::string>& layers = SortingLayer::GetLayers();
    const std::string* lastName = nullptr;
    int lastValue = 0;
    auto layerValue = [&](const std::string& name) {
        // Compares the text, so equal names held by different renderers also skip the search.
        if (lastName && *lastName == name) return lastValue;
        auto it = std::find(layers.begin(), layers.end(), name);
        lastName = &name;
        // A layer's value is its place in the list; an unknown name counts as 0.
        lastValue = it == layers.end() ? 0 : int(it - layers.begin());
        return lastValue;
    };
    for (const Entry& e : entries_) {
        Component* c = e.ref.Get();
        GameObject* go = c ? c->GetGameObject() : nullptr;
        if (!go) continue;
        Prepared p;
        p.item.kind = e.kind;
        p.item.component = c;
        p.layer = go->GetLayer();
        // Text and particles must not reach this cast to Renderer.
        if (e.kind != DrawKind::Text && e.kind != DrawKind::Particles) {
            auto* r = static_cast<Renderer*>(c);
            p.item.sortingLayer = layerValue(r->sortingLayerName);
            p.item.sortingOrder = r->sortingOrder;
        } else if (e.kind == DrawKind::Text) {
            // A text mesh sorts as a renderer left in the default layer, so a display shows on its machine.
            static const std::string kDefaultLayer = "Default";
            // The name is static because layerValue keeps a pointer to it after this block ends.
            p.item.sortingLayer = layerValue(kDefaultLayer);
        }
        uint32_t slot = go->RefSlot();
        p.item.hierarchy = slot < orderBySlot_.size() ? orderBySlot_[slot] : 0;
        if (e.kind == DrawKind::Trail) {
            p.position = static_cast<TrailRenderer*>(c)->GetBounds().center;
        } else if (e.kind == DrawKind::Line && static_cast<LineRenderer*>(c)->useWorldSpace) {
            p.position = static_cast<LineRenderer*>(c)->GetBounds().center;
        } else {
            p.position = c->GetTransform()->GetPosition();
        }
        // A NaN here would carry into the depth and break the consistent ordering std::sort relies
        // on. The set of reported ids limits the warning to one per component.
        if (!Finite(p.position)) {
            if (reported_.insert(c->GetInstanceID()).second)
                Debug::LogWarning("Not drawn: " + go->GetPath() + " has a position that is not a number");
            continue;
        }
        prepared.push_back(p);
    }

    for (size_t ci = 0; ci < cameras.size(); ++ci) {
        Camera* cam = cameras[ci];
        CameraPass& pass = passes_[ci];
        pass.camera = cam;
        pass.items.clear();
        Vector3 eye = cam->GetTransform()->GetPosition();
        Vector3 forward = cam->GetTransform()->GetForward();
        for (const Prepared& p : prepared) {
            if (!cam->Sees(p.layer)) continue;
            DrawItem item = p.item;
            // Distance along the view direction, not straight-line distance: objects in a plane
            // facing the camera get equal depth however far to the side they are.
            item.depth = Vector3::Dot(p.position - eye, forward);
            pass.items.push_back(item);
        }
        std::sort(pass.items.begin(), pass.items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            // Farther items come first so that nearer ones are drawn over them: depth 8 before
            // depth 3. Equal depths fall back to hierarchy order, which puts a parent beneath its
            // children.
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.hierarchy < b.hierarchy;
        });
    }
    return passes_;
}

}  // namespace engine
