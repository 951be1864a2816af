// The tracing, statistics, recommendation and video accessors.
#include "platform_client/facade/CacheAccessError.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"

using engine::Debug;

namespace {

// Reads tracing progress, statistics, game recommendations and videos from optional slots of the
// manager. Helpers such as Tracing, Stats, Games and Videos throw CacheMissError when the slot is
// empty; further helpers then search the record and return a null pointer or -1 when an entry is
// missing. Field turns such a null into 0 or empty text. So a missing slot throws, while an
// unknown game, video or character gives a neutral value. An unknown tracing sub-subject is the
// exception and throws.
const TracingProgressionObject& Tracing(const std::optional<std::vector<TracingProgressionObject>>& list,
                                        const std::string& subType) {
    const std::string wanted = subType.empty() ? "ABC" : subType;
    if (!list) throw CacheMissError("tracing progression");
    for (const auto& record : *list)
        if (record.SubSubject == wanted) return record;
    throw CacheMissError("tracing progression of " + wanted);
}

// Null means that the record has no such character; otherwise the pointer leads into the record
// and lives only as long as it.
const Played* Character(const TracingProgressionObject& record, const std::string& character) {
    auto it = record.Played.find(character);
    return it == record.Played.end() ? nullptr : &it->second;
}

const StatisticObject& Stats(const std::optional<StatisticObject>& slot) {
    if (!slot) throw CacheMissError("statistics");
    return *slot;
}

// The last subject statistic of that type, or null.
const SubjectStat* LastOf(const StatisticObject& stats, Subject::SubjectType type) {
    const SubjectStat* last = nullptr;
    for (const auto& s : stats.subjectStat)
        if (Subject::GetSubjectType(s.subject) == type) last = &s;
    return last;
}

const ::GameRecommendation& Games(const std::optional<::GameRecommendation>& slot) {
    if (!slot) throw CacheMissError("game recommendations");
    return *slot;
}

// The earliest entry with this id is returned, and the pointer refers into the recommendation
// list.
const Recommendation* GameById(const ::GameRecommendation& g, int id) {
    for (const auto& r : g.recommendation)
        if (r.Id == id) return &r;
    return nullptr;
}

// The name is compared with GameId, not with the separate GameName field, so a GameName passed
// here finds nothing unless the two are equal.
const Recommendation* GameByName(const ::GameRecommendation& g, const std::string& name) {
    for (const auto& r : g.recommendation)
        if (r.GameId == name) return &r;
    return nullptr;
}

const std::vector<Video>& Videos(const std::optional<VideoContentDTO>& slot) {
    if (!slot) throw CacheMissError("video list");
    return slot->video;
}

// Positions count from 0 and the first match wins; -1 means that the id is not in the list.
int PositionById(const std::vector<Video>& videos, int id) {
    for (size_t i = 0; i < videos.size(); ++i)
        if (videos[i].Id == id) return static_cast<int>(i);
    return -1;
}

int PositionByUrl(const std::vector<Video>& videos, const std::string& url) {
    for (size_t i = 0; i < videos.size(); ++i)
        if (videos[i].VideoURL == url) return static_cast<int>(i);
    return -1;
}

// The test for -1 has to come before the cast to size_t, which would turn -1 into a huge index.
const Video* ById(const std::vector<Video>& videos, int id) {
    const int p = PositionById(videos, id);
    return p < 0 ? nullptr : &videos[static_cast<size_t>(p)];
}

// The video after the one at `url`: the first after the last or for an unknown address; null for no videos.
const Video* Next(const std::vector<Video>& videos, const std::string& url) {
    // Needed before the last line, as position 0 does not exist in an empty list.
    if (videos.empty()) return nullptr;
    const int p = PositionByUrl(videos, url);
    // With 3 videos, position 1 leads to 2 and position 2 back to 0. An unknown address has p =
    // -1, which passes the test and also ends at 0. A single video is its own successor.
    const int next = p < static_cast<int>(videos.size()) - 1 ? p + 1 : 0;
    return &videos[static_cast<size_t>(next)];
}

// The field `f` reads of a found entry, or its type's empty value.
template <class R, class F>
auto Field(const R* r, F f) -> decltype(f(*r)) {
    // The braces create an empty value of the type `f` returns: 0 for int, empty text for
    // std::string. `f` has to return by value, because a reference could not be made this way.
    return r ? f(*r) : decltype(f(*r)){};
}

}  // namespace

