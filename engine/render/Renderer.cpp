/*
 * Manages material slots, draw list membership and the world box for drawn components. The vector
 * owned_ runs beside materials and records which slots hold a private copy; it may be shorter, and
 * a missing entry means shared. Getters fill in the default material first, then either return the
 * slot as it is or go through OwnAt.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/MonoBehaviour.h"  // LifecycleHooks, needed by reflection of any component
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayer.h"

#include <nlohmann/json.hpp>

namespace engine {

void Renderer::Reflect(Reflector<Renderer>& r) {
    r.Base<Behaviour>();
    r.Field("materials", &Renderer::materials);
    r.Field("sortingOrder", &Renderer::sortingOrder);
    r.Field("sortingLayerName", &Renderer::sortingLayerName);
    // Scene data may only name the project's layers.
    static const detail::FieldOps kLayerOps{
        [](const nlohmann::json& j, void* field, detail::LoadContext& ctx) {
            auto& name = *static_cast<std::string*>(field);
            detail::Read(j, name, ctx);
            // The name is already stored when the check runs; an unknown one is then reported as a
            // load failure.
            if (!SortingLayer::Exists(name)) detail::LoadFail(ctx, "unknown sorting layer \"" + name + "\"");
        },
        detail::OpsFor<std::string>().copy, detail::OpsFor<std::string>().remap,
        detail::OpsFor<std::string>().write};
    // Only this field gets the checking loader; copy, remap and write stay those of a plain
    // string.
    for (FieldInfo& f : r.Info().fields)
        if (f.name == "sortingLayerName") f.ops = kLayerOps;
}

void Renderer::OnComponentEnable() {
    if (auto kind = GetDrawKind()) Runtime::Current().Service<DrawList>().Add(this, *kind);
}

void Renderer::OnComponentDisable() {
    if (!Runtime::HasCurrent()) return;
    if (DrawList* list = Runtime::Current().FindService<DrawList>()) list->Remove(this);
}

void Renderer::EnsureDefault() {
    // A slot that exists but holds null counts as present, so it does not get the default.
    if (!materials.empty()) return;
    if (auto d = DefaultMaterial()) materials.push_back(std::move(d));
}

std::shared_ptr<Material> Renderer::GetSharedMaterial() {
    EnsureDefault();
    return materials.empty() ? nullptr : materials[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials.empty()) materials.resize(1);
    materials[0] = std::move(m);
    // Forgetting ownership matters even when the same pointer is put back: the next GetMaterial
    // must copy it again.
    if (!owned_.empty()) owned_[0] = nullptr;
}

// The slot must exist. A shared "Metal" is replaced by a copy named "Metal (Instance)" and its
// address recorded; the next call finds the addresses equal and returns that copy. Assigning
// another material to the slot breaks the match, which makes it shared again. The recorded
// pointers are only compared, never dereferenced.
std::shared_ptr<Material> Renderer::OwnAt(size_t slot) {
    std::shared_ptr<Material>& m = materials[slot];
    if (!m) return nullptr;
    if (owned_.size() <= slot) owned_.resize(slot + 1, nullptr);
    if (owned_[slot] != m.get()) {
        auto copy = std::make_shared<Material>(*m);
        copy->name = m->name + " (Instance)";
        m = std::move(copy);
        owned_[slot] = m.get();
    }
    return m;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    EnsureDefault();
    return materials.empty() ? nullptr : OwnAt(0);
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    SetSharedMaterial(std::move(m));
    if (owned_.empty()) owned_.resize(1, nullptr);
    // Recording the address makes OwnAt return this very material instead of copying it.
    owned_[0] = materials[0].get();
}

std::vector<std::shared_ptr<Material>> Renderer::GetSharedMaterials() {
    EnsureDefault();
    return materials;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials = std::move(list);
    owned_.clear();
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    EnsureDefault();
    std::vector<std::shared_ptr<Material>> out;
    // Null slots give null entries, so indices still match the slots.
    for (size_t i = 0; i < materials.size(); ++i) out.push_back(OwnAt(i));
    return out;
}

Bounds Renderer::GetBounds() const {
    Transform* t = GetTransform();
    if (!t) return Bounds{};
    if (!HasGeometry()) return Bounds{t->GetPosition(), Vector3{}};
    Bounds local = GetLocalBounds();
    Matrix4x4 m = t->GetLocalToWorldMatrix();
    Vector3 lo = local.min(), hi = local.max();
    Bounds world{};
    // All eight corners are needed under rotation. A unit square turned 45 degrees about z spans
    // about 1.41 in x, while its min and max corners alone would span 0.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        Vector3 w = m.MultiplyPoint3x4(corner);
        if (i == 0) {
            world = Bounds{w, Vector3{}};
        } else {
            world.Encapsulate(w);
        }
    }
    return world;
}

}  // namespace engine
