/*
 * Gives the reflection templates their non-template half: lookups in a class's field and method
 * lists, conversion between JSON and engine values, and object queries that need the full class
 * definitions. On loading, a Read overload checks the JSON's kind and range and only then stores
 * the value, so a failure leaves its target as it was. The templates push a field name before a
 * nested Read and pop it afterwards, which lets the SceneLoadError thrown by LoadFail say where in
 * the file it happened. The Write overloads turn values back into JSON. Both directions consult
 * one process-wide table of enum names, so names must be registered before a scene that uses them
 * is read.
 */
#include "engine/core/Reflect.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace engine {

// Exact, case-sensitive linear search. The result points into the `fields` vector, so it dangles
// once that vector grows or is replaced.
const FieldInfo* TypeInfo::FindField(const std::string& n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& n) const {
    for (const auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

namespace {
// A function-local static is built on first use, so a registration that runs during another source
// file's static initialization still finds a constructed table.
std::map<std::type_index, std::vector<std::pair<std::string, int64_t>>>& EnumTable() {
    static std::map<std::type_index, std::vector<std::pair<std::string, int64_t>>> t;
    return t;
}
}  // namespace

// Replaces the whole list for the type: a second registration does not add to the first.
void RegisterEnumNames(std::type_index type, std::vector<std::pair<std::string, int64_t>> names) {
    EnumTable()[type] = std::move(names);
}

namespace detail {

using nlohmann::json;

// Takes the last part of a qualified name: "game::Door" gives "Door". This is also the name
// TypeInfo gets in BuildTypeInfo.
std::string ShortTypeName(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    // When demangling fails, the raw mangled name stands in; `d` is then null, which std::free
    // accepts.
    std::string name = (status == 0 && d) ? d : t.name();
    std::free(d);
    // Template names stay whole, because the last "::" may lie inside the arguments:
    // "Box<game::Door>" would be cut to "Door>".
    if (name.find('<') == std::string::npos) {
        size_t p = name.rfind("::");
        if (p != std::string::npos) name = name.substr(p + 2);
    }
    return name;
}

namespace {
constexpr size_t kQuotedPrefix = 64;  // bytes of file text a message shows

// At most kQuotedPrefix bytes, cut at a character boundary, control bytes, quotes and backslashes escaped.
std::string Escaped(const std::string& text, bool quotes) {
    // Counts bytes, not characters. The loop below steps back over UTF-8 continuation bytes
    // (10xxxxxx), so the cut never leaves half a character in the message.
    size_t n = std::min(text.size(), kQuotedPrefix);
    while (n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        // Unsigned, so that bytes from 0x80 up do not turn negative and pass for control bytes;
        // they go through unchanged as UTF-8. A newline becomes \x0a.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else if (quotes && (c == '"' || c == '\\')) {
            out += '\\';
            out += char(c);
        } else {
            out += char(c);
        }
    }
    // The size given is that of the full text: 100 plain ASCII bytes show as the first 64 followed
    // by "... (100 bytes)".
    if (n < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}
}  // namespace

std::string QuoteForMessage(const std::string& text) { return "\"" + Escaped(text, true) + "\""; }
std::string ShortForMessage(const std::string& text) { return Escaped(text, false); }

std::string LoadContext::Where() const {
    std::string w = file;
    if (!objectPath.empty()) {
        // A deep path shows its first and last names only.
        constexpr size_t kHead = 4, kTail = 8;
        std::string path;
        for (size_t i = 0; i < objectPath.size(); ++i) {
            if (objectPath.size() > kHead + kTail && i == kHead) {
                path += "/...(" + std::to_string(objectPath.size() - kHead - kTail) + " more)";
                // Jumps to just before the tail, and the loop's ++i does the last step. With 15
                // names, 0 to 3 are shown, "(3 more)" stands for 4 to 6, i becomes 6, and the loop
                // resumes at 7 for the last 8.
                i = objectPath.size() - kTail - 1;
                continue;
            }
            path += (path.empty() ? "" : "/") + ShortForMessage(objectPath[i]);
        }
        w += ": object \"" + path + "\"";
    }
    if (!component.empty()) w += ": component " + ShortForMessage(component);
    if (!fieldPath.empty()) {
        std::string f;
        // An index such as "[2]" attaches directly to the name before it; other names are joined
        // with a dot.
        for (const auto& p : fieldPath) f += (p.empty() || p[0] == '[' || f.empty()) ? p : "." + p;
        w += ": field " + ShortForMessage(f);
    }
    return w;
}

// Always throws, which is why callers go on without a return after it. Fields pushed by then stay
// on ctx.fieldPath, since PopField is skipped by the exception.
void LoadFail(LoadContext& ctx, const std::string& message) { throw SceneLoadError(ctx.Where() + ": " + message); }
void PushField(LoadContext& ctx, const std::string& name) { ctx.fieldPath.push_back(name); }
void PopField(LoadContext& ctx) {
    if (!ctx.fieldPath.empty()) ctx.fieldPath.pop_back();
}

void LogBadArgument(const std::string& method) {
    Debug::LogError("By-name call of " + method + " with an argument of the wrong type was not made");
}

static std::string Kind(const json& j) { return j.type_name(); }

void Read(const json& j, bool& v, LoadContext& ctx) {
    if (!j.is_boolean()) LoadFail(ctx, "expected true or false, got " + Kind(j));
    v = j.get<bool>();
}

// The range is checked before any conversion: a whole number beyond 64 bits is an error, not a wrapped value.
void Read(const json& j, int64_t& v, LoadContext& ctx) {
    // The unsigned test must come first: is_number_integer() is also true for unsigned values, and
    // reading one above INT64_MAX as int64_t would wrap.
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u > uint64_t(INT64_MAX)) LoadFail(ctx, "integer out of range: " + j.dump());
        v = int64_t(u);
    } else if (j.is_number_integer()) {
        v = j.get<int64_t>();
    } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
        double d = j.get<double>();
        // The upper bound is exclusive because 2^63 is exactly representable as a double but does
        // not fit in int64_t. Whole-valued floats such as 2.0 are accepted as 2, while 2.5 falls
        // through to the error below.
        if (!(d >= -0x1p63 && d < 0x1p63)) LoadFail(ctx, "integer out of range: " + j.dump());
        v = int64_t(d);
    } else {
        LoadFail(ctx, "expected an integer, got " + (j.is_number() ? j.dump() : Kind(j)));
    }
}

