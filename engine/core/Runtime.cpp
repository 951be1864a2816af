#include "engine/core/Runtime.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

namespace engine {

namespace {
Runtime* current = nullptr;
std::unique_ptr<Runtime>& DefaultRuntime() {
    static std::unique_ptr<Runtime> rt;
    return rt;
}
constexpr int kMaxFixedStepsPerFrame = 50;
constexpr int kMaxDestroyRounds = 16;
// How many queued visits (or queued destroys) ahead the walks fetch objects.
constexpr size_t kVisitAhead = 8;
constexpr int kListFixed = 0, kListUpdate = 1, kListLate = 2;

std::string Describe(Component* c) {
    std::string path = c->GetGameObject() ? c->GetGameObject()->GetPath() : std::string("?");
    return c->GetTypeName() + " on " + path;
}

// Whether the component's class leaves every one of `calls` (detail::QuietCall) as the empty default.
bool LeavesEmpty(const Component* c, uint8_t calls) { return (c->GetTypeInfo().quiet & calls) == calls; }

// Asks for the first `lines` cache lines of an object; a null or stale address is harmless.
void FetchLines(const void* p, int lines) {
    for (int line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const char*>(p) + 64 * line);
}

// A list is taken to be worked through while calls may fill it anew: the new one starts in the buffer given back
// by the last pass (KeepBuffer), so neither grows from nothing every frame.
template <class T>
std::vector<T> TakeList(std::vector<T>& list, std::vector<T>& spare) {
    std::vector<T> taken = std::move(list);
    list = std::move(spare);
    list.clear();
    return taken;
}
template <class T>
void KeepBuffer(std::vector<T>& taken, std::vector<T>& spare) {
    taken.clear();
    spare = std::move(taken);
}
}  // namespace

Runtime::Runtime(RuntimeSettings settings) : s_(std::make_unique<RuntimeState>()) {
    s_->settings = std::move(settings);
    s_->resourcesRoot = s_->settings.assetRoot + "/resources";
    if (s_->settings.registerCoreTypes) RegisterCoreComponents(s_->types);
    auto make = [&](const std::string& name, bool live) {
        int h = s_->nextSceneHandle++;
        SceneRecord r;
        r.handle = h;
        r.name = name;
        r.live = live;
        s_->scenes[h] = r;
        return h;
    };
    s_->holderScene = make("(templates)", false);
    s_->dontDestroyScene = make("DontDestroyOnLoad", true);
    s_->activeScene = make("Untitled", true);
    previous_ = current;
    current = this;
}

Runtime::~Runtime() {
    Runtime* self = this;
    if (current != self) current = self;  // teardown code reaching Current() lands here
    // Sequence frames first: they may hold objects' state.
    for (auto& t : s_->tasks) {
        t->root = Sequence{};
        if (t->work) t->work->tasks.clear();  // owners must not reach the entries freed here
    }
    for (auto& e : s_->invokes)
        if (e->work) e->work->invokes.clear();
    s_->tasks.clear();
    s_->invokes.clear();
    s_->pendingStart.clear();
    for (auto& l : s_->lists) l.clear();
    // Objects next (no callbacks), then services, which objects' destructors may still reach.
    while (!s_->objects.empty()) {
        GameObject* root = s_->objects.back();
        while (root->GetTransform()->GetParent()) root = root->GetTransform()->GetParent()->GetGameObject();
        Teardown(root, false);
    }
    s_->templates.clear();
    while (!s_->services.empty()) s_->services.pop_back();
    current = previous_;
}

Runtime& Runtime::Current() {
    if (current) return *current;
    auto& d = DefaultRuntime();
    d = std::make_unique<Runtime>();
    return *current;
}

bool Runtime::HasCurrent() { return current != nullptr; }

TypeRegistry& Runtime::Types() { return s_->types; }
RuntimeSettings& Runtime::Settings() { return s_->settings; }
int Runtime::GetObjectCount() const { return int(s_->objects.size()); }

RuntimeService* Runtime::FindService(std::type_index t) {
    for (auto& [type, svc] : s_->services)
        if (type == t) return svc.get();
    return nullptr;
}

void Runtime::AddService(std::type_index t, std::unique_ptr<RuntimeService> s) {
    s_->services.emplace_back(t, std::move(s));
}

void Runtime::RunStage(FrameStage stage) {
    // Index loop: a stage may create further services.
    for (size_t i = 0; i < s_->services.size(); ++i) {
        RuntimeService* svc = s_->services[i].second.get();
        try {
            svc->OnStage(stage);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in service: ") + e.what());
        } catch (...) {
            Debug::LogError("Exception in service: unknown exception");
        }
    }
}

void Runtime::CallGuarded(Component* c, const char* what, detail::FunctionRef<void()> fn) {
    Ref<Component> self(c);
    const TypeInfo* type = c->type_;
    try {
        fn();
    } catch (const std::exception& e) {
        Report(self ? c : nullptr, type, what, e.what());
    } catch (...) {
        Report(self ? c : nullptr, type, what, "unknown exception");
    }
}

// ---- objects ----

GameObject* Runtime::NewGameObject(std::string name, Transform* parent, int sceneHandle, bool activate) {
    auto* go = new GameObject();
    go->name_ = std::move(name);
    go->registryIndex_ = uint32_t(s_->objects.size());
    s_->objects.push_back(go);
    // Every member has its own initializer: no zero fill first, as make_unique's value-initialisation would do.
    std::unique_ptr<Transform> t(new Transform);
    Transform* tp = t.get();
    tp->gameObject_ = go;
    tp->objectSlot_ = go->RefSlot();
    tp->objectGeneration_ = go->RefGeneration();
    tp->type_ = &TypeInfoOf<Transform>();
    tp->awoken_ = false;
    go->components_.PushBack(std::move(t));
    go->transform_ = tp;
    if (parent) {
        go->sceneHandle_ = parent->GetGameObject()->sceneHandle_;
        tp->parent_ = parent;
        parent->children_.PushBack(tp);
        if (parent->GetGameObject()->destroyPending_) MarkDestroy(go);  // made under a dying tree: dies with it
    } else {
        go->sceneHandle_ = sceneHandle;
        if (SceneRecord* r = s_->FindScene(sceneHandle)) r->roots.PushBack(tp);
    }
    BumpHierarchyVersion();
    tp->Touch();
    if (activate) RefreshActive(go);
    return go;
}

void Runtime::OnComponentAttached(Component* c) {
    auto* mb = c->behaviour_ ? static_cast<MonoBehaviour*>(c) : nullptr;
    c->hooks_ = c->type_->hooks;
    if (mb) {
        const uint8_t bits[3] = {detail::kHookFixedUpdate, detail::kHookUpdate, detail::kHookLateUpdate};
        for (int k = 0; k < 3; ++k) {
            if (c->hooks_ & bits[k]) {
                mb->listIndex_[k] = int(s_->lists[k].size());
                s_->lists[k].push_back(mb);
            }
        }
    }
    if (c->gameObject_->destroyPending_) {  // added to a dying object: it goes with it and gets no calls
        c->destroyPending_ = true;
        return;
    }
    if (c->gameObject_->activeInHierarchy_ && s_->activationSuspended == 0) ActivateComponent(c);
}

void Runtime::SuspendActivation(bool suspend) { s_->activationSuspended += suspend ? 1 : -1; }

void Runtime::ActivateIfLive(Component* c) {
    if (c && c->gameObject_->activeInHierarchy_) ActivateComponent(c);
}

// Every call below may destroy the component or its object at once (DestroyImmediate): each is followed by a
// check of the handle before the component is read again.
void Runtime::ActivateComponent(Component* c) {
    if (c->IsDestroyPending() || c->diedInCreation_) return;
    Ref<Component> self(c);
    GameObject* go = c->gameObject_;
    auto* mb = c->behaviour_ ? static_cast<MonoBehaviour*>(c) : nullptr;
    bool creating = !c->awoken_;
    if (creating) {
        c->awoken_ = true;
        c->creating_ = true;
        if (mb && !LeavesEmpty(c, detail::kQuietAwake)) {
            CallGuarded(c, "Awake", [mb] { mb->Awake(); });
            if (!self) return;
            if (c->IsDestroyPending()) {
                c->diedInCreation_ = true;
                c->creating_ = false;
                return;
            }
        }
    }
    if (!go->activeInHierarchy_ || !c->enabled_ || c->live_) {
        c->creating_ = false;
        return;
    }
    c->live_ = true;
    if (!LeavesEmpty(c, detail::kQuietEnable)) {
        CallGuarded(c, "OnEnable", [c, mb] {
            c->OnComponentEnable();
            if (mb) mb->OnEnable();
        });
        if (!self) return;
    }
    c->creating_ = false;
    if (c->IsDestroyPending()) {
        if (creating) c->diedInCreation_ = true;
        c->runnable_ = false;
        return;
    }
    if (mb && !c->started_) s_->pendingStart.push_back(self);
    c->runnable_ = c->live_ && c->started_;
}

void Runtime::DeactivateComponent(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    c->runnable_ = false;
    auto* mb = c->behaviour_ ? static_cast<MonoBehaviour*>(c) : nullptr;
    if (c->diedInCreation_ || LeavesEmpty(c, detail::kQuietDisable)) return;
    CallGuarded(c, "OnDisable", [c, mb, self = Ref<Component>(c)] {
        if (mb) mb->OnDisable();
        if (self) c->OnComponentDisable();
    });
}

// Depth first, parents before children, without recursion. A child is visited only while it is still under the
// parent that queued it, and every object re-checks its own state, so a call that deactivates, moves or destroys
// an object of the walk takes effect for the rest of it.
void Runtime::RefreshActive(GameObject* top) {
    auto shouldBeActive = [this](const GameObject* go) {
        bool should = go->activeSelf_;
        if (Transform* parent = go->transform_->parent_) {
            should = should && parent->GetGameObject()->activeInHierarchy_;
        } else {
            SceneRecord* r = s_->FindScene(go->sceneHandle_);
            should = should && r && r->live;
        }
        if (go->IsDestroyPending() && should) should = go->activeInHierarchy_;  // a dying object is not woken
        return should;
    };
    // An object with nothing under it and no component but a transform that takes no calls (every new object):
    // nothing can run in between, so no walk state is needed.
    if (top->components_.size() == 1 && top->transform_->children_.Empty() &&
        LeavesEmpty(top->transform_, detail::kQuietEnable | detail::kQuietDisable)) {
        const bool should = shouldBeActive(top);
        if (should == top->activeInHierarchy_) return;
        top->activeInHierarchy_ = should;
        if (should) {
            ActivateComponent(top->transform_);
        } else {
            DeactivateComponent(top->transform_);
        }
        return;
    }
    PerLevel<RuntimeState::ActivationScratch>::Use level(s_->activationScratch);
    RuntimeState::ActivationScratch& scratch = *level;
    using Visit = RuntimeState::ActivationScratch::Visit;
    auto& stack = scratch.stack;
    auto& comps = scratch.comps;
    stack.assign(1, Visit{Ref<GameObject>(top), nullptr, nullptr});
    while (!stack.empty()) {
        Visit v = stack.back();
        stack.pop_back();
        // Wide trees outgrow the caches: fetch the objects of the next visits ahead, their game objects and
        // transforms first, then (once the game object is in) their other components.
        if (stack.size() >= 2 * kVisitAhead) {
            const Visit& a = stack[stack.size() - 2 * kVisitAhead];
            FetchLines(detail::LookupObject(a.object.RefSlot(), a.object.RefGeneration()), 3);
            FetchLines(a.ahead, 3);
        }
        if (stack.size() >= kVisitAhead) {
            const Visit& a = stack[stack.size() - kVisitAhead];
            if (const GameObject* g = a.object.Get())
                for (const Component* c : g->components_) FetchLines(c, 1);
        }
        GameObject* go = v.object.Get();
        if (!go || (v.parent && go->transform_->parent_ != v.parent)) continue;
        const bool should = shouldBeActive(go);
        if (should == go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = should;
        // Snapshot: calls may add or destroy components.
        comps.clear();
        for (Component* c : go->components_) comps.emplace_back(c);
        for (size_t i = 0; i < comps.size(); ++i) {
            if (!v.object || go->activeInHierarchy_ != should) break;  // destroyed, or a call flipped us back
            Component* c = comps[i].Get();
            if (!c) continue;
            if (should) {
                ActivateComponent(c);
            } else {
                DeactivateComponent(c);
                if (comps[i]) StopSequencesOf(c);
            }
        }
        if (!v.object) continue;
        const auto& list = go->transform_->children_;
        const auto& handles = list.Handles();
        const auto& children = list.Items();
        for (size_t i = handles.size(); i-- > 0;)
            stack.push_back({Ref<GameObject>::FromHandle(handles[i].slot, handles[i].generation), go->transform_,
                             children[i]});
    }
}

void Runtime::SetComponentEnabled(Component* c, bool enabled) {
    if (c->enabled_ == enabled) return;
    c->enabled_ = enabled;
    if (!c->gameObject_->activeInHierarchy_) return;
    if (enabled) {
        ActivateComponent(c);
    } else {
        DeactivateComponent(c);
    }
}

// ---- destruction ----
//
// Destroy marks an object with its subtree (or one component) and queues it; the end of the frame tears the
// queue down through Teardown, the one path DestroyImmediate, scene unloads and the runtime's own end share.
// A dying mark is never taken back: an object made under a dying one, moved under one, or moved out of one
// before the end of the frame dies at the end of the frame too, wherever it is then.

void Runtime::MarkComponent(Component* c) {
    c->destroyPending_ = true;
    c->runnable_ = false;
    if (c->creating_) c->diedInCreation_ = true;
}

void Runtime::MarkDestroy(Object* o) {
    if (!o || o->destroyPending_) return;
    auto* go = o->kind_ == Object::Kind::GameObject ? static_cast<GameObject*>(o) : nullptr;
    if (go) {
        // What is destroyed has often not been touched for long: ask for all of it at once, not line by line.
        FetchLines(go, 3);
        FetchLines(go->transform_, 3);
    }
    if (go && go->transform_->children_.Empty()) {
        go->destroyPending_ = true;
        for (Component* c : go->components_) MarkComponent(c);
    } else if (go) {
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (g->destroyPending_ && g != go) continue;  // marked (and queued) before, with its subtree
            g->destroyPending_ = true;
            for (Component* c : g->components_) MarkComponent(c);
            for (Transform* t : g->transform_->children_) stack.push_back(t->GetGameObject());
        }
    } else if (o->kind_ == Object::Kind::Component) {
        auto* c = static_cast<Component*>(o);
        if (c == c->gameObject_->transform_) {
            Debug::LogError("Destroy refused: a transform goes only with its game object");
            return;
        }
        MarkComponent(c);
    } else {
        o->destroyPending_ = true;
    }
    s_->destroyQueue.emplace_back(o);
}

void Runtime::OnReparented(GameObject* go) {
    if (go->destroyPending_) {
        s_->destroyQueue.emplace_back(go);  // it may have left its dying tree: it still goes this frame
    } else if (Transform* p = go->transform_->parent_; p && p->GetGameObject()->destroyPending_) {
        MarkDestroy(go);
    }
}

void Runtime::DestroyNow(Object* o) {
    if (o->kind_ == Object::Kind::Component) {
        auto* c = static_cast<Component*>(o);
        if (c == c->gameObject_->transform_) {
            Debug::LogError("Destroy refused: a transform goes only with its game object");
            return;
        }
        MarkComponent(c);
    } else if (o->kind_ == Object::Kind::GameObject) {
        MarkDestroy(o);
    }
    Teardown(o, true);
}

void Runtime::ProcessDestroyQueue() {
    for (int round = 0; round < kMaxDestroyRounds && !s_->destroyQueue.empty(); ++round) {
        auto queue = TakeList(s_->destroyQueue, s_->spareDestroyQueue);
        for (size_t i = 0; i < queue.size(); ++i) {
            // What dies at the end of a frame was mostly made long ago and has left the caches: fetch the next
            // few ahead, the objects first, then (once those are in) a game object's transform and components.
            if (i + 2 * kVisitAhead < queue.size()) {
                const auto& a = queue[i + 2 * kVisitAhead];
                FetchLines(detail::LookupObject(a.RefSlot(), a.RefGeneration()), 3);
            }
            if (i + kVisitAhead < queue.size()) {
                const Object* o = queue[i + kVisitAhead].Get();
                if (o && o->kind_ == Object::Kind::GameObject) {
                    const auto* g = static_cast<const GameObject*>(o);
                    FetchLines(g->transform_, 3);
                    for (const Component* c : g->components_) FetchLines(c, 1);
                }
            }
            if (Object* o = queue[i].Get()) Teardown(o, true);
        }
        KeepBuffer(queue, s_->spareDestroyQueue);
    }
}

void Runtime::RemoveFromLists(Component* c) {
    if (!c->behaviour_) return;  // only behaviours are listed
    auto* mb = static_cast<MonoBehaviour*>(c);
    for (int k = 0; k < 3; ++k) {
        if (mb->listIndex_[k] >= 0) {
            s_->lists[k][size_t(mb->listIndex_[k])] = nullptr;
            ++s_->listHoles[k];
            mb->listIndex_[k] = -1;
        }
    }
}

void Runtime::CallOnDestroy(Component* c) {
    if (!c->awoken_ || c->diedInCreation_ || c->destroyed_) return;
    c->destroyed_ = true;
    if (LeavesEmpty(c, detail::kQuietDestroy)) return;
    auto* mb = c->behaviour_ ? static_cast<MonoBehaviour*>(c) : nullptr;
    CallGuarded(c, "OnDestroy", [c, mb, self = Ref<Component>(c)] {
        if (mb) mb->OnDestroy();
        if (self) c->OnComponentDestroy();
    });
}

void Runtime::ReleaseComponent(Component* c) {
    c->destroyPending_ = true;
    c->runnable_ = false;
    c->destroyed_ = true;
    detail::ForgetOwner(c);
    RemoveFromLists(c);
}

void Runtime::Teardown(Object* o, bool callbacks) {
    if (o->kind_ == Object::Kind::Component) {
        auto* c = static_cast<Component*>(o);
        Ref<Component> self(c);
        if (callbacks) {
            DeactivateComponent(c);
            if (self) CallOnDestroy(c);
        }
        if (!self) return;  // a nested destroy took it
        ReleaseComponent(c);
        auto& comps = c->gameObject_->components_;
        for (size_t i = 0; i < comps.size(); ++i) {
            if (comps[i] == c) {
                comps.Take(i).reset();
                break;
            }
        }
        return;
    }
    if (o->kind_ != Object::Kind::GameObject) return;
    auto* top = static_cast<GameObject*>(o);
    // Takes a told object out of its parent or scene, before its tree is freed.
    auto detach = [](GameObject* g) {
        Transform* t = g->transform_;
        if (t->parent_) {
            t->parent_->children_.Remove(t);
            t->parent_ = nullptr;
        } else {
            detail::DetachFromScene(g);
        }
    };
    // Frees one object whose children are gone already.
    auto free = [this](GameObject* x) {
        for (Component* c : x->components_) ReleaseComponent(c);
        x->transform_->children_.Clear();
        auto& objects = s_->objects;
        const uint32_t at = x->registryIndex_;
        if (at < objects.size() && objects[at] == x) {  // not one of another runtime's
            objects[at] = objects.back();
            objects[at]->registryIndex_ = at;
            objects.pop_back();
            delete x;
        }
    };
    // A leaf whose components all leave OnDisable and OnDestroy empty: no call can run, so nothing can be
    // added, moved or destroyed meanwhile, and the object goes at once with the same marks a full pass sets.
    const bool quietLeaf = top->transform_->children_.Empty() &&
                           std::all_of(top->components_.begin(), top->components_.end(), [](const Component* c) {
                               return LeavesEmpty(c, detail::kQuietDisable | detail::kQuietDestroy);
                           });
    if (quietLeaf) {
        top->destroyPending_ = true;
        top->activeInHierarchy_ = false;
        for (Component* c : top->components_) {
            MarkComponent(c);
            if (callbacks) {
                DeactivateComponent(c);
                CallOnDestroy(c);
            }
        }
        detach(top);
        free(top);
        Transform::BumpChangeCount();
        BumpHierarchyVersion();
        return;
    }
    const uint64_t pass = ++s_->teardownPasses;
    auto collected = [pass](const GameObject* g) { return g->teardownPass_ == pass; };
    PerLevel<RuntimeState::TeardownScratch>::Use level(s_->teardownScratch);
    RuntimeState::TeardownScratch& scratch = *level;
    // Objects of this teardown in the order they are told, parents before children, each once.
    auto& told = scratch.told;
    auto& batch = scratch.batch;
    auto& stack = scratch.stack;
    auto& comps = scratch.comps;
    auto& order = scratch.order;
    told.clear();
    batch.clear();
    // Adds to `batch` what hangs under `from` and was not collected yet; walks through collected objects.
    auto gather = [&](GameObject* from) {
        stack.assign(1, from);
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (!collected(g)) {
                g->teardownPass_ = pass;
                batch.emplace_back(g);
            }
            const auto& ch = g->transform_->children_;
            for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->GetGameObject());
        }
    };
    // Told objects not under another told one: their subtrees together hold everything of this teardown.
    auto forEachTop = [&](const auto& fn) {
        for (size_t i = 0; i < told.size(); ++i) {
            GameObject* g = told[i].Get();
            if (!g) continue;
            Transform* p = g->transform_->parent_;
            if (p && collected(p->GetGameObject())) continue;
            fn(g);
        }
    };
    gather(top);
    for (int round = 0; round < kMaxDestroyRounds && !batch.empty(); ++round) {
        if (callbacks) {
            // OnDisable for the whole batch first, then OnDestroy; each component gets each call at most once.
            for (auto& r : batch)
                if (GameObject* g = r.Get()) {
                    g->destroyPending_ = true;
                    g->activeInHierarchy_ = false;
                    comps.clear();
                    for (Component* c : g->components_) comps.emplace_back(c);
                    for (auto& cr : comps)
                        if (Component* c = cr.Get()) {
                            MarkComponent(c);
                            DeactivateComponent(c);
                        }
                }
            for (auto& r : batch)
                if (GameObject* g = r.Get()) {
                    comps.clear();
                    for (Component* c : g->components_) comps.emplace_back(c);
                    for (auto& cr : comps)
                        if (Component* c = cr.Get()) CallOnDestroy(c);
                }
        }
        told.insert(told.end(), batch.begin(), batch.end());
        batch.clear();
        if (!callbacks) break;
        // The calls may have put objects under told ones: those are told in the next round.
        forEachTop(gather);
    }
    told.insert(told.end(), batch.begin(), batch.end());  // past the round limit: freed without calls
    // Free every told object wherever it is now (a call may have moved it) with whatever hangs under it,
    // children before parents.
    bool freedAny = false;
    forEachTop([&](GameObject* g) {
        detach(g);
        order.clear();
        stack.assign(1, g);
        while (!stack.empty()) {
            GameObject* x = stack.back();
            stack.pop_back();
            order.push_back(x);
            for (Transform* ch : x->transform_->children_) stack.push_back(ch->GetGameObject());
        }
        for (auto it = order.rbegin(); it != order.rend(); ++it) free(*it);
        freedAny = true;
    });
    if (freedAny) {
        Transform::BumpChangeCount();
        BumpHierarchyVersion();
    }
}

