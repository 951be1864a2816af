// Sequences, delayed calls by name and delayed destroys.
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RuntimeState.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {
RuntimeState& S() { return Runtime::Current().State(); }
constexpr int kMaxRepeatsPerPass = 1000;

bool OwnerUsable(const Ref<MonoBehaviour>& owner) {
    MonoBehaviour* mb = owner.Get();
    return mb && !mb->IsDestroyPending();
}

void ReleaseTask(detail::SequenceTask& t) {
    t.finished = true;
    t.predicate = nullptr;
    if (!t.running) t.root = Sequence{};
}

void LogSequenceError(detail::SequenceTask& t, std::exception_ptr error) {
    std::string where = "?";
    if (MonoBehaviour* mb = t.owner.Get()) where = mb->GetTypeName() + " on " + mb->GetGameObject()->GetPath();
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogError("Exception in sequence of " + where + ": " + e.what());
    } catch (...) {
        Debug::LogError("Exception in sequence of " + where + ": unknown exception");
    }
}

// Resumes the task's innermost sequence; ends the task when it finished, failed or was stopped meanwhile.
void Step(RuntimeState& s, detail::SequenceTask& t) {
    if (!OwnerUsable(t.owner)) {
        ReleaseTask(t);
        return;
    }
    t.kind = detail::WaitKind::None;
    t.predicate = nullptr;
    t.running = true;
    ++s.taskDepth;
    std::coroutine_handle<> h = t.leaf;
    try {
        h.resume();
    } catch (...) {
        // Exceptions are captured by the promise; nothing reaches here but be safe.
    }
    --s.taskDepth;
    t.running = false;
    auto root = t.root.GetHandle();
    if (root && root.done()) {
        if (root.promise().error) LogSequenceError(t, root.promise().error);
        ReleaseTask(t);
        return;
    }
    if (t.cancelled) {
        ReleaseTask(t);
        return;
    }
    if (t.kind == detail::WaitKind::None) {  // an awaitable of another kind: treat as one frame
        t.kind = detail::WaitKind::NextFrame;
        t.setFrame = s.frameCount;
        t.setPass = s.passCounter;
    }
}
}  // namespace

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.task) p.task->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::await_suspend(Handle outer) noexcept {
    auto& p = h_.promise();
    p.task = outer.promise().task;
    p.continuation = outer;
    if (p.task) p.task->leaf = h_;
    return h_;
}

void detail::SetWait(SequenceTask* task, WaitKind kind, float seconds, std::function<bool()> predicate) {
    if (!task) return;
    RuntimeState& s = S();
    task->kind = kind;
    task->predicate = std::move(predicate);
    task->setFrame = s.frameCount;
    task->setPass = s.passCounter;
    if (kind == WaitKind::Seconds) task->due = s.time + double(seconds);
    if (kind == WaitKind::SecondsRealtime) task->due = s.realtime + double(seconds);
}

Coroutine MonoBehaviour::StartCoroutine(Sequence sequence) {
    if (!sequence.IsValid() || sequence.IsDone()) return {};
    RuntimeState& s = S();
    if (IsDestroyPending()) return {};
    if (!GetGameObject()->IsActiveInHierarchy()) {
        Debug::LogWarning("StartCoroutine ignored: " + GetGameObject()->GetPath() + " is inactive");
        return {};
    }
    auto task = std::make_unique<detail::SequenceTask>();
    task->id = s.nextId++;
    task->owner = Ref<MonoBehaviour>(this);
    task->ownerRaw = this;
    task->leaf = sequence.GetHandle();
    sequence.GetHandle().promise().task = task.get();
    task->root = std::move(sequence);
    detail::SequenceTask* raw = task.get();
    s.tasks.push_back(std::move(task));
    Step(s, *raw);
    return Coroutine{raw->id};
}

void detail::StartNamedSequence(MonoBehaviour* owner, Sequence sequence) {
    if (owner) owner->StartCoroutine(std::move(sequence));
}

void MonoBehaviour::StopCoroutine(Coroutine coroutine) {
    if (!coroutine.IsValid()) return;
    for (auto& t : S().tasks) {
        if (t->id == coroutine.id && t->ownerRaw == this && !t->finished) {
            t->cancelled = true;
            ReleaseTask(*t);
        }
    }
}

void MonoBehaviour::StopAllCoroutines() { Runtime::Current().StopSequencesOf(this); }

void Runtime::StopSequencesOf(const Component* c) {
    for (auto& t : s_->tasks) {
        if (t->ownerRaw == c && !t->finished) {
            t->cancelled = true;
            ReleaseTask(*t);
        }
    }
}

