#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MonoBehaviour.h"  // AddComponent<T> needs LifecycleHooks
#include "engine/core/Bounds.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class DrawKind;

// Base of everything drawn. Holds material slots: a slot is either shared (the asset, seen by every
// renderer that uses it) or this renderer's own instance. GetMaterial() on a shared slot copies it
// once ("<name> (Instance)") and keeps the copy in the slot; later calls return the same copy.
class Renderer : public Behaviour {
public:
    std::vector<std::shared_ptr<Material>> materials;  // scene field: shared materials by name
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

    static void Reflect(Reflector<Renderer>& r);

    // Slot 0 as it is (shared or own); the renderer's default when it has no slot (null for most kinds).
    std::shared_ptr<Material> GetSharedMaterial();
    // Puts `m` into slot 0 as shared; null empties the slot.
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of slot 0, made on first access; null when there is no material.
    std::shared_ptr<Material> GetMaterial();
    // Puts `m` into slot 0 as this renderer's own (no copy is made of it later).
    void SetMaterial(std::shared_ptr<Material> m);

    std::vector<std::shared_ptr<Material>> GetSharedMaterials();
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);
    // Own copies of every slot (each made once), in slot order.
    std::vector<std::shared_ptr<Material>> GetMaterials();

    // World-space box around what is drawn; a renderer with nothing to draw gives a zero box at its position.
    virtual Bounds GetBounds() const;
    // The same box in the object's own space.
    virtual Bounds GetLocalBounds() const { return Bounds{}; }

    // What the draw list draws it as; none for renderers the front end does not draw.
    virtual std::optional<DrawKind> GetDrawKind() const { return std::nullopt; }

protected:
    // Enabled and active: in the draw list; otherwise out of it.
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    // Material used when the renderer has no slot (sprites share one per runtime).
    virtual std::shared_ptr<Material> DefaultMaterial() const { return nullptr; }
    // True when GetLocalBounds() describes something; false gives the zero box at the position.
    virtual bool HasGeometry() const { return false; }

private:
    void EnsureDefault();
    std::shared_ptr<Material> OwnAt(size_t slot);
    std::vector<const Material*> owned_;  // slot i is own when owned_[i] == materials[i].get()
};

}  // namespace engine
