#pragma once

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Scenes by build index (the order of the build list, assets/scenes/build.json) or by name. Loads are single
// mode and happen at the end of the frame: every object outside the DontDestroyOnLoad scene is destroyed, and so
// is every object an OnDestroy makes in the scenes going away.
class SceneManager {
public:
    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // A new empty scene made in code; becomes active when none is.
    static Scene CreateScene(const std::string& name);
    static Scene GetSceneByName(const std::string& name);
    static int GetSceneCountInBuildSettings();
    // Reads the build list file (JSON: {"scenes": ["Start", "Play"]} naming files under its folder).
    static bool LoadBuildList(const std::string& buildJsonPath);
    // Scenes that a function builds (tests); name -> build index in call order after the file's scenes.
    static void AddBuildScene(const std::string& name, std::function<void(Scene)> build);
    // Raised after a scene has been loaded and activated (not when its file failed to load).
    static Event<Scene>& SceneLoaded();
    // Raised with the error's message when a scene failed to load (that scene stays empty and active).
    static Event<std::string>& SceneLoadFailed();
    // The live scenes a player sees: the active one first, then the others in the order they were made, the
    // one that survives loads among them; never the holder of templates.
    static std::vector<Scene> GetLoadedScenes();
};

// Moves a root object (with its subtree) to the scene that survives loads. Non-roots are refused with a warning.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