void Read(const json& j, int& v, LoadContext& ctx) {
    int64_t n = 0;
    // Goes through the 64-bit reader so that a value such as 3000000000 arrives intact and can be
    // refused, not truncated.
    Read(j, n, ctx);
    if (n < INT32_MIN || n > INT32_MAX) LoadFail(ctx, "integer out of range: " + j.dump());
    v = int(n);
}

void Read(const json& j, double& v, LoadContext& ctx) {
    if (!j.is_number()) LoadFail(ctx, "expected a number, got " + Kind(j));
    v = j.get<double>();
}

// A number as a float; one that would round to infinity is an error.
static float ToFloat(const json& j, LoadContext& ctx) {
    double d = j.get<double>();
    // The limit lies halfway between the largest float and 2^128. Doubles below it round to a
    // finite float, and the limit itself would round to infinity. The negated comparison also
    // rejects NaN.
    if (!(std::fabs(d) < 0x1.ffffffp127)) LoadFail(ctx, "number out of float range: " + j.dump());
    return float(d);
}

void Read(const json& j, float& v, LoadContext& ctx) {
    if (!j.is_number()) LoadFail(ctx, "expected a number, got " + Kind(j));
    v = ToFloat(j, ctx);
}

void Read(const json& j, std::string& v, LoadContext& ctx) {
    if (!j.is_string()) LoadFail(ctx, "expected a string, got " + Kind(j));
    v = j.get<std::string>();
}

