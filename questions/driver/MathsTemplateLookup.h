#pragma once

#include <optional>
#include <string>

// Which template object each template id names: the driver resolves an id only here, never by putting the
// id into a path. The templates' own layer registers its ids; until it does, the seven first ids of the
// question bank name the template files of the same name.
class MathsTemplateLookup {
public:
    // The resource name under "TemplatePrefabs/Portrait/" or "TemplatePrefabs/Landscape/"; for an id nobody
    // registered (the empty id included) the fallback when one is set, else nullopt.
    static std::optional<std::string> Find(const std::string& templateId);
    // The template every unregistered id gets (a plain name, as for Register); empty clears it.
    static bool SetFallback(const std::string& resourceName);
    // Registers or replaces an id; the resource name must be a plain name (letters, digits, "_", "-", ".",
    // no ".."), else the call is refused with an error log.
    static bool Register(const std::string& templateId, const std::string& resourceName);
    static void Unregister(const std::string& templateId);
    // Back to the seven first ids, without a fallback.
    static void ResetStatics();
    // The ids of the question bank: every template the first question sets use.
    static const char* const kStandInIds[7];
};
