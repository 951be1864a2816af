/*
 * Turns JSON text into game objects, either the roots of a scene or the single root of a template.
 * Text goes through a strict fast reader first and through nlohmann when that one gives up, so a
 * parse error comes with its line and column. A Loader then builds the objects out of play and
 * notes references as it meets them; they are looked up once the whole tree exists, and required
 * children and type checks come last. Scene roots move into their target scene after all of this
 * has passed, while an exception destroys what was built and goes on to the caller. The shared
 * LoadContext carries the file, object path, component and field that error messages name.
 */
#include "engine/core/SceneLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/SceneError.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <set>

namespace engine {

using nlohmann::json;

namespace detail {
GameObject* CloneDetached(GameObject* original, RemapTable& map);
GameObject* LoadTemplateOrThrow(const std::string& path);

// A template failure reported at the place that asked for it.
GameObject* LoadTemplateFor(LoadContext& ctx, const std::string& path) {
    try {
        return LoadTemplateOrThrow(path);
    } catch (const SceneLoadError& e) {
        // Each nesting level puts its own place in front, so a failure in a template used by
        // another template reads from the outermost entry inwards.
        throw SceneLoadError(ctx.Where() + ": template " + QuoteForMessage(path) + ": " + e.what());
    }
}

// Takes a bare path, {"ref", "component"} or {"template"}. A template is loaded and assigned at
// once, but a scene path is just recorded here, since its target may come later in the file;
// Loader::Resolve does the lookup and calls `resolve`.
void ReadReference(const json& j, LoadContext& ctx, bool wantsGameObject,
                   std::function<bool(GameObject*, Component*)> resolve, std::function<void(GameObject*)> assignTemplate) {
    std::string path, component;
    if (j.is_string()) {
        // A bare string means the same as {"ref": string} with no component.
        path = j.get<std::string>();
    } else if (j.is_object() && j.contains("template")) {
        if (!wantsGameObject) LoadFail(ctx, "a template can only fill an object field");
        // The size test refuses extra keys, such as a "component" beside "template".
        if (j.size() != 1 || !j["template"].is_string()) LoadFail(ctx, "expected {\"template\": \"path\"}");
        assignTemplate(LoadTemplateFor(ctx, j["template"].get<std::string>()));
        return;
    } else if (j.is_object() && j.contains("ref")) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "ref" && it.key() != "component")
                LoadFail(ctx, "unknown key " + QuoteForMessage(it.key()) + " in reference");
        if (!j["ref"].is_string()) LoadFail(ctx, "\"ref\" must be a path");
        path = j["ref"].get<std::string>();
        if (j.contains("component")) {
            if (!j["component"].is_string()) LoadFail(ctx, "\"component\" must be a type name");
            component = j["component"].get<std::string>();
        }
    } else {
        LoadFail(ctx, "expected a reference {\"ref\": \"path\", \"component\": \"Type\"}, got " + std::string(j.type_name()));
    }
    // The place is turned into text now because ctx moves on to other entries before the lookup.
    // `roots` is a pointer to a list still being filled, so a reference can reach a root that
    // stands later in the file.
    ctx.refs.push_back({ctx.Where(), path, component, ctx.base, ctx.roots, std::move(resolve)});
}

namespace {

// A recursive reader over one text. It gives up (false) on the first thing it does not accept; the caller then
// falls back to nlohmann, so every message about a bad file still comes from one place.
class QuickReader {
public:
    // Keeps pointers into the text without copying it, so the text must outlive the reader.
    QuickReader(const char* begin, const char* end) : p_(begin), end_(end) {}

    // Accepts one value with blanks around it; anything left over, as in `{} x`, is a refusal.
    // After false, `out` may hold half a document.
    bool Document(json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return p_ == end_;
    }

private:
    // Deeper texts go to nlohmann, which does not recurse.
    static constexpr int kMaxNesting = 512;

    // The one cursor all methods share. A method that returns false may leave it anywhere, which
    // is fine because the first failure ends the whole read and nothing backtracks.
    const char* p_;
    const char* end_;

    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // The length test comes first so that memcmp stays inside the text. What follows the word is
    // left to the caller: in `truex` the x is neither a comma, a closing bracket nor the end, so
    // the read fails there.
    bool Word(const char* w, size_t n) {
        if (size_t(end_ - p_) < n || std::memcmp(p_, w, n) != 0) return false;
        p_ += n;
        return true;
    }

