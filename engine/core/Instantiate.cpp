/*
 * Copies an object tree in two passes and then places it. CloneTree builds the copy in the holder
 * scene and records original-to-copy pairs in a table; RemapFields then uses the finished table to
 * redirect references. Place moves the copy to its parent or the active scene and activates it
 * last. Since activation can run code that destroys the copy, both entry paths hold it by Ref and
 * may return null.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/Debug.h"
#include "engine/core/RuntimeState.h"

namespace engine {

namespace detail {
// Copies only when both components share the same TypeInfo object, because the field addresses are
// worked out from that one type.
void CopyFields(const Component* src, Component* dst) {
    const TypeInfo& t = dst->GetTypeInfo();
    if (&t != &src->GetTypeInfo() || !t.cast) return;
    void* d = t.cast(dst);
    void* s = t.cast(const_cast<Component*>(src));
    if (!d || !s) return;
    for (const FieldInfo& f : t.fields) f.ops.copy(f.address(d), f.address(s));
}

// Needs the table of the complete tree; run earlier, it would miss objects not yet cloned.
void RemapFields(Component* c, const RemapTable& table) {
    const TypeInfo& t = c->GetTypeInfo();
    if (!t.cast) return;
    void* self = t.cast(c);
    if (!self) return;
    for (const FieldInfo& f : t.fields) f.ops.remap(f.address(self), table);
}

// Copies src's subtree into the holder scene (inactive) under `parent` (null: a holder root).
GameObject* CloneTree(Runtime& rt, GameObject* src, Transform* parent, RemapTable& map, std::vector<Component*>& made) {
    RuntimeState& s = detail::RuntimeAccess::State(rt);
    GameObject* dst = detail::RuntimeAccess::NewGameObject(rt, src->GetName(), parent, s.holderScene, false);
    dst->SetTag(src->GetTag());
    dst->SetLayer(src->GetLayer());
    // The copy keeps the original's own active flag, which Place reads later.
    if (!src->IsActiveSelf()) dst->SetActive(false);
    map[src] = dst;
    auto comps = src->GetAllComponents();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i];
        const TypeInfo& type = c->GetTypeInfo();
        Component* copy = nullptr;
        // Index 0 is the transform, which dst already has; only a derived type calls for a
        // replacement.
        if (i == 0) {
            if (&type != &TypeInfoOf<Transform>() && type.factory) {
                copy = dst->AddComponent(type.name);
                if (!copy) {  // type known by TypeInfo but not registered under its name
                    std::unique_ptr<Component> made(type.factory());
                    auto* t = dynamic_cast<Transform*>(made.get());
                    if (t) {
                        made.release();
                        copy = detail::ReplaceTransformOf(dst, std::unique_ptr<Transform>(t), type);
                    }
                }
            }
            // Either the type is plain Transform or no replacement could be made; the existing
            // transform then takes the local values.
            if (!copy) copy = dst->GetTransform();
            Transform* st = static_cast<Transform*>(c);
            Transform* dt = static_cast<Transform*>(copy);
            dt->SetLocalPosition(st->GetLocalPosition());
            dt->SetLocalRotation(st->GetLocalRotation());
            dt->SetLocalScale(st->GetLocalScale());
        } else {
            // A skipped component gets no entry in the map or in made, so the remap pass does not
            // visit it.
            if (!type.factory) {
                Debug::LogWarning("Instantiate: " + type.name + " on " + src->GetPath() + " cannot be copied");
                continue;
            }
            copy = detail::AttachCopy(dst, std::unique_ptr<Component>(type.factory()), type);
        }
        // Set while the copy is still in the holder scene, so activation in Place already sees the
        // right flag.
        detail::CopyEnabled(c, copy);
        CopyFields(c, copy);
        map[c] = copy;
        made.push_back(copy);
    }
    Transform* st = src->GetTransform();
    // Children are cloned in order, each under the new parent. The copy grows in the holder scene,
    // away from the source being walked.
    for (int i = 0; i < st->GetChildCount(); ++i)
        CloneTree(rt, st->GetChild(i)->GetGameObject(), dst->GetTransform(), map, made);
    return dst;
}

GameObject* CloneDetached(GameObject* original, RemapTable& map) {
    Runtime& rt = Runtime::Current();
    std::vector<Component*> made;
    GameObject* copy = CloneTree(rt, original, nullptr, map, made);
    // Waits for the whole tree: a parent's component may refer to a child, which is cloned after
    // it and was not in the map at that time.
    for (Component* c : made) RemapFields(c, map);
    return copy;
}

// Moves a holder root into place: under `parent`, or as a root of the active scene. It is held inactive until
// placed, so its Awake and OnEnable see the final position and rotation.
void Place(GameObject* go, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    RuntimeState& s = detail::CurrentState();
    Transform* t = go->GetTransform();
    const bool active = go->IsActiveSelf();
    // Remembered and switched off, so the move itself does not activate the copy. An original that
    // was inactive stays so.
    if (active) go->SetActive(false);
    if (parent) {
        // With false the local values are kept, so the copy sits relative to the new parent as the
        // original did to its own.
        t->SetParent(parent, false);
    } else {
        MoveToScene(go, s.activeScene);
    }
    // World values are set after parenting, since the new parent decides which local values they
    // turn into.
    if (position) t->SetPosition(*position);
    if (rotation) t->SetRotation(*rotation);
    if (active) go->SetActive(true);
}

// Returns the copy's counterpart of original, looked up in the map before Place runs. A null
// original gives null without a log, unlike CopyAndPlace.
Component* CloneAndFind(Component* original, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    if (!original) return nullptr;
    RemapTable map;
    GameObject* copy = CloneDetached(original->GetGameObject(), map);
    copy->SetName(original->GetGameObject()->GetName() + "(Clone)");
    Component* found = static_cast<Component*>(map[original]);
    Ref<Component> keep(found);
    Place(copy, parent, position, rotation);
    return keep.Get();
}
}  // namespace detail

namespace {
GameObject* CopyAndPlace(GameObject* original, Transform* parent, const Vector3* position,
                         const Quaternion* rotation) {
    if (!original) {
        Debug::LogError("Instantiate: the object to copy is null");
        return nullptr;
    }
    RemapTable map;
    GameObject* copy = detail::CloneDetached(original, map);
    copy->SetName(original->GetName() + "(Clone)");
    // Awake may destroy the copy during Place; the Ref then yields null.
    Ref<GameObject> keep(copy);
    detail::Place(copy, parent, position, rotation);
    return keep.Get();
}
}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent) {
    return CopyAndPlace(original, parent, nullptr, nullptr);
}

// The pointers refer to this call's own parameters, which live until CopyAndPlace returns.
GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return CopyAndPlace(original, parent, &position, &rotation);
}

}  // namespace engine
