/*
 * Keeps scenes as records in the shared RuntimeState and hands out Scene values whose handle is
 * looked up again on each query. A load takes two stages: LoadScene stores an index into the build
 * list, and Runtime::LoadPendingScene later destroys the old scenes' objects, makes a new record
 * and fills it from a file or a function. Build entries therefore have to be registered, by
 * LoadBuildList or AddBuildScene, before they can be requested. The outcome is announced through
 * the sceneLoaded or sceneLoadFailed event.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {

namespace {
RuntimeState& S() { return detail::CurrentState(); }
constexpr int kMaxUnloadRounds = 16;
}  // namespace

// Handle 0 stands for no scene. Another handle stops being valid once a load erases its record.
bool Scene::IsValid() const { return handle_ != 0 && S().FindScene(handle_) != nullptr; }
bool Scene::IsLoaded() const { return IsValid(); }
std::string Scene::GetName() const {
    SceneRecord* r = S().FindScene(handle_);
    return r ? r->name : std::string();
}
std::string Scene::GetPath() const {
    SceneRecord* r = S().FindScene(handle_);
    return r ? r->path : std::string();
}
int Scene::GetBuildIndex() const {
    SceneRecord* r = S().FindScene(handle_);
    return r ? r->buildIndex : -1;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    SceneRecord* r = S().FindScene(handle_);
    return r ? r->RootObjects() : std::vector<GameObject*>{};
}
int Scene::GetRootCount() const {
    SceneRecord* r = S().FindScene(handle_);
    return r ? int(r->roots.Size()) : 0;
}

// A second call before the load runs overwrites the first. The range is checked here because
// LoadPendingScene indexes the list without a test of its own, and a refused index leaves an
// earlier request in place.
void SceneManager::LoadScene(int buildIndex) {
    auto& s = S();
    if (buildIndex < 0 || size_t(buildIndex) >= s.buildScenes.size()) {
        Debug::LogError("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    s.pendingLoad = buildIndex;
}

// With duplicate names the lowest index wins.
void SceneManager::LoadScene(const std::string& name) {
    auto& s = S();
    for (size_t i = 0; i < s.buildScenes.size(); ++i)
        if (s.buildScenes[i].name == name) {
            s.pendingLoad = int(i);
            return;
        }
    Debug::LogError("LoadScene: no scene named \"" + name + "\" in the build list");
}

Scene SceneManager::GetActiveScene() { return Scene(S().activeScene); }

bool SceneManager::SetActiveScene(Scene scene) {
    auto& s = S();
    SceneRecord* r = s.FindScene(scene.GetHandle());
    if (!r || !r->live || r->handle == s.dontDestroyScene) return false;
    s.activeScene = r->handle;
    return true;
}

Scene SceneManager::CreateScene(const std::string& name) {
    auto& s = S();
    int h = s.nextSceneHandle++;
    SceneRecord r;
    r.handle = h;
    r.name = name;
    s.scenes[h] = r;
    // A handle that no longer resolves counts as no active scene.
    if (!s.FindScene(s.activeScene)) s.activeScene = h;
    return Scene(h);
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (auto& [h, r] : S().scenes)
        if (r.name == name && r.live) return Scene(h);
    return Scene();
}

int SceneManager::GetSceneCountInBuildSettings() { return int(S().buildScenes.size()); }

bool SceneManager::LoadBuildList(const std::string& buildJsonPath) {
    auto text = Files::ReadFile(buildJsonPath);
    if (!text) {
        Debug::LogError("Build list " + buildJsonPath + " cannot be read");
        return false;
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        Debug::LogError("Build list " + buildJsonPath + " is not {\"scenes\": [names]}");
        return false;
    }
    // Entries are gathered apart from the live list, so a bad entry midway returns with the old
    // build list untouched.
    std::vector<BuildScene> list;
    std::filesystem::path dir = std::filesystem::path(buildJsonPath).parent_path();
    for (const auto& e : doc["scenes"]) {
        if (!e.is_string() || e.get<std::string>().empty()) {
            Debug::LogError("Build list " + buildJsonPath + " holds a scene entry that is not a name");
            return false;
        }
        std::string name = e.get<std::string>();
        std::string file = name;
        // "Start" becomes "Start.json" and "sub/Play.json" stays as it is; the scene names are the
        // stems, Start and Play.
        if (file.size() < 5 || file.substr(file.size() - 5) != ".json") file += ".json";
        std::string stem = std::filesystem::path(file).stem().string();
        list.push_back({stem, (dir / file).string(), nullptr});
    }
    auto& s = S();
    // A non-empty path marks an entry that came from a file. Those are replaced as a group and put
    // in front, so a scene added in code has index 2 behind two file scenes and moves to 3 when a
    // list of three is read.
    std::erase_if(s.buildScenes, [](const BuildScene& b) { return !b.path.empty(); });
    s.buildScenes.insert(s.buildScenes.begin(), list.begin(), list.end());
    return true;
}

void SceneManager::AddBuildScene(const std::string& name, std::function<void(Scene)> build) {
    S().buildScenes.push_back({name, "", std::move(build)});
}

Event<Scene>& SceneManager::SceneLoaded() { return S().sceneLoaded; }
Event<std::string>& SceneManager::SceneLoadFailed() { return S().sceneLoadFailed; }

std::vector<Scene> SceneManager::GetLoadedScenes() {
    auto& s = S();
    std::vector<Scene> out;
    if (SceneRecord* a = s.FindScene(s.activeScene); a && a->live) out.emplace_back(a->handle);
    for (auto& [h, r] : s.scenes)
        if (r.live && h != s.activeScene && h != s.holderScene) out.emplace_back(h);
    return out;
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->GetTransform()->GetParent()) {
        Debug::LogWarning("DontDestroyOnLoad ignored: " + object->GetPath() + " is not a root object");
        return;
    }
    auto& s = S();
    if (object->GetScene().GetHandle() == s.dontDestroyScene) return;
    detail::MoveToScene(object, s.dontDestroyScene);
}

void Runtime::LoadPendingScene() {
    if (!s_->pendingLoad) return;
    int index = *s_->pendingLoad;
    // Cleared before any callback runs, so a LoadScene made from an OnDestroy, a build function or
    // a loaded handler is kept for the next call.
    s_->pendingLoad.reset();
    // A copy, because the build function may call AddBuildScene, and growing the vector would
    // invalidate a reference.
    BuildScene entry = s_->buildScenes[size_t(index)];
    // Unload every live scene but the one that survives loads.
    std::vector<int> unload;
    for (auto& [h, r] : s_->scenes)
        if (r.live && h != s_->dontDestroyScene) unload.push_back(h);
    // An OnDestroy may make objects in the scenes going away: they are unloaded with them in the next round,
    // and past the round limit freed without calls, so no object outlives its scene's record.
    for (int round = 0; round < kMaxUnloadRounds; ++round) {
        // If an OnDestroy makes one plain object, three rounds run: the first destroys the old
        // objects, the second the new one, and the third finds no roots and stops.
        bool any = false;
        for (int h : unload) {
            auto roots = s_->FindScene(h)->RootObjects();
            for (GameObject* g : roots) MarkDestroy(g);
            any = any || !roots.empty();
        }
        if (!any) break;
        ProcessDestroyQueue();
    }
    for (int h : unload) {
        auto roots = s_->FindScene(h)->RootObjects();
        if (!roots.empty()) Debug::LogError("Scene unload: objects kept being made in OnDestroy; freed without calls");
        for (GameObject* g : roots) Teardown(g, false);
    }
    for (int h : unload) s_->scenes.erase(h);
    // A fresh handle for each load, even of the same index, keeps Scene values from an earlier
    // load from matching the new record.
    int h = s_->nextSceneHandle++;
    SceneRecord rec;
    rec.handle = h;
    rec.name = entry.name;
    rec.path = entry.path;
    rec.buildIndex = index;
    s_->scenes[h] = rec;
    // Active before it is filled, so GetActiveScene already gives the new scene to code that runs
    // during the build.
    s_->activeScene = h;
    Scene scene(h);
    try {
        if (entry.build) {
            entry.build(scene);
        } else {
            SceneLoader::LoadSceneFile(entry.path, scene);
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Scene load failed: ") + e.what());
        s_->sceneLoadFailed.Raise(std::string(e.what()));
        return;  // the scene stays empty and active; no loaded event
    }
    s_->sceneLoaded.Raise(scene);
}

}  // namespace engine
