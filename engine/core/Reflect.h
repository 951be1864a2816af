#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Object;
class Component;
class GameObject;
class MonoBehaviour;
template <class T>
class Reflector;

// Old object -> copy, used by Instantiate to point references inside a copied subtree at the copies.
using RemapTable = std::unordered_map<const Object*, Object*>;

namespace detail {
struct LoadContext;  // the scene loader's state (file, object path, pending references)
template <class T>
uint8_t LifecycleHooks();  // defined in MonoBehaviour.h
template <class T>
uint8_t QuietCalls();  // defined in MonoBehaviour.h

struct FieldOps {
    void (*read)(const nlohmann::json& j, void* field, LoadContext& ctx);
    void (*copy)(void* dst, const void* src);
    void (*remap)(void* field, const RemapTable& table);
    // The field's current value in scene-file form (references as object paths, assets by name, enums by
    // name where names are registered); scripted checks compare it.
    void (*write)(const void* field, nlohmann::json& out);
};
}  // namespace detail

// One reflected field: its name, how to reach it on an instance, and how to read, copy and remap it.
struct FieldInfo {
    std::string name;
    std::function<void*(void* self)> address;
    detail::FieldOps ops;
};

// One by-name method (SendMessage, BroadcastMessage, Invoke, animation events). A method that returns a Sequence
// is started as a sequence on its component by the call, so it runs like StartCoroutine(Method()).
struct MethodInfo {
    std::string name;
    std::function<void(void* self, const Value& arg)> call;
};

// What the engine knows of a class: registered name, fields, methods, children its scene objects need.
class TypeInfo {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<std::string> requiredChildren;
    // Rules on a loaded component's fields: "" when they hold, else what is wrong.
    std::vector<std::function<std::string(const Component*)>> checks;
    std::function<Component*()> factory;  // null for abstract classes and records
    void* (*cast)(Object*) = nullptr;      // Object* -> this class, as void*; null when not one
    uint8_t hooks = 0;
    uint8_t quiet = 0;  // lifecycle calls the class leaves empty (detail::QuietCall)

    const FieldInfo* FindField(const std::string& n) const;
    const MethodInfo* FindMethod(const std::string& n) const;
};

// Names for an enum's values in scene files (numbers always work).
void RegisterEnumNames(std::type_index type, std::vector<std::pair<std::string, int64_t>> names);
template <class E>
void RegisterEnumNames(std::initializer_list<std::pair<const char*, E>> names) {
    std::vector<std::pair<std::string, int64_t>> v;
    for (auto& [n, e] : names) v.emplace_back(n, int64_t(e));
    RegisterEnumNames(typeid(E), std::move(v));
}

template <class T>
const TypeInfo& TypeInfoOf();

