// Sequences, delayed calls by name and delayed destroys.
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RuntimeState.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {
RuntimeState& S() { return detail::CurrentState(); }
// Caps the calls one entry gets in a single RunInvokes, so a tiny interval cannot hold up the
// frame. What is left stays due and continues in the next pass.
constexpr int kMaxRepeatsPerPass = 1000;

bool OwnerUsable(const detail::SequenceTask& t) { return detail::TaskOwnerUsable(t); }

bool OwnerUsable(const Ref<MonoBehaviour>& owner) {
    MonoBehaviour* mb = owner.Get();
    return mb && !mb->IsDestroyPending();
}

// A coroutine frame must not be destroyed while its code executes. When a running sequence stops
// itself, the frame is kept here and Step calls this again after the resume returns.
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
    if (!OwnerUsable(t)) {
        ReleaseTask(t);
        return;
    }
    // Cleared so that a kind still None after the resume shows that no awaitable called SetWait.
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
        // An error inside an awaited sequence is rethrown into the outer one by await_resume, so
        // what no sequence caught ends up in the root's promise.
        if (root.promise().error) LogSequenceError(t, root.promise().error);
        ReleaseTask(t);
        return;
    }
    if (t.cancelled || !OwnerUsable(t)) {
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

// Runs when a sequence reaches its end. The root has no continuation, so control goes back to
// Step; an inner one makes its awaiter the leaf again and transfers straight into it.
std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (!p.continuation) return std::noop_coroutine();
    if (p.task) {
        // The inner sequence may have destroyed or stopped its owner: the outer one would run on a freed or
        // stopped component. Its frame goes when Step releases the task.
        if (p.task->finished || p.task->cancelled || !detail::TaskOwnerUsable(*p.task)) return std::noop_coroutine();
        p.task->leaf = p.continuation;
    }
    return p.continuation;
}

// The inner sequence joins the outer one's task, so waits set inside it land in the same
// SequenceTask. If A awaits B, the leaf goes from A to B, then back to A at B's end. Returning the
// handle starts B, which was suspended at creation.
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
    // The two stamps keep a wait from ending too early: ResumeSequences compares setPass for every
    // kind, and setFrame for the kinds resumed in its default stage.
    task->setFrame = s.frameCount;
    task->setPass = s.passCounter;
    if (kind == WaitKind::Seconds) task->due = s.time + double(seconds);
    if (kind == WaitKind::SecondsRealtime) task->due = s.realtime + double(seconds);
}

// Runs the sequence up to its first wait before returning, so the returned id may belong to a task
// that has already finished. A refused sequence is dropped together with its frame.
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
    task->work = detail::WorkOf(this, true);
    task->epoch = sequenceEpoch_;
    task->leaf = sequence.GetHandle();
    sequence.GetHandle().promise().task = task.get();
    task->root = std::move(sequence);
    // The task sits behind a unique_ptr, so this pointer holds even when Step starts further
    // sequences and s.tasks reallocates.
    detail::SequenceTask* raw = task.get();
    s.tasks.push_back(std::move(task));
    raw->work->tasks.push_back(raw);
    Step(s, *raw);
    return Coroutine{raw->id};
}

void detail::StartNamedSequence(MonoBehaviour* owner, Sequence sequence) {
    if (owner) owner->StartCoroutine(std::move(sequence));
}

void MonoBehaviour::StopCoroutine(Coroutine coroutine) {
    if (!coroutine.IsValid()) return;
    detail::OwnerWork* work = detail::WorkOf(this, false);
    if (!work) return;
    for (detail::SequenceTask* t : work->tasks) {
        if (t->id == coroutine.id && !t->finished) {
            t->cancelled = true;
            ReleaseTask(*t);
        }
    }
}

void MonoBehaviour::StopAllCoroutines() { detail::RuntimeAccess::StopSequencesOf(Runtime::Current(), this); }

// Touches only the component: each of its sequences sees the new epoch at its next step and ends there (its
// frame is freed by the next pass over the sequences, or when the component goes).
void Runtime::StopSequencesOf(const Component* c) {
    // If the epoch goes from 3 to 4, tasks stamped 3 become unusable, while a sequence started
    // afterwards carries 4 and runs.
    if (c->work_) ++const_cast<Component*>(c)->sequenceEpoch_;
}

bool detail::TaskOwnerUsable(const SequenceTask& t) {
    MonoBehaviour* mb = t.owner.Get();
    return mb && !mb->IsDestroyPending() && mb->sequenceEpoch_ == t.epoch;
}

