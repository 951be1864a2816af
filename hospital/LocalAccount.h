#pragma once
#include <optional>
#include <string>

// The credentials of this device's local family account, from the resource "Tovana/LocalAccount": the
// local backend makes the account at start, and a grown-up signs in with it on the sign-in screen. The password is
// a secret: never logged.
struct LocalAccount {
    std::string email;
    std::string password;

    static inline const std::string ResourcePath = "Tovana/LocalAccount";
    // From the runtime's resources; none when the resource is missing or malformed.
    static std::optional<LocalAccount> Load();
    // From a resources folder on disk (before any runtime exists).
    static std::optional<LocalAccount> LoadFrom(const std::string& resourcesRoot);
    static std::optional<LocalAccount> Parse(const std::string& text);
};
