#pragma once

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"
#include "world/core/ComponentRunnerDelegate.h"
#include "world/core/InteractableObject.h"
#include "world/helpers/GameObjectHelper.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using NoArgumentDelegate = std::function<void()>;

// Thrown by InstanceStart when the component is not of the class it registers as.
class InstanceClassError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A scene component with runners that call back on the components of one class found on its object, above
// it or below it, at once or after a delay. Start runs OnSceneStart.
class AdvancedMonoBehaviour : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<AdvancedMonoBehaviour>& r) { r.Base<engine::MonoBehaviour>(); }

    virtual void OnSceneStart() {}

    // f on every T of the component's object. A null component logs "component == null on static run"; a
    // null f does nothing. An error raised by f goes to the caller.
    template <class T>
    static void StaticRun(engine::Component* component, typename ComponentRunnerDelegate<T>::Run f);
    // f on every T of the object, then on every T of the object and its ancestors, nearest first (the
    // object's own are visited twice).
    template <class T>
    static void StaticRunParent(engine::Component* component, typename ComponentRunnerDelegate<T>::Run f);
    // f on every T of the object and its active descendants, depth first, the object's own first. The shared
    // scratch list of T is refilled; with createCopy f runs over a copy of it and may use the runners of T
    // itself, without it f must not (entries refilled meanwhile are visited as they stand).
    template <class T>
    static void StaticRunChilds(engine::Component* component, typename ComponentRunnerDelegate<T>::Run f,
                                bool createCopy);
    // f on every T of the object's subtree (inactive included) not cut off by a TException on its object or
    // an ancestor below the component's object.
    template <class T, class TException>
    static void StaticRunChilds(engine::Component* component, typename ComponentRunnerDelegate<T>::Run f);
    // For every T of the object, f on it after `delay` s of game time; `component` runs the waits, so they
    // stop with it. A T destroyed meanwhile is skipped.
    template <class T>
    static void StaticRunDelayed(engine::MonoBehaviour* component, typename ComponentRunnerDelegate<T>::Run f,
                                 float delay);

    template <class T>
    void Run(typename ComponentRunnerDelegate<T>::Run f) {
        StaticRun<T>(this, std::move(f));
    }
    template <class T>
    void RunParent(typename ComponentRunnerDelegate<T>::Run f) {
        StaticRunParent<T>(this, std::move(f));
    }
    template <class T>
    void RunChilds(typename ComponentRunnerDelegate<T>::Run f) {
        StaticRunChilds<T>(this, std::move(f), false);
    }
    template <class T, class TException>
    void RunChilds(typename ComponentRunnerDelegate<T>::Run f) {
        StaticRunChilds<T, TException>(this, std::move(f));
    }
    template <class T>
    void RunDelayed(typename ComponentRunnerDelegate<T>::Run f, float delay) {
        StaticRunDelayed<T>(this, std::move(f), delay);
    }

    // Runs d; any error it raises is dropped.
    void SafeRun(const NoArgumentDelegate& d);
    // A sequence that, once started on a component, waits the seconds and then runs d once (null: nothing).
    static engine::Sequence Delayed(ActionDelegate d, float delay);
    static engine::Sequence DelayedMethod(NoArgumentDelegate d, float time);

    // Registers this component as the instance of class T in `reference`; throws InstanceClassError when it
    // is not a T.
    template <class T>
    void InstanceStart(engine::Ref<T>& reference);
    // Empties `reference`.
    template <class T>
    void InstanceStop(engine::Ref<T>& reference) {
        reference = nullptr;
    }

protected:
    void Start() override { OnSceneStart(); }

private:
    template <class T>
    static engine::Sequence RunAfter(engine::Ref<T> target, typename ComponentRunnerDelegate<T>::Run f,
                                     float delay);
};

template <class T>
void AdvancedMonoBehaviour::StaticRun(engine::Component* component, typename ComponentRunnerDelegate<T>::Run f) {
    if (!component) {
        engine::Debug::Log("component == null on static run");
        return;
    }
    if (!f) return;
    std::vector<engine::Ref<T>> found;
    for (T* t : component->GetComponents<T>()) found.emplace_back(t);
    for (const engine::Ref<T>& r : found)
        if (T* t = r.Get()) f(t);
}

template <class T>
void AdvancedMonoBehaviour::StaticRunParent(engine::Component* component,
                                            typename ComponentRunnerDelegate<T>::Run f) {
    if (!component) {
        engine::Debug::Log("component == null on static run");
        return;
    }
    if (!f) return;
    std::vector<engine::Ref<T>> found;
    for (T* t : component->GetComponents<T>()) found.emplace_back(t);
    for (T* t : component->GetComponentsInParent<T>()) found.emplace_back(t);
    for (const engine::Ref<T>& r : found)
        if (T* t = r.Get()) f(t);
}

template <class T>
void AdvancedMonoBehaviour::StaticRunChilds(engine::Component* component, typename ComponentRunnerDelegate<T>::Run f,
                                            bool createCopy) {
    if (!f || !component) return;
    std::vector<engine::Ref<T>>& list = ComponentRunnerDelegate<T>::List();
    list.clear();
    for (T* t : component->GetComponentsInChildren<T>(false)) list.emplace_back(t);
    if (createCopy) {
        const std::vector<engine::Ref<T>> copy = list;
        for (const engine::Ref<T>& r : copy)
            if (T* t = r.Get()) f(t);
        return;
    }
    // By index: f may refill the shared list, which would leave an iterator dangling.
    for (size_t i = 0; i < list.size(); ++i)
        if (T* t = list[i].Get()) f(t);
}

template <class T, class TException>
void AdvancedMonoBehaviour::StaticRunChilds(engine::Component* component,
                                            typename ComponentRunnerDelegate<T>::Run f) {
    if (!f || !component) return;
    std::vector<engine::Ref<T>> found;
    for (T* t : GameObjectHelper::FindComponentsWithTreeException<T, TException>(component->GetTransform()))
        found.emplace_back(t);
    for (const engine::Ref<T>& r : found)
        if (T* t = r.Get()) f(t);
}

template <class T>
engine::Sequence AdvancedMonoBehaviour::RunAfter(engine::Ref<T> target, typename ComponentRunnerDelegate<T>::Run f,
                                                 float delay) {
    co_await engine::WaitForSeconds{delay};
    if (T* t = target.Get()) f(t);
}

template <class T>
void AdvancedMonoBehaviour::StaticRunDelayed(engine::MonoBehaviour* component,
                                             typename ComponentRunnerDelegate<T>::Run f, float delay) {
    if (!f || !component) return;
    for (T* t : component->GetComponents<T>()) component->StartCoroutine(RunAfter<T>(engine::Ref<T>(t), f, delay));
}

template <class T>
void AdvancedMonoBehaviour::InstanceStart(engine::Ref<T>& reference) {
    T* self = dynamic_cast<T*>(this);
    if (!self)
        throw InstanceClassError(GetGameObject()->GetPath() + ": " + GetTypeName() + " is not the class it registers as");
    reference = self;
}
