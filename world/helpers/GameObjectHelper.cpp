/*
 * Stateless helpers that walk the transform hierarchy, change local placements and do
 * component-wise vector arithmetic. Functions taking a transform accept null: queries return an
 * empty or neutral result and setters return without a change. The vector functions work on copies
 * and leave their arguments alone.
 */
#include "world/helpers/GameObjectHelper.h"

#include <cmath>

using namespace engine;

std::vector<Transform*> GameObjectHelper::GetChildTransforms(GameObject* o) {
    return o ? GetChildTransforms(o->GetTransform()) : std::vector<Transform*>{};
}

std::vector<Transform*> GameObjectHelper::GetChildTransforms(Transform* t) {
    std::vector<Transform*> out;
    if (!t) return out;
    for (int i = 0; i < t->GetChildCount(); ++i) out.push_back(t->GetChild(i));
    return out;
}

std::string GameObjectHelper::GetGameObjectPath(Transform* t) {
    std::string path;
    // Climbs from t and prepends each name: "Box", then "Shelf/Box", then "Room/Shelf/Box".
    for (Transform* p = t; p; p = p->GetParent()) path = path.empty() ? p->GetName() : p->GetName() + "/" + path;
    return path;
}

Vector3 GameObjectHelper::GetLossyScale(Transform* t) {
    Vector3 s{1, 1, 1};
    // Rotations are ignored. A local x scale of -1 under a parent of 2 gives -2, so mirroring
    // keeps its sign.
    for (Transform* p = t; p; p = p->GetParent()) {
        s.x *= p->GetLocalScale().x;
        s.y *= p->GetLocalScale().y;
    }
    return s;
}

Vector3 GameObjectHelper::AbsVector(Vector3 a) { return {std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)}; }
Vector3 GameObjectHelper::DivVector(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
Vector3 GameObjectHelper::MulVector(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

void GameObjectHelper::SetLocalPositionX(Transform* t, float x) {
    if (!t) return;
    Vector3 p = t->GetLocalPosition();
    t->SetLocalPosition({x, p.y, p.z});
}

void GameObjectHelper::SetLocalPositionZet(Transform* t, float z) {
    if (!t) return;
    Vector3 p = t->GetLocalPosition();
    t->SetLocalPosition({p.x, p.y, z});
}

Vector3 GameObjectHelper::SetZ(Vector3 p, float z) { return {p.x, p.y, z}; }

void GameObjectHelper::Destroy(Object* o) { engine::Destroy(o); }

void GameObjectHelper::Identity(Transform* t) {
    if (!t) return;
    t->SetLocalPosition({});
    t->SetLocalEulerAngles({});
    t->SetLocalScale({1, 1, 1});
}

void GameObjectHelper::ParentizeCopy(Transform* newO, Transform* oldO) {
    if (!newO || !oldO) return;
    // The parent comes first because the values copied next are relative to it; under the same
    // parent they put newO exactly where oldO is.
    newO->SetParent(oldO->GetParent(), false);
    newO->SetLocalPosition(oldO->GetLocalPosition());
    newO->SetLocalEulerAngles(oldO->GetLocalEulerAngles());
    newO->SetLocalScale(oldO->GetLocalScale());
}
