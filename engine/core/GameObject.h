#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

namespace detail {
void SetSceneRecursive(GameObject* go, int handle);
Component* ReplaceTransformOf(GameObject* go, std::unique_ptr<Transform> t, const TypeInfo& type);
Component* AttachCopy(GameObject* go, std::unique_ptr<Component> c, const TypeInfo& type);
void CopyEnabled(const Component* from, Component* to);
}

// A node of the scene: name, tag, layer, active flag, a Transform and ordered components.
class GameObject : public Object {
public:
    // A new active object in the active scene, or under `parent` (in the parent's scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    Transform* GetTransform() const { return transform_; }
    const std::string& GetTag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int GetLayer() const { return layer_; }
    // Layers are 0-31; others are refused with an error log.
    void SetLayer(int layer);

    // Runs Awake/OnEnable or OnDisable across the subtree as its hierarchy state changes.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }

    // Adds a T; Awake and OnEnable run at once when the object is active. A T derived from Transform replaces
    // the object's transform, keeping its values, parent and children. Null when those calls destroyed it at
    // once (DestroyImmediate). On an object pending destroy the T gets no calls and goes with the object.
    template <class T>
    T* AddComponent();
    // By registered type name; null with an error log when the name is unknown.
    Component* AddComponent(const std::string& typeName);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Depth first, self first; inactive objects skipped unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self, then parents.
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInParent() const;
    // Every component, transform first; components pending destroy included.
    std::vector<Component*> GetAllComponents() const;
    int GetComponentCount() const { return int(components_.size()); }
    Component* GetComponentAt(int index) const;
    // Differs from every earlier value once a component was added, replaced or removed, so a cache of the
    // list can tell it is stale without walking it.
    uint64_t GetComponentListVersion() const { return (componentAdds_ << 32) | uint64_t(components_.size()); }

    // Calls the reflected method `name` on every component that has it; none is no error. A method returning a
    // Sequence is started as a sequence on its component (dropped with a warning while the object is inactive).
    void SendMessage(const std::string& name, Value arg = {});
    // Same on the object and its active descendants.
    void BroadcastMessage(const std::string& name, Value arg = {});

    // An active object by name, or by path "A/B/C" from a scene root; null when absent.
    static GameObject* Find(const std::string& nameOrPath);
    // Active objects with the tag.
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    static GameObject* FindWithTag(const std::string& tag);
    // Names from the scene root, joined by "/".
    std::string GetPath() const;
    Scene GetScene() const { return Scene(sceneHandle_); }

    ~GameObject() override;

private:
    friend class Runtime;
    friend class Transform;
    friend void detail::SetSceneRecursive(GameObject* go, int handle);
    friend Component* detail::ReplaceTransformOf(GameObject*, std::unique_ptr<Transform>, const TypeInfo&);
    friend Component* detail::AttachCopy(GameObject*, std::unique_ptr<Component>, const TypeInfo&);
    GameObject() = default;
    Component* Attach(std::unique_ptr<Component> c, const TypeInfo& type);
    Component* ReplaceTransform(std::unique_ptr<Transform> t, const TypeInfo& type);
    static bool Exact(const Component* c, const std::type_info& t) { return typeid(*c) == t; }
    template <class T> static void Collect(const GameObject* go, bool includeInactive, std::vector<T*>& out, bool first);

    std::vector<std::unique_ptr<Component>> components_;
    // Adds and replacements; removals only shrink the list, so the two together mark every change.
    uint64_t componentAdds_ = 0;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    int sceneHandle_ = 0;
    uint64_t teardownPass_ = 0;  // the destroy pass that last collected this object
};

// ---- templates ----

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    auto c = std::make_unique<T>();
    T* p = c.get();
    Component* added;
    if constexpr (std::is_base_of_v<Transform, T>) {
        added = ReplaceTransform(std::move(c), TypeInfoOf<T>());
    } else {
        added = Attach(std::move(c), TypeInfoOf<T>());
    }
    return added ? p : nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
    if constexpr (std::is_base_of_v<Component, T>) {
        for (const auto& c : components_)
            if (Exact(c.get(), typeid(T))) return static_cast<T*>(c.get());
    }
    for (const auto& c : components_)
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void GameObject::Collect(const GameObject* go, bool includeInactive, std::vector<T*>& out, bool first) {
    if (!includeInactive && !go->activeInHierarchy_) return;
    for (const auto& c : go->components_) {
        if (T* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (first) return;
        }
    }
    for (Transform* child : go->transform_->children_) {
        Collect<T>(child->GetGameObject(), includeInactive, out, first);
        if (first && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect<T>(this, includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect<T>(this, includeInactive, out, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->GetParent())
        if (T* c = t->GetGameObject()->template GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent() const {
    std::vector<T*> out;
    for (const Transform* t = transform_; t; t = t->GetParent())
        for (T* c : t->GetGameObject()->template GetComponents<T>()) out.push_back(c);
    return out;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool i) const { return gameObject_->GetComponentInChildren<T>(i); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool i) const {
    return gameObject_->GetComponentsInChildren<T>(i);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInParent() const {
    return gameObject_->GetComponentsInParent<T>();
}

}  // namespace engine

// The lifecycle probe TypeInfoOf<T>() needs for every component type.
#include "engine/core/MonoBehaviour.h"
