#pragma once

#include <string>
#include <vector>

// The fixed list of template ids this layer ships: each id names its template class and the template file
// of the same name under "TemplatePrefabs/Landscape/" and "TemplatePrefabs/Portrait/". A question's id is
// only ever looked up here; any other id (or one shaped like a path) gets the Unsupported template.
class TemplateRegistry {
public:
    struct Entry {
        std::string id;
        std::string className;  // the component on the template file's root
    };
    static constexpr const char* kUnsupported = "Unsupported";

    static const std::vector<Entry>& Entries();
    // Hands every id to the driver's lookup and makes Unsupported its fallback.
    static void Install();
    // "TemplatePrefabs/Portrait/<id>" or "TemplatePrefabs/Landscape/<id>".
    static std::string ResourcePath(const std::string& id, bool portrait);
};
