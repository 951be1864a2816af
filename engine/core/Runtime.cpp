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
constexpr int kListFixed = 0, kListUpdate = 1, kListLate = 2;

std::string Describe(Component* c) {
    std::string path = c->GetGameObject() ? c->GetGameObject()->GetPath() : std::string("?");
    return c->GetTypeName() + " on " + path;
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
    for (auto& t : s_->tasks) t->root = Sequence{};
    s_->tasks.clear();
    s_->invokes.clear();
    s_->pendingStart.clear();
    for (auto& l : s_->lists) l.clear();
    // Objects next (no callbacks), then services, which objects' destructors may still reach.
    while (!s_->objects.empty()) {
        auto it = s_->objects.begin();
        GameObject* root = it->first;
        while (root->GetTransform()->GetParent()) root = root->GetTransform()->GetParent()->GetGameObject();
        DestroyGameObjectTree(root, false);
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

void Runtime::CallGuarded(Component* c, const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Report(c, what, e.what());
    } catch (...) {
        Report(c, what, "unknown exception");
    }
}

// ---- objects ----

GameObject* Runtime::NewGameObject(std::string name, Transform* parent, int sceneHandle, bool activate) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    go->name_ = std::move(name);
    s_->objects.emplace(go, std::move(owned));
    auto t = std::make_unique<Transform>();
    Transform* tp = t.get();
    tp->gameObject_ = go;
    tp->type_ = &TypeInfoOf<Transform>();
    tp->awoken_ = false;
    go->components_.push_back(std::move(t));
    go->transform_ = tp;
    if (parent) {
        go->sceneHandle_ = parent->GetGameObject()->sceneHandle_;
        tp->parent_ = parent;
        parent->children_.push_back(tp);
    } else {
        go->sceneHandle_ = sceneHandle;
        if (SceneRecord* r = s_->FindScene(sceneHandle)) r->roots.push_back(go);
    }
    BumpHierarchyVersion();
    tp->Touch();
    if (activate) RefreshActive(go);
    return go;
}

void Runtime::OnComponentAttached(Component* c) {
    auto* mb = dynamic_cast<MonoBehaviour*>(c);
    c->hooks_ = c->type_->hooks;
    if (mb) {
        const uint8_t bits[3] = {detail::kHookFixedUpdate, detail::kHookUpdate, detail::kHookLateUpdate};
        for (int k = 0; k < 3; ++k) {
            if (c->hooks_ & bits[k]) {
                c->listIndex_[k] = int(s_->lists[k].size());
                s_->lists[k].push_back(mb);
            }
        }
    }
    if (c->gameObject_->activeInHierarchy_ && s_->activationSuspended == 0) ActivateComponent(c);
}

void Runtime::SuspendActivation(bool suspend) { s_->activationSuspended += suspend ? 1 : -1; }

void Runtime::ActivateIfLive(Component* c) {
    if (c && c->gameObject_->activeInHierarchy_) ActivateComponent(c);
}

void Runtime::ActivateComponent(Component* c) {
    if (c->IsDestroyPending() || c->diedInCreation_) return;
    GameObject* go = c->gameObject_;
    auto* mb = dynamic_cast<MonoBehaviour*>(c);
    bool creating = !c->awoken_;
    if (!c->awoken_) {
        c->awoken_ = true;
        if (mb) {
            CallGuarded(c, "Awake", [mb] { mb->Awake(); });
            if (c->IsDestroyPending()) {
                c->diedInCreation_ = true;
                return;
            }
        }
    }
    if (!go->activeInHierarchy_ || !c->enabled_ || c->live_) return;
    c->live_ = true;
    CallGuarded(c, "OnEnable", [c, mb] {
        c->OnComponentEnable();
        if (mb) mb->OnEnable();
    });
    if (c->IsDestroyPending()) {
        if (creating) c->diedInCreation_ = true;
        c->runnable_ = false;
        return;
    }
    if (mb && !c->started_) s_->pendingStart.push_back(Ref<Component>(c));
    c->runnable_ = c->live_ && c->started_;
}

void Runtime::DeactivateComponent(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    c->runnable_ = false;
    auto* mb = dynamic_cast<MonoBehaviour*>(c);
    if (c->diedInCreation_) return;
    CallGuarded(c, "OnDisable", [c, mb] {
        if (mb) mb->OnDisable();
        c->OnComponentDisable();
    });
}

