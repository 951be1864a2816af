/*
 * Turns the server's status reply into a record of texts and tells whether it means online,
 * ignoring case.
 */
#include "app/startup/ServerStatus.h"

#include <nlohmann/json.hpp>

#include <cctype>

std::optional<ServerStatus> ServerStatus::Parse(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    ServerStatus s;
    // Each key is paired with the address of its member in s, so one loop fills them all.
    std::pair<const char*, std::string*> fields[] = {{"serverstatus", &s.serverstatus}, {"en_us", &s.en_us},
                                                     {"en_gb", &s.en_gb}, {"nl", &s.nl}, {"da", &s.da},
                                                     {"nb", &s.nb}, {"sv", &s.sv}, {"es", &s.es}};
    for (auto& [key, out] : fields) {
        auto it = j.find(key);
        // A missing or null key leaves its text empty.
        if (it == j.end() || it->is_null()) continue;
        // One value of another type rejects the whole reply: {"serverstatus": 1} gives nullopt.
        if (!it->is_string()) return std::nullopt;
        *out = it->get<std::string>();
    }
    return s;
}

bool ServerStatus::IsOnline() const {
    std::string lower = serverstatus;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "ONLINE" matches; an empty status does not.
    return lower == "online";
}
