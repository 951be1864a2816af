#include "engine/core/SceneLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/SceneError.h"

#include <algorithm>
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
        throw SceneLoadError(ctx.Where() + ": template " + QuoteForMessage(path) + ": " + e.what());
    }
}

void ReadReference(const json& j, LoadContext& ctx, bool wantsGameObject,
                   std::function<bool(GameObject*, Component*)> resolve, std::function<void(GameObject*)> assignTemplate) {
    std::string path, component;
    if (j.is_string()) {
        path = j.get<std::string>();
    } else if (j.is_object() && j.contains("template")) {
        if (!wantsGameObject) LoadFail(ctx, "a template can only fill an object field");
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
    ctx.refs.push_back({ctx.Where(), path, component, ctx.base, ctx.roots, std::move(resolve)});
}
}  // namespace detail

namespace {

// The child of `t` named `name`; null when none. `ambiguous` is set when two or more have the name.
Transform* UniqueChild(const Transform* t, const std::string& name, bool& ambiguous) {
    Transform* found = nullptr;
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

struct Loader {
    Runtime& rt;
    detail::LoadContext ctx;
    bool isTemplate = false;
    std::vector<Ref<GameObject>> built;  // every object made, for the required-children check

    explicit Loader(Runtime& r) : rt(r) { ctx.types = &r.Types(); }

    [[noreturn]] void Fail(const std::string& m) { detail::LoadFail(ctx, m); }

    void ApplyFields(Component* c, const json& fields) {
        const TypeInfo& t = c->GetTypeInfo();
        if (!fields.is_object()) Fail("\"fields\" must be an object");
        void* self = t.cast ? t.cast(c) : nullptr;
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const FieldInfo* f = t.FindField(it.key());
            if (!f || !self) Fail("unknown field " + detail::QuoteForMessage(it.key()) + " of " + t.name);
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
        if (auto* t = dynamic_cast<Transform*>(c.get())) {
            c.release();
            return detail::ReplaceTransformOf(go, std::unique_ptr<Transform>(t), *info);
        }
        return detail::AttachCopy(go, std::move(c), *info);
    }

    // The component of `go` registered as `type`, or null.
    static Component* ComponentNamed(GameObject* go, const std::string& type) {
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
    void ReadKey(const json& j, const char* key, T& v) {
        ctx.fieldPath = {key};
        detail::Read(j[key], v, ctx);
        ctx.fieldPath.clear();
    }

    // Builds the entry `j` under `parent`; `place` names it in messages until its name is known.
    GameObject* Build(const json& j, Transform* parent, int depth, const std::string& place) {
        static const std::set<std::string> kKeys{"name",     "tag",        "layer",    "active",  "position", "rotation",
                                                 "scale",    "components", "children", "template", "override"};
        ctx.component.clear();
        ctx.fieldPath.clear();
        if (depth > SceneLoader::kMaxDepth)
            Fail("objects nested deeper than " + std::to_string(SceneLoader::kMaxDepth) + " levels");
        ctx.objectPath.push_back(place);
        if (!j.is_object()) Fail("an object entry must be a JSON object, got " + std::string(j.type_name()));
        std::string name;
        if (j.contains("name")) {
            if (!j["name"].is_string() || j["name"].get<std::string>().empty()) Fail("\"name\" must be a non-empty string");
            name = j["name"].get<std::string>();
            ctx.objectPath.back() = name;
        }
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!kKeys.count(it.key())) Fail("unknown key " + detail::QuoteForMessage(it.key()));
        GameObject* go = nullptr;
        RuntimeState& s = detail::RuntimeAccess::State(rt);
        if (j.contains("template")) {
            if (!j["template"].is_string()) Fail("\"template\" must be a resource path");
            GameObject* t = detail::LoadTemplateFor(ctx, j["template"].get<std::string>());
            RemapTable map;
            go = detail::CloneDetached(t, map);
            if (name.empty()) name = t->GetName();
            go->SetName(name);
            if (parent) go->GetTransform()->SetParent(parent, false);
            ctx.objectPath.back() = name;
        } else {
            if (name.empty()) Fail("an object needs a \"name\"");
            go = detail::RuntimeAccess::NewGameObject(rt, name, parent, s.holderScene, false);
        }
        if (!parent && isTemplate) ctx.base = go;
        built.emplace_back(go);
        if (j.contains("tag")) {
            std::string tag;
            ReadKey(j, "tag", tag);
            go->SetTag(tag);
        }
        if (j.contains("layer")) {
            int layer = 0;
            ReadKey(j, "layer", layer);
            if (layer < 0 || layer > 31) Fail("\"layer\" must be 0-31");
            go->SetLayer(layer);
        }
        if (j.contains("active")) {
            bool active = true;
            ReadKey(j, "active", active);
            go->SetActive(active);
        }
        Transform* t = go->GetTransform();
        if (j.contains("position")) {
            Vector3 v;
            ReadKey(j, "position", v);
            t->SetLocalPosition(v);
        }
        if (j.contains("rotation")) {
            Quaternion q;
            ReadKey(j, "rotation", q);
            t->SetLocalRotation(q);
        }
        if (j.contains("scale")) {
            Vector3 v;
            ReadKey(j, "scale", v);
            t->SetLocalScale(v);
        }
        if (j.contains("override")) {
            if (!j.contains("template")) Fail("\"override\" needs a \"template\"");
            ApplyOverrides(go, j["override"]);
        }
        if (j.contains("components")) {
            const json& comps = j["components"];
            if (!comps.is_array()) Fail("\"components\" must be a list");
            for (const json& cj : comps) {
                ctx.component.clear();
                if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                    Fail("a component entry needs a \"type\"");
                for (auto it = cj.begin(); it != cj.end(); ++it)
                    if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled")
                        Fail("unknown key " + detail::QuoteForMessage(it.key()) + " in component entry");
                std::string type = cj["type"].get<std::string>();
                ctx.component = type;
                Component* c = AddByName(go, type);
                if (cj.contains("enabled")) {
                    bool enabled = true;
                    detail::Read(cj["enabled"], enabled, ctx);
                    if (auto* b = dynamic_cast<Behaviour*>(c)) b->SetEnabled(enabled);
                }
                if (cj.contains("fields")) ApplyFields(c, cj["fields"]);
                ctx.component.clear();
            }
        }
        if (j.contains("children")) {
            const json& ch = j["children"];
            if (!ch.is_array()) Fail("\"children\" must be a list");
            // Paths inside a template start below its root.
            std::vector<std::string> outer;
            if (isTemplate && !parent) outer.swap(ctx.objectPath);
            for (size_t i = 0; i < ch.size(); ++i)
                Build(ch[i], go->GetTransform(), depth + 1, "children[" + std::to_string(i) + "]");
            if (isTemplate && !parent) outer.swap(ctx.objectPath);
        }
        ctx.objectPath.pop_back();
        return go;
    }

    GameObject* FindPath(const detail::LoadContext::PendingRef& r, bool& ambiguous) {
        if (r.base) {
            if (r.path.empty() || r.path == ".") return r.base;
            Transform* t = FindUnique(r.base->GetTransform(), r.path, ambiguous);
            return t ? t->GetGameObject() : nullptr;
        }
        if (!r.roots) return nullptr;
        size_t slash = r.path.find('/');
        std::string first = r.path.substr(0, slash);
        GameObject* root = nullptr;
        for (GameObject* g : *r.roots) {
            if (g->GetName() != first) continue;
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
            if (!r.resolve(go, named))
                throw SceneLoadError(r.where + ": reference " + path +
                                     (r.component.empty() ? "" : " component " + detail::ShortForMessage(r.component)) +
                                     " does not fit the field's type");
        }
        ctx.refs.clear();
    }

    void CheckRequired() {
        for (auto& ref : built) {
            GameObject* go = ref.Get();
            if (!go) continue;
            for (Component* c : go->GetAllComponents())
                for (const std::string& p : c->GetTypeInfo().requiredChildren)
                    if (!go->GetTransform()->Find(p))
                        throw SceneLoadError(ctx.file + ": object \"" + go->GetPath() + "\": component " + c->GetTypeName() +
                                             ": missing required child \"" + p + "\"");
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
    explicit PlacedReader(json& out) : json_sax_dom_parser(out, false) {}
    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& ex) {
        if (!failed) {
            failed = true;
            at = position;
            what = ex.what();
        }
        return false;
    }
    bool failed = false;
    std::size_t at = 0;
    std::string what;
};

constexpr size_t kMaxParseMessage = 200;

json ParseText(const std::string& text, const std::string& label) {
    json doc;
    PlacedReader reader(doc);
    bool ok = json::sax_parse(text, &reader);
    if (ok && !reader.failed) return doc;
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

json ParseFile(const std::string& path) {
    auto text = Files::ReadFile(path);
    if (!text) throw SceneLoadError(path + ": file cannot be read");
    return ParseText(*text, path);
}

}  // namespace

void SceneLoader::LoadSceneFile(const std::string& path, Scene scene) { LoadSceneJson(ParseFile(path), path, scene); }

void SceneLoader::LoadSceneText(const std::string& text, const std::string& fileLabel, Scene scene) {
    LoadSceneJson(ParseText(text, fileLabel), fileLabel, scene);
}

void SceneLoader::LoadSceneJson(const json& doc, const std::string& fileLabel, Scene scene) {
    Runtime& rt = Runtime::Current();
    Loader l(rt);
    l.ctx.file = fileLabel;
    if (!doc.is_object()) l.Fail("a scene file must be a JSON object");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "scene" && it.key() != "objects") l.Fail("unknown key " + detail::QuoteForMessage(it.key()));
    if (!doc.contains("objects") || !doc["objects"].is_array()) l.Fail("a scene file needs an \"objects\" list");
    std::vector<GameObject*> roots;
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
        for (const auto& check : rt.Types().SceneChecks()) {
            std::vector<std::string> found = check(roots);
            if (found.empty()) continue;
            std::string more = found.size() > 1 ? " (and " + std::to_string(found.size() - 1) + " more)" : "";
            throw SceneLoadError(fileLabel + ": " + found.front() + more);
        }
    } catch (...) {
        for (auto& r : staged)
            if (GameObject* g = r.Get()) detail::RuntimeAccess::DestroyNow(rt, g);
        // Objects made before the failing root was attached to the list.
        for (auto& r : l.built)
            if (GameObject* g = r.Get(); g && !g->GetTransform()->GetParent()) detail::RuntimeAccess::DestroyNow(rt, g);
        throw;
    }
    for (auto& r : staged)
        if (GameObject* g = r.Get()) detail::MoveToScene(g, scene.GetHandle());
}

GameObject* SceneLoader::LoadTemplateFile(const std::string& path) {
    json doc = ParseFile(path);
    Runtime& rt = Runtime::Current();
    Loader l(rt);
    l.ctx.file = path;
    l.isTemplate = true;
    Ref<GameObject> root;
    try {
        GameObject* go = l.Build(doc, nullptr, 0, "(root)");
        root = Ref<GameObject>(go);
        l.Resolve();
        l.CheckRequired();
    } catch (...) {
        if (GameObject* g = root.Get()) detail::RuntimeAccess::DestroyNow(rt, g);
        for (auto& r : l.built)
            if (GameObject* g = r.Get(); g && !g->GetTransform()->GetParent()) detail::RuntimeAccess::DestroyNow(rt, g);
        throw;
    }
    return root.Get();
}

}  // namespace engine