namespace detail {
std::string ShortTypeName(const std::type_info& t);
// Text from a file as a message quotes it: in double quotes, control bytes escaped, at most a short prefix.
std::string QuoteForMessage(const std::string& text);
// The same without the quotes (names inside an object path).
std::string ShortForMessage(const std::string& text);
[[noreturn]] void LoadFail(LoadContext& ctx, const std::string& message);
// Starts a by-name method's sequence on its owner (MonoBehaviour::StartCoroutine).
void StartNamedSequence(MonoBehaviour* owner, Sequence sequence);
void PushField(LoadContext& ctx, const std::string& name);
void PopField(LoadContext& ctx);
void Read(const nlohmann::json& j, bool& v, LoadContext& ctx);
void Read(const nlohmann::json& j, int& v, LoadContext& ctx);
void Read(const nlohmann::json& j, int64_t& v, LoadContext& ctx);
void Read(const nlohmann::json& j, float& v, LoadContext& ctx);
void Read(const nlohmann::json& j, double& v, LoadContext& ctx);
void Read(const nlohmann::json& j, std::string& v, LoadContext& ctx);
void Read(const nlohmann::json& j, Vector2& v, LoadContext& ctx);
void Read(const nlohmann::json& j, Vector3& v, LoadContext& ctx);
void Read(const nlohmann::json& j, Vector4& v, LoadContext& ctx);
void Read(const nlohmann::json& j, Quaternion& v, LoadContext& ctx);
void Read(const nlohmann::json& j, Color& v, LoadContext& ctx);
void Read(const nlohmann::json& j, Rect& v, LoadContext& ctx);
void Read(const nlohmann::json& j, AnimationCurve& v, LoadContext& ctx);
void ReadEnum(const nlohmann::json& j, int64_t& v, std::type_index type, LoadContext& ctx);
size_t ArraySize(const nlohmann::json& j, LoadContext& ctx);  // fails when not an array
const nlohmann::json& ArrayAt(const nlohmann::json& j, size_t i);
bool IsNull(const nlohmann::json& j);
// Calls `each` for every member of a JSON object; fails when not an object.
void ForEachMember(const nlohmann::json& j, LoadContext& ctx,
                   const std::function<void(const std::string&, const nlohmann::json&)>& each);
std::string ReadAssetName(const nlohmann::json& j, LoadContext& ctx);
// A reference {"ref": path, "component": Type} or {"template": path}; the resolver gets the object at the path
// and the named component (null when none was named) and returns false when they don't fit the field.
void ReadReference(const nlohmann::json& j, LoadContext& ctx, bool wantsGameObject,
                   std::function<bool(GameObject* object, Component* named)> resolve,
                   std::function<void(GameObject* templ)> assignTemplate);
std::vector<Component*> ComponentsOf(const GameObject* go);

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
concept Record = std::is_class_v<T> && !std::is_base_of_v<Object, T> && requires(Reflector<T>& r) { T::Reflect(r); };

template <class T>
void Read(const nlohmann::json& j, Ref<T>& v, LoadContext& ctx);
template <class T>
void Read(const nlohmann::json& j, std::shared_ptr<T>& v, LoadContext& ctx);
template <class T, class A>
void Read(const nlohmann::json& j, std::vector<T, A>& v, LoadContext& ctx);
template <class E>
    requires std::is_enum_v<E>
void Read(const nlohmann::json& j, E& v, LoadContext& ctx);
template <Record R>
void Read(const nlohmann::json& j, R& v, LoadContext& ctx);

template <class E>
    requires std::is_enum_v<E>
void Read(const nlohmann::json& j, E& v, LoadContext& ctx) {
    int64_t n = 0;
    ReadEnum(j, n, typeid(E), ctx);
    v = E(n);
}

// Set entries of a field for RequireField: a reference or asset counts when it is not null, a text when it
// is not empty, a list by its set entries.
template <class M>
size_t SetCount(const M& v) {
    if constexpr (IsRef<M>::value) {
        return v.IsValid() ? 1 : 0;
    } else if constexpr (IsSharedPtr<M>::value) {
        return v ? 1 : 0;
    } else if constexpr (std::is_same_v<M, std::string>) {
        return v.empty() ? 0 : 1;
    } else if constexpr (IsVector<M>::value) {
        if constexpr (IsRef<typename M::value_type>::value || IsSharedPtr<typename M::value_type>::value) {
            size_t n = 0;
            for (const auto& e : v) n += SetCount(e);
            return n;
        } else {
            return v.size();
        }
    } else {
        static_assert(IsVector<M>::value, "RequireField takes references, assets, texts and lists");
        return 0;
    }
}
// Whether another component of `self`'s object is `targetPointer`'s pointee or derives from it.
bool HasOtherComponent(const Component* self, const std::type_info& targetPointer);

// Whether `target` (an object, or a component's object) is `self`'s object or one it hangs under, so that a
// copy of it holds a copy of `self`.
bool HoldsComponent(const Object* target, const Component* self);

// Whether the object's class is `targetPointer`'s pointee or derives from it (by the C++ runtime's own type
// data), so reference fields work with the target class only declared where Reflect is written.
bool IsInstanceOf(const Object* o, const std::type_info& targetPointer);
// {slot, generation} of an object, for handles to classes that may be incomplete here.
std::pair<uint32_t, uint32_t> HandleOf(const Object* o);
const Object* AsObject(const GameObject* go);
const Object* AsObject(const Component* c);

template <class T>
void Read(const nlohmann::json& j, Ref<T>& v, LoadContext& ctx) {
    if (IsNull(j)) {
        v = nullptr;
        return;
    }
    constexpr bool wantsGo = std::is_same_v<T, GameObject>;
    Ref<T>* field = &v;
    auto assign = [field](const Object* o) {
        auto [slot, generation] = HandleOf(o);
        *field = Ref<T>::FromHandle(slot, generation);
    };
    ReadReference(
        j, ctx, wantsGo,
        [assign](GameObject* go, Component* named) -> bool {
            if constexpr (wantsGo) {
                if (named) return false;
                assign(AsObject(go));
                return go != nullptr;
            } else {
                if (named) {
                    if (!IsInstanceOf(AsObject(named), typeid(T*))) return false;
                    assign(AsObject(named));
                    return true;
                }
                if constexpr (std::is_same_v<T, Object>) {
                    // Any object will do: a path alone names the object, not its first component.
                    assign(AsObject(go));
                    return go != nullptr;
                }
                for (Component* c : ComponentsOf(go))
                    if (IsInstanceOf(AsObject(c), typeid(T*))) {
                        assign(AsObject(c));
                        return true;
                    }
                return false;
            }
        },
        [assign](GameObject* templ) {
            if constexpr (wantsGo) {
                assign(AsObject(templ));
            } else {
                (void)assign;
                (void)templ;
            }
        });
}

template <class T>
void Read(const nlohmann::json& j, std::shared_ptr<T>& v, LoadContext& ctx) {
    if (IsNull(j)) {
        v = nullptr;
        return;
    }
    std::string name = ReadAssetName(j, ctx);
    v = Assets::Get<T>(name);
    if (!v) LoadFail(ctx, "unknown asset " + QuoteForMessage(name));
}

template <class T, class A>
void Read(const nlohmann::json& j, std::vector<T, A>& v, LoadContext& ctx) {
    size_t n = ArraySize(j, ctx);
    v.clear();
    v.resize(n);
    for (size_t i = 0; i < n; ++i) {
        PushField(ctx, "[" + std::to_string(i) + "]");
        if constexpr (std::is_same_v<T, bool>) {  // vector<bool> hands out proxies
            bool b = false;
            Read(ArrayAt(j, i), b, ctx);
            v[i] = b;
        } else {
            Read(ArrayAt(j, i), v[i], ctx);
        }
        PopField(ctx);
    }
}

template <Record R>
void Read(const nlohmann::json& j, R& v, LoadContext& ctx) {
    const TypeInfo& info = TypeInfoOf<R>();
    ForEachMember(j, ctx, [&](const std::string& key, const nlohmann::json& value) {
        const FieldInfo* f = info.FindField(key);
        if (!f) LoadFail(ctx, "unknown field " + QuoteForMessage(key) + " of " + info.name);
        PushField(ctx, key);
        f->ops.read(value, f->address(&v), ctx);
        PopField(ctx);
    });
}

template <class T>
void Remap(T& v, const RemapTable& table) {
    if constexpr (IsRef<T>::value) {
        Object* o = detail::LookupObject(v.RefSlot(), v.RefGeneration());
        if (!o) return;
        auto it = table.find(o);
        if (it != table.end()) {  // the copy of a T is a T
            auto [slot, generation] = HandleOf(it->second);
            v = T::FromHandle(slot, generation);
        }
    } else if constexpr (IsVector<T>::value) {
        if constexpr (!std::is_same_v<T, std::vector<bool>>)
            for (auto& e : v) Remap(e, table);
    } else if constexpr (Record<T>) {
        for (const FieldInfo& f : TypeInfoOf<T>().fields) f.ops.remap(f.address(&v), table);
    }
}

void Write(bool v, nlohmann::json& out);
void Write(int v, nlohmann::json& out);
void Write(int64_t v, nlohmann::json& out);
void Write(float v, nlohmann::json& out);
void Write(double v, nlohmann::json& out);
void Write(const std::string& v, nlohmann::json& out);
void Write(const Vector2& v, nlohmann::json& out);
void Write(const Vector3& v, nlohmann::json& out);
void Write(const Vector4& v, nlohmann::json& out);
void Write(const Quaternion& v, nlohmann::json& out);
void Write(const Color& v, nlohmann::json& out);
void Write(const Rect& v, nlohmann::json& out);
void Write(const AnimationCurve& v, nlohmann::json& out);
void WriteEnum(int64_t v, std::type_index type, nlohmann::json& out);
// An object's path from its scene root (a component: its object's), or null.
void WriteObject(const Object* o, nlohmann::json& out);
void WriteNull(nlohmann::json& out);
// Makes `out` an empty list and returns a new null element appended to it.
void MakeArray(nlohmann::json& out);
nlohmann::json& AppendElement(nlohmann::json& array);
void MakeObject(nlohmann::json& out);
nlohmann::json& MemberOf(nlohmann::json& object, const std::string& key);

template <class T>
void Write(const T& v, nlohmann::json& out) {
    if constexpr (std::is_enum_v<T>) {
        WriteEnum(int64_t(v), typeid(T), out);
    } else if constexpr (IsRef<T>::value) {
        WriteObject(detail::LookupObject(v.RefSlot(), v.RefGeneration()), out);
    } else if constexpr (IsSharedPtr<T>::value) {
        if (v) Write(v->name, out);
        else WriteNull(out);
    } else if constexpr (IsVector<T>::value) {
        MakeArray(out);
        for (const auto& e : v) {
            if constexpr (std::is_same_v<T, std::vector<bool>>) Write(bool(e), AppendElement(out));
            else Write(e, AppendElement(out));
        }
    } else if constexpr (Record<T>) {
        MakeObject(out);
        for (const FieldInfo& f : TypeInfoOf<T>().fields)
            f.ops.write(f.address(const_cast<T*>(&v)), MemberOf(out, f.name));
    } else {
        WriteNull(out);  // a type with no scene-file form
    }
}

template <class M>
const FieldOps& OpsFor() {
    static const FieldOps ops{
        [](const nlohmann::json& j, void* f, LoadContext& ctx) { Read(j, *static_cast<M*>(f), ctx); },
        [](void* d, const void* s) { *static_cast<M*>(d) = *static_cast<const M*>(s); },
        [](void* f, const RemapTable& t) { Remap(*static_cast<M*>(f), t); },
        [](const void* f, nlohmann::json& out) { Write(*static_cast<const M*>(f), out); },
    };
    return ops;
}

template <class R>
R ReflectArg(void (*)(Reflector<R>&));

template <class T>
TypeInfo* BuildTypeInfo();
}  // namespace detail

