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
        throw SceneLoadError(ctx.Where() + ": template \"" + path + "\": " + e.what());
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
            if (it.key() != "ref" && it.key() != "component") LoadFail(ctx, "unknown key \"" + it.key() + "\" in reference");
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
            if (!f || !self) Fail("unknown field \"" + it.key() + "\" of " + t.name);
            ctx.fieldPath = {it.key()};
            f->ops.read(it.value(), f->address(self), ctx);
            ctx.fieldPath.clear();
        }
    }

    Component* AddByName(GameObject* go, const std::string& type) {
        const TypeInfo* info = ctx.types->Find(type);
        if (!info) Fail("unknown component type \"" + type + "\"");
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
    void ApplyOverrides(GameObject* go, const json& o, const std::string& rootPath) {
        if (!o.is_object()) Fail("\"override\" must map component types or child paths to fields");
        for (auto it = o.begin(); it != o.end(); ++it) {
            ctx.objectPath = rootPath;
            ctx.component.clear();
            const std::string& key = it.key();
            if (ctx.types->Find(key)) {
                Component* target = ComponentNamed(go, key);
                if (!target) Fail("override of component " + key + ", which the template root does not have");
                ctx.component = key;
                ApplyFields(target, it.value());
                continue;
            }
            Transform* child = key.empty() ? nullptr : go->GetTransform()->Find(key);
            if (!child) Fail("override \"" + key + "\" is neither a component type nor a child of the template");
            ctx.objectPath = rootPath + "/" + key;
            if (!it.value().is_object()) Fail("the override of a child must map component types to fields");
            for (auto ct = it.value().begin(); ct != it.value().end(); ++ct) {
                ctx.component.clear();
                if (!ctx.types->Find(ct.key())) Fail("unknown component type \"" + ct.key() + "\"");
                Component* target = ComponentNamed(child->GetGameObject(), ct.key());
                if (!target) Fail("override of component " + ct.key() + ", which this child does not have");
                ctx.component = ct.key();
                ApplyFields(target, ct.value());
            }
        }
        ctx.component.clear();
    }

    GameObject* Build(const json& j, Transform* parent, const std::string& parentPath) {
        static const std::set<std::string> kKeys{"name",     "tag",        "layer",    "active",  "position", "rotation",
                                                 "scale",    "components", "children", "template", "override"};
        ctx.component.clear();
        ctx.fieldPath.clear();
        if (!j.is_object()) Fail("an object entry must be a JSON object");
        std::string name;
        if (j.contains("name")) {
            if (!j["name"].is_string() || j["name"].get<std::string>().empty()) Fail("\"name\" must be a non-empty string");
            name = j["name"].get<std::string>();
        }
        ctx.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!kKeys.count(it.key())) Fail("unknown key \"" + it.key() + "\"");
        GameObject* go = nullptr;
        RuntimeState& s = rt.State();
        if (j.contains("template")) {
            if (!j["template"].is_string()) Fail("\"template\" must be a resource path");
            GameObject* t = detail::LoadTemplateFor(ctx, j["template"].get<std::string>());
            RemapTable map;
            go = detail::CloneDetached(t, map);
            if (name.empty()) name = t->GetName();
            go->SetName(name);
            if (parent) go->GetTransform()->SetParent(parent, false);
            ctx.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
        } else {
            if (name.empty()) Fail("an object needs a \"name\"");
            go = rt.NewGameObject(name, parent, s.holderScene, false);
        }
        if (!parent) {
            if (isTemplate) ctx.base = go;
        }
        built.emplace_back(go);
        std::string myPath = ctx.objectPath;
        if (j.contains("tag")) {
            std::string tag;
            detail::Read(j["tag"], tag, ctx);
            go->SetTag(tag);
        }
        if (j.contains("layer")) {
            int layer = 0;
            detail::Read(j["layer"], layer, ctx);
            if (layer < 0 || layer > 31) Fail("\"layer\" must be 0-31");
            go->SetLayer(layer);
        }
        if (j.contains("active")) {
            bool active = true;
            detail::Read(j["active"], active, ctx);
            go->SetActive(active);
        }
        Transform* t = go->GetTransform();
        if (j.contains("position")) {
            Vector3 v;
            detail::Read(j["position"], v, ctx);
            t->SetLocalPosition(v);
        }
        if (j.contains("rotation")) {
            Quaternion q;
            detail::Read(j["rotation"], q, ctx);
            t->SetLocalRotation(q);
        }
        if (j.contains("scale")) {
            Vector3 v;
            detail::Read(j["scale"], v, ctx);
            t->SetLocalScale(v);
        }
        if (j.contains("override")) {
            if (!j.contains("template")) Fail("\"override\" needs a \"template\"");
            ApplyOverrides(go, j["override"], myPath);
            ctx.objectPath = myPath;
        }
        if (j.contains("components")) {
            const json& comps = j["components"];
            if (!comps.is_array()) Fail("\"components\" must be a list");
            for (const json& cj : comps) {
                ctx.objectPath = myPath;
                ctx.component.clear();
                if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                    Fail("a component entry needs a \"type\"");
                for (auto it = cj.begin(); it != cj.end(); ++it)
                    if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled")
                        Fail("unknown key \"" + it.key() + "\" in component entry");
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
            for (const json& c : ch) Build(c, go->GetTransform(), isTemplate && !parent ? "" : myPath);
        }
        ctx.objectPath = myPath;
        return go;
    }

    GameObject* FindPath(const detail::LoadContext::PendingRef& r) {
        if (r.base) {
            if (r.path.empty() || r.path == ".") return r.base;
            Transform* t = r.base->GetTransform()->Find(r.path);
            return t ? t->GetGameObject() : nullptr;
        }
        if (!r.roots) return nullptr;
        size_t slash = r.path.find('/');
        std::string first = r.path.substr(0, slash);
        for (GameObject* root : *r.roots) {
            if (root->GetName() != first) continue;
            if (slash == std::string::npos) return root;
            if (Transform* t = root->GetTransform()->Find(r.path.substr(slash + 1))) return t->GetGameObject();
        }
        return nullptr;
    }

    void Resolve() {
        for (auto& r : ctx.refs) {
            GameObject* go = FindPath(r);
            if (!go) throw SceneLoadError(r.where + ": unresolved reference \"" + r.path + "\"");
            Component* named = nullptr;
            if (!r.component.empty()) {
                for (Component* c : go->GetAllComponents())
                    if (c->GetTypeName() == r.component) {
                        named = c;
                        break;
                    }
                if (!named)
                    throw SceneLoadError(r.where + ": reference \"" + r.path + "\" has no component " + r.component);
            }
            if (!r.resolve(go, named))
                throw SceneLoadError(r.where + ": reference \"" + r.path +
                                     (r.component.empty() ? "" : "\" component " + r.component) +
                                     (r.component.empty() ? "\"" : "") + " does not fit the field's type");
        }
        ctx.refs.clear();
    }

    void CheckRequired() {
        for (auto& ref : built) {
            GameObject* go = ref.Get();
            if (!go) continue;
            for (Component* c : go->GetAllComponents()) {
                const TypeInfo& info = c->GetTypeInfo();
                for (const std::string& p : info.requiredChildren)
                    if (!go->GetTransform()->Find(p))
                        throw SceneLoadError(ctx.file + ": object \"" + go->GetPath() + "\": component " + c->GetTypeName() +
                                             ": missing required child \"" + p + "\"");
                void* self = info.cast ? info.cast(c) : nullptr;
                for (const Requirement& q : info.requirements)
                    if (self && !q.met(self))
                        throw SceneLoadError(ctx.file + ": object \"" + go->GetPath() + "\": component " + c->GetTypeName() +
                                             ": missing required " + q.what);
            }
        }
    }
};