// ---- frame ----

// `c` is null when the call destroyed its own component before throwing.
void Runtime::Report(Component* c, const TypeInfo* type, const char* what, const char* message) {
    std::string who = c ? Describe(c) : "a destroyed " + (type ? type->name : std::string("component"));
    Debug::LogError(std::string("Exception in ") + what + " of " + who + ": " + message);
}

template <int K>
void Runtime::RunList() {
    static constexpr const char* kNames[3] = {"FixedUpdate", "Update", "LateUpdate"};
    RuntimeState& s = *s_;
    auto& list = s.lists[K];
    const size_t n = list.size();
    // Once the holes are a good part of the list, the pass closes them up as it goes: it reads every entry
    // anyway, so the moved ones learn their new index without a second walk over all behaviours.
    const bool closeUp = s.listDepth == 0 && s.listHoles[K] > 64 && s.listHoles[K] * 8 > n;
    size_t kept = 0, dropped = 0;
    ++s.listDepth;
    for (size_t i = 0; i < n; ++i) {
        MonoBehaviour* b = list[i];
        if (!b) {
            ++dropped;
            continue;
        }
        size_t at = i;
        if (closeUp) {
            at = kept++;
            if (at != i) {
                list[at] = b;
                list[i] = nullptr;
                b->listIndex_[K] = int(at);
            }
        }
        if (!b->runnable_) continue;
        try {
            if constexpr (K == kListFixed) b->FixedUpdate();
            if constexpr (K == kListUpdate) b->Update();
            if constexpr (K == kListLate) b->LateUpdate();
        } catch (const std::exception& e) {
            Report(list[at] == b ? b : nullptr, nullptr, kNames[K], e.what());  // a freed one left its slot
        } catch (...) {
            Report(list[at] == b ? b : nullptr, nullptr, kNames[K], "unknown exception");
        }
    }
    --s.listDepth;
    if (!closeUp) return;
    // Only holes are left behind the kept entries; what the calls added moves down after them.
    for (size_t i = n; i < list.size(); ++i) {
        MonoBehaviour* b = list[i];
        if (!b) {
            ++dropped;
            continue;
        }
        list[kept] = b;
        b->listIndex_[K] = int(kept);
        ++kept;
    }
    list.resize(kept);
    s.listHoles[K] -= dropped;
}