void detail::ResumeSequences(Runtime& rt, WaitKind stage) {
    RuntimeState& s = rt.State();
    uint64_t pass = ++s.passCounter;
    std::vector<SequenceTask*> due;
    size_t n = s.tasks.size();
    std::vector<SequenceTask*> timed;
    for (size_t i = 0; i < n; ++i) {
        SequenceTask* t = s.tasks[i].get();
        if (t->finished || t->running || t->setPass >= pass) continue;
        if (!OwnerUsable(t->owner)) {  // before a predicate that may reach into the owner
            ReleaseTask(*t);
            continue;
        }
        bool ready = false;
        switch (stage) {
            case WaitKind::FixedUpdate:
                ready = t->kind == WaitKind::FixedUpdate;
                break;
            case WaitKind::EndOfFrame:
                ready = t->kind == WaitKind::EndOfFrame;
                break;
            default:
                if (t->setFrame >= s.frameCount) break;
                if (t->kind == WaitKind::NextFrame) ready = true;
                if (t->kind == WaitKind::Seconds && s.time + 1e-9 >= t->due) {
                    timed.push_back(t);
                }
                if (t->kind == WaitKind::SecondsRealtime && s.realtime + 1e-9 >= t->due) {
                    timed.push_back(t);
                }
                if (t->kind == WaitKind::Until && t->predicate) {
                    try {
                        ready = t->predicate();
                    } catch (const std::exception& e) {
                        Debug::LogError(std::string("Exception in sequence wait: ") + e.what());
                        ReleaseTask(*t);
                    }
                }
                break;
        }
        if (ready) due.push_back(t);
    }
    // Timed waits first, by due time then start order.
    std::stable_sort(timed.begin(), timed.end(), [](auto* a, auto* b) {
        if (a->kind != b->kind) return a->kind < b->kind;
        return a->due != b->due ? a->due < b->due : a->id < b->id;
    });
    // Tasks are owned by s.tasks, which may grow (not shrink) while we run: the raw pointers stay valid.
    for (SequenceTask* t : timed)
        if (!t->finished) Step(s, *t);
    for (SequenceTask* t : due)
        if (!t->finished) Step(s, *t);
}

void detail::CompactScheduler(Runtime& rt) {
    RuntimeState& s = rt.State();
    if (s.taskDepth == 0)
        std::erase_if(s.tasks, [](const auto& t) { return t->finished && !t->running; });
    if (s.invokeDepth == 0) std::erase_if(s.invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

// ---- delayed calls ----

void MonoBehaviour::Invoke(const std::string& name, float seconds) { InvokeRepeating(name, seconds, -1.0f); }

void MonoBehaviour::InvokeRepeating(const std::string& name, float time, float repeatRate) {
    RuntimeState& s = S();
    if (IsDestroyPending()) return;
    InvokeEntry e;
    e.id = s.nextId++;
    e.owner = Ref<MonoBehaviour>(this);
    e.ownerRaw = this;
    e.name = name;
    e.due = s.time + double(std::max(0.0f, time));
    e.repeat = repeatRate > 0 ? repeatRate : -1.0f;
    e.setPass = s.passCounter;
    s.invokes.push_back(std::move(e));
}

void MonoBehaviour::CancelInvoke() {
    for (auto& e : S().invokes)
        if (e.ownerRaw == this && e.owner) e.cancelled = true;
}

void MonoBehaviour::CancelInvoke(const std::string& name) {
    for (auto& e : S().invokes)
        if (e.ownerRaw == this && e.owner && e.name == name) e.cancelled = true;
}

bool MonoBehaviour::IsInvoking(const std::string& name) const {
    for (auto& e : S().invokes)
        if (e.ownerRaw == this && e.owner && !e.cancelled && e.name == name) return true;
    return false;
}

bool MonoBehaviour::IsInvoking() const {
    for (auto& e : S().invokes)
        if (e.ownerRaw == this && e.owner && !e.cancelled) return true;
    return false;
}

void detail::RunInvokes(Runtime& rt) {
    RuntimeState& s = rt.State();
    uint64_t pass = ++s.passCounter;
    // Delayed destroys.
    if (!s.delayedDestroys.empty()) {
        std::vector<Ref<Object>> now;
        std::erase_if(s.delayedDestroys, [&](const DelayedDestroy& d) {
            if (d.setPass >= pass || s.time + 1e-9 < d.due) return false;
            now.push_back(d.target);
            return true;
        });
        for (auto& r : now)
            if (Object* o = r.Get()) rt.MarkDestroy(o);
    }
    if (s.invokes.empty()) return;
    // Entries are only appended while the pass runs (removal waits for its end), so indices stay valid.
    std::vector<size_t> due;
    {
        std::vector<std::tuple<double, uint64_t, size_t>> order;
        for (size_t i = 0; i < s.invokes.size(); ++i) {
            const InvokeEntry& e = s.invokes[i];
            if (!e.cancelled && e.setPass < pass && s.time + 1e-9 >= e.due) order.emplace_back(e.due, e.id, i);
        }
        std::sort(order.begin(), order.end());
        for (auto& o : order) due.push_back(std::get<2>(o));
    }
    ++s.invokeDepth;
    for (size_t index : due) {
        for (int rep = 0; rep < kMaxRepeatsPerPass; ++rep) {
            InvokeEntry& e = s.invokes[index];  // re-read: calls may grow the vector
            if (e.cancelled || s.time + 1e-9 < e.due) break;
            if (!OwnerUsable(e.owner)) {
                e.cancelled = true;
                break;
            }
            MonoBehaviour* mb = e.owner.Get();
            std::string name = e.name;
            if (e.repeat > 0) {
                e.due += e.repeat;
            } else {
                e.cancelled = true;
            }
            const MethodInfo* m = mb->GetTypeInfo().FindMethod(name);
            if (!m) {
                Debug::LogWarning("Invoke: " + mb->GetTypeName() + " has no method \"" + name + "\"");
            } else {
                rt.CallMethod(mb, name, Value{});
            }
        }
    }
    --s.invokeDepth;
    if (s.invokeDepth == 0) std::erase_if(s.invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

}  // namespace engine