    // Expects blanks to be skipped already. A first character that starts no other kind of value
    // goes to Number, which refuses it unless it is a digit or a minus.
    bool Value(json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
        case '{': return Object(out, depth);
        case '[': return Array(out, depth);
        case '"': {
            std::string s;
            if (!String(s)) return false;
            out = std::move(s);
            return true;
        }
        // The comma expression assigns and then yields true; when Word fails, `out` is left as it
        // was.
        case 't': return Word("true", 4) && (out = true, true);
        case 'f': return Word("false", 5) && (out = false, true);
        case 'n': return Word("null", 4) && (out = nullptr, true);
        default: return Number(out);
        }
    }

    bool Object(json& out, int depth) {
        // The outermost value has depth 0, so 512 containers inside each other are read and the
        // 513th is refused. This bounds the recursion through Value.
        if (depth >= kMaxNesting) return false;
        ++p_;
        out = json::object();
        json::object_t& members = out.get_ref<json::object_t&>();
        SkipSpace();
        // The empty object is handled before the loop, so the loop can demand a key after each
        // comma and refuse `{"a":1,}`.
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        std::string key;
        while (true) {
            if (p_ == end_ || *p_ != '"') return false;
            // String appends to its argument, and try_emplace leaves the key's text in place when
            // that key already exists, so the buffer has to be emptied on each round.
            key.clear();
            if (!String(key)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            SkipSpace();
            auto [it, fresh] = members.try_emplace(std::move(key));
            if (!fresh) it->second = nullptr;  // a repeated key: the last value wins
            // Reads straight into the map's slot, which saves moving finished subtrees. The slot
            // stays put because nested values go into their own containers.
            if (!Value(it->second, depth + 1)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == '}') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
            SkipSpace();
        }
    }

    bool Array(json& out, int depth) {
        if (depth >= kMaxNesting) return false;
        ++p_;
        out = json::array();
        json::array_t& items = out.get_ref<json::array_t&>();
        SkipSpace();
        // As in Object, the empty case is taken here so that a trailing comma in `[1,]` fails: the
        // loop then needs a value and meets the bracket.
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        while (true) {
            // The new element starts as null and is filled in place. The reference from back()
            // holds during the nested read, as nothing else is added to this array meanwhile.
            items.emplace_back();
            if (!Value(items.back(), depth + 1)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ']') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
            SkipSpace();
        }
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // May take no digits at all, so callers check that the first one is there where the grammar
    // needs it.
    void Digits() {
        while (p_ != end_ && Digit(*p_)) ++p_;
    }

    // Integers as unsigned (or signed when negative) while they fit, else as doubles, like nlohmann.
    bool Number(json& out) {
        // Value has made sure that a character is left. `start` keeps the sign, because from_chars
        // below reads the number again from there.
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_) return false;
        // Nothing more is taken after a leading zero, so `012` ends at the 0 and the caller
        // refuses the 1 that follows.
        if (*p_ == '0') {
            ++p_;
        } else if (Digit(*p_)) {
            Digits();
        } else {
            return false;
        }
        bool fraction = false;
        if (p_ != end_ && *p_ == '.') {
            fraction = true;
            ++p_;
            if (p_ == end_ || !Digit(*p_)) return false;
            Digits();
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            // An exponent alone also makes a double: `1e2` is stored as 100.0, not as the integer
            // 100.
            fraction = true;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !Digit(*p_)) return false;
            Digits();
        }
        // When an integer does not fit, from_chars reports a range error and control falls through
        // to the double below. 18446744073709551615 is still stored as unsigned, while
        // 18446744073709551616 becomes a double.
        if (!fraction) {
            if (negative) {
                int64_t v = 0;
                if (auto r = std::from_chars(start, p_, v); r.ec == std::errc() && r.ptr == p_) return out = v, true;
            } else {
                uint64_t v = 0;
                if (auto r = std::from_chars(start, p_, v); r.ec == std::errc() && r.ptr == p_) return out = v, true;
            }
        }
        double d = 0;
        auto r = std::from_chars(start, p_, d);
        // A number outside the range of a double, such as 1e999, is refused here, which leaves the
        // verdict to nlohmann.
        if (r.ec != std::errc() || r.ptr != p_ || !std::isfinite(d)) return false;
        out = d;
        return true;
    }

    // Reads exactly four hex digits of either case. On false the cursor may have moved and `v` may
    // be partly filled.
    bool Hex4(uint32_t& v) {
        if (end_ - p_ < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            // Each digit pushes the earlier ones up by four bits: for 00e9, `v` goes 0, 0, 0xE,
            // 0xE9.
            v <<= 4;
            if (c >= '0' && c <= '9') v |= uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f') v |= uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= uint32_t(c - 'A' + 10);
            else return false;
        }
        return true;
    }

