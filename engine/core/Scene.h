#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A value handle to a loaded (or unloaded) scene. Handles of unloaded scenes read as invalid.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    bool IsValid() const;
    bool IsLoaded() const;
    std::string GetName() const;
    std::string GetPath() const;
    // -1 for scenes made in code, the DontDestroyOnLoad scene and the holder of templates.
    int GetBuildIndex() const;
    // Root objects in order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int GetRootCount() const;
    int GetHandle() const { return handle_; }

    bool operator==(const Scene& o) const { return handle_ == o.handle_; }

private:
    int handle_ = 0;
};

}  // namespace engine
