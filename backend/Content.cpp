/*
 * Loads a fixed set of JSON documents into memory and answers lookups on them by language, locale,
 * subject and subtopic id. The constructor does all file reading and checking, and a missing or
 * malformed document makes it throw, so no half-loaded object exists. While loading it also
 * gathers the media file names the documents refer to. Later calls only read, and the references
 * and pointers they return point into the stored documents, so they must not outlive the object.
 */
#include "backend/Content.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace backend {
namespace {

// Each name is both the file's stem and its key for lookups; every one is required at start.
const char* kDocuments[] = {"status",     "config",         "splash",    "languages", "locales",
                            "forced_update", "remote_texts", "subjects",  "ages",      "grades",
                            "interests",  "parental",       "recommendations", "videos", "assets",
                            "tracing",    "questions",      "voiceover", "crosspromotion", "screens",
                            "spritesheets"};

const std::string kMediaPrefix = "{origin}/media/";

// Slashes fail the character test and ".." is refused separately, because dots alone are allowed
// for extensions.
bool SafeMediaName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

// Walks arrays and object values recursively. Only a string that begins with the prefix counts,
// and all the text after it must be a plain file name, so a query or subfolder stops the load.
void CollectMedia(const nlohmann::json& j, std::set<std::string>& out, const std::string& file) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s.rfind(kMediaPrefix, 0) == 0) {
            auto name = s.substr(kMediaPrefix.size());
            if (!SafeMediaName(name)) throw std::runtime_error("seed " + file + ": bad media name '" + name + "'");
            out.insert(name);
        }
    } else if (j.is_structured()) {
        for (const auto& e : j) CollectMedia(e, out, file);
    }
}

// A video's later chunks are named from its first one ("clip_0.mp4" -> "clip_1.mp4", ...): the player asks for
// them though the seed names only the first.
void AddVideoChunks(const nlohmann::json& videos, std::set<std::string>& out) {
    for (const auto& v : videos) {
        std::string url = v.value("VideoURL", std::string());
        int chunks = v.value("NoOfVideoChunks", 1);
        // The five extra characters are one digit plus a four-character extension, which the cuts
        // below rely on.
        if (url.rfind(kMediaPrefix, 0) != 0 || url.size() < kMediaPrefix.size() + 5 || chunks < 2) continue;
        std::string name = url.substr(kMediaPrefix.size());
        // "clip_0.mp4" gives stem "clip_" and extension ".mp4"; with three chunks the loop adds
        // "clip_1.mp4" and "clip_2.mp4".
        std::string stem = name.substr(0, name.size() - 5), ext = name.substr(name.size() - 4);
        for (int i = 1; i < chunks && i < 100; ++i) out.insert(stem + std::to_string(i) + ext);
    }
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

Content::Content(const std::string& dir) {
    for (const char* name : kDocuments) {
        std::string file = dir + "/" + name + ".json";
        std::ifstream in(file);
        if (!in) throw std::runtime_error("seed file missing: " + file);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions off, bad JSON comes back as a discarded value, so the error can name the
        // file.
        auto doc = nlohmann::json::parse(text.str(), nullptr, false);
        if (doc.is_discarded()) throw std::runtime_error("seed file is not valid JSON: " + file);
        CollectMedia(doc, media_, file);
        docs_[name] = std::move(doc);
    }
    // Needs the loop above to have stored "videos" already.
    AddVideoChunks(Get("videos"), media_);
    // The bank is read by index everywhere; check its shape once here.
    const auto& topics = Get("questions").at("topics");
    for (const auto& t : topics)
        for (const auto& s : t.at("subtopics")) {
            // The value is dropped; the call throws unless the id is a string, which
            // SubtopicRef::Id later depends on.
            s.at("SubTopicID").get<std::string>();
            if (!s.at("questions").is_array()) throw std::runtime_error("seed questions: subtopic without questions");
        }
}

const nlohmann::json& Content::Get(const std::string& name) const { return docs_.at(name); }

const nlohmann::json& Content::ForLanguage(const std::string& name, const std::string& language) const {
    const auto& doc = Get(name);
    const auto& by = doc.at("byLanguage");
    auto it = by.find(language);
    if (it != by.end()) return *it;
    return by.at(doc.at("default").get<std::string>());
}

std::string Content::ConvertLocale(const std::string& locale) const {
    const auto& doc = Get("locales");
    std::string key = Lower(locale);
    std::replace(key.begin(), key.end(), '_', '-');
    const auto& map = doc.at("map");
    // The full tag is tried before its language part: "nl_NL" becomes "nl-nl", then "nl". Without
    // a hyphen both candidates are the same.
    for (const auto& candidate : {key, key.substr(0, key.find('-'))}) {
        auto it = map.find(candidate);
        if (it != map.end()) return it->get<std::string>();
    }
    return doc.at("default").get<std::string>();
}

std::vector<SubtopicRef> Content::Progression(const std::string& subject) const {
    std::vector<SubtopicRef> out;
    const auto& topics = Get("questions").at("topics");
    std::string wanted = Lower(subject);
    bool any = std::any_of(topics.begin(), topics.end(),
                           [&](const nlohmann::json& t) { return Lower(t.value("subject", "")) == wanted; });
    if (!any) wanted = "math";
    // Numbering runs on across the subject's topics: topics of two and three subtopics give 1 to
    // 5.
    int sequence = 0;
    for (const auto& t : topics) {
        if (Lower(t.value("subject", "")) != wanted) continue;
        for (const auto& s : t.at("subtopics")) out.push_back({&t, &s, ++sequence});
    }
    return out;
}

std::optional<SubtopicRef> Content::FindSubtopic(const std::string& id) const {
    const auto& topics = Get("questions").at("topics");
    for (const auto& t : topics) {
        // Going through Progression gives the match its place within its own subject, not within
        // the whole bank.
        for (const auto& ref : Progression(t.value("subject", "")))
            if (ref.Id() == id) return ref;
    }
    return std::nullopt;
}

}  // namespace backend