    // Expects a code point that is not a surrogate half; Escape sees to that. U+00E9 takes the
    // two-byte branch: 0xC0 | 3 gives 0xC3, and 0x80 | 0x29 gives 0xA9.
    static void AppendUtf8(std::string& s, uint32_t cp) {
        if (cp < 0x80) {
            s.push_back(char(cp));
        } else if (cp < 0x800) {
            s.push_back(char(0xC0 | (cp >> 6)));
            s.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            s.push_back(char(0xE0 | (cp >> 12)));
            s.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            s.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            s.push_back(char(0xF0 | (cp >> 18)));
            s.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            s.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            s.push_back(char(0x80 | (cp & 0x3F)));
        }
    }

    // Called with the cursor just past the backslash. It appends the decoded character and leaves
    // the cursor after the last character of the escape.
    bool Escape(std::string& s) {
        if (p_ == end_) return false;
        switch (*p_++) {
        case '"': s.push_back('"'); return true;
        case '\\': s.push_back('\\'); return true;
        case '/': s.push_back('/'); return true;
        case 'b': s.push_back('\b'); return true;
        case 'f': s.push_back('\f'); return true;
        case 'n': s.push_back('\n'); return true;
        case 'r': s.push_back('\r'); return true;
        case 't': s.push_back('\t'); return true;
        case 'u': {
            uint32_t cp = 0;
            if (!Hex4(cp)) return false;
            // A low surrogate is valid only as the second half of a pair, so one met first is
            // refused.
            if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                uint32_t low = 0;
                if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                p_ += 2;
                if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            }
            AppendUtf8(s, cp);
            return true;
        }
        default: return false;
        }
    }

    // Length of the well-formed UTF-8 sequence at p_ (lead byte 0x80 or above), 0 when malformed.
    size_t Utf8Length() const {
        // Reads 0 past the end of the text. Since 0 lies in none of the ranges tested below, a
        // sequence cut off by the end fails without a length check of its own.
        const auto b = [&](size_t i) { return i < size_t(end_ - p_) ? static_cast<unsigned char>(p_[i]) : 0u; };
        const auto in = [](unsigned v, unsigned lo, unsigned hi) { return v >= lo && v <= hi; };
        const unsigned c = b(0);
        // The range starts at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms of ASCII
        // characters.
        if (in(c, 0xC2, 0xDF)) return in(b(1), 0x80, 0xBF) ? 2 : 0;
        // Four lead bytes narrow the range of the second byte: 0xE0 and 0xF0 raise the lower bound
        // to shut out overlong forms, 0xED lowers the upper one to shut out surrogates, and 0xF4
        // lowers it to stop at U+10FFFF.
        unsigned lo = 0x80, hi = 0xBF;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
        if (in(c, 0xE0, 0xEF)) return in(b(1), lo, hi) && in(b(2), 0x80, 0xBF) ? 3 : 0;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
        if (in(c, 0xF0, 0xF4)) return in(b(1), lo, hi) && in(b(2), 0x80, 0xBF) && in(b(3), 0x80, 0xBF) ? 4 : 0;
        return 0;
    }

    // p_ at the opening quote; appends the decoded text to `s`.
    bool String(std::string& s) {
        ++p_;
        // `run` marks the start of plain text not copied yet. Text is copied in whole stretches,
        // at an escape or at the closing quote, and not byte by byte.
        const char* run = p_;
        while (true) {
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                s.append(run, p_);
                ++p_;
                return true;
            }
            if (c == '\\') {
                s.append(run, p_);
                ++p_;
                if (!Escape(s)) return false;
                // The escape has already added its character, so the next stretch starts after it;
                // without this its raw text would be copied too.
                run = p_;
            } else if (c < 0x20) {
                // JSON does not allow raw control characters in a string; a line break has to be
                // written as \n.
                return false;
            } else if (c >= 0x80) {
                // The bytes are only checked and stepped over here; they reach `s` with the rest
                // of the stretch.
                const size_t n = Utf8Length();
                if (n == 0) return false;
                p_ += n;
            } else {
                ++p_;
            }
        }
    }
};

}  // namespace

bool ParseJsonQuick(const std::string& text, json& out) {
    QuickReader reader(text.data(), text.data() + text.size());
    // Reads into a local, so a refusal halfway leaves the caller's `out` untouched and fit for the
    // second parser.
    json doc;
    if (!reader.Document(doc)) return false;
    out = std::move(doc);
    return true;
}
}  // namespace detail

