/*
 * Reads the email and password of the local account from JSON text; both loaders only fetch the
 * text and leave the checks to Parse.
 */
#include "hospital/LocalAccount.h"

#include "engine/core/Files.h"
#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

std::optional<LocalAccount> LocalAccount::Parse(const std::string& text) {
    // With exceptions turned off, malformed text comes back as a discarded value.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto email = j.find("email"), password = j.find("password");
    if (email == j.end() || password == j.end() || !email->is_string() || !password->is_string()) return std::nullopt;
    LocalAccount account{email->get<std::string>(), password->get<std::string>()};
    // Empty strings count as no account, so a returned one has both fields filled.
    if (account.email.empty() || account.password.empty()) return std::nullopt;
    return account;
}

std::optional<LocalAccount> LocalAccount::Load() {
    auto text = engine::Resources::LoadText(ResourcePath);
    return text ? Parse(*text) : std::nullopt;
}

std::optional<LocalAccount> LocalAccount::LoadFrom(const std::string& resourcesRoot) {
    // ResourcePath carries no extension, so the file name needs it added here.
    auto text = engine::Files::ReadFile(resourcesRoot + "/" + ResourcePath + ".json");
    return text ? Parse(*text) : std::nullopt;
}
