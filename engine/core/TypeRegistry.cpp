/*
 * Looks component types up by name and builds unattached components through their factories;
 * RegisterCoreComponents adds Transform to the registry it is given.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> TypeRegistry::Create(const std::string& name) const {
    const TypeInfo* t = Find(name);
    if (!t || !t->factory) return nullptr;
    return std::unique_ptr<Component>(t->factory());
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> out;
    // Walks the ordered map, so the names come out sorted.
    for (auto& [n, t] : types_) out.push_back(n);
    return out;
}

void RegisterCoreComponents(TypeRegistry& registry) { registry.Add<Transform>("Transform"); }

}  // namespace engine