namespace {

// The child of `t` named `name`; null when none. `ambiguous` is set when two or more have the name.
Transform* UniqueChild(const Transform* t, const std::string& name, bool& ambiguous) {
    Transform* found = nullptr;
    // The scan goes on after the first match, since a second one turns the result into null.
    // `ambiguous` is only ever set to true here, so callers start it as false.
    for (int i = 0; i < t->GetChildCount(); ++i) {
        Transform* c = t->GetChild(i);
        if (c->GetGameObject()->GetName() != name) continue;
        if (found) {
            ambiguous = true;
            return nullptr;
        }
        found = c;
    }
    return found;
}

// Follows a slash path below `from`; null when a step is missing or passes two siblings of one name.
Transform* FindUnique(const Transform* from, const std::string& path, bool& ambiguous) {
    // Takes one step per path segment. For "Panel/Title", the slash at 5 gives "Panel", `start`
    // becomes 6, and the rest, "Title", is the last step. An empty path is looked up as a child
    // with an empty name, not as `from` itself.
    const Transform* t = from;
    size_t start = 0;
    while (t) {
        size_t slash = path.find('/', start);
        t = UniqueChild(t, path.substr(start, slash == std::string::npos ? std::string::npos : slash - start), ambiguous);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(t == from ? nullptr : t);
}

// The state of a single load. Build runs for each root first, then Resolve, then CheckRequired;
// after a throw the context is left as it was, so a Loader is not used again.
struct Loader {
    Runtime& rt;
    detail::LoadContext ctx;
    // When set, the first object built becomes the base for references, and messages about its
    // children start below it.
    bool isTemplate = false;
    // The failure cleanup walks this list as well. Entries may read as null by then, as destroying
    // a parent takes its children along.
    std::vector<Ref<GameObject>> built;  // every object made, for the required-children check

    explicit Loader(Runtime& r) : rt(r) { ctx.types = &r.Types(); }

    [[noreturn]] void Fail(const std::string& m) { detail::LoadFail(ctx, m); }

    void ApplyFields(Component* c, const json& fields) {
        const TypeInfo& t = c->GetTypeInfo();
        if (!fields.is_object()) Fail("\"fields\" must be an object");
        // Field addresses are worked out from a pointer to the concrete type, which is what the
        // cast yields. Without one, `self` is null and each given field is reported as unknown,
        // while an empty object still passes.
        void* self = t.cast ? t.cast(c) : nullptr;
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const FieldInfo* f = t.FindField(it.key());
            if (!f || !self) Fail("unknown field " + detail::QuoteForMessage(it.key()) + " of " + t.name);
            // Set around the read so that an error, or a reference recorded during it, names this
            // field.
            ctx.fieldPath = {it.key()};
            f->ops.read(it.value(), f->address(self), ctx);
            ctx.fieldPath.clear();
        }
    }

    Component* AddByName(GameObject* go, const std::string& type) {
        const TypeInfo* info = ctx.types->Find(type);
        if (!info) Fail("unknown component type " + detail::QuoteForMessage(type));
        if (!info->factory) Fail("component type \"" + type + "\" cannot be made from a file");
        std::unique_ptr<Component> c(info->factory());
        // An object has its Transform from the start, so a type derived from Transform takes the
        // place of the existing one instead of being attached beside it.
        if (auto* t = dynamic_cast<Transform*>(c.get())) {
            // Ownership is given up before the same pointer goes into a new unique_ptr; with two
            // owners it would be freed twice.
            c.release();
            return detail::ReplaceTransformOf(go, std::unique_ptr<Transform>(t), *info);
        }
        return detail::AttachCopy(go, std::move(c), *info);
    }

    // The component of `go` registered as `type`, or null.
    static Component* ComponentNamed(GameObject* go, const std::string& type) {
        // With two components of the same type on the object, the first in its list is taken.
        for (Component* c : go->GetAllComponents())
            if (c->GetTypeName() == type) return c;
        return nullptr;
    }

    // Overrides of a template instance: a key that is a registered component type sets fields on the root;
    // any other key is a child path (from the template root) mapping component types to fields.
    void ApplyOverrides(GameObject* go, const json& o) {
        if (!o.is_object()) Fail("\"override\" must map component types or child paths to fields");
        for (auto it = o.begin(); it != o.end(); ++it) {
            ctx.component.clear();
            const std::string& key = it.key();
            // Type names are tried before child paths, so a direct child whose name equals a
            // registered type cannot be overridden under that key.
            if (ctx.types->Find(key)) {
                Component* target = ComponentNamed(go, key);
                if (!target) Fail("override of component " + key + ", which the template root does not have");
                ctx.component = key;
                ApplyFields(target, it.value());
                continue;
            }
            bool ambiguous = false;
            Transform* child = key.empty() ? nullptr : FindUnique(go->GetTransform(), key, ambiguous);
            if (ambiguous) Fail("override path " + detail::QuoteForMessage(key) + " passes two objects of one name");
            if (!child)
                Fail("override " + detail::QuoteForMessage(key) + " is neither a component type nor a child of the template");
            // Adds the child's path to the place named in messages. The pop below is skipped by a
            // throw, which does no harm because the load ends there.
            ctx.objectPath.push_back(key);
            if (!it.value().is_object()) Fail("the override of a child must map component types to fields");
            for (auto ct = it.value().begin(); ct != it.value().end(); ++ct) {
                ctx.component.clear();
                if (!ctx.types->Find(ct.key())) Fail("unknown component type " + detail::QuoteForMessage(ct.key()));
                Component* target = ComponentNamed(child->GetGameObject(), ct.key());
                if (!target) Fail("override of component " + ct.key() + ", which this child does not have");
                ctx.component = ct.key();
                ApplyFields(target, ct.value());
            }
            ctx.objectPath.pop_back();
        }
        ctx.component.clear();
    }

    // A key of the object entry itself (not a component field), named in messages as a field.
    template <class T>
    void ReadKey(const json& value, const char* key, T& v) {
        ctx.fieldPath = {key};
        detail::Read(value, v, ctx);
        ctx.fieldPath.clear();
    }

    // The keys an object entry may have, found in one pass over it.
    struct EntryKeys {
        // Null means that the key is absent. All these pointers lead into the entry's JSON and
        // hold only as long as it lives unchanged.
        const json* name = nullptr;
        const json* tag = nullptr;
        const json* layer = nullptr;
        const json* active = nullptr;
        const json* position = nullptr;
        const json* rotation = nullptr;
        const json* scale = nullptr;
        const json* components = nullptr;
        const json* children = nullptr;
        const json* templatePath = nullptr;
        const json* override = nullptr;
        const std::string* unknown = nullptr;  // the first key that is none of these

        explicit EntryKeys(const json& j) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                // Refers to the key stored in the object itself and not to a copy, so `unknown`
                // stays usable after the loop.
                const std::string& k = it.key();
                const json* v = &it.value();
                if (k == "name") name = v;
                else if (k == "components") components = v;
                else if (k == "children") children = v;
                else if (k == "position") position = v;
                else if (k == "template") templatePath = v;
                else if (k == "override") override = v;
                else if (k == "active") active = v;
                else if (k == "rotation") rotation = v;
                else if (k == "scale") scale = v;
                else if (k == "tag") tag = v;
                else if (k == "layer") layer = v;
                else if (!unknown) unknown = &k;
            }
        }
    };

    // Builds the entry `j` under `parent`; `place` names it in messages until its name is known.
    GameObject* Build(const json& j, Transform* parent, int depth, const std::string& place) {
        // Clears what the previous entry may have left, so that messages about this one do not
        // name a foreign component or field.
        ctx.component.clear();
        ctx.fieldPath.clear();
        if (depth > SceneLoader::kMaxDepth)
            Fail("objects nested deeper than " + std::to_string(SceneLoader::kMaxDepth) + " levels");
        // Matched by the pop at the end. The name replaces `place` as soon as it has been read.
        ctx.objectPath.push_back(place);
        if (!j.is_object()) Fail("an object entry must be a JSON object, got " + std::string(j.type_name()));
        const EntryKeys keys(j);
        std::string name;
        if (keys.name) {
            if (!keys.name->is_string() || keys.name->get_ref<const std::string&>().empty())
                Fail("\"name\" must be a non-empty string");
            name = keys.name->get<std::string>();
            ctx.objectPath.back() = name;
        }
        // Tested after the name so that the message can call the object by its name and not by its
        // index.
        if (keys.unknown) Fail("unknown key " + detail::QuoteForMessage(*keys.unknown));
        GameObject* go = nullptr;
        RuntimeState& s = detail::RuntimeAccess::State(rt);
        if (keys.templatePath) {
            if (!keys.templatePath->is_string()) Fail("\"template\" must be a resource path");
            GameObject* t = detail::LoadTemplateFor(ctx, keys.templatePath->get<std::string>());
            RemapTable map;
            // Each entry gets its own copy, so the fields, name and children set below do not
            // touch the loaded template.
            go = detail::CloneDetached(t, map);
            if (name.empty()) name = t->GetName();
            go->SetName(name);
            if (parent) go->GetTransform()->SetParent(parent, false);
            ctx.objectPath.back() = name;
        } else {
            if (name.empty()) Fail("an object needs a \"name\"");
            // Made inactive in the holder scene, so no component starts work on an object that is
            // only half filled in.
            go = detail::RuntimeAccess::NewGameObject(rt, name, parent, s.holderScene, false);
        }
        // Set before components are read, since ReadReference copies the base into each reference
        // it records. In a scene it stays null and paths start at the root list.
        if (!parent && isTemplate) ctx.base = go;
        // Listed before the remaining keys are read, so the cleanup finds the object when one of
        // them fails.
        built.emplace_back(go);
        if (keys.tag) {
            std::string tag;
            ReadKey(*keys.tag, "tag", tag);
            go->SetTag(tag);
        }
        if (keys.layer) {
            int layer = 0;
            ReadKey(*keys.layer, "layer", layer);
            if (layer < 0 || layer > 31) Fail("\"layer\" must be 0-31");
            go->SetLayer(layer);
        }
        if (keys.active) {
            bool active = true;
            ReadKey(*keys.active, "active", active);
            go->SetActive(active);
        }
        // Good only up to the component loop, where a Transform type named in the file may replace
        // this one.
        Transform* t = go->GetTransform();
        if (keys.position) {
            Vector3 v;
            ReadKey(*keys.position, "position", v);
            t->SetLocalPosition(v);
        }
        if (keys.rotation) {
            Quaternion q;
            ReadKey(*keys.rotation, "rotation", q);
            t->SetLocalRotation(q);
        }
        if (keys.scale) {
            Vector3 v;
            ReadKey(*keys.scale, "scale", v);
            t->SetLocalScale(v);
        }
        // Runs before the entry's own components are added, so override keys are matched against
        // what the template brought along.
        if (keys.override) {
            if (!keys.templatePath) Fail("\"override\" needs a \"template\"");
            ApplyOverrides(go, *keys.override);
        }
        if (keys.components) {
            const json& comps = *keys.components;
            if (!comps.is_array()) Fail("\"components\" must be a list");
            for (const json& cj : comps) {
                ctx.component.clear();
                const json* type = nullptr;
                const json* fields = nullptr;
                const json* enabledKey = nullptr;
                if (cj.is_object())
                    for (auto it = cj.begin(); it != cj.end(); ++it) {
                        if (it.key() == "type") type = &it.value();
                        else if (it.key() == "fields") fields = &it.value();
                        else if (it.key() == "enabled") enabledKey = &it.value();
                    }
                // An entry that is not an object also fails here, as `type` stays null. The loop
                // below can therefore rely on keys being there.
                if (!type || !type->is_string()) Fail("a component entry needs a \"type\"");
                for (auto it = cj.begin(); it != cj.end(); ++it)
                    if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled")
                        Fail("unknown key " + detail::QuoteForMessage(it.key()) + " in component entry");
                const std::string& typeName = type->get_ref<const std::string&>();
                ctx.component = typeName;
                Component* c = AddByName(go, typeName);
                if (enabledKey) {
                    bool enabled = true;
                    detail::Read(*enabledKey, enabled, ctx);
                    // Only a Behaviour has this switch; for other components the value is read but
                    // not applied.
                    if (auto* b = dynamic_cast<Behaviour*>(c)) b->SetEnabled(enabled);
                }
                if (fields) ApplyFields(c, *fields);
                ctx.component.clear();
            }
        }
        if (keys.children) {
            const json& ch = *keys.children;
            if (!ch.is_array()) Fail("\"children\" must be a list");
            // Paths inside a template start below its root.
            std::vector<std::string> outer;
            // Swapping with an empty list sets the path aside, so the children's messages start at
            // their own names. The second swap brings it back, and the pop below then removes the
            // root's entry.
            if (isTemplate && !parent) outer.swap(ctx.objectPath);
            // Asks for the Transform again because a component above may have replaced it.
            // Children are built in file order, each one finished with its whole subtree before
            // the next.
            for (size_t i = 0; i < ch.size(); ++i)
                Build(ch[i], go->GetTransform(), depth + 1, "children[" + std::to_string(i) + "]");
            if (isTemplate && !parent) outer.swap(ctx.objectPath);
        }
        ctx.objectPath.pop_back();
        return go;
    }

    GameObject* FindPath(const detail::LoadContext::PendingRef& r, bool& ambiguous) {
        if (r.base) {
            // Inside a template an empty path or "." means the template root itself.
            if (r.path.empty() || r.path == ".") return r.base;
            Transform* t = FindUnique(r.base->GetTransform(), r.path, ambiguous);
            return t ? t->GetGameObject() : nullptr;
        }
        if (!r.roots) return nullptr;
        // In a scene the first segment picks a root and the rest is followed below it:
        // "UI/Panel/Title" gives the root "UI" and then "Panel/Title". Without a slash, substr
        // takes the whole path as the root's name.
        size_t slash = r.path.find('/');
        std::string first = r.path.substr(0, slash);
        GameObject* root = nullptr;
        for (GameObject* g : *r.roots) {
            if (g->GetName() != first) continue;
            // Two roots may share a name as long as no reference goes through it; the clash is
            // found only here.
            if (root) {
                ambiguous = true;
                return nullptr;
            }
            root = g;
        }
        if (!root || slash == std::string::npos) return root;
        Transform* t = FindUnique(root->GetTransform(), r.path.substr(slash + 1), ambiguous);
        return t ? t->GetGameObject() : nullptr;
    }

    // Needs all objects to be built. Errors use the place stored with each reference, because ctx
    // no longer points at the field that asked for it.
    void Resolve() {
        for (auto& r : ctx.refs) {
            bool ambiguous = false;
            GameObject* go = FindPath(r, ambiguous);
            const std::string path = detail::QuoteForMessage(r.path);
            if (ambiguous) throw SceneLoadError(r.where + ": reference " + path + " passes two objects of one name");
            if (!go) throw SceneLoadError(r.where + ": unresolved reference " + path);
            Component* named = nullptr;
            if (!r.component.empty()) {
                for (Component* c : go->GetAllComponents())
                    if (c->GetTypeName() == r.component) {
                        named = c;
                        break;
                    }
                if (!named)
                    throw SceneLoadError(r.where + ": reference " + path + " has no component " +
                                         detail::ShortForMessage(r.component));
            }
            // The callback fills the field and returns false when the target does not fit. `named`
            // is null when the reference gave no component, which leaves the choice to the
            // callback.
            if (!r.resolve(go, named))
                throw SceneLoadError(r.where + ": reference " + path +
                                     (r.component.empty() ? "" : " component " + detail::ShortForMessage(r.component)) +
                                     " does not fit the field's type");
        }
        ctx.refs.clear();
    }

    // Runs after Resolve, so the checks see reference fields already filled. It stops at the first
    // problem, going through the objects in the order they were built.
    void CheckRequired() {
        for (auto& ref : built) {
            GameObject* go = ref.Get();
            if (!go) continue;
            for (Component* c : go->GetAllComponents())
                for (const std::string& p : c->GetTypeInfo().requiredChildren)
                    if (!go->GetTransform()->Find(p))
                        throw SceneLoadError(ctx.file + ": object \"" + go->GetPath() + "\": component " + c->GetTypeName() +
                                             ": missing required child \"" + p + "\"");
            // A second loop and not part of the first, so each check can count on the required
            // children of all components of this object.
            for (Component* c : go->GetAllComponents())
                for (const auto& check : c->GetTypeInfo().checks)
                    if (std::string wrong = check(c); !wrong.empty())
                        throw SceneLoadError(ctx.file + ": object \"" + go->GetPath() + "\": component " +
                                             c->GetTypeName() + ": " + wrong);
        }
    }
};