// Made on first use and owned by the component, whose destructor deletes it. Without create the
// result may be null.
detail::OwnerWork* detail::WorkOf(const Component* c, bool create) {
    if (!c->work_ && create) const_cast<Component*>(c)->work_ = new OwnerWork();
    return c->work_;
}

// Unlike StopSequencesOf, this frees the frames at once, except that of a running sequence, and
// cancels the delayed calls too.
void detail::ForgetOwner(Component* c) {
    OwnerWork* work = WorkOf(c, false);
    if (!work) return;
    for (SequenceTask* t : work->tasks) {
        if (!t->finished) {
            t->cancelled = true;
            ReleaseTask(*t);
        }
    }
    for (InvokeEntry* e : work->invokes) e->cancelled = true;
}

// The entries outlive their owner until the next compaction: they only lose the way back to it.
Component::~Component() {
    if (!work_) return;
    for (detail::SequenceTask* t : work_->tasks) {
        // With work null, Unindex does not reach for the deleted list when the entry is dropped
        // later.
        t->work = nullptr;
        t->cancelled = true;
    }
    for (InvokeEntry* e : work_->invokes) {
        e->work = nullptr;
        e->cancelled = true;
    }
    delete work_;
}

namespace {
// Drops a finished or cancelled entry from its owner's list (when the owner is still there).
template <class E>
void Unindex(E* entry, std::vector<E*> detail::OwnerWork::*list) {
    if (!entry->work) return;
    auto& v = entry->work->*list;
    auto at = std::find(v.begin(), v.end(), entry);
    if (at != v.end()) {
        *at = v.back();
        v.pop_back();
    }
}
}  // namespace

// First collects the tasks that are ready, then resumes them, so what one sequence does cannot
// make another ready within the same pass. Tasks without a due time run in start order.
void detail::ResumeSequences(Runtime& rt, WaitKind stage) {
    RuntimeState& s = detail::RuntimeAccess::State(rt);
    uint64_t pass = ++s.passCounter;
    std::vector<SequenceTask*> due;
    // A predicate may start a sequence and grow s.tasks, hence the fixed count and access by index
    // instead of iterators.
    size_t n = s.tasks.size();
    std::vector<SequenceTask*> timed;
    for (size_t i = 0; i < n; ++i) {
        SequenceTask* t = s.tasks[i].get();
        // A wait set during pass 7 is stamped 7 and skipped there; pass 8 is the first that can
        // resume it.
        if (t->finished || t->running || t->setPass >= pass) continue;
        if (!OwnerUsable(*t)) {  // before a predicate that may reach into the owner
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
                // Holds a wait back until a later frame, even WaitForSeconds(0), whose due time
                // has already come.
                if (t->setFrame >= s.frameCount) break;
                if (t->kind == WaitKind::NextFrame) ready = true;
                // The small margin absorbs rounding: ten steps of 0.1 add up to slightly less than
                // 1.0 in double and still reach a due time of 1.0.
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
        // Game time and real time are separate clocks, so their due times are not compared with
        // each other.
        if (a->kind != b->kind) return a->kind < b->kind;
        return a->due != b->due ? a->due < b->due : a->id < b->id;
    });
    // Tasks are owned by s.tasks, which may grow (not shrink) while we run: the raw pointers stay valid.
    for (SequenceTask* t : timed)
        if (!t->finished) Step(s, *t);
    for (SequenceTask* t : due)
        if (!t->finished) Step(s, *t);
}

namespace {
void CompactInvokes(RuntimeState& s) {
    std::erase_if(s.invokes, [&](const std::unique_ptr<InvokeEntry>& e) {
        if (!e->cancelled) return false;
        // Must come before the entry is freed, or the owner's list would keep a dangling pointer.
        Unindex(e.get(), &detail::OwnerWork::invokes);
        return true;
    });
}
}  // namespace

void detail::CompactScheduler(Runtime& rt) {
    RuntimeState& s = detail::RuntimeAccess::State(rt);
    // At a depth above zero, a Step or RunInvokes further up the stack still holds raw pointers to
    // these entries.
    if (s.taskDepth == 0)
        std::erase_if(s.tasks, [&](const std::unique_ptr<SequenceTask>& t) {
            if (!t->finished || t->running) return false;
            Unindex(t.get(), &OwnerWork::tasks);
            return true;
        });
    if (s.invokeDepth == 0) CompactInvokes(s);
}

// ---- delayed calls ----

