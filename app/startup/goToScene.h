#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"

// A scene button: loads the scene of that build index.
class goToScene : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<goToScene>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Method("GoToScene", &goToScene::GoToScene);
    }
    void GoToScene(int index) { engine::SceneManager::LoadScene(index); }
};