void Runtime::RunUpdates(int k) {
    if (k == kListFixed) RunList<kListFixed>();
    if (k == kListUpdate) RunList<kListUpdate>();
    if (k == kListLate) RunList<kListLate>();
}

void Runtime::RunStarts() {
    if (s_->pendingStart.empty()) return;
    auto pending = TakeList(s_->pendingStart, s_->spareStart);
    for (auto& r : pending) {
        Component* c = r.Get();
        if (!c || c->started_ || c->IsDestroyPending() || !c->live_) continue;
        c->started_ = true;
        c->runnable_ = true;
        if (c->hooks_ & detail::kHookStart) {
            auto* mb = static_cast<MonoBehaviour*>(c);
            CallGuarded(c, "Start", [mb] { mb->Start(); });
        }
    }
    KeepBuffer(pending, s_->spareStart);
}

void Runtime::Frame(float realSeconds) {
    RuntimeState& s = *s_;
    if (realSeconds < 0) realSeconds = 0;
    s.frameCount++;
    s.unscaledDeltaTime = realSeconds;
    s.unscaledTime += realSeconds;
    s.realtime += realSeconds;
    float cut = std::min(realSeconds, s.settings.maximumDeltaTime);
    s.deltaTime = cut * s.timeScale;
    s.time += s.deltaTime;

    RunStage(FrameStage::Input);

    s.fixedAccumulator += s.deltaTime;
    const double step = s.settings.fixedDeltaTime;
    for (int n = 0; n < kMaxFixedStepsPerFrame && s.fixedAccumulator + 1e-7 >= step; ++n) {
        s.fixedAccumulator -= step;
        s.fixedTime += step;
        RunStarts();
        s.inFixedStep = true;
        RunUpdates(kListFixed);
        RunStage(FrameStage::FixedStep);
        detail::ResumeSequences(*this, detail::WaitKind::FixedUpdate);
        s.inFixedStep = false;
    }
    if (s.fixedAccumulator > step) s.fixedAccumulator = 0;  // more steps than allowed: drop the backlog

    // What became active last frame starts before it can be touched, whether or not a fixed step ran.
    RunStarts();
    RunStage(FrameStage::PointerEvents);
    RunStarts();
    RunUpdates(kListUpdate);

    RunStage(FrameStage::Network);
    detail::ResumeSequences(*this, detail::WaitKind::NextFrame);
    detail::RunInvokes(*this);
    RunStage(FrameStage::Tweens);
    RunStage(FrameStage::Animation);

    RunUpdates(kListLate);
    RunStage(FrameStage::LateFrame);

    EndOfFrame();
}