// --- tracing

std::string TovanaDLLManager::GetLastTracingShape(const std::string& subType) const {
    // An empty subType means "ABC" here and in the other accessors that take one, because Tracing
    // makes the substitution.
    return Tracing(tracingProgressionObject, subType).LastSubmitted;
}

// Returns a position that counts from 1, in the order of the Played container. For characters A,
// B, C with B submitted last the result is 2. 0 means that LastSubmitted is not among the
// characters.
int TovanaDLLManager::GetLasstSubmittedTracingIndex(const std::string& subType) const {
    const auto& record = Tracing(tracingProgressionObject, subType);
    int position = 0;
    for (const auto& [character, played] : record.Played) {
        // Raised before the comparison, which is what makes the first character 1 and leaves 0
        // free for "not found".
        ++position;
        if (character == record.LastSubmitted) return position;
    }
    return 0;
}

// The sub-subject is fixed to "ABC"; the keys come in the order of the Played container.
std::vector<std::string> TovanaDLLManager::GetTracingABCKeys() const {
    std::vector<std::string> keys;
    for (const auto& [character, played] : Tracing(tracingProgressionObject, "ABC").Played) keys.push_back(character);
    return keys;
}

std::vector<std::string> TovanaDLLManager::GetTracingNumericKeys() const {
    std::vector<std::string> keys;
    for (const auto& [character, played] : Tracing(tracingProgressionObject, "123").Played) {
        // The whole record is written out as JSON for each key, so the cost of a call grows with
        // the size of the records.
        Debug::Log("Key = " + character + ", Value = " + RecordJson::Write(played));
        keys.push_back(character);
    }
    return keys;
}

// Builds a new map from character to play count, so changing the result does not touch the cached
// record.
TextMap<int> TovanaDLLManager::GetTracingPlayedDict(const std::string& subType) const {
    TextMap<int> counts;
    for (const auto& [character, played] : Tracing(tracingProgressionObject, subType).Played)
        counts[character] = played.count;
    return counts;
}

int TovanaDLLManager::NoOfTracingCompletion(const std::string& subType, const std::string& charcterValue) const {
    const Played* p = Character(Tracing(tracingProgressionObject, subType), charcterValue);
    // 0 covers both a character that was not completed yet and one that the record does not know.
    // A missing tracing record throws before this point.
    return p ? p->count : 0;
}

// Generates one accessor per text field of Played, so they all treat missing data alike: no
// tracing record throws, an unknown character gives empty text. `field` must name a std::string
// member of Played.
#define TOVANA_TRACING_TEXT_(Name, field)                                                                    \
    std::string TovanaDLLManager::Name(const std::string& subType, const std::string& charcterValue) const { \
        const Played* p = Character(Tracing(tracingProgressionObject, subType), charcterValue);             \
        return p ? p->field : std::string();                                                                \
    }
// Each line pairs a public method name with the member it returns. A new text accessor needs one
// line here and a matching declaration in the class.
TOVANA_TRACING_TEXT_(GetTraingCharMainAudioClipName, mainAudioClip)
TOVANA_TRACING_TEXT_(GetTraingCharLetterClipName, letterObjClip)
TOVANA_TRACING_TEXT_(GetTraingCharPhoneticClipName, phoneticClip)
TOVANA_TRACING_TEXT_(GetTraingCharObjName, objectName)
TOVANA_TRACING_TEXT_(GetTraingCharImageName, imageName)
#undef TOVANA_TRACING_TEXT_

// --- statistics

int TovanaDLLManager::TotalAmountOfQuestionsStat() const {
    int total = 0;
    // Adds up all subject entries, including several of the same type, whereas the per-subject
    // counts below use only the last entry of a type.
    for (const auto& s : Stats(statisticObject).subjectStat) total += s.amount;
    return total;
}

int TovanaDLLManager::NoOfMathsQuestionsStat() const {
    // No maths entry gives 0, but missing statistics throw in Stats.
    return Field(LastOf(Stats(statisticObject), Subject::SubjectType::Math), [](const SubjectStat& s) { return s.amount; });
}
int TovanaDLLManager::NoOfProgQuestionsStat() const {
    return Field(LastOf(Stats(statisticObject), Subject::SubjectType::Programming),
                 [](const SubjectStat& s) { return s.amount; });
}
int TovanaDLLManager::NoOfPreSchoolQuestionsStat() const {
    return Field(LastOf(Stats(statisticObject), Subject::SubjectType::PreSchool),
                 [](const SubjectStat& s) { return s.amount; });
}