void Runtime::RefreshActive(GameObject* go) {
    Transform* parent = go->transform_->parent_;
    bool should;
    if (parent) {
        should = go->activeSelf_ && parent->GetGameObject()->activeInHierarchy_;
    } else {
        SceneRecord* r = s_->FindScene(go->sceneHandle_);
        should = go->activeSelf_ && r && r->live;
    }
    if (go->IsDestroyPending() && should) should = go->activeInHierarchy_;  // a dying object is not woken
    if (should == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = should;
    Ref<GameObject> self(go);
    // Snapshot: calls may add or destroy components.
    std::vector<Ref<Component>> comps;
    comps.reserve(go->components_.size());
    for (auto& c : go->components_) comps.emplace_back(c.get());
    if (should) {
        for (auto& r : comps) {
            if (!go->activeInHierarchy_) break;  // a call deactivated us
            if (Component* c = r.Get()) ActivateComponent(c);
        }
    } else {
        for (auto& r : comps) {
            if (go->activeInHierarchy_) break;
            if (Component* c = r.Get()) {
                DeactivateComponent(c);
                StopSequencesOf(c);
            }
        }
    }
    if (!self) return;
    std::vector<Ref<GameObject>> children;
    for (Transform* t : go->transform_->children_) children.emplace_back(t->GetGameObject());
    for (auto& ch : children)
        if (GameObject* g = ch.Get())
            if (g->transform_->parent_ == go->transform_) RefreshActive(g);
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

void Runtime::MarkDestroy(Object* o) {
    if (!o || o->destroyPending_) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->destroyPending_ = true;
            for (auto& c : g->components_) {
                c->destroyPending_ = true;
                c->runnable_ = false;
            }
            for (Transform* t : g->transform_->children_) stack.push_back(t->GetGameObject());
        }
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (c == c->gameObject_->transform_) {
            Debug::LogError("Destroy refused: a transform goes only with its game object");
            return;
        }
        c->destroyPending_ = true;
        c->runnable_ = false;
    } else {
        o->destroyPending_ = true;
    }
    s_->destroyQueue.emplace_back(o);
}

void Runtime::DestroyNow(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        MarkDestroy(go);
        DestroyGameObjectTree(go, true);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (c == c->gameObject_->transform_) {
            Debug::LogError("Destroy refused: a transform goes only with its game object");
            return;
        }
        c->destroyPending_ = true;
        DestroyComponent(c, true);
    }
}

void Runtime::ProcessDestroyQueue() {
    for (int round = 0; round < kMaxDestroyRounds && !s_->destroyQueue.empty(); ++round) {
        auto queue = std::move(s_->destroyQueue);
        s_->destroyQueue.clear();
        for (auto& r : queue) {
            Object* o = r.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyGameObjectTree(go, true);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponent(c, true);
            }
        }
    }
}

void Runtime::RemoveFromLists(Component* c) {
    for (int k = 0; k < 3; ++k) {
        if (c->listIndex_[k] >= 0) {
            s_->lists[k][size_t(c->listIndex_[k])] = nullptr;
            s_->listDirty[k] = true;
            c->listIndex_[k] = -1;
        }
    }
}

void Runtime::DestroyComponent(Component* c, bool callbacks) {
    Ref<Component> ref(c);
    if (callbacks) {
        DeactivateComponent(c);
        if (ref && c->awoken_ && !c->diedInCreation_) {
            auto* mb = dynamic_cast<MonoBehaviour*>(c);
            CallGuarded(c, "OnDestroy", [c, mb] {
                if (mb) mb->OnDestroy();
                c->OnComponentDestroy();
            });
        }
    }
    if (!ref) return;
    StopSequencesOf(c);
    RemoveFromLists(c);
    GameObject* go = c->gameObject_;
    auto& comps = go->components_;
    for (size_t i = 0; i < comps.size(); ++i) {
        if (comps[i].get() == c) {
            auto owned = std::move(comps[i]);
            comps.erase(comps.begin() + long(i));
            owned.reset();
            break;
        }
    }
}