// Fills a class's TypeInfo from its static Reflect function.
template <class T>
class Reflector {
public:
    explicit Reflector(TypeInfo& info) : info_(info) {}

    // A scene field; `member` may belong to a base class. A later field of the same name replaces it.
    template <class C, class M>
    Reflector& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        FieldInfo f{std::move(name),
                    [member](void* self) -> void* { return &(static_cast<C*>(static_cast<T*>(self))->*member); },
                    detail::OpsFor<M>()};
        Put(info_.fields, std::move(f));
        return *this;
    }

    // A by-name method taking nothing or one bool, int, float, string or object pointer. A result of type
    // engine::Sequence is started on the component (a MonoBehaviour) as StartCoroutine would: it runs at once up
    // to its first wait, and on an object inactive in the hierarchy it is dropped with a warning. Any other
    // result is ignored.
    template <class C, class R, class... A>
    Reflector& Method(std::string name, R (C::*fn)(A...)) {
        return AddMethod<C, R, A...>(std::move(name), [fn](C* self, auto&&... a) -> R { return (self->*fn)(a...); });
    }
    template <class C, class R, class... A>
    Reflector& Method(std::string name, R (C::*fn)(A...) const) {
        return AddMethod<C, R, A...>(std::move(name), [fn](C* self, auto&&... a) -> R { return (self->*fn)(a...); });
    }

    // Copies the base's fields and methods; call first.
    template <class B>
    Reflector& Base() {
        static_assert(std::is_base_of_v<B, T>);
        const TypeInfo& b = TypeInfoOf<B>();
        for (const FieldInfo& f : b.fields) {
            auto inner = f.address;
            Put(info_.fields,
                FieldInfo{f.name, [inner](void* self) { return inner(static_cast<B*>(static_cast<T*>(self))); }, f.ops});
        }
        for (const MethodInfo& m : b.methods) {
            auto inner = m.call;
            Put(info_.methods, MethodInfo{m.name, [inner](void* self, const Value& v) {
                                              inner(static_cast<B*>(static_cast<T*>(self)), v);
                                          }});
        }
        for (const auto& c : b.requiredChildren) info_.requiredChildren.push_back(c);
        for (const auto& c : b.checks) info_.checks.push_back(c);
        return *this;
    }

    // The loader reports a scene object carrying this component without a descendant at `path`.
    Reflector& RequireChild(std::string path) {
        info_.requiredChildren.push_back(std::move(path));
        return *this;
    }

    // A rule the loader applies once a scene or template is built: `check` answers "" when the component's
    // fields are fine, else what is wrong, which becomes a load error naming the file and the object.
    template <class F>
    Reflector& Check(F check) {
        info_.checks.push_back([check](const Component* c) -> std::string {
            const T* t = dynamic_cast<const T*>(c);
            return t ? std::string(check(*t)) : std::string();
        });
        return *this;
    }

    // A load error when the component leaves `member` unset (see SetCount): a null reference or asset, an
    // empty text, or a list with fewer than `minCount` set entries.
    template <class C, class M>
    Reflector& RequireField(std::string name, M C::*member, size_t minCount = 1) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        std::string what = "missing required field \"" + name + "\"";
        if (minCount > 1) what += " with at least " + std::to_string(minCount) + " entries";
        return Check([member, minCount, what](const T& self) {
            return detail::SetCount(static_cast<const C&>(self).*member) >= minCount ? std::string() : what;
        });
    }

    // A field holding what the component copies with Instantiate when it is made or enabled: as Field, and a
    // load error when it refers to the component's own object or one it hangs under, whose copy would hold
    // the component again and copy once more, without end.
    template <class C, class M>
    Reflector& TemplateField(std::string name, M C::*member) {
        static_assert(detail::IsRef<M>::value, "a template field is a reference");
        Field(name, member);
        std::string what = "template field \"" + name + "\" refers to the object holding the component: " +
                           "each copy would copy itself again";
        return Check([member, what](const T& self) {
            const M& ref = static_cast<const C&>(self).*member;
            const Object* target = detail::LookupObject(ref.RefSlot(), ref.RefGeneration());
            return detail::HoldsComponent(target, &self) ? what : std::string();
        });
    }

    // A load error when no other component of the object is a C (or derives from it).
    template <class C>
    Reflector& RequireComponent() {
        std::string what = "missing required component " + detail::ShortTypeName(typeid(C)) + " on the same object";
        return Check([what](const T& self) {
            return detail::HasOtherComponent(&self, typeid(C*)) ? std::string() : what;
        });
    }

    TypeInfo& Info() { return info_; }