// Averages the `correct` values of the subjects that have questions, giving each subject equal
// weight whatever its amount. Values of 80, 65 and 70 give 215 / 3 = 71, as the division drops the
// fraction.
int TovanaDLLManager::QuestionsAnswerPercentage() const {
    long long sum = 0;
    int counted = 0;
    // Subjects without questions are left out of both the sum and the count, so they do not pull
    // the average down.
    for (const auto& s : Stats(statisticObject).subjectStat)
        if (s.amount >= 1) sum += s.correct, ++counted;
    // The test for 0 prevents a division by zero when no subject has any questions.
    return counted == 0 ? 0 : static_cast<int>(sum / counted);
}

int TovanaDLLManager::MathsPercentage() const {
    // Uses the same entry as NoOfMathsQuestionsStat, so the two results belong together. 0 can
    // mean no maths entry or a stored value of 0; the question count helps to tell them apart.
    return Field(LastOf(Stats(statisticObject), Subject::SubjectType::Math), [](const SubjectStat& s) { return s.correct; });
}
int TovanaDLLManager::ProgPercentage() const {
    return Field(LastOf(Stats(statisticObject), Subject::SubjectType::Programming),
                 [](const SubjectStat& s) { return s.correct; });
}
int TovanaDLLManager::PreschoolPercentage() const {
    return Field(LastOf(Stats(statisticObject), Subject::SubjectType::PreSchool),
                 [](const SubjectStat& s) { return s.correct; });
}

// One value per week record, in stored order; no weeks gives an empty list.
std::vector<int> TovanaDLLManager::WeeklyCorrectAnswerPercentage() const {
    std::vector<int> weeks;
    for (const auto& w : Stats(statisticObject).weekStat) weeks.push_back(w.correct);
    return weeks;
}

// --- recommendations

std::vector<int> TovanaDLLManager::GameRecommendationIDs() const {
    std::vector<int> ids;
    for (const auto& r : Games(gameRecommendation).recommendation) ids.push_back(r.Id);
    return ids;
}
// Despite the method name these are the GameId values, the ones that the accessors taking a name
// expect.
std::vector<std::string> TovanaDLLManager::GameRecommendationName() const {
    std::vector<std::string> names;
    for (const auto& r : Games(gameRecommendation).recommendation) names.push_back(r.GameId);
    return names;
}
std::string TovanaDLLManager::GameRecommendationName(int id) const {
    return Field(GameById(Games(gameRecommendation), id), [](const Recommendation& r) { return r.GameId; });
}
// Reads the `current` record, which is kept beside the recommendation list and is not found by a
// search in it.
std::string TovanaDLLManager::CurrentGameLink() const { return Games(gameRecommendation).current.IconURL; }
int TovanaDLLManager::GameRecommendationVersion() const { return Games(gameRecommendation).current.Version; }

// Generates two overloads for a field: one finds the game by its GameId text, the other by its
// numeric Id. Both return 0 or empty text for an unknown game. The lambda returns the member by
// value, as Field requires.
#define TOVANA_GAME_FIELD_(Type, Name, field)                                                                  \
    Type TovanaDLLManager::Name(const std::string& byName) const {                                             \
        return Field(GameByName(Games(gameRecommendation), byName), [](const Recommendation& r) { return r.field; }); \
    }                                                                                                          \
    Type TovanaDLLManager::Name(int id) const {                                                                \
        return Field(GameById(Games(gameRecommendation), id), [](const Recommendation& r) { return r.field; }); \
    }
// The first argument must be the member's own value type, because it becomes the return type of
// both overloads.
TOVANA_GAME_FIELD_(std::string, GameRecommendationIconUrl, IconURL)
TOVANA_GAME_FIELD_(std::string, GameRecommendationDescription, Description)
TOVANA_GAME_FIELD_(std::string, GameRecommendationGameUrl, GameURL)
TOVANA_GAME_FIELD_(int, GameRecommendationPriority, Priority)
#undef TOVANA_GAME_FIELD_

