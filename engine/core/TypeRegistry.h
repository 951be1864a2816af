#pragma once

#include "engine/core/Reflect.h"

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Component types by the names scene files use. Each layer registers its classes in one
// Register<Area>Components(TypeRegistry&) function; code-made components need no registration.
class TypeRegistry {
public:
    // Registers T under `name` (also the name TypeInfoOf<T>() reports). A repeated name replaces the entry.
    template <class T>
    void Add(const std::string& name) {
        auto& info = const_cast<TypeInfo&>(TypeInfoOf<T>());
        info.name = name;
        types_[name] = &info;
        byName_[name] = &info;
    }
    // Null when unknown.
    const TypeInfo* Find(const std::string& name) const;
    // A new unattached component, or null when the name is unknown or the type has no factory.
    std::unique_ptr<Component> Create(const std::string& name) const;
    std::vector<std::string> Names() const;

    // A rule over a whole scene file's objects (roots in file order), run by the loader after references
    // resolve and before the scene goes live; never run on templates, which are parts of scenes. It returns
    // what it found wrong, each as "object \"path\": what"; any finding fails the load with a SceneLoadError.
    using SceneCheck = std::function<std::vector<std::string>(const std::vector<GameObject*>& roots)>;
    void AddSceneCheck(SceneCheck check) { sceneChecks_.push_back(std::move(check)); }
    const std::vector<SceneCheck>& SceneChecks() const { return sceneChecks_; }

private:
    std::map<std::string, const TypeInfo*> types_;  // in name order, for Names()
    std::unordered_map<std::string, const TypeInfo*> byName_;  // the loader asks for every component it reads
    std::vector<SceneCheck> sceneChecks_;
};

// The engine core's own types ("Transform").
void RegisterCoreComponents(TypeRegistry& registry);

}  // namespace engine
