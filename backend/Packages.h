#pragma once

#include "backend/Content.h"

#include <optional>
#include <string>

namespace backend {

// The asset packages the seed's "assets.json" points to under "{origin}/media/", by the record's event type:
// "sounds" a voice-over package of the record's language, one clip "<sound>_<language>" per sound of
// "voiceover.json"; "spritesheets" the sheets of "spritesheets.json"; "crosspromotion" the advert of
// "crosspromotion.json".
class Packages {
public:
    // The package for a media file name, or nullopt when no package record names that file.
    static std::optional<std::string> ForMedia(const Content& content, const std::string& mediaName);
};

}  // namespace backend
