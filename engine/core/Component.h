#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;
class TypeInfo;
class Runtime;
template <class T>
class Reflector;
namespace detail {
void CopyEnabled(const Component* from, Component* to);
struct OwnerWork;
struct SequenceTask;
struct LifecycleProbe;
// The component's sequences and delayed calls (made on first use when `create`).
OwnerWork* WorkOf(const Component* c, bool create);
// Whether the task's owner is alive, not dying, and has not stopped its sequences since the task started.
bool TaskOwnerUsable(const SequenceTask& t);
}

// Something attached to a game object. Lifecycle calls live in MonoBehaviour; plain components and
// behaviours get the three protected notifications below.
class Component : public Object {
public:
    static void Reflect(Reflector<Component>&) {}
    Component() : Object(Kind::Component) {}
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    const std::string& GetName() const override;
    void SetName(std::string name) override;
    const std::string& GetTag() const;
    bool CompareTag(const std::string& tag) const;

    // Forwarders to the game object (defined in GameObject.h).
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInParent() const;

    // The class's reflected type (fields, methods, registered name).
    const TypeInfo& GetTypeInfo() const { return *type_; }
    const std::string& GetTypeName() const;

protected:
    // The component became active and enabled / stopped being so / is about to be destroyed.
    virtual void OnComponentEnable() {}
    virtual void OnComponentDisable() {}
    virtual void OnComponentDestroy() {}

private:
    friend class Runtime;
    friend class GameObject;
    friend class Behaviour;
    friend void detail::CopyEnabled(const Component* from, Component* to);
    friend detail::OwnerWork* detail::WorkOf(const Component* c, bool create);
    friend bool detail::TaskOwnerUsable(const detail::SequenceTask& t);
    friend class MonoBehaviour;
    friend struct detail::LifecycleProbe;
    // What the lifecycle walks read, next to the object's flags and handle.
    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    detail::OwnerWork* work_ = nullptr;  // its scheduler entries, owned here
    uint32_t sequenceEpoch_ = 0;         // bumped to stop every sequence started before
    bool enabled_ = true;
    bool awoken_ = false;       // Awake has run (or would have, for non-behaviour components)
    bool live_ = false;         // OnEnable delivered and no OnDisable since
    bool started_ = false;      // Start has run
    bool diedInCreation_ = false;  // destroyed during its own Awake or first OnEnable: no further calls
    bool creating_ = false;        // inside its Awake or first OnEnable
    bool destroyed_ = false;       // OnDestroy delivered (or due no more): at most once
    uint8_t hooks_ = 0;
    bool behaviour_ = false;  // a MonoBehaviour (set when made)
};

}  // namespace engine

