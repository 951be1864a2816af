#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"

#include <string>

// A scene button: loads the scene of that name, replacing the open scenes.
class MenuHandler : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<MenuHandler>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Method("OnClickScene", &MenuHandler::OnClickScene);
    }
    void OnClickScene(std::string name) { engine::SceneManager::LoadScene(name); }
};