json ParseFile(const std::string& path) {
    auto text = Files::ReadFile(path);
    if (!text) throw SceneLoadError(path + ": file cannot be read");
    try {
        return json::parse(*text);
    } catch (const json::parse_error& e) {
        throw SceneLoadError(path + ": invalid JSON: " + e.what());
    }
}

}  // namespace

void SceneLoader::LoadSceneFile(const std::string& path, Scene scene) { LoadSceneJson(ParseFile(path), path, scene); }

void SceneLoader::LoadSceneJson(const json& doc, const std::string& fileLabel, Scene scene) {
    Runtime& rt = Runtime::Current();
    Loader l(rt);
    l.ctx.file = fileLabel;
    if (!doc.is_object()) l.Fail("a scene file must be a JSON object");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "scene" && it.key() != "objects") l.Fail("unknown key \"" + it.key() + "\"");
    if (!doc.contains("objects") || !doc["objects"].is_array()) l.Fail("a scene file needs an \"objects\" list");
    std::vector<GameObject*> roots;
    l.ctx.roots = &roots;
    std::vector<Ref<GameObject>> staged;
    try {
        for (const json& o : doc["objects"]) {
            GameObject* go = l.Build(o, nullptr, "");
            roots.push_back(go);
            staged.emplace_back(go);
        }
        l.Resolve();
        l.CheckRequired();
    } catch (...) {
        for (auto& r : staged)
            if (GameObject* g = r.Get()) rt.DestroyNow(g);
        // Objects made before the failing root was attached to the list.
        for (auto& r : l.built)
            if (GameObject* g = r.Get(); g && !g->GetTransform()->GetParent()) rt.DestroyNow(g);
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
        GameObject* go = l.Build(doc, nullptr, "");
        root = Ref<GameObject>(go);
        l.Resolve();
        l.CheckRequired();
    } catch (...) {
        if (GameObject* g = root.Get()) rt.DestroyNow(g);
        for (auto& r : l.built)
            if (GameObject* g = r.Get(); g && !g->GetTransform()->GetParent()) rt.DestroyNow(g);
        throw;
    }
    return root.Get();
}

}  // namespace engine
