#include "app/scene/SceneChecks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "world/camera/CameraControll.h"

#include <cstdio>
#include <functional>

using namespace engine;

namespace {

void Walk(const std::vector<GameObject*>& roots, const std::function<void(GameObject*)>& visit) {
    std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        visit(g);
        Transform* t = g->GetTransform();
        for (int i = t->GetChildCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i)->GetGameObject());
    }
}

// The nearest canvas at or above g, enabled or not (the scene is not live yet).
Canvas* NearestCanvas(GameObject* g) {
    for (Transform* t = g->GetTransform(); t; t = t->GetParent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

}  // namespace

std::vector<std::string> SceneChecks::InterfaceOnCanvases(const std::vector<GameObject*>& roots) {
    std::vector<std::string> found;
    Walk(roots, [&](GameObject* g) {
        for (Graphic* graphic : g->GetComponents<Graphic>()) {
            Canvas* canvas = NearestCanvas(g);
            std::string what = "object \"" + g->GetPath() + "\": interface element " + graphic->GetTypeName();
            if (!canvas) {
                found.push_back(what + " is under no canvas");
            } else if (graphic->IsRaycastTarget() && !canvas->GetGameObject()->GetComponent<GraphicRaycaster>()) {
                found.push_back(what + " takes touches but its canvas \"" + canvas->GetGameObject()->GetPath() +
                                "\" has no GraphicRaycaster");
            }
            break;  // one finding an object
        }
    });
    return found;
}

std::vector<std::string> SceneChecks::CameraLimitsHoldSides(const std::vector<GameObject*>& roots, float aspect) {
    std::vector<std::string> found;
    Camera* main = nullptr;
    Walk(roots, [&](GameObject* g) {
        if (!main && g->CompareTag("MainCamera")) main = g->GetComponent<Camera>();
    });
    Walk(roots, [&](GameObject* g) {
        auto* cc = g->GetComponent<CameraControll>();
        if (!cc) return;
        std::string where = "object \"" + g->GetPath() + "\": CameraControll: ";
        if (!main) {
            found.push_back(where + "no camera tagged MainCamera in the scene");
            return;
        }
        float h = main->GetOrthographicSize() * aspect;
        constexpr float kSlack = 1e-3f;
        const std::pair<const char*, float> sides[] = {{"left", CameraControll::kLeftSideX},
                                                       {"right", CameraControll::kRightSideX}};
        for (auto [name, x] : sides)
            if (x - h < cc->m_MinX - kSlack || x + h > cc->m_MaxX + kSlack)
                found.push_back(where + "the " + name + " side's view (x " + Num(x - h) + " to " + Num(x + h) +
                                ") leaves the pan limits m_MinX " + Num(cc->m_MinX) + " to m_MaxX " + Num(cc->m_MaxX));
    });
    return found;
}

void SceneChecks::Register(TypeRegistry& registry) {
    registry.AddSceneCheck(&SceneChecks::InterfaceOnCanvases);
    registry.AddSceneCheck([](const std::vector<GameObject*>& roots) {
        const RuntimeSettings& s = Runtime::Current().Settings();
        float aspect = s.screenHeight > 0 ? float(s.screenWidth) / float(s.screenHeight) : 1.0f;
        return CameraLimitsHoldSides(roots, aspect);
    });
}