private:
    template <class V>
    static void Put(std::vector<V>& list, V item) {
        for (auto& e : list)
            if (e.name == item.name) {
                e = std::move(item);
                return;
            }
        list.push_back(std::move(item));
    }

    template <class C, class R, class... A, class F>
    Reflector& AddMethod(std::string name, F invoke) {
        static_assert(sizeof...(A) <= 1, "by-name methods take at most one argument");
        constexpr bool kSequence = std::is_same_v<std::remove_cvref_t<R>, Sequence>;
        static_assert(!kSequence || std::is_base_of_v<MonoBehaviour, T>,
                      "a by-name method returning a Sequence needs a MonoBehaviour to run it on");
        std::string label = name;
        Put(info_.methods,
            MethodInfo{std::move(name), [invoke, label](void* self, const Value& v) {
                           T* owner = static_cast<T*>(self);
                           C* c = static_cast<C*>(owner);
                           auto run = [&](auto&&... a) {
                               if constexpr (kSequence) {
                                   detail::StartNamedSequence(owner, invoke(c, a...));
                               } else {
                                   invoke(c, a...);
                               }
                           };
                           if constexpr (sizeof...(A) == 0) {
                               (void)v;
                               run();
                           } else {
                               using P = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
                               P arg{};
                               if (!ConvertArg(v, arg, label)) return;
                               run(arg);
                           }
                       }});
        return *this;
    }

    template <class P>
    static bool ConvertArg(const Value& v, P& out, const std::string& method);

    TypeInfo& info_;
};

