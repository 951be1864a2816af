#pragma once

#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class TypeRegistry;

namespace detail {
// State of one load: where we are (for error messages) and the references to resolve once every object exists.
struct LoadContext {
    std::string file;
    // Names from the scene root (or below a template's root) to the object being read; an entry whose name is
    // not known (yet) is named by its place, "children[3]". Joined only when a message needs it.
    std::vector<std::string> objectPath;
    std::string component;
    std::vector<std::string> fieldPath;

    struct PendingRef {
        std::string where;
        std::string path;
        std::string component;
        GameObject* base = nullptr;                 // template root, or null for scene paths
        const std::vector<GameObject*>* roots = nullptr;  // the scene's roots for scene paths
        std::function<bool(GameObject*, Component*)> resolve;
    };
    std::vector<PendingRef> refs;
    GameObject* base = nullptr;
    const std::vector<GameObject*>* roots = nullptr;
    const TypeRegistry* types = nullptr;

    std::string Where() const;
};

// Reads JSON text into `out` without the general parser's bookkeeping; the same values for every valid text.
// False when the text is not valid JSON (or is nested too deeply to read here): read it with nlohmann then,
// which also says where it fails.
bool ParseJsonQuick(const std::string& text, nlohmann::json& out);
}  // namespace detail

// Reads scene and template files (JSON). Everything is built in the holder scene first and checked; only a
// complete, valid result is moved into place, so a bad file loads nothing.
//
// Object: {"name", "tag", "layer", "active", "position", "rotation" (Euler degrees), "scale", "components":
// [{"type", "fields"}], "children": [...]} or {"template": "Path/In/Resources", "name", placement,
// "override": {"ComponentType": {fields}, "Child/Path": {"ComponentType": {fields}}}, "components", "children"}.
// An override key that is a registered component type sets fields on the template root; any other key is a
// path below the template root, and an unknown path or type is a load error.
// Scene file: {"scene": name, "objects": [...]}. Template file: one object.
// A reference or override path that passes two siblings of the same name is a load error (ambiguous), as is
// a number out of the range of its field. Messages quote at most a short prefix of any text from the file.
class SceneLoader {
public:
    // Deepest nesting of "children" a file may hold; deeper is a load error.
    static constexpr int kMaxDepth = 256;

    // Parses and builds the objects of a scene file into `scene` (a live scene: Awake/OnEnable run).
    // Throws SceneLoadError naming the file, object path and field.
    static void LoadSceneFile(const std::string& path, Scene scene);
    // The same from text already read (a downloaded file); `fileLabel` names it in messages.
    static void LoadSceneText(const std::string& text, const std::string& fileLabel, Scene scene);
    static void LoadSceneJson(const nlohmann::json& doc, const std::string& fileLabel, Scene scene);
    // Builds a template file into the holder scene (inactive, outside every scene). Throws SceneLoadError.
    static GameObject* LoadTemplateFile(const std::string& path);
    // The same for a template's text already read (a downloaded object); `fileLabel` names it in messages.
    static GameObject* LoadTemplateText(const std::string& text, const std::string& fileLabel);
};

}  // namespace engine
