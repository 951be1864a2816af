#pragma once

#include <optional>
#include <string>

// Which template object each template id names: the driver resolves an id only here, never by putting the
// id into a path. The templates' own layer registers its ids; until it does, the nine ids of the question
// bank name the stand-in template.
class MathsTemplateLookup {
public:
    // The resource name under "TemplatePrefabs/Portrait/" or "TemplatePrefabs/Landscape/"; nullopt for an
    // id nobody registered (the empty id included).
    static std::optional<std::string> Find(const std::string& templateId);
    // Registers or replaces an id; the resource name must be a plain name (letters, digits, "_", "-", ".",
    // no ".."), else the call is refused with an error log.
    static bool Register(const std::string& templateId, const std::string& resourceName);
    static void Unregister(const std::string& templateId);
    // Back to the nine stand-in ids.
    static void ResetStatics();
    // The ids of the question bank: every template the first question sets use.
    static const char* const kStandInIds[9];
};
