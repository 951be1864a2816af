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

// The components of one object in order, owned. The first few sit inside the object itself, so a walk over
// many objects finds them without reaching into another block.
class ComponentList {
public:
    ComponentList() = default;
    ~ComponentList();  // frees what is left, last first
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Component* operator[](size_t i) const { return Data()[i]; }
    Component* const* begin() const { return Data(); }
    Component* const* end() const { return Data() + size_; }

    void PushBack(std::unique_ptr<Component> c);
    // Takes the entry out, keeping the order of the rest; the caller frees it once it is out.
    std::unique_ptr<Component> Take(size_t i);
    std::unique_ptr<Component> TakeBack() { return Take(size_ - 1); }
    // Puts `c` at `i` and hands back what was there.
    std::unique_ptr<Component> Swap(size_t i, std::unique_ptr<Component> c);

private:
    static constexpr uint32_t kInline = 3;
    Component* const* Data() const { return capacity_ > kInline ? heap_ : inline_; }
    Component** Data() { return capacity_ > kInline ? heap_ : inline_; }
    uint32_t size_ = 0;
    uint32_t capacity_ = kInline;
    union {
        Component* inline_[kInline] = {};
        Component** heap_;
    };
};
}  // namespace detail

// A node of the scene: name, tag, layer, active flag, a Transform and ordered components.
class GameObject : public Object {
public:
    // A new active object in the active scene, or under `parent` (in the parent's scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    const std::string& GetName() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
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
    GameObject() : Object(Kind::GameObject) {}
    Component* Attach(std::unique_ptr<Component> c, const TypeInfo& type);
    Component* ReplaceTransform(std::unique_ptr<Transform> t, const TypeInfo& type);
    static bool Exact(const Component* c, const std::type_info& t) { return typeid(*c) == t; }
    template <class T> static void Collect(const GameObject* go, bool includeInactive, std::vector<T*>& out, bool first);

    // What walks over many objects read comes first, beside the object's own flags and handle.
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    int sceneHandle_ = 0;
    detail::ComponentList components_;
    uint32_t registryIndex_ = 0;  // position in the runtime's list of objects it owns
    int layer_ = 0;
    // Adds and replacements; removals only shrink the list, so the two together mark every change.
    uint64_t componentAdds_ = 0;
    uint64_t teardownPass_ = 0;  // the destroy pass that last collected this object
    std::string name_;
    std::string tag_ = "Untagged";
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
        for (Component* c : components_)
            if (Exact(c, typeid(T))) return static_cast<T*>(c);
    }
    for (Component* c : components_)
        if (T* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

template <class T>
void GameObject::Collect(const GameObject* go, bool includeInactive, std::vector<T*>& out, bool first) {
    if (!includeInactive && !go->activeInHierarchy_) return;
    for (Component* c : go->components_) {
        if (T* t = dynamic_cast<T*>(c)) {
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