void Runtime::EndOfFrame() {
    detail::ResumeSequences(*this, detail::WaitKind::EndOfFrame);
    ProcessDestroyQueue();
    LoadPendingScene();
    detail::CompactScheduler(*this);
}

void Runtime::AdvanceRealtime(float seconds) {
    if (seconds > 0) s_->realtime += seconds;
}

void detail::ForEachBehaviour(RuntimeState& s, const std::function<void(MonoBehaviour*)>& fn) {
    std::vector<Ref<MonoBehaviour>> all;
    std::vector<GameObject*> stack;
    for (auto& [h, scene] : s.scenes) {
        if (!scene.live) continue;
        for (auto it = scene.roots.rbegin(); it != scene.roots.rend(); ++it) stack.push_back((*it)->GetGameObject());
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            for (Component* c : g->GetAllComponents())
                if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) all.emplace_back(mb);
            Transform* t = g->GetTransform();
            for (int i = t->GetChildCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i)->GetGameObject());
        }
    }
    for (auto& r : all)
        if (MonoBehaviour* mb = r.Get())
            if (!mb->IsDestroyPending()) fn(mb);
}

void Runtime::SetApplicationPaused(bool paused) {
    if (s_->paused == paused) return;
    s_->paused = paused;
    detail::ForEachBehaviour(*s_, [&](MonoBehaviour* mb) {
        if (mb->awoken_) CallGuarded(mb, "OnApplicationPause", [&] { mb->OnApplicationPause(paused); });
    });
}

void Runtime::SetApplicationFocused(bool focused) {
    if (s_->focused == focused) return;
    s_->focused = focused;
    detail::ForEachBehaviour(*s_, [&](MonoBehaviour* mb) {
        if (mb->awoken_) CallGuarded(mb, "OnApplicationFocus", [&] { mb->OnApplicationFocus(focused); });
    });
}

void Runtime::Quit() {
    if (s_->quitting) return;
    s_->quitting = true;
    detail::ForEachBehaviour(*s_, [&](MonoBehaviour* mb) {
        if (mb->awoken_) CallGuarded(mb, "OnApplicationQuit", [&] { mb->OnApplicationQuit(); });
    });
}

bool Runtime::IsQuitting() const { return s_->quitting; }

}  // namespace engine
