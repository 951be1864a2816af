#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

#include <string>
#include <unordered_set>
#include <vector>

// Static operations on scene objects, placements and vectors.
class GameObjectHelper {
public:
    // The placements of o's direct children, in order; empty for a null o.
    static std::vector<engine::Transform*> GetChildTransforms(engine::GameObject* o);
    static std::vector<engine::Transform*> GetChildTransforms(engine::Transform* t);
    // The T components of t's subtree (inactive ones included, t's own first), leaving out those whose
    // object, or an ancestor of it below t, carries a TException. t itself is never tested.
    template <class T, class TException>
    static std::vector<T*> FindComponentsWithTreeException(engine::Transform* t);
    // Names from the top of the hierarchy down to t, joined by "/"; "" for a null t.
    static std::string GetGameObjectPath(engine::Transform* t);
    // (product of the local x scales of t and its ancestors, the same for y, 1).
    static engine::Vector3 GetLossyScale(engine::Transform* t);
    static engine::Vector3 AbsVector(engine::Vector3 a);
    // Component-wise a / b (a zero component of b gives an infinity, as float division does).
    static engine::Vector3 DivVector(engine::Vector3 a, engine::Vector3 b);
    static engine::Vector3 MulVector(engine::Vector3 a, engine::Vector3 b);
    static void SetLocalPositionX(engine::Transform* t, float x);
    static void SetLocalPositionZet(engine::Transform* t, float z);
    static engine::Vector3 SetZ(engine::Vector3 p, float z);
    // Destroys the object or component (at the end of the frame); null does nothing.
    static void Destroy(engine::Object* o);
    // Local position and angles zero, local scale one.
    static void Identity(engine::Transform* t);
    // newO under oldO's parent with oldO's local position, angles and scale.
    static void ParentizeCopy(engine::Transform* newO, engine::Transform* oldO);
};

template <class T, class TException>
std::vector<T*> GameObjectHelper::FindComponentsWithTreeException(engine::Transform* t) {
    std::vector<T*> out;
    if (!t) return out;
    std::unordered_set<const engine::Transform*> clear;  // objects already found free of TException
    for (T* c : t->GetGameObject()->GetComponentsInChildren<T>(true)) {
        bool cut = false;
        for (engine::Transform* p = c->GetTransform(); p && p != t; p = p->GetParent()) {
            if (clear.count(p)) break;
            if (p->GetGameObject()->template GetComponent<TException>()) {
                cut = true;
                break;
            }
        }
        if (cut) continue;
        for (engine::Transform* p = c->GetTransform(); p && p != t; p = p->GetParent()) clear.insert(p);
        out.push_back(c);
    }
    return out;
}
