#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Identity of a registration made with a callable; the only way to remove it.
struct EventToken {
    uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

namespace detail {
uint64_t NextEventId();
void LogHandlerException(const char* what);
// Identity of a member handler: target handle plus the member pointer, compared in its own type.
struct MemberKey {
    virtual ~MemberKey() = default;
    virtual bool Equals(const MemberKey& other) const = 0;
    uint32_t slot = 0;
    uint32_t generation = 0;
};
template <class M>
struct TypedMemberKey : MemberKey {
    M method;
    explicit TypedMemberKey(M m) : method(m) {}
    bool Equals(const MemberKey& other) const override {
        auto* o = dynamic_cast<const TypedMemberKey*>(&other);
        return o && o->slot == slot && o->generation == generation && o->method == method;
    }
};
}  // namespace detail

// Multicast event: Add appends (duplicates allowed), Remove takes out the newest matching registration and does
// nothing when none matches. A raise calls the list as it was when the raise began: a handler may add or remove
// others or itself, and that shows from the next raise on (a handler removed by an earlier one of the same raise
// still runs in it). Member handlers whose target is destroyed are skipped and dropped, at the next raise or
// the next Add (an event that outlives its handlers' objects and is seldom raised would otherwise keep them
// all). An exception in a handler is logged; the rest still run.
template <class... Args>
class Event {
public:
    template <class T, class C>
    EventToken Add(Ref<T> target, void (C::*method)(Args...)) {
        auto key = std::make_shared<detail::TypedMemberKey<void (C::*)(Args...)>>(method);
        key->slot = target.RefSlot();
        key->generation = target.RefGeneration();
        auto h = std::make_shared<Handler>();
        h->id = detail::NextEventId();
        h->key = key;
        h->member = true;
        h->call = [target, method](Args... args) -> bool {
            T* t = target.Get();
            if (!t) return false;
            (static_cast<C*>(t)->*method)(args...);
            return true;
        };
        DropDeadTargets();
        handlers_.push_back(std::move(h));
        return EventToken{handlers_.back()->id};
    }

    template <class T, class C>
        requires std::is_base_of_v<Object, T>
    EventToken Add(T* target, void (C::*method)(Args...)) {
        return Add(Ref<T>(target), method);
    }

    EventToken Add(std::function<void(Args...)> fn) {
        if (!fn) return {};
        auto h = std::make_shared<Handler>();
        h->id = detail::NextEventId();
        h->call = [fn = std::move(fn)](Args... args) -> bool {
            fn(args...);
            return true;
        };
        DropDeadTargets();
        handlers_.push_back(std::move(h));
        return EventToken{handlers_.back()->id};
    }

    // Removes the newest registration of (target, method).
    template <class T, class C>
    bool Remove(Ref<T> target, void (C::*method)(Args...)) {
        detail::TypedMemberKey<void (C::*)(Args...)> key(method);
        key.slot = target.RefSlot();
        key.generation = target.RefGeneration();
        for (size_t i = handlers_.size(); i-- > 0;) {
            if (handlers_[i]->key && handlers_[i]->key->Equals(key)) {
                handlers_[i]->removed = true;
                handlers_.erase(handlers_.begin() + long(i));
                return true;
            }
        }
        return false;
    }

    template <class T, class C>
        requires std::is_base_of_v<Object, T>
    bool Remove(T* target, void (C::*method)(Args...)) {
        return Remove(Ref<T>(target), method);
    }

    bool Remove(EventToken token) {
        for (size_t i = handlers_.size(); i-- > 0;) {
            if (handlers_[i]->id == token.id) {
                handlers_[i]->removed = true;
                handlers_.erase(handlers_.begin() + long(i));
                return true;
            }
        }
        return false;
    }

    void Raise(Args... args) {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;
        bool dead = false;
        for (auto& h : snapshot) {
            try {
                if (!h->call(args...)) {
                    h->removed = true;
                    dead = true;
                }
            } catch (const std::exception& e) {
                detail::LogHandlerException(e.what());
            } catch (...) {
                detail::LogHandlerException("unknown exception");
            }
        }
        if (dead) std::erase_if(handlers_, [](const auto& h) { return h->removed; });
    }
    void operator()(Args... args) { Raise(args...); }

    // Registrations, dead targets included until the next raise or Add.
    int Count() const { return int(handlers_.size()); }
    bool IsEmpty() const { return handlers_.empty(); }
    void Clear() {
        for (auto& h : handlers_) h->removed = true;
        handlers_.clear();
    }

private:
    void DropDeadTargets() {
        std::erase_if(handlers_, [](const auto& h) {
            if (!h->member || detail::LookupObject(h->key->slot, h->key->generation)) return false;
            h->removed = true;
            return true;
        });
    }

    struct Handler {
        uint64_t id = 0;
        bool member = false;
        bool removed = false;
        std::shared_ptr<detail::MemberKey> key;
        std::function<bool(Args...)> call;
    };
    std::vector<std::shared_ptr<Handler>> handlers_;
};

}  // namespace engine