std::string TovanaDLLManager::GameRecommendationGameName(int id) const {
    // Returns GameName, which cannot serve as a key for the accessors that search by GameId.
    return Field(GameById(Games(gameRecommendation), id), [](const Recommendation& r) { return r.GameName; });
}

// --- videos

std::vector<int> TovanaDLLManager::VideosDetailIDs() const {
    // These ids are the keys for the video accessors that take an int.
    std::vector<int> ids;
    for (const auto& v : Videos(videoContentDTO)) ids.push_back(v.Id);
    return ids;
}
std::string TovanaDLLManager::VideoThumbnailUrl(int id) const {
    return Field(ById(Videos(videoContentDTO), id), [](const Video& v) { return v.VideoThumbnailURL; });
}
std::string TovanaDLLManager::VideoTitle(int id) const {
    return Field(ById(Videos(videoContentDTO), id), [](const Video& v) { return v.VideoTitle; });
}
// 0 is returned for an unknown id as well as for a stored length of 0.
int TovanaDLLManager::VideoLength(int id) const {
    return Field(ById(Videos(videoContentDTO), id), [](const Video& v) { return v.VideoLength; });
}
int TovanaDLLManager::NoOfChunksInVideo(int id) const {
    return Field(ById(Videos(videoContentDTO), id), [](const Video& v) { return v.NoOfVideoChunks; });
}
// The address returned here is the key that the overloads taking `videoURL` and the Next accessors
// search for.
std::string TovanaDLLManager::VideoUrl(int id) const {
    return Field(ById(Videos(videoContentDTO), id), [](const Video& v) { return v.VideoURL; });
}
std::string TovanaDLLManager::VideoDescription(int id) const {
    return Field(ById(Videos(videoContentDTO), id), [](const Video& v) { return v.Description; });
}
// Searches by exact address; an unknown one gives empty text, while a missing video list throws.
std::string TovanaDLLManager::VideoDescription(const std::string& videoURL) const {
    const auto& videos = Videos(videoContentDTO);
    const int p = PositionByUrl(videos, videoURL);
    return p < 0 ? std::string() : videos[static_cast<size_t>(p)].Description;
}
// The Next accessors share one lookup, so for the same address they describe the same video. An
// unknown address describes the first video, and empty text comes back when there are no videos or
// the field itself is empty.
std::string TovanaDLLManager::NextVideoThumbnailUrl(const std::string& videoURL) const {
    return Field(Next(Videos(videoContentDTO), videoURL), [](const Video& v) { return v.VideoThumbnailURL; });
}
std::string TovanaDLLManager::NextVideoTitle(const std::string& videoURL) const {
    return Field(Next(Videos(videoContentDTO), videoURL), [](const Video& v) { return v.VideoTitle; });
}
int TovanaDLLManager::NextVideoLength(const std::string& videoURL) const {
    return Field(Next(Videos(videoContentDTO), videoURL), [](const Video& v) { return v.VideoLength; });
}
// Passing each result back in walks through the list and starts again after the last video,
// provided that the addresses differ. Use IsLastVideo to stop instead of going round.
std::string TovanaDLLManager::NextVideoURL(const std::string& videoURL) const {
    return Field(Next(Videos(videoContentDTO), videoURL), [](const Video& v) { return v.VideoURL; });
}
int TovanaDLLManager::NoOfChunksInNextVideo(const std::string& videoURL) const {
    return Field(Next(Videos(videoContentDTO), videoURL), [](const Video& v) { return v.NoOfVideoChunks; });
}
bool TovanaDLLManager::IsLastVideo(int id) const {
    const auto& videos = Videos(videoContentDTO);
    // With 3 videos only position 2 reaches size - 1. An unknown id has position -1 and gives
    // false, but for an empty list -1 >= -1 holds and the answer is true.
    return PositionById(videos, id) >= static_cast<int>(videos.size()) - 1;
}
bool TovanaDLLManager::IsLastVideo(const std::string& videoURL) const {
    const auto& videos = Videos(videoContentDTO);
    // The size is cast to int before 1 is taken away; in unsigned arithmetic an empty list would
    // wrap to a huge number.
    return PositionByUrl(videos, videoURL) >= static_cast<int>(videos.size()) - 1;
}
