/*
 * Finds the seed asset record whose address matches a requested media name and builds its package
 * on the spot; the record's event type picks the builder and the document it draws from.
 */
#include "backend/Packages.h"

#include "backend/BundleMaker.h"

namespace backend {

std::optional<std::string> Packages::ForMedia(const Content& content, const std::string& mediaName) {
    const std::string address = "{origin}/media/" + mediaName;
    for (const auto& record : content.Get("assets")) {
        if (!record.is_object() || record.value("FileURL", std::string()) != address) continue;
        const std::string kind = record.value("EventType", std::string());
        if (kind == "spritesheets")
            return BundleMaker::SpriteSheets(content.Get("spritesheets").value("sheets", nlohmann::json::array()));
        if (kind == "crosspromotion")
            return BundleMaker::CrossPromotion(content.Get("crosspromotion").value("advert", nlohmann::json::object()));
        // Any event type other than the two above ends here as a voice-over; sound entries that
        // are not strings are skipped.
        std::vector<std::string> sounds;
        for (const auto& s : content.Get("voiceover").value("sounds", nlohmann::json::array()))
            if (s.is_string()) sounds.push_back(s.get<std::string>());
        return BundleMaker::VoiceOver(sounds, record.value("Language", std::string()));
    }
    return std::nullopt;
}

}  // namespace backend