// A document reader that keeps the first error, so the message can name its line and column.
class PlacedReader : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    // The false turns off nlohmann's own exceptions; errors then arrive through parse_error below.
    explicit PlacedReader(json& out) : json_sax_dom_parser(out, false) {}
    // Hides the base's function and does not override it. This works because sax_parse is a
    // template on the reader's type, so the reader has to be passed as a PlacedReader.
    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& ex) {
        if (!failed) {
            failed = true;
            at = position;
            what = ex.what();
        }
        // Returning false makes the parser stop.
        return false;
    }
    bool failed = false;
    std::size_t at = 0;
    std::string what;
};

constexpr size_t kMaxParseMessage = 200;

// The second parse serves two ends: it accepts good documents that the fast reader declines, such
// as very deep ones, and it supplies the position and message for bad ones.
json ParseText(const std::string& text, const std::string& label) {
    json doc;
    if (detail::ParseJsonQuick(text, doc)) return doc;
    PlacedReader reader(doc);
    bool ok = json::sax_parse(text, &reader);
    if (ok && !reader.failed) return doc;
    // The position can lie past the end when the text breaks off early, so it is cut to the size
    // before it is used to index.
    size_t at = std::min(reader.at, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    std::string what = reader.what.size() > kMaxParseMessage ? reader.what.substr(0, kMaxParseMessage) + "..." : reader.what;
    throw SceneLoadError(label + ":" + std::to_string(line) + ":" + std::to_string(column) + ": invalid JSON: " +
                         detail::ShortForMessage(what));
}

// The whole file in one read of its size (a stream copy grows its buffer and copies the text twice).
std::optional<std::string> ReadWhole(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string text;
    struct stat st {};
    // For something other than a regular file the size says nothing useful, so the text stays
    // empty and the chunk loop reads it all.
    if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode)) text.resize(size_t(st.st_size));
    size_t got = text.empty() ? 0 : std::fread(text.data(), 1, text.size(), f);
    // Cuts the text to what really arrived, so a file that shrank after fstat leaves no zero bytes
    // at the end.
    text.resize(got);
    // Whatever is left (a file that grew, or one whose size is not known) in chunks.
    char chunk[16384];
    while (size_t n = std::fread(chunk, 1, sizeof chunk, f)) text.append(chunk, n);
    // Asked before fclose, after which the handle must not be used.
    const bool bad = std::ferror(f) != 0;
    std::fclose(f);
    // Drops a partly read text, so a read error is not reported as broken JSON.
    if (bad) return std::nullopt;
    return text;
}

