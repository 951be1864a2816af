#pragma once

#include <optional>
#include <string>

namespace engine {

class GameObject;

// Templates and texts under the resources folder (`<asset root>/resources` unless set).
class Resources {
public:
    // The template at "<path>.json", loaded once and kept inactive outside any scene (Instantiate it).
    // Null with an error log when absent or invalid.
    static GameObject* Load(const std::string& path);
    // The text of "<path>.json", "<path>.txt" or "<path>"; nullopt when absent.
    static std::optional<std::string> LoadText(const std::string& path);
    static void SetRoot(const std::string& dir);
    static std::string GetRoot();
    // Forgets loaded templates (they are destroyed).
    static void UnloadAll();
};

}  // namespace engine
