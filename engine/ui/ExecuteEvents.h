#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

#include <functional>

namespace engine {

class GameObject;

// Handler interfaces a component implements to take pointer events from the event system.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler { public: virtual void OnPointerEnter(PointerEventData& e) = 0; };
class IPointerExitHandler : public virtual IEventSystemHandler { public: virtual void OnPointerExit(PointerEventData& e) = 0; };
class IPointerDownHandler : public virtual IEventSystemHandler { public: virtual void OnPointerDown(PointerEventData& e) = 0; };
class IPointerUpHandler : public virtual IEventSystemHandler { public: virtual void OnPointerUp(PointerEventData& e) = 0; };
class IPointerClickHandler : public virtual IEventSystemHandler { public: virtual void OnPointerClick(PointerEventData& e) = 0; };
class IInitializePotentialDragHandler : public virtual IEventSystemHandler { public: virtual void OnInitializePotentialDrag(PointerEventData& e) = 0; };
class IBeginDragHandler : public virtual IEventSystemHandler { public: virtual void OnBeginDrag(PointerEventData& e) = 0; };
class IDragHandler : public virtual IEventSystemHandler { public: virtual void OnDrag(PointerEventData& e) = 0; };
class IEndDragHandler : public virtual IEventSystemHandler { public: virtual void OnEndDrag(PointerEventData& e) = 0; };
class IDropHandler : public virtual IEventSystemHandler { public: virtual void OnDrop(PointerEventData& e) = 0; };
class ISelectHandler : public virtual IEventSystemHandler { public: virtual void OnSelect(PointerEventData& e) = 0; };
class IDeselectHandler : public virtual IEventSystemHandler { public: virtual void OnDeselect(PointerEventData& e) = 0; };

// Delivery of one event to the handlers on an object. Only enabled handlers of active objects are
// called; each call is guarded (an exception is logged with the object's path and the rest go on).
class ExecuteEvents {
public:
    // Calls `fn` on every handler T on `target`; true when there was at least one.
    template <class T>
    static bool Execute(GameObject* target, PointerEventData& data, void (T::*fn)(PointerEventData&));
    // Execute on the first object from `root` upward that has a handler T; returns that object or null.
    template <class T>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, void (T::*fn)(PointerEventData&));
    // The first object from `root` upward that has an enabled handler T; null when none.
    template <class T>
    static GameObject* GetEventHandler(GameObject* root);
    template <class T>
    static bool CanHandle(GameObject* go);

private:
    static bool Usable(const void* component, GameObject* go);
    static void Guard(GameObject* go, const std::function<void()>& call);
    static std::vector<Component*> Snapshot(GameObject* go);
};

template <class T>
bool ExecuteEvents::CanHandle(GameObject* go) {
    if (!go || !go->IsActiveInHierarchy()) return false;
    for (Component* c : Snapshot(go))
        if (dynamic_cast<T*>(c) && Usable(c, go)) return true;
    return false;
}

template <class T>
bool ExecuteEvents::Execute(GameObject* target, PointerEventData& data, void (T::*fn)(PointerEventData&)) {
    if (!target || !target->IsActiveInHierarchy()) return false;
    bool any = false;
    Ref<GameObject> keep(target);
    for (Component* c : Snapshot(target)) {
        T* h = dynamic_cast<T*>(c);
        if (!h || !keep.IsValid()) continue;
        Ref<Component> alive(c);
        if (!alive.IsValid() || !Usable(c, target)) continue;
        any = true;
        Guard(target, [&] { (h->*fn)(data); });
    }
    return any;
}

template <class T>
GameObject* ExecuteEvents::GetEventHandler(GameObject* root) {
    for (Transform* t = root ? root->GetTransform() : nullptr; t; t = t->GetParent())
        if (CanHandle<T>(t->GetGameObject())) return t->GetGameObject();
    return nullptr;
}

template <class T>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, PointerEventData& data, void (T::*fn)(PointerEventData&)) {
    GameObject* h = GetEventHandler<T>(root);
    if (h) Execute<T>(h, data, fn);
    return h;
}

}  // namespace engine