namespace detail {
void LogBadArgument(const std::string& method);
}

template <class T>
template <class P>
bool Reflector<T>::ConvertArg(const Value& v, P& out, const std::string& method) {
    if (v.IsNone()) return true;
    if constexpr (std::is_same_v<P, bool>) {
        if (auto b = v.Get<bool>()) return out = *b, true;
        if (auto i = v.Get<int>()) return out = *i != 0, true;
    } else if constexpr (std::is_same_v<P, int>) {
        if (auto i = v.Get<int>()) return out = *i, true;
        if (auto f = v.Get<float>()) return out = int(*f), true;
        if (auto b = v.Get<bool>()) return out = *b ? 1 : 0, true;
    } else if constexpr (std::is_same_v<P, float>) {
        if (auto f = v.Get<float>()) return out = *f, true;
        if (auto i = v.Get<int>()) return out = float(*i), true;
    } else if constexpr (std::is_same_v<P, std::string>) {
        if (auto s = v.Get<std::string>()) return out = *s, true;
    } else if constexpr (std::is_pointer_v<P>) {
        if (auto o = v.Get<Object*>()) {
            out = dynamic_cast<P>(*o);
            return out != nullptr || *o == nullptr;
        }
    } else {
        static_assert(std::is_same_v<P, bool>, "unsupported by-name argument type");
    }
    detail::LogBadArgument(method);
    return false;
}

template <class T>
TypeInfo* detail::BuildTypeInfo() {
    auto* info = new TypeInfo();
    info->type = typeid(T);
    info->name = ShortTypeName(typeid(T));
    if constexpr (std::is_base_of_v<Object, T>) {
        info->cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info->factory = []() -> Component* { return new T(); };
        }
        info->hooks = LifecycleHooks<T>();
        info->quiet = QuietCalls<T>();
    }
    if constexpr (requires { &T::Reflect; }) {
        using R = decltype(ReflectArg(&T::Reflect));
        Reflector<T> r(*info);
        if constexpr (std::is_same_v<R, T>) {
            T::Reflect(r);
        } else {
            r.template Base<R>();
        }
    }
    return info;
}

template <class T>
const TypeInfo& TypeInfoOf() {
    static TypeInfo* info = detail::BuildTypeInfo<T>();
    return *info;
}

}  // namespace engine
