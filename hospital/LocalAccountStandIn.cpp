/*
 * Turns a small JSON object into an email and password pair, whether its text comes from the
 * runtime's resources or from a folder on disk.
 */
#include "hospital/LocalAccountStandIn.h"

#include "engine/core/Files.h"
#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

std::optional<LocalAccountStandIn> LocalAccountStandIn::Parse(const std::string& text) {
    // The last argument stops the parser from throwing; bad text is caught by is_discarded()
    // below.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto email = j.find("email"), password = j.find("password");
    // The types are checked before get<std::string>(), which would throw on a number or null.
    if (email == j.end() || password == j.end() || !email->is_string() || !password->is_string()) return std::nullopt;
    LocalAccountStandIn account{email->get<std::string>(), password->get<std::string>()};
    if (account.email.empty() || account.password.empty()) return std::nullopt;
    return account;
}

std::optional<LocalAccountStandIn> LocalAccountStandIn::Load() {
    auto text = engine::Resources::LoadText(ResourcePath);
    return text ? Parse(*text) : std::nullopt;
}

std::optional<LocalAccountStandIn> LocalAccountStandIn::LoadFrom(const std::string& resourcesRoot) {
    // Reads the disk directly, so it works without the resource system that Load goes through.
    auto text = engine::Files::ReadFile(resourcesRoot + "/" + ResourcePath + ".json");
    return text ? Parse(*text) : std::nullopt;
}