json ParseFile(const std::string& path) {
    auto text = ReadWhole(path);
    if (!text) throw SceneLoadError(path + ": file cannot be read");
    return ParseText(*text, path);
}

}  // namespace

void SceneLoader::LoadSceneFile(const std::string& path, Scene scene) { LoadSceneJson(ParseFile(path), path, scene); }

// The label stands in for a file name and is used only in messages.
void SceneLoader::LoadSceneText(const std::string& text, const std::string& fileLabel, Scene scene) {
    LoadSceneJson(ParseText(text, fileLabel), fileLabel, scene);
}

// All or nothing: the target scene receives its objects in the last step, so a file that fails
// leaves it as it was.
void SceneLoader::LoadSceneJson(const json& doc, const std::string& fileLabel, Scene scene) {
    Runtime& rt = Runtime::Current();
    Loader l(rt);
    l.ctx.file = fileLabel;
    if (!doc.is_object()) l.Fail("a scene file must be a JSON object");
    // "scene" is accepted as a key but its value is not read here.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "scene" && it.key() != "objects") l.Fail("unknown key " + detail::QuoteForMessage(it.key()));
    // The contains test has to come first, because [] on a const object needs the key to exist.
    if (!doc.contains("objects") || !doc["objects"].is_array()) l.Fail("a scene file needs an \"objects\" list");
    std::vector<GameObject*> roots;
    // Recorded references keep this pointer, so the list must live until Resolve is done.
    l.ctx.roots = &roots;
    std::vector<Ref<GameObject>> staged;
    try {
        const json& objects = doc["objects"];
        for (size_t i = 0; i < objects.size(); ++i) {
            GameObject* go = l.Build(objects[i], nullptr, 0, "objects[" + std::to_string(i) + "]");
            roots.push_back(go);
            staged.emplace_back(go);
        }
        l.Resolve();
        l.CheckRequired();
        // These checks see all roots together. Only the first finding is quoted: three findings
        // give its text and "(and 2 more)".
        for (const auto& check : rt.Types().SceneChecks()) {
            std::vector<std::string> found = check(roots);
            if (found.empty()) continue;
            std::string more = found.size() > 1 ? " (and " + std::to_string(found.size() - 1) + " more)" : "";
            throw SceneLoadError(fileLabel + ": " + found.front() + more);
        }
    } catch (...) {
        // Covers the roots that were finished. A root whose Build threw never got into this list,
        // which is why the loop over `built` follows.
        for (auto& r : staged)
            if (GameObject* g = r.Get()) detail::RuntimeAccess::DestroyNow(rt, g);
        // Objects made before the failing root was attached to the list.
        for (auto& r : l.built)
            if (GameObject* g = r.Get(); g && !g->GetTransform()->GetParent()) detail::RuntimeAccess::DestroyNow(rt, g);
        throw;
    }
    // Moves the roots in file order and skips one that no longer exists when its turn comes.
    for (auto& r : staged)
        if (GameObject* g = r.Get()) detail::MoveToScene(g, scene.GetHandle());
}

