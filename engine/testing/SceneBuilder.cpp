/*
 * Builds test hierarchies from slash-separated paths, reusing objects that already exist, so paths
 * with a common prefix share parents.
 */
#include "engine/testing/SceneBuilder.h"

#include "engine/core/SceneManager.h"

namespace engine::testing {

engine::GameObject* SceneBuilder::Object(const std::string& path) {
    engine::GameObject* current = nullptr;
    size_t start = 0;
    // "A/B" takes "A" at start 0, then "B" at start 2. Allowing start to equal the size gives an
    // empty path one pass, with an empty name.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        engine::GameObject* next = nullptr;
        if (!current) {
            for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
                if (root->GetName() == name) {
                    next = root;
                    break;
                }
        } else if (engine::Transform* t = current->GetTransform()->Find(name)) {
            next = t->GetGameObject();
        }
        if (!next) next = engine::GameObject::Create(name, current ? current->GetTransform() : nullptr);
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return current;
}

engine::GameObject* SceneBuilder::Inactive(const std::string& path) {
    engine::GameObject* go = Object(path);
    // Only the last object on the path is switched off; its parents keep their own state.
    go->SetActive(false);
    return go;
}

}  // namespace engine::testing