void Runtime::DestroyGameObjectTree(GameObject* go, bool callbacks) {
    std::vector<Ref<GameObject>> order;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        order.emplace_back(g);
        auto& ch = g->transform_->children_;
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->GetGameObject());
    }
    if (callbacks) {
        for (auto& r : order)
            if (GameObject* g = r.Get()) {
                g->activeInHierarchy_ = false;
                std::vector<Ref<Component>> comps;
                for (auto& c : g->components_) comps.emplace_back(c.get());
                for (auto& cr : comps)
                    if (Component* c = cr.Get()) DeactivateComponent(c);
            }
        for (auto& r : order)
            if (GameObject* g = r.Get()) {
                std::vector<Ref<Component>> comps;
                for (auto& c : g->components_) comps.emplace_back(c.get());
                for (auto& cr : comps) {
                    Component* c = cr.Get();
                    if (!c || !c->awoken_ || c->diedInCreation_) continue;
                    auto* mb = dynamic_cast<MonoBehaviour*>(c);
                    CallGuarded(c, "OnDestroy", [c, mb] {
                        if (mb) mb->OnDestroy();
                        c->OnComponentDestroy();
                    });
                }
            }
    }
    // The callbacks may have created objects under the tree or moved some of it elsewhere: free what hangs
    // under the root now, and every object told OnDestroy wherever it went, each moved one detached first.
    std::vector<Ref<GameObject>> freed;
    std::unordered_set<GameObject*> seen;
    for (auto& start : order) {
        GameObject* top = start.Get();
        if (!top || seen.count(top)) continue;
        Transform* t = top->transform_;
        if (t->parent_) {
            auto& sib = t->parent_->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
            t->parent_ = nullptr;
        } else {
            detail::DetachFromScene(top);
        }
        stack.assign(1, top);
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (!seen.insert(g).second) continue;
            freed.emplace_back(g);
            auto& ch = g->transform_->children_;
            for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->GetGameObject());
        }
    }
    if (freed.empty()) return;
    Transform::BumpChangeCount();
    BumpHierarchyVersion();
    // Children before parents.
    for (auto it = freed.rbegin(); it != freed.rend(); ++it) {
        GameObject* g = it->Get();
        if (!g) continue;
        for (auto& c : g->components_) {
            StopSequencesOf(c.get());
            RemoveFromLists(c.get());
        }
        for (auto& [key, tmpl] : s_->templates)
            if (tmpl == g) tmpl = nullptr;
        g->transform_->children_.clear();
        auto found = s_->objects.find(g);
        if (found != s_->objects.end()) {
            auto owned = std::move(found->second);
            s_->objects.erase(found);
            owned.reset();
        }
    }
}

// ---- frame ----

void Runtime::Report(Component* c, const char* what, const char* message) {
    Debug::LogError(std::string("Exception in ") + what + " of " + Describe(c) + ": " + message);
}

template <int K>
void Runtime::RunList() {
    static constexpr const char* kNames[3] = {"FixedUpdate", "Update", "LateUpdate"};
    RuntimeState& s = *s_;
    auto& list = s.lists[K];
    size_t n = list.size();
    ++s.listDepth;
    for (size_t i = 0; i < n; ++i) {
        MonoBehaviour* b = list[i];
        if (!b || !b->runnable_) continue;
        try {
            if constexpr (K == kListFixed) b->FixedUpdate();
            if constexpr (K == kListUpdate) b->Update();
            if constexpr (K == kListLate) b->LateUpdate();
        } catch (const std::exception& e) {
            Report(b, kNames[K], e.what());
        } catch (...) {
            Report(b, kNames[K], "unknown exception");
        }
    }
    --s.listDepth;
    if (s.listDepth == 0 && s.listDirty[K]) {
        size_t w = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            list[i]->listIndex_[K] = int(w);
            list[w++] = list[i];
        }
        list.resize(w);
        s.listDirty[K] = false;
    }
}

void Runtime::RunUpdates(int k) {
    if (k == kListFixed) RunList<kListFixed>();
    if (k == kListUpdate) RunList<kListUpdate>();
    if (k == kListLate) RunList<kListLate>();
}

void Runtime::RunStarts() {
    if (s_->pendingStart.empty()) return;
    auto pending = std::move(s_->pendingStart);
    s_->pendingStart.clear();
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
        for (auto it = scene.roots.rbegin(); it != scene.roots.rend(); ++it) stack.push_back(*it);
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
