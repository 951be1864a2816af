#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

// Objects of the app's loaded scenes by path ("Root/Child/..."), the surviving canvas too, inactive ones
// included: what the app-level tests look at and press.
namespace loaded {

inline engine::GameObject* Obj(const std::string& path) {
    const size_t slash = path.find('/');
    for (engine::Scene scene : engine::SceneManager::GetLoadedScenes())
        for (engine::GameObject* g : scene.GetRootGameObjects()) {
            if (g->GetName() != path.substr(0, slash)) continue;
            if (slash == std::string::npos) return g;
            if (engine::Transform* t = g->GetTransform()->Find(path.substr(slash + 1))) return t->GetGameObject();
        }
    return nullptr;
}

inline bool Active(const std::string& path) {
    engine::GameObject* go = Obj(path);
    return go && go->IsActiveInHierarchy();
}

// The text of a plain Text component at the path, "<none>" without one.
inline std::string PlainText(const std::string& path) {
    engine::GameObject* go = Obj(path);
    engine::Text* t = go ? go->GetComponent<engine::Text>() : nullptr;
    return t ? t->GetText() : "<none>";
}

}  // namespace loaded