namespace {
// The whole document is one object entry. Unlike a scene, the result is not moved anywhere and the
// scene-wide checks are not run; the caller gets the root as a plain pointer.
GameObject* BuildTemplate(const json& doc, const std::string& fileLabel) {
    Runtime& rt = Runtime::Current();
    Loader l(rt);
    l.ctx.file = fileLabel;
    l.isTemplate = true;
    Ref<GameObject> root;
    try {
        GameObject* go = l.Build(doc, nullptr, 0, "(root)");
        root = Ref<GameObject>(go);
        l.Resolve();
        l.CheckRequired();
    } catch (...) {
        // `root` is set only when Build came back, so this serves failures in the two later steps;
        // the loop below finds what a failed Build left behind.
        if (GameObject* g = root.Get()) detail::RuntimeAccess::DestroyNow(rt, g);
        for (auto& r : l.built)
            if (GameObject* g = r.Get(); g && !g->GetTransform()->GetParent()) detail::RuntimeAccess::DestroyNow(rt, g);
        throw;
    }
    return root.Get();
}

}  // namespace

GameObject* SceneLoader::LoadTemplateFile(const std::string& path) { return BuildTemplate(ParseFile(path), path); }

GameObject* SceneLoader::LoadTemplateText(const std::string& text, const std::string& fileLabel) {
    return BuildTemplate(ParseText(text, fileLabel), fileLabel);
}

}  // namespace engine
