#pragma once
#include <optional>
#include <string>

// The two status words of the server; only the lower-cased name of `online` is compared against.
enum class ServerStatusEnum { online = 0, offline = 1 };

// The server-status reply: the status word and the message of each language.
struct ServerStatus {
    std::string serverstatus;
    std::string en_us, en_gb, nl, da, nb, sv, es;

    // Reads the reply: a JSON object whose present keys hold texts; nullopt for anything else (a reply that
    // does not parse is a failed request). Missing keys stay empty.
    static std::optional<ServerStatus> Parse(const std::string& text);
    // Whether the status word, lower-cased, is "online" (a missing word is not).
    bool IsOnline() const;
};