void MonoBehaviour::Invoke(const std::string& name, float seconds) { InvokeRepeating(name, seconds, -1.0f); }

// Called at game time 5 with time 2 and rate 0.5, the calls are due at 7, 7.5, 8 and so on. A rate
// of zero or less gives a single call. The name is looked up when the call is due, so a wrong one
// shows up only then.
void MonoBehaviour::InvokeRepeating(const std::string& name, float time, float repeatRate) {
    RuntimeState& s = S();
    if (IsDestroyPending()) return;
    auto e = std::make_unique<InvokeEntry>();
    e->id = s.nextId++;
    e->owner = Ref<MonoBehaviour>(this);
    e->work = detail::WorkOf(this, true);
    e->name = name;
    e->due = s.time + double(std::max(0.0f, time));
    e->repeat = repeatRate > 0 ? repeatRate : -1.0f;
    e->setPass = s.passCounter;
    e->work->invokes.push_back(e.get());
    s.invokes.push_back(std::move(e));
}

namespace {
const std::vector<InvokeEntry*>* InvokesOf(const Component* c) {
    detail::OwnerWork* work = detail::WorkOf(c, false);
    return work ? &work->invokes : nullptr;
}
}  // namespace

void MonoBehaviour::CancelInvoke() {
    // Only marks the entries: RunInvokes may be walking them, and CompactInvokes removes them
    // later.
    if (auto* list = InvokesOf(this))
        for (InvokeEntry* e : *list) e->cancelled = true;
}

void MonoBehaviour::CancelInvoke(const std::string& name) {
    if (auto* list = InvokesOf(this))
        for (InvokeEntry* e : *list)
            if (e->name == name) e->cancelled = true;
}

// A single call is marked cancelled before its method runs, so inside that method this gives false
// unless another entry has the name.
bool MonoBehaviour::IsInvoking(const std::string& name) const {
    if (auto* list = InvokesOf(this))
        for (InvokeEntry* e : *list)
            if (!e->cancelled && e->name == name) return true;
    return false;
}

bool MonoBehaviour::IsInvoking() const {
    if (auto* list = InvokesOf(this))
        for (InvokeEntry* e : *list)
            if (!e->cancelled) return true;
    return false;
}

void detail::RunInvokes(Runtime& rt) {
    RuntimeState& s = detail::RuntimeAccess::State(rt);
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
            if (Object* o = r.Get()) detail::RuntimeAccess::MarkDestroy(rt, o);
    }
    if (s.invokes.empty()) return;
    // Entries are only appended while the pass runs (removal waits for its end), so the pointers stay valid.
    std::vector<InvokeEntry*> due;
    {
        // Sorts by due time, then by id, which follows creation order; ids are unique, so the
        // pointer never decides.
        std::vector<std::tuple<double, uint64_t, InvokeEntry*>> order;
        for (auto& p : s.invokes) {
            const InvokeEntry& e = *p;
            if (!e.cancelled && e.setPass < pass && s.time + 1e-9 >= e.due) order.emplace_back(e.due, e.id, p.get());
        }
        std::sort(order.begin(), order.end());
        for (auto& o : order) due.push_back(std::get<2>(o));
    }
    ++s.invokeDepth;
    for (InvokeEntry* entry : due) {
        // Catches up on missed repeats: an entry due at 1.0 that repeats every 0.25 is called
        // three times at time 1.6, for 1.0, 1.25 and 1.5, and is next due at 1.75. The next entry
        // waits until then.
        for (int rep = 0; rep < kMaxRepeatsPerPass; ++rep) {
            InvokeEntry& e = *entry;
            if (e.cancelled || s.time + 1e-9 < e.due) break;
            if (!OwnerUsable(e.owner)) {
                e.cancelled = true;
                break;
            }
            MonoBehaviour* mb = e.owner.Get();
            std::string name = e.name;
            // Updated before the call, so the method may cancel its own repetition or schedule
            // itself again. Adding to the old due time, not to the current time, keeps the rhythm
            // from drifting.
            if (e.repeat > 0) {
                e.due += e.repeat;
            } else {
                e.cancelled = true;
            }
            const MethodInfo* m = mb->GetTypeInfo().FindMethod(name);
            if (!m) {
                Debug::LogWarning("Invoke: " + mb->GetTypeName() + " has no method \"" + name + "\"");
            } else {
                detail::RuntimeAccess::CallMethod(rt, mb, name, Value{});
            }
        }
    }
    --s.invokeDepth;
    if (s.invokeDepth == 0) CompactInvokes(s);
}

}  // namespace engine