// Numbers from [a, b, ...] or {"x": a, ...}; between `min` and `max` of them.
static std::vector<float> Floats(const json& j, LoadContext& ctx, size_t min, size_t max, const char* keys) {
    std::vector<float> out;
    if (j.is_array()) {
        if (j.size() < min || j.size() > max)
            LoadFail(ctx, "expected " + std::to_string(min) + (min == max ? "" : "-" + std::to_string(max)) +
                              " numbers, got " + std::to_string(j.size()));
        for (const auto& e : j) {
            if (!e.is_number()) LoadFail(ctx, "expected numbers, got " + Kind(e));
            out.push_back(ToFloat(e, ctx));
        }
        return out;
    }
    if (j.is_object()) {
        for (size_t i = 0; keys[i]; ++i) {
            std::string k(1, keys[i]);
            auto it = j.find(k);
            if (it == j.end()) {
                // Only keys from position `min` on may be left out: with "rgba" and a minimum of
                // 3, a missing "a" ends the loop but a missing "b" is an error.
                if (i < min) LoadFail(ctx, "missing \"" + k + "\"");
                break;
            }
            if (!it->is_number()) LoadFail(ctx, "expected a number for \"" + k + "\"");
            out.push_back(ToFloat(*it, ctx));
        }
        // Catches misspelt or surplus keys that the loop above never looks at, such as "w" in a
        // three-part vector. The length test comes first so that key()[0] is read only from
        // one-character keys.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key().size() != 1 || std::string(keys).find(it.key()[0]) == std::string::npos)
                LoadFail(ctx, "unknown key " + QuoteForMessage(it.key()));
        return out;
    }
    LoadFail(ctx, "expected an array of numbers, got " + Kind(j));
}

