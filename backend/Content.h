#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace backend {

// A subtopic of the question bank with its topic and its 1-based place in the progression.
struct SubtopicRef {
    const nlohmann::json* topic = nullptr;
    const nlohmann::json* subtopic = nullptr;
    int sequence = 0;
    std::string Id() const { return subtopic->at("SubTopicID").get<std::string>(); }
};

// The seed content of backend/data: read once at start, never written. Every text that starts
// with "{origin}" is an address on this server; the server puts its own origin in on the way out.
class Content {
public:
    // Reads every seed file of `dir`; throws std::runtime_error naming the file that is missing or malformed.
    explicit Content(const std::string& dir);

    // The document of "<name>.json"; throws std::out_of_range for a name that was not loaded.
    const nlohmann::json& Get(const std::string& name) const;
    // For documents shaped {"default": L, "byLanguage": {...}}: the entry of `language`, else the default's.
    const nlohmann::json& ForLanguage(const std::string& name, const std::string& language) const;
    // Device locale ("en-US", "nl_nl", "da") to a platform language code; unknown ones give the default.
    std::string ConvertLocale(const std::string& locale) const;

    // Subtopics of a subject's topics in bank order; "" or an unknown subject gives the maths bank.
    std::vector<SubtopicRef> Progression(const std::string& subject) const;
    std::optional<SubtopicRef> FindSubtopic(const std::string& id) const;

    // File names under "{origin}/media/" that the seed data points to.
    const std::set<std::string>& MediaNames() const { return media_; }

private:
    std::map<std::string, nlohmann::json> docs_;
    std::set<std::string> media_;
};

}  // namespace backend
