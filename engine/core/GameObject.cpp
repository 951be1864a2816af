/*
 * Implements scene objects: how components are stored, attached and freed, how messages and
 * searches walk the tree, and how objects change scene. A replacement transform is swapped in at
 * index 0 of the component list, while other components are appended. Attaching fills the back
 * pointers first and tells the runtime last, because that step can run Awake, which may destroy
 * the new component. Calls into components go through Refs collected beforehand, so targets may
 * die on the way; plain searches use raw pointers.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RuntimeState.h"

#include <algorithm>

namespace engine {

namespace {
RuntimeState& S() { return detail::CurrentState(); }
}  // namespace

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Runtime& rt = Runtime::Current();
    return detail::RuntimeAccess::NewGameObject(rt, std::move(name), parent, detail::RuntimeAccess::State(rt).activeScene, true);
}

// TakeBack moves a component out of the list before the temporary unique_ptr frees it, so its
// destructor does not find it there. The list's own destructor then has only a heap block left to
// free.
GameObject::~GameObject() {
    // Components go in reverse order, the transform last.
    while (!components_.empty()) components_.TakeBack();
}

// ---- component lists ----

detail::ComponentList::~ComponentList() {
    while (size_) TakeBack();
    // inline_ and heap_ share the same bytes; only a capacity above 3 means they hold a pointer to
    // free.
    if (capacity_ > kInline) delete[] heap_;
}

// Doubles when full: the fourth component moves the list from 3 inline slots to a heap block of 6,
// the seventh to one of 12. Capacity never drops again, so a list that shrinks stays on the heap.
void detail::ComponentList::PushBack(std::unique_ptr<Component> c) {
    if (size_ == capacity_) {
        const uint32_t grown = capacity_ * 2;
        auto* bigger = new Component*[grown];
        // Writing heap_ overwrites the inline slots, so the entries are copied out first.
        std::copy(begin(), end(), bigger);
        if (capacity_ > kInline) delete[] heap_;
        heap_ = bigger;
        capacity_ = grown;
    }
    // Ownership is given up only after the growth, so c still frees the component if the
    // allocation throws.
    Data()[size_++] = c.release();
}

// Shifts later entries down one: taking 1 from [T, A, B] returns A and leaves [T, B]. i must be
// below size_, so TakeBack needs a non-empty list.
std::unique_ptr<Component> detail::ComponentList::Take(size_t i) {
    Component** d = Data();
    std::unique_ptr<Component> out(d[i]);
    std::copy(d + i + 1, d + size_, d + i);
    --size_;
    return out;
}

std::unique_ptr<Component> detail::ComponentList::Swap(size_t i, std::unique_ptr<Component> c) {
    std::unique_ptr<Component> out(Data()[i]);
    Data()[i] = c.release();
    return out;
}

// A refused value leaves the old layer in place.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("SetLayer refused on " + GetPath() + ": layers are 0-31");
        return;
    }
    layer_ = layer;
}

// Compares the object's own flag, not its state in the hierarchy, so a change under an inactive
// parent is still recorded.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    detail::RuntimeAccess::RefreshActive(Runtime::Current(), this);
}

// Takes ownership of c, which must not be null, and keeps the address of type, which must outlive
// the component.
Component* GameObject::Attach(std::unique_ptr<Component> c, const TypeInfo& type) {
    Component* p = c.get();
    // Awake or OnEnable may destroy the component inside OnComponentAttached; the Ref notices, and
    // the caller gets null instead of a dangling pointer.
    Ref<Component> self(p);
    p->gameObject_ = this;
    p->type_ = &type;
    components_.PushBack(std::move(c));
    ++componentAdds_;
    detail::RuntimeAccess::OnComponentAttached(Runtime::Current(), p);
    return self ? p : nullptr;
}

// The new transform takes over state, parent and children, and each pointer to the old one is
// redirected before the swap frees it.
Component* GameObject::ReplaceTransform(std::unique_ptr<Transform> t, const TypeInfo& type) {
    Transform* old = transform_;
    Transform* nt = t.get();
    nt->gameObject_ = this;
    nt->objectSlot_ = RefSlot();
    nt->objectGeneration_ = RefGeneration();
    nt->type_ = &type;
    nt->CopyStateFrom(*old);
    nt->parent_ = old->parent_;
    nt->children_ = std::move(old->children_);
    old->children_.Clear();
    for (Transform* ch : nt->children_) ch->parent_ = nt;
    // A transform is listed either by its parent or, without one, among its scene's roots, so just
    // one of the two lists needs the new pointer.
    if (nt->parent_) {
        nt->parent_->children_.Replace(old, nt);
    } else if (SceneRecord* r = S().FindScene(sceneHandle_)) {
        r->roots.Replace(old, nt);
    }
    components_.Swap(0, std::move(t));  // the old transform dies here
    // The swap leaves the size alone, so this count is what changes GetComponentListVersion: with
    // 4 components, (5 << 32) | 4 becomes (6 << 32) | 4.
    ++componentAdds_;
    transform_ = nt;
    nt->Touch();
    Ref<Component> self(nt);
    detail::RuntimeAccess::OnComponentAttached(Runtime::Current(), nt);
    return self ? nt : nullptr;
}

// A type registered without a factory is refused like an unknown one.
Component* GameObject::AddComponent(const std::string& typeName) {
    Runtime& rt = Runtime::Current();
    const TypeInfo* info = rt.Types().Find(typeName);
    if (!info || !info->factory) {
        Debug::LogError("AddComponent: unknown component type \"" + typeName + "\"");
        return nullptr;
    }
    std::unique_ptr<Component> c(info->factory());
    // The transform case needs a unique_ptr of the derived type, so ownership is released from c
    // and wrapped again at once.
    if (auto* t = dynamic_cast<Transform*>(c.get())) {
        c.release();
        return ReplaceTransform(std::unique_ptr<Transform>(t), *info);
    }
    return Attach(std::move(c), *info);
}

std::vector<Component*> GameObject::GetAllComponents() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (Component* c : components_) out.push_back(c);
    return out;
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || size_t(index) >= components_.size()) return nullptr;
    return components_[size_t(index)];
}

// The Refs are a snapshot: a called method may add or destroy components. Those added meanwhile do
// not get this message, and destroyed or pending ones are skipped.
void GameObject::SendMessage(const std::string& name, Value arg) {
    Runtime& rt = Runtime::Current();
    std::vector<Ref<Component>> comps;
    for (Component* c : components_) comps.emplace_back(c);
    for (auto& r : comps)
        if (Component* c = r.Get())
            if (!c->IsDestroyPending() && c->GetTypeInfo().FindMethod(name)) detail::RuntimeAccess::CallMethod(rt, c, name, arg);
}

// Collects all receivers before the first call, so a method that reshapes the tree does not change
// who is reached. The active test covers descendants only; the object itself gets the message even
// when inactive.
void GameObject::BroadcastMessage(const std::string& name, Value arg) {
    std::vector<Ref<GameObject>> all;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        all.emplace_back(const_cast<GameObject*>(g));
        auto& ch = g->transform_->children_;
        // Children are pushed last first so they pop in sibling order: with children A and B, and
        // A1 under A, the order is self, A, A1, B.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it)
            if ((*it)->GetGameObject()->activeInHierarchy_) stack.push_back((*it)->GetGameObject());
    }
    for (auto& r : all)
        if (GameObject* g = r.Get()) g->SendMessage(name, arg);
}

void Runtime::CallMethod(Component* c, const std::string& name, const Value& arg) {
    const MethodInfo* m = c->GetTypeInfo().FindMethod(name);
    if (!m) return;
    // cast turns the Component pointer into the one the reflected method expects; without it the
    // call is silently dropped.
    void* self = c->GetTypeInfo().cast ? c->GetTypeInfo().cast(c) : nullptr;
    if (!self) return;
    CallGuarded(c, name.c_str(), [&] { m->call(self, arg); });
}

// Depth first, self before children. An inactive object ends the search of its whole branch.
static GameObject* FindIn(GameObject* g, const std::string& name) {
    if (!g->IsActiveInHierarchy()) return nullptr;
    if (g->GetName() == name) return g;
    Transform* t = g->GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i)
        if (GameObject* f = FindIn(t->GetChild(i)->GetGameObject(), name)) return f;
    return nullptr;
}

// Searches the active scene first, then the other live ones, and returns the first match.
GameObject* GameObject::Find(const std::string& nameOrPath) {
    RuntimeState& s = S();
    std::vector<int> order{s.activeScene};
    for (auto& [h, r] : s.scenes)
        if (h != s.activeScene && r.live) order.push_back(h);
    // Decided before the leading slash is cut, so "/A" still counts as a path and matches roots
    // only, while "A" matches at any depth.
    bool isPath = nameOrPath.find('/') != std::string::npos;
    std::string path = nameOrPath;
    if (isPath && path.front() == '/') path.erase(0, 1);
    for (int h : order) {
        SceneRecord* r = s.FindScene(h);
        if (!r) continue;
        for (Transform* rootTransform : r->roots) {
            GameObject* root = rootTransform->GetGameObject();
            if (isPath) {
                // "A/B/C" splits into root name "A" and "B/C", which is looked up below that root.
                // If that fails, later roots of the same name are still tried.
                size_t slash = path.find('/');
                std::string first = path.substr(0, slash);
                if (root->GetName() != first) continue;
                Transform* t = slash == std::string::npos ? root->GetTransform()
                                                          : root->GetTransform()->Find(path.substr(slash + 1));
                if (t && t->GetGameObject()->IsActiveInHierarchy()) return t->GetGameObject();
            } else if (GameObject* f = FindIn(root, nameOrPath)) {
                return f;
            }
        }
    }
    return nullptr;
}

// Goes through scenes in the order of s.scenes, not active scene first as Find does. The stack is
// empty after each scene and is reused.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    RuntimeState& s = S();
    std::vector<GameObject*> stack;
    for (auto& [h, r] : s.scenes) {
        if (!r.live) continue;
        for (auto it = r.roots.rbegin(); it != r.roots.rend(); ++it) stack.push_back((*it)->GetGameObject());
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (!g->IsActiveInHierarchy()) continue;
            if (g->tag_ == tag) out.push_back(g);
            auto& ch = g->transform_->children_;
            for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->GetGameObject());
        }
    }
    return out;
}

// Builds the full list even though one object is wanted, so it costs as much as
// FindGameObjectsWithTag.
GameObject* GameObject::FindWithTag(const std::string& tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::string GameObject::GetPath() const {
    std::string path = name_;
    for (Transform* t = transform_->GetParent(); t; t = t->GetParent()) path = t->GetGameObject()->GetName() + "/" + path;
    return path;
}

Component* detail::ReplaceTransformOf(GameObject* go, std::unique_ptr<Transform> t, const TypeInfo& type) {
    return go->ReplaceTransform(std::move(t), type);
}

Component* detail::AttachCopy(GameObject* go, std::unique_ptr<Component> c, const TypeInfo& type) {
    return go->Attach(std::move(c), type);
}

// Writes the flag directly, without the SetComponentEnabled step that SetEnabled goes through.
void detail::CopyEnabled(const Component* from, Component* to) { to->enabled_ = from->enabled_; }

// ---- scenes membership ----

void detail::DetachFromScene(GameObject* go) {
    RuntimeState& s = S();
    if (SceneRecord* r = s.FindScene(go->GetScene().GetHandle())) r->roots.Remove(go->GetTransform());
}

// Each object stores its own scene handle, so the whole subtree is rewritten, inactive objects
// included.
void detail::SetSceneRecursive(GameObject* go, int handle) {
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->sceneHandle_ = handle;
        Transform* t = g->GetTransform();
        for (int i = 0; i < t->GetChildCount(); ++i) stack.push_back(t->GetChild(i)->GetGameObject());
    }
}

// Detaching comes first because it finds the old root list through the handle that
// SetSceneRecursive overwrites. The parent link is not touched, so go should be a root.
void detail::MoveToScene(GameObject* go, int handle) {
    BumpHierarchyVersion();
    DetachFromScene(go);
    SetSceneRecursive(go, handle);
    if (SceneRecord* r = S().FindScene(handle)) r->roots.PushBack(go->GetTransform());
    detail::RuntimeAccess::RefreshActive(Runtime::Current(), go);
}

// ---- Component / Behaviour ----

Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

const std::string& Component::GetName() const {
    // Static, so the returned reference stays valid for a component without an object.
    static const std::string none;
    return gameObject_ ? gameObject_->GetName() : none;
}

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
}

// The next three read gameObject_ or type_ directly and need an attached component.
const std::string& Component::GetTag() const { return gameObject_->GetTag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }
const std::string& Component::GetTypeName() const { return type_->name; }

void Behaviour::SetEnabled(bool enabled) { detail::RuntimeAccess::SetComponentEnabled(Runtime::Current(), this, enabled); }

bool Behaviour::IsActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->IsActiveInHierarchy(); }

void MonoBehaviour::DispatchTriggerEnter2D(MonoBehaviour* target, Collider2D* other) {
    if (!target || target->IsDestroyPending()) return;
    detail::RuntimeAccess::CallGuarded(Runtime::Current(), target, "OnTriggerEnter2D", [&] { target->OnTriggerEnter2D(other); });
}
void MonoBehaviour::DispatchTriggerStay2D(MonoBehaviour* target, Collider2D* other) {
    if (!target || target->IsDestroyPending()) return;
    detail::RuntimeAccess::CallGuarded(Runtime::Current(), target, "OnTriggerStay2D", [&] { target->OnTriggerStay2D(other); });
}
// Unlike enter and stay, exit is also delivered to a target that is pending destroy.
void MonoBehaviour::DispatchTriggerExit2D(MonoBehaviour* target, Collider2D* other) {
    if (!target) return;
    detail::RuntimeAccess::CallGuarded(Runtime::Current(), target, "OnTriggerExit2D", [&] { target->OnTriggerExit2D(other); });
}

}  // namespace engine