void Read(const json& j, Vector2& v, LoadContext& ctx) {
    auto f = Floats(j, ctx, 2, 2, "xy");
    v = {f[0], f[1]};
}
void Read(const json& j, Vector3& v, LoadContext& ctx) {
    auto f = Floats(j, ctx, 2, 3, "xyz");
    // Two numbers are enough: [1, 2] gives z = 0, so flat positions can be written short.
    v = {f[0], f[1], f.size() > 2 ? f[2] : 0.0f};
}
void Read(const json& j, Vector4& v, LoadContext& ctx) {
    auto f = Floats(j, ctx, 4, 4, "xyzw");
    v = {f[0], f[1], f[2], f[3]};
}
// The three numbers are Euler angles, not quaternion components; Write emits Euler angles too.
void Read(const json& j, Quaternion& v, LoadContext& ctx) {
    auto f = Floats(j, ctx, 3, 3, "xyz");
    v = Quaternion::Euler(f[0], f[1], f[2]);
}
void Read(const json& j, Color& v, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // The '#' is optional. It is stripped from the copy `s`, so the error below quotes the
        // text again from `j`.
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        bool hex = (s.size() == 6 || s.size() == 8) && s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
        if (!hex) LoadFail(ctx, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + QuoteForMessage(j.get<std::string>()));
        // Maps two hex digits to 0..1. "#FF8000" gives 1, 128/255 (about 0.502) and 0, with alpha
        // 1 because only six digits are present.
        auto byte = [&](size_t i) { return float(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
        v = {byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 1.0f};
        return;
    }
    auto f = Floats(j, ctx, 3, 4, "rgba");
    v = {f[0], f[1], f[2], f.size() > 3 ? f[3] : 1.0f};
}
void Read(const json& j, Rect& v, LoadContext& ctx) {
    if (j.is_object()) {
        // Presence is tested before j[k], since operator[] on a const JSON object requires the key
        // to exist.
        for (const char* k : {"x", "y", "width", "height"})
            if (!j.contains(k) || !j[k].is_number()) LoadFail(ctx, std::string("rect needs a number \"") + k + "\"");
        v = {ToFloat(j["x"], ctx), ToFloat(j["y"], ctx), ToFloat(j["width"], ctx), ToFloat(j["height"], ctx)};
        return;
    }
    auto f = Floats(j, ctx, 4, 4, "");
    v = {f[0], f[1], f[2], f[3]};
}
void Read(const json& j, AnimationCurve& v, LoadContext& ctx) {
    const json* keys = &j;
    if (j.is_object()) {
        if (!j.contains("keys")) LoadFail(ctx, "curve needs \"keys\"");
        keys = &j["keys"];
    }
    if (!keys->is_array()) LoadFail(ctx, "expected a list of keys [time, value, inTangent, outTangent]");
    std::vector<Keyframe> frames;
    for (const auto& k : *keys) {
        auto f = Floats(k, ctx, 2, 4, "");
        // Tangents that are left out are 0, so [0, 1] is a key at time 0 with value 1 and flat
        // tangents.
        frames.push_back({f[0], f[1], f.size() > 2 ? f[2] : 0.0f, f.size() > 3 ? f[3] : 0.0f});
    }
    v = AnimationCurve(std::move(frames));
}

// Text must match a registered name exactly, so for an enum without registered names any text
// fails. Numbers are taken as they are and not checked against the table.
void ReadEnum(const json& j, int64_t& v, std::type_index type, LoadContext& ctx) {
    if (j.is_string()) {
        auto it = EnumTable().find(type);
        std::string s = j.get<std::string>();
        if (it != EnumTable().end())
            for (auto& [name, value] : it->second)
                if (name == s) {
                    v = value;
                    return;
                }
        LoadFail(ctx, "unknown enum value " + QuoteForMessage(s));
    }
    Read(j, v, ctx);
}

size_t ArraySize(const json& j, LoadContext& ctx) {
    if (!j.is_array()) LoadFail(ctx, "expected a list, got " + Kind(j));
    return j.size();
}
// Together with IsNull and the other small JSON helpers here, this lets the templates in the
// header work with json only forward-declared.
const json& ArrayAt(const json& j, size_t i) { return j[i]; }
bool IsNull(const json& j) { return j.is_null(); }

void ForEachMember(const json& j, LoadContext& ctx, const std::function<void(const std::string&, const json&)>& each) {
    if (!j.is_object()) LoadFail(ctx, "expected an object, got " + Kind(j));
    for (auto it = j.begin(); it != j.end(); ++it) each(it.key(), it.value());
}

std::string ReadAssetName(const json& j, LoadContext& ctx) {
    if (j.is_string()) return j.get<std::string>();
    // Also takes an object with a single text member, whatever its key: {"sprite": "rock"} gives
    // "rock".
    if (j.is_object() && j.size() == 1 && j.begin()->is_string()) return j.begin()->get<std::string>();
    LoadFail(ctx, "expected an asset name, got " + Kind(j));
}

std::vector<Component*> ComponentsOf(const GameObject* go) { return go->GetAllComponents(); }

// `targetPointer` is the typeid of a pointer type, as in typeid(C*). Skipping `self` means a
// component that requires its own class needs a second one beside it.
bool HasOtherComponent(const Component* self, const std::type_info& targetPointer) {
    if (!self || !self->GetGameObject()) return false;
    for (Component* c : self->GetGameObject()->GetAllComponents())
        if (c != self && IsInstanceOf(c, targetPointer)) return true;
    return false;
}

// A component target is first resolved to its object. The walk then starts at self's own transform
// and goes up through the parents, so the component's own object counts as holding it.
bool HoldsComponent(const Object* target, const Component* self) {
    if (!target || !self || !self->GetGameObject()) return false;
    const GameObject* holder = dynamic_cast<const GameObject*>(target);
    if (const auto* c = dynamic_cast<const Component*>(target)) holder = c->GetGameObject();
    if (!holder) return false;
    for (const Transform* t = self->GetTransform(); t; t = t->GetParent())
        if (t->GetGameObject() == holder) return true;
    return false;
}

bool IsInstanceOf(const Object* o, const std::type_info& targetPointer) {
    if (!o) return false;
    // Relies on the Itanium C++ ABI, where the type data of T* links to that of T. A typeid that
    // is not of a pointer type gives false.
    auto* ptr = dynamic_cast<const abi::__pointer_type_info*>(&targetPointer);
    if (!ptr || !ptr->__pointee) return false;
    // The catch-matching entry point of the runtime's type data: is the object's class the target or derived
    // from it (public, unambiguous)?
    void* address = const_cast<void*>(dynamic_cast<const void*>(o));
    return ptr->__pointee->__do_catch(&typeid(*o), &address, 1);
}

std::pair<uint32_t, uint32_t> HandleOf(const Object* o) {
    // {0, 0} is also what an empty Ref holds, so assigning the handle of a null object clears the
    // reference.
    if (!o) return {0, 0};
    return {o->RefSlot(), o->RefGeneration()};
}

// These upcasts need the complete classes, which the header only forward-declares.
const Object* AsObject(const GameObject* go) { return go; }
const Object* AsObject(const Component* c) { return c; }

void Write(bool v, json& out) { out = v; }
void Write(int v, json& out) { out = v; }
void Write(int64_t v, json& out) { out = v; }
// JSON stores floating-point numbers as double, so 0.1f is written as roughly 0.100000001, not
// 0.1.
void Write(float v, json& out) { out = v; }
void Write(double v, json& out) { out = v; }
void Write(const std::string& v, json& out) { out = v; }
void Write(const Vector2& v, json& out) { out = json::array({v.x, v.y}); }
void Write(const Vector3& v, json& out) { out = json::array({v.x, v.y, v.z}); }
void Write(const Vector4& v, json& out) { out = json::array({v.x, v.y, v.z, v.w}); }
void Write(const Quaternion& v, json& out) { Write(v.eulerAngles(), out); }
void Write(const Color& v, json& out) { out = json::array({v.r, v.g, v.b, v.a}); }
void Write(const Rect& v, json& out) { out = json::array({v.x, v.y, v.width, v.height}); }
void Write(const AnimationCurve& v, json& out) {
    out = json::array();
    for (const Keyframe& k : v.keys()) out.push_back(json::array({k.time, k.value, k.inTangent, k.outTangent}));
}
// The first registered name with the value wins when several share it; a value without a name is
// written as a number, which ReadEnum also accepts.
void WriteEnum(int64_t v, std::type_index type, json& out) {
    auto it = EnumTable().find(type);
    if (it != EnumTable().end())
        for (auto& [name, value] : it->second)
            if (value == v) {
                out = name;
                return;
            }
    out = v;
}
// A component is written as its object's path, so two components on one object look the same.
// Null, or an object that is neither kind, gives null.
void WriteObject(const Object* o, json& out) {
    const GameObject* go = dynamic_cast<const GameObject*>(o);
    if (!go)
        if (const auto* c = dynamic_cast<const Component*>(o)) go = c->GetGameObject();
    if (go) out = go->GetPath();
    else out = nullptr;
}
void WriteNull(json& out) { out = nullptr; }
// Setting the kind up front makes an empty list come out as [] and not null, and drops whatever
// `out` held before.
void MakeArray(json& out) { out = json::array(); }
json& AppendElement(json& array) {
    array.push_back(nullptr);
    // The reference is good only until the next append, which may reallocate the array; fill the
    // element before adding another.
    return array.back();
}
void MakeObject(json& out) { out = json::object(); }
// Inserts a null member when the key is absent, which the caller then fills through the reference.
json& MemberOf(json& object, const std::string& key) { return object[key]; }

}  // namespace detail
}  // namespace engine
