// The dashboard's older topic-and-level chooser: topic rows with progress and stars, a topic's levels (other
// grades' ranges around the player's own), a level's subtopics as toggles, and play with the chosen one.
#include "dashboard/TovanaZarorur.h"

#include "dashboard/TovanaTopic.h"
#include "dashboard/TovanaZaroRurUIManager.h"
#include "dashboard/older/OlderStatistics.h"

#include "accounts/AccountFlow.h"
#include "platform_client/requests/PlayerInterface.h"
#include "services/errorview/TovanaErrorHandler.h"
#include "questions/driver/TovanaQuestionsBase.h"
#include "platform_client/account/ITovanaSetupController.h"
#include "app/seams/IHomeGameScreenTweens.h"
#include "app/seams/ITovanaHomeGameScreen.h"
#include "services/audio/TovanaAudioManager.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "services/localisation/LocalisationHandler.h"

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/TimeLockstep.h"
#include "engine/core/Transform.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <exception>

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// Divisor for a programming player's bar, which shows ProgrammingLevel() - 1 as a share: level 1
// gives 0, level 11 gives 10 / 20 = 0.5 and level 20 gives 0.95. SelectTopic also compares the
// player's level with it to decide whether higher ranges are listed.
constexpr float kProgrammingLevels = 20.0f;
// Caption tint for level rows that can't be pressed.
const engine::Color kGreyText{0.75f, 0.75f, 0.75f, 1.0f};

// Gives an empty token when there is no SdkGameManager instance, so the caller needs no null check
// of its own.
std::string Token() {
    SdkGameManager* m = SdkGameManager::Instance.Get();
    return m ? m->GetAuthTokenFromAppsGroup() : std::string();
}

// A child anywhere below `root` by name (the row templates place their children freely).
engine::GameObject* Named(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    engine::Transform* t = root->GetTransform();
    // Depth first: a child is compared, then everything below it, before its next sibling. The
    // first match wins, and the root's own name is not compared, so a row is never returned as its
    // own child.
    for (int i = 0; i < t->GetChildCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->GetGameObject();
        if (child->GetName() == name) return child;
        if (engine::GameObject* deeper = Named(child, name)) return deeper;
    }
    return nullptr;
}

// Looks at the first object of that name and no further: if that object lacks a T the result is
// null, even when a later object of the same name has one.
template <class T>
T* NamedComponent(engine::GameObject* root, const std::string& name) {
    engine::GameObject* go = Named(root, name);
    return go ? go->GetComponent<T>() : nullptr;
}

// Switches the component and leaves the object active. A row without that child or image is passed
// over silently, so the same call serves templates with different children.
void EnableImage(engine::GameObject* row, const std::string& name, bool on) {
    if (auto* image = NamedComponent<engine::Image>(row, name)) image->SetEnabled(on);
}

void EnableText(engine::GameObject* row, const std::string& name, bool on) {
    if (auto* text = NamedComponent<engine::Text>(row, name)) text->SetEnabled(on);
}

void SetNamedText(engine::GameObject* row, const std::string& name, const std::string& value) {
    if (auto* text = NamedComponent<engine::Text>(row, name)) text->SetText(value);
}

// Works on the whole object, unlike EnableImage and EnableText. Null is accepted because callers
// pass the results of Named and of Ref::Get directly.
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// With no player held this is false, so callers then take the non-programming path.
bool IsProgrammingPlayer(const std::optional<Player>& player) {
    return player && player->Subject == Subject::SubjectType::Programming;
}

// A whole decimal number: the key of a level row.
std::optional<int> LevelKey(const std::string& key) {
    int value = 0;
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, value);
    // All three tests are needed for a whole number: "12" gives 12, while "", "abc" and a value
    // too big for int are refused, and "1 - 5" stops at the space with ptr short of end.
    // SelectLevel depends on this to tell level rows from subtopic rows.
    if (key.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The rows under the content panel that are not already on their way out.
std::vector<std::pair<engine::GameObject*, TovanaTopic*>> Rows(engine::Transform* content) {
    std::vector<std::pair<engine::GameObject*, TovanaTopic*>> rows;
    if (!content) return rows;
    for (int i = 0; i < content->GetChildCount(); ++i) {
        engine::GameObject* go = content->GetChild(i)->GetGameObject();
        // A destroyed row can still be a child of the panel for a while. Without this skip, a
        // repaint straight after DestroyAllRows would also work on the old rows.
        if (go->IsDestroyPending()) continue;
        if (auto* topic = go->GetComponent<TovanaTopic>()) rows.emplace_back(go, topic);
    }
    return rows;
}

// Takes every child, including those without a TovanaTopic, which Rows would leave out. Counting
// down keeps the remaining indexes valid whether a child leaves the panel at once or later.
void DestroyAllRows(engine::Transform* content) {
    if (!content) return;
    for (int i = content->GetChildCount() - 1; i >= 0; --i) engine::Destroy(content->GetChild(i)->GetGameObject());
}

// "Progress": width = share of its first child's width, with the bar's mask and the fill shown when on.
void SetBar(engine::GameObject* bar, float share, bool on) {
    if (!bar) return;
    engine::Transform* t = bar->GetTransform();
    auto* rect = dynamic_cast<engine::RectTransform*>(t);
    engine::GameObject* fill = t->GetChildCount() > 0 ? t->GetChild(0)->GetGameObject() : nullptr;
    auto* fillRect = fill ? dynamic_cast<engine::RectTransform*>(fill->GetTransform()) : nullptr;
    if (rect) {
        // The fill's width is the full length and the bar's own width is cut to the share: a fill
        // of 400 with share 0.25 gives 100. Without a fill child the width becomes 0.
        const float full = fillRect ? fillRect->GetRect().width : 0.0f;
        rect->SetSizeWithCurrentAnchors(0, on ? share * full : 0.0f);
    }
    if (auto* mask = bar->GetComponent<engine::Mask>()) mask->SetEnabled(on);
    if (fill)
        if (auto* image = fill->GetComponent<engine::Image>()) image->SetEnabled(on);
}

// Makes lookups indifferent to case and spacing: "Mixed Operations" becomes "mixedoperations".
// Other characters stay, so "Fractions & Decimals" becomes "fractions&decimals". The casts to
// unsigned char are required, since isspace and tolower are undefined for negative char values.
std::string NormalisedName(const std::string& englishName) {
    std::string out;
    for (char c : englishName)
        if (!std::isspace(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Holds bare pointers, so the strings must outlive the row; the table below uses literals. Both
// colours are plain values.
struct NameRow {
    const char* key;     // the label key; null keeps the previous label
    const char* sprite;  // under "Tovana/ZarorurTopics/"
    engine::Color topic, subtopic;
};

// The result refers to static data, so callers may keep the reference. Table names must be written
// as NormalisedName produces them, in lower case without spaces, or they can't match.
const NameRow& LookUp(const std::string& englishName) {
    using engine::Color;
    // The answer for a name the table lacks, the empty name included: no label key, the mystery
    // picture and grey for both colours. Callers therefore get a usable row for any name.
    static const NameRow grey{nullptr, "mystery", Color::grey(), Color::grey()};
    static const std::vector<std::pair<std::string, NameRow>> table = {
        {"advancedmathematics", {"Learning_Subjects_KEY_ADV_MATH", "advanced", {0.87f, 0.30f, 0.58f}, {0.85f, 0.50f, 0.70f}}},
        {"numbersense", {"Learning_Subjects_KEY_NUMBER_SENSE", "numbers", {0.48f, 0.58f, 0.16f}, {0.58f, 0.65f, 0.33f}}},
        {"numbers", {nullptr, "numbers", {0.48f, 0.58f, 0.16f}, {0.58f, 0.65f, 0.33f}}},
        {"mixedoperations", {"Learning_Subjects_KEY_MIXED_OPR", "combined", {0.63f, 0.13f, 0.11f}, {0.68f, 0.27f, 0.27f}}},
        {"mixed", {"Learning_Subjects_KEY_MIXED_OPR", "combined", {0.63f, 0.13f, 0.11f}, {0.68f, 0.27f, 0.27f}}},
        {"geometry", {"Learning_Subjects_KEY_GEOMETRY", "geometry", {0.90f, 0.13f, 0.21f}, {0.93f, 0.45f, 0.53f}}},
        // The texts hold no subtraction key; the geometry one stands in.
        {"subtraction", {"Learning_Subjects_KEY_GEOMETRY", "subtraction", {0.92f, 0.51f, 0.10f}, {0.91f, 0.67f, 0.24f}}},
        {"addition", {"Learning_Subjects_KEY_ADDITION", "addition", {0.93f, 0.77f, 0.11f}, {0.97f, 0.93f, 0.56f}}},
        {"fractions&decimals", {nullptr, "fractions", {0.05f, 0.66f, 0.64f}, {0.35f, 0.64f, 0.61f}}},
        {"fractions", {"Learning_Subjects_KEY_FRACTIONS", "mystery", Color::grey(), Color::grey()}},
        {"movethecharacter", {"Learning_Subjects_KEY_MOVE_CHR", "movement", {0.68f, 0.12f, 0.46f}, {0.75f, 0.40f, 0.64f}}},
        {"multiplication", {"Learning_Subjects_KEY_MULTIPLICATION", "multiplication", {0.22f, 0.34f, 0.64f}, {0.40f, 0.50f, 0.69f}}},
        {"division", {"Learning_Subjects_KEY_DIVISION", "division", {0.53f, 0.77f, 0.64f}, {0.73f, 0.84f, 0.78f}}},
        {"mysteryquestions", {"KEY_STARTHERE", "mystery", Color::grey(), Color::grey()}},
        {"math", {"Learning_Subjects_KEY_MATH", "mystery", Color::grey(), Color::grey()}},
    };
    const std::string key = NormalisedName(englishName);
    for (const auto& [name, row] : table)
        if (name == key) return row;
    return grey;
}

// The localised text is also the identity of the start-here row: several methods recognise it by
// comparing a name with this string. A row's name and the comparison must therefore come from the
// same language.
std::string StartHere() { return LocalisationHandler::Localise("KEY_STARTHERE"); }

}  // namespace

// ---- name tables

void TovanaZarorur::ChangetopicNametolocalised(const std::string& englishName) {
    // The result is left in the member TopicNameTobeLocalised, not returned, so callers read it
    // straight after this call. A null key leaves the member as the last call set it.
    if (const char* key = LookUp(englishName).key) TopicNameTobeLocalised = LocalisationHandler::Localise(key);
}

std::string TovanaZarorur::TopicSpriteName(const std::string& englishName) {
    return std::string("Tovana/ZarorurTopics/") + LookUp(englishName).sprite;
}

std::shared_ptr<engine::Sprite> TovanaZarorur::GetSpriteFromTopicName(const std::string& englishName) {
    const std::string name = TopicSpriteName(englishName);
    if (auto sprite = engine::Assets::Get<engine::Sprite>(name)) return sprite;
    // Art by name: the front end draws a placeholder for a sprite it has no picture of.
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

engine::Color TovanaZarorur::GetTopicColorFromName(const std::string& englishName) { return LookUp(englishName).topic; }

engine::Color TovanaZarorur::GetSubtopicColorFromName(const std::string& englishName) {
    return LookUp(englishName).subtopic;
}

void TovanaZarorur::CheckPictureSubtopicButtonImages() {
    // Without a current subtopic the name is empty, neither text is found and the flag becomes
    // false. The search is case-sensitive and matches anywhere in the English name.
    const std::optional<Subtopic> current = OlderStatistics::Current()->GetPlayerSubtopic();
    const std::string name = current ? current->subtopic.englishName : std::string();
    ShowImageOnButton = name.find("Compare") != std::string::npos || name.find("Identify The Shape") != std::string::npos;
}

// ---- lists

std::vector<Operation> TovanaZarorur::GetTopics(bool includeStats) const {
    // The source is fetched on each call and asked for its own player, so topics and player come
    // from the same source.
    auto source = OlderStatistics::Current();
    return source->GetOperations(includeStats, source->GetPlayer());
}

std::vector<Level> TovanaZarorur::GetLevels(const std::string& topic, bool includeStats, bool levelUnlock,
                                            int playerLevel) const {
    // As in GetTopics, the player is the source's own; the unlock flag and the programming level
    // are left to the caller to supply.
    auto source = OlderStatistics::Current();
    return source->GetLevels(topic, source->GetPlayer(), includeStats, levelUnlock, playerLevel);
}

// ---- entry points

void TovanaZarorur::TopicBack() {
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    // No fetch is started here. ShowTopics repaints the new rows from the statistics already held
    // in _mainTopics.
    ShowTopics(true);
}

// Both caches are emptied first, because ShowTopics paints from _mainTopics and would put the
// previous grade's progress on the new rows. With an empty list the painting returns at once and
// FetchStats fills the rows in later.
void TovanaZarorur::NewGradeShowTopics() {
    _mainTopics.clear();
    _levels.clear();
    ShowTopics(true);
    StartCoroutine(FetchStats());
}

// Rebuilds the topics at the end of the frame. The player's subject is noted before the wait and
// compared afterwards, so that a player switched in between is noticed.
engine::Sequence TovanaZarorur::StartShowTopics() {
    _statsDownloaded = false;
    const std::optional<Player> before = OlderStatistics::Current()->GetPlayer();
    const std::optional<Subject::SubjectType> subject =
        before ? std::optional<Subject::SubjectType>(before->Subject) : std::nullopt;
    co_await engine::WaitForEndOfFrame{};
    ShowTopics(true);
    // Started and not awaited: FetchStats waits at least 0.1 s, so the steps below run before its
    // figures reach the rows.
    StartCoroutine(FetchStats());
    const std::optional<Player> now = OlderStatistics::Current()->GetPlayer();
    const std::optional<Subject::SubjectType> nowSubject =
        now ? std::optional<Subject::SubjectType>(now->Subject) : std::nullopt;
    // On a changed subject the method stops here, with _statsDownloaded still false and without
    // lowering the overlay.
    if (nowSubject != subject) co_return;
    _statsDownloaded = true;
    AccountFlow::Overlay(false);
    // Runs once, as the flag is set below and also saved in the preferences. Rows built after that
    // start with LoadImage off, so just the rows already on screen need it switched off, and this
    // is done only while the topics view is showing.
    if (!_statsDownloadedFirstTime) {
        if (_topicName.empty())
            for (auto& [row, topic] : Rows(_contentPanel.Get())) EnableImage(row, "LoadImage", false);
        _statsDownloadedFirstTime = true;
        PlayerPrefs::SetInt("TovanaStatsDownloadedFirstTime", 1);
        PlayerPrefs::Save();
    }
}

// ---- topics view

void TovanaZarorur::ShowTopics(bool clearPanel) {
    // An empty _topicName is what marks the topics view for FetchStats and StartShowTopics, so it
    // is cleared together with the rows. With clearPanel false, the names and old rows stay and
    // the new rows are added to them.
    if (clearPanel) {
        _topicName.clear();
        _levelName.clear();
        DestroyAllRows(_contentPanel.Get());
    }
    Show(_topicsTop.Get(), true);
    Show(_levelsTop.Get(), false);
    auto source = OlderStatistics::Current();
    const std::optional<Player> player = source->GetPlayer();
    const bool programming = IsProgrammingPlayer(player);
    const std::vector<Operation> operations = source->GetOperations(false, player);
    // The label of the row to outline. In random mode a programming player gets the
    // move-the-character label, because the start-here row is not built for that player; otherwise
    // it is the current subtopic's operation. With neither, it stays empty.
    std::string selected;
    if (TovanaQuestionsBase::RandomTopics)
        selected = LocalisationHandler::Localise(programming ? "Learning_Subjects_KEY_MOVE_CHR" : "KEY_STARTHERE");
    else if (const std::optional<Subtopic> current = source->GetPlayerSubtopic())
        selected = current->operation.localisedName;
    // The "Grade" text does not become the caption, since InstantiateTopicButton shows the name
    // itself for the start-here row. The first operation's English name is passed along, or an
    // empty one when there are no operations.
    if (!programming)
        InstantiateTopicButton(StartHere(), "Grade" + std::to_string(_randomGrade),
                               operations.empty() ? std::string() : operations.front().EnglishName, "", false, true,
                               TovanaQuestionsBase::RandomTopics);
    for (size_t i = 0; i < operations.size(); ++i) {
        const Operation& op = operations[i];
        if (op.EnglishName == "Tutorials") continue;
        InstantiateTopicButton(op.LocalisedName, "", op.EnglishName, "", i != 0, true, selected == op.LocalisedName);
    }
    // Level statistics belong to the topic just left, so they are dropped. The topic figures come
    // from the cache, because the operations above were asked for without statistics; an empty
    // cache paints nothing until FetchStats delivers.
    _levels.clear();
    UpdateStats(_mainTopics);
}

// Returns null when the template or the panel is gone. The name given must be the localised one:
// it is stored on the row, and UpdateStats finds the row by comparing it with an operation's
// LocalisedName.
engine::GameObject* TovanaZarorur::InstantiateTopicButton(const std::string& name, const std::string& subname,
                                                          const std::string& englishName, const std::string& id,
                                                          bool shouldFade, bool interactable, bool outline) {
    engine::GameObject* original = TopicTemplate.Get();
    engine::Transform* content = _contentPanel.Get();
    if (!original || !content) return nullptr;
    engine::GameObject* row = engine::Instantiate(original, content);
    row->GetTransform()->SetLocalScale({1, 1, 1});
    row->SetActive(true);
    if (auto* topic = row->GetComponent<TovanaTopic>()) topic->Name = name;
    const bool startHere = name == StartHere();
    if (auto* button = row->GetComponent<engine::Button>()) {
        // The strings are copied into the listener, as the parameters are references that end with
        // this call. The chooser is held through a Ref and looked up on each click, so a click
        // after it is gone does nothing.
        button->GetOnClick().AddListener([self = engine::Ref<TovanaZarorur>(this), name, englishName, id, shouldFade] {
            if (TovanaZarorur* z = self.Get()) z->SelectTopic(name, englishName, id, !shouldFade);
        });
        button->SetInteractable(interactable);
    }
    // Has to run before the caption is set, which reads TopicNameTobeLocalised. The caption is the
    // start-here text for that row, else the subname if there is one, else the localised topic
    // label.
    ChangetopicNametolocalised(englishName);
    SetNamedText(row, "TopicName", startHere ? name : !subname.empty() ? subname : TopicNameTobeLocalised);
    SetNamedText(row, "QuestionsAnswered", LocalisationHandler::Localise("Account_Statistics_KEY_QUES_ANSWERED"));
    // This row stands for no single operation, so there is no progress to show on it.
    if (startHere) {
        Show(Named(row, "Progress"), false);
        Show(Named(row, "ProgressImage"), false);
    }
    EnableImage(row, "Outline", outline);
    EnableImage(row, "LoadImage", !_statsDownloadedFirstTime && !startHere);
    return row;
}

// ---- levels view

void TovanaZarorur::SetRowImage(engine::GameObject* row, bool startHere, const std::string& englishName) const {
    auto* image = NamedComponent<engine::Image>(row, "TopicImage");
    if (!image) return;
    if (!startHere) {
        image->SetSprite(GetSpriteFromTopicName(englishName));
        return;
    }
    image->SetSprite(GetSpriteFromTopicName("grade" + std::to_string(_grade)));
    if (auto* rect = dynamic_cast<engine::RectTransform*>(image->GetTransform())) {
        // The shift is relative to the current position, so running this twice on one row would
        // move the picture by 20. The row builders call it once for each new row; the size below
        // is absolute.
        rect->SetAnchoredPosition(rect->GetAnchoredPosition() + engine::Vector2{0, 10});
        rect->SetSizeDelta({395, 210});
    }
}

// Two routes: the start-here row goes directly into play, while any other topic replaces the topic
// rows with its levels. The name is the localised one used to find levels; the English name picks
// label, picture and other grades' ranges.
void TovanaZarorur::SelectTopic(const std::string& name, const std::string& englishName, const std::string& id,
                                bool firstTopic) {
    (void)id, (void)firstTopic;
    if (name == StartHere()) {
        // Random mode takes the first subtopic of the first level as its subtopic, and keeps the
        // old _subtopicId if there is none. StartPlay plays the click sound itself, so this branch
        // returns before the one below.
        TovanaQuestionsBase::RandomTopics = true;
        _randomGrade = _grade;
        const std::vector<Level> levels = GetLevels(name, false, _unlockLevel, 0);
        if (!levels.empty() && !levels.front().SubtopicStats.empty()) _subtopicId = levels.front().SubtopicStats.front().Id;
        StartPlay();
        return;
    }
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    ChangetopicNametolocalised(englishName);
    SetTopicNameText(TopicNameTobeLocalised);
    // Must be set before the level rows are built and before FetchStats starts: both read it, and
    // an empty name would make FetchStats ask for topics instead of levels.
    _topicName = name;
    Show(_topicsTop.Get(), false);
    Show(_levelsTop.Get(), true);
    DestroyAllRows(_contentPanel.Get());
    if (engine::Image* image = _levelsImage.Get()) image->SetSprite(GetSpriteFromTopicName(englishName));
    // Outside portrait mode the panel goes back to its origin, so a scroll position left from the
    // topics list does not carry over to the levels.
    if (!AccountFlow::Root().IsPortraitMode)
        if (auto* content = dynamic_cast<engine::RectTransform*>(_contentPanel.Get())) content->SetAnchoredPosition({0, 0});

    auto source = OlderStatistics::Current();
    const std::optional<Player> player = source->GetPlayer();
    const bool programming = IsProgrammingPlayer(player);
    const int playerLevel = ProgrammingLevel();
    // Asked for without statistics, so the rows can be built now; FetchStats, started at the end,
    // asks for the same levels with their figures.
    const std::vector<Level> levels = source->GetLevels(name, player, false, _unlockLevel, playerLevel);
    auto range = [](const LevelRange& r) { return std::to_string(r.LevelStart) + " - " + std::to_string(r.LevelEnd); };
    // Each range of a lower grade becomes one locked row, such as "1 - 5", keyed by its first
    // level. Rows appear in the order they are created, so these have to come before the player's
    // own levels.
    for (const LevelRange& r : source->GetLowerGradeLevels(_grade, englishName))
        InstantiateLevelButton(r.LevelStart, name, range(r), englishName, range(r), false);
    if (programming) {
        // A programming player sees the levels before the last as one locked range and only the
        // last as playable: levels 1 to 7 give "1 - 6" and "7". Two levels give "1 - 1" and "2".
        // The size test also keeps size() - 2 from wrapping below zero.
        if (levels.size() >= 2) {
            const std::string span = std::to_string(levels.front().LevelNumber) + " - " +
                                     std::to_string(levels[levels.size() - 2].LevelNumber);
            InstantiateLevelButton(levels.front().LevelNumber, name, span, englishName, span, false);
        }
        if (!levels.empty()) {
            const std::string last = std::to_string(levels.back().LevelNumber);
            InstantiateLevelButton(levels.back().LevelNumber, name, last, englishName, last, true);
        }
    } else {
        for (const Level& level : levels) {
            const std::string number = std::to_string(level.LevelNumber);
            InstantiateLevelButton(level.LevelNumber, name, number, englishName, number, true);
        }
    }
    // A programming player at level 20 has reached the top, so no further ranges are listed.
    // Everyone else gets the higher ranges as locked rows after their own levels.
    if (!(programming && playerLevel == static_cast<int>(kProgrammingLevels)))
        for (const LevelRange& r : source->GetHigherGradeLevels(_grade, englishName, _unlockLevel, player))
            InstantiateLevelButton(r.LevelStart, name, range(r), englishName, range(r), false);
    // Draws the header bar from the figures already cached; the fetch below draws it again when
    // fresh levels arrive.
    UpdateTopicStats(_mainTopics, name);
    StartCoroutine(FetchStats());
}

// The row is keyed by levelNumber, while subname is what the player reads and id is what
// SelectLevel compares with the level numbers. For a playable level all three show the same
// number; for a range, subname and id are text such as "1 - 5".
engine::GameObject* TovanaZarorur::InstantiateLevelButton(int levelNumber, const std::string& topicName,
                                                          const std::string& subname, const std::string& englishName,
                                                          const std::string& id, bool interactable) {
    engine::GameObject* original = LevelTemplate.Get();
    engine::Transform* content = _contentPanel.Get();
    if (!original || !content) return nullptr;
    engine::GameObject* row = engine::Instantiate(original, content);
    row->GetTransform()->SetLocalScale({1, 1, 1});
    row->SetActive(true);
    // Stored as plain decimal text so that LevelKey can read it back; this is what marks the row
    // as a level and not a subtopic.
    const std::string number = std::to_string(levelNumber);
    if (auto* topic = row->GetComponent<TovanaTopic>()) topic->Name = number;
    // Marks the level last saved by taking the red out of its background. Number and topic must
    // both match, since the same number occurs under other topics. The preference key's odd
    // spelling is shared with InstantiateSubtopicButton and StartPlay and must stay the same in
    // all three.
    const std::string savedLevel = PlayerPrefs::GetString("SelecteLevelNum", "");
    if (!savedLevel.empty() && savedLevel == number && PlayerPrefs::GetString("SelectedLevelName", "") == topicName)
        if (auto* background = NamedComponent<engine::Image>(row, "Background")) {
            engine::Color c = background->GetColor();
            c.r = 0.0f;
            background->SetColor(c);
        }
    if (auto* button = row->GetComponent<engine::Button>()) {
        const bool preload = _topicName == "Game Based Questions";
        const engine::Color colour = GetSubtopicColorFromName(englishName);
        // The row is captured through a Ref as well as the chooser, so SelectLevel may receive
        // null for it and checks for that.
        button->GetOnClick().AddListener(
            [self = engine::Ref<TovanaZarorur>(this), rowRef = engine::Ref<engine::GameObject>(row), topicName, id,
             preload, colour, subname] {
                if (TovanaZarorur* z = self.Get()) z->SelectLevel(rowRef.Get(), topicName, id, preload, colour, subname);
            });
        button->SetInteractable(interactable);
    }
    if (auto* caption = NamedComponent<engine::Text>(row, "TopicName")) {
        caption->SetText(LocalisationHandler::Localise("KEY_LEVEL") + " " + subname);
        if (!interactable) caption->SetColor(kGreyText);
    }
    const bool startHere = topicName == StartHere();
    SetRowImage(row, startHere, englishName);
    if (startHere) {
        for (const char* name : {"Percentage", "Correct", "Answered", "QuestionsAnswered"}) EnableText(row, name, false);
    } else {
        SetNamedText(row, "Correct", LocalisationHandler::Localise("Account_Statistics_KEY_CORRECT"));
        SetNamedText(row, "QuestionsAnswered", LocalisationHandler::Localise("Account_Statistics_KEY_QUES_ANSWERED"));
    }
    return row;
}

// Opens a level by placing its subtopics directly beneath it, or closes it if it was already open.
// At most one level is open, because the subtopic rows of the previous one are removed first in
// either case.
void TovanaZarorur::SelectLevel(engine::GameObject* topicButton, const std::string& name, const std::string& id,
                                bool shouldPreload, engine::Color topicColor, const std::string& lvlNumber) {
    (void)shouldPreload, (void)topicColor;
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    for (auto& [row, topic] : Rows(_contentPanel.Get())) {
        // A name that is not a whole number belongs to a subtopic row. Rows returned a separate
        // list, so destroying here does not disturb the loop.
        if (!LevelKey(topic->Name)) {
            engine::Destroy(row);
            continue;
        }
        if (Named(row, "Outline")) {
            EnableImage(row, "Outline", false);
            EnableImage(row, "OutlineEmpty", true);
        }
    }
    // A second press on the open level ends here, after the loop has already removed its subtopics
    // and outline. Clearing the name also lets FetchStats ask for level figures again.
    if (_levelName == id) {
        _levelName.clear();
        return;
    }
    _levelName = id;
    if (!topicButton) return;
    EnableImage(topicButton, "Outline", true);
    EnableImage(topicButton, "OutlineEmpty", false);
    const std::vector<Level> levels = GetLevels(name, false, _unlockLevel, ProgrammingLevel());
    // A range id such as "1 - 5" equals no single level number, so nothing is opened beneath it.
    auto level = std::find_if(levels.begin(), levels.end(),
                              [&](const Level& l) { return std::to_string(l.LevelNumber) == id; });
    if (level != levels.end()) {
        auto* toggleGroup = topicButton->GetComponent<engine::ToggleGroup>();
        int k = 0;
        for (const SubtopicStatistic& stat : level->SubtopicStats) {
            ++k;
            engine::GameObject* row =
                InstantiateSubtopicButton(name, stat.LocalisedName, stat.EnglishName, stat.Id, toggleGroup, lvlNumber);
            // New rows are placed right after the pressed row, in the order of the list: with the
            // level at index 4, three subtopics go to 5, 6 and 7. Hence k is raised before its
            // first use.
            if (row) row->GetTransform()->SetSiblingIndex(topicButton->GetTransform()->GetSiblingIndex() + k);
        }
    }
    // Comes last because the subtopic rows must exist before their stars can be set. It uses the
    // levels that the last FetchStats stored.
    UpdateStats(_levels);
}

engine::GameObject* TovanaZarorur::InstantiateSubtopicButton(const std::string& name, const std::string& subname,
                                                             const std::string& englishName, const std::string& id,
                                                             engine::ToggleGroup* toggleGroup,
                                                             const std::string& lvlNumber) {
    engine::GameObject* original = SubtopicTemplate.Get();
    engine::Transform* content = _contentPanel.Get();
    if (!original || !content) return nullptr;
    engine::GameObject* row = engine::Instantiate(original, content);
    row->GetTransform()->SetLocalScale({1, 1, 1});
    row->SetActive(true);
    // UpdateStats finds the row by this localised name. Since it is not a whole number,
    // SelectLevel and SaveSelectedSubtopic also know the row for a subtopic.
    if (auto* topic = row->GetComponent<TovanaTopic>()) topic->Name = subname;
    const bool startHere = name == StartHere();
    SetNamedText(row, "TopicName", startHere || subname.empty() ? name : subname);
    SetRowImage(row, startHere, englishName);
    if (auto* toggle = NamedComponent<engine::Toggle>(row, "Toggle")) {
        toggle->SetGroup(toggleGroup);
        // Added before SetIsOn below, so that a change raised by preselecting the row reaches
        // ToggleSubtopic as a press would. The id and level number are copied, as the parameters
        // end with this call.
        toggle->GetOnValueChanged().AddListener([self = engine::Ref<TovanaZarorur>(this), id, lvlNumber](bool on) {
            if (TovanaZarorur* z = self.Get()) z->ToggleSubtopic(on, id, lvlNumber);
        });
        // Reopening a level shows the earlier choice again, and the topic and level are saved so
        // that InstantiateLevelButton can mark that level the next time rows are built.
        if (_subtopicId == id) {
            PlayerPrefs::SetString("SelectedLevelName", name);
            PlayerPrefs::SetString("SelecteLevelNum", lvlNumber);
            toggle->SetIsOn(true);
        }
    }
    if (name == LocalisationHandler::Localise("KEY_MYSTERYQUESKEY_STARTHERETIONS")) {
        for (const char* child : {"Percentage", "Correct", "Answered", "QuestionsAnswered"}) EnableText(row, child, false);
    } else {
        SetNamedText(row, "Correct", LocalisationHandler::Localise("Account_Statistics_KEY_CORRECT"));
        SetNamedText(row, "QuestionsAnswered", LocalisationHandler::Localise("Account_Statistics_KEY_QUES_ANSWERED"));
    }
    return row;
}

// ---- choosing and playing

void TovanaZarorur::ToggleSubtopic(bool isOn, const std::string& subtopicId, const std::string& lvlNumber) {
    // Changing the choice within a group turns one toggle off and another on. The off change
    // carries no new choice, and acting on it would save the subtopic being left.
    if (!isOn) return;
    _selectedSubtopicId = subtopicId;
    _selectedLevelNumber = lvlNumber;
    SaveSelectedSubtopic();
}

void TovanaZarorur::SaveSelectedSubtopic() {
    // A choice needs both parts, which ToggleSubtopic sets together; with either one empty,
    // nothing is saved and the play button is not enabled.
    if (_selectedSubtopicId.empty() || _selectedLevelNumber.empty()) return;
    _subtopicId = _selectedSubtopicId;
    if (engine::Button* play = _startPlayButton.Get()) play->SetInteractable(true);
    if (GetGameObject()->GetName() != StartHere()) {
        // An explicit subtopic ends random mode; otherwise ShowTopics would go on outlining the
        // start-here row.
        TovanaQuestionsBase::RandomTopics = false;
        // Only a held older player has a subtopic to set.
        if (const std::optional<Player> player = OlderStatistics::Current()->GetPlayer()) {
            std::string language = LocalisationHandler::GetLanguageString();
            for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (PlayerInterface* players = PlayerInterface::GetInstance())
                StartCoroutine(players->SetPlayerSubtopic(_subtopicId, AccountFlow::Root().DeviceId(),
                                                          AccountFlow::Root().PushNotificationToken(), player->Subject,
                                                          "6.0", language, &TovanaErrorHandler::OnSetPlayerSubtopicInfo,
                                                          &TovanaErrorHandler::OnSetPlayerSubtopicError));
        }
    }
    // Done for any saved choice, whether or not a player was held and a request sent above.
    if (TovanaQuestionsBase* questions = TovanaQuestionsBase::Instance.Get()) questions->ResetNextQuestion();
    for (auto& [row, topic] : Rows(_contentPanel.Get())) {
        if (!LevelKey(topic->Name)) continue;
        auto* shadow = NamedComponent<engine::Image>(row, "Shadow");
        // Moves the outline to the chosen level and clears it from the other level rows. A row
        // whose Shadow image is missing or disabled gets no outline, even if it is the chosen one.
        EnableImage(row, "Outline", topic->Name == _selectedLevelNumber && shadow && shadow->IsEnabled());
    }
}

// The order matters: savedID is set before ChangeSubtopic, which reads it, and
// DestroyLevelOrSubtopicRows runs last because it clears homeBtnCLick, which ChangeSubtopic reads
// too. The request's callbacks may arrive after all of this.
void TovanaZarorur::StartPlay() {
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    SdkGameManager* m = SdkGameManager::Instance.Get();
    const bool programming = m && m->IsProgrammingSelected();
    if (programming)
        if (TovanaZaroRurUIManager* ui = TovanaZaroRurUIManager::instance.Get())
            if (TovanaDLLManager* f = TovanaDLLManager::GetInstance()) ui->savedID = f->GetDefaultProgSubtopic();
    ChangeSubtopic();
    AccountFlow::Root().DestroyandLoadQuestionsPanel(programming ? Subject::SubjectType::Programming : Subject::SubjectType::Math);
    // Kept for the next time level rows are built, when InstantiateLevelButton looks for this
    // number.
    PlayerPrefs::SetString("SelecteLevelNum", _selectedLevelNumber);
    if (TovanaZaroRurUIManager* ui = TovanaZaroRurUIManager::instance.Get()) ui->DestroyAllChildGO();
    DestroyLevelOrSubtopicRows();
}

// Leaves through the same path as play, but with homeBtnCLick set first: ChangeSubtopic then sends
// the current subtopic again and skips the ok-button events, and DestroyLevelOrSubtopicRows takes
// its home branch. Without a facade the event is sent with empty values.
void TovanaZarorur::Home() {
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("buttonclick");
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    AnalyticsValueMap map;
    map.Add("topic_name", f ? f->GetCurrentPlayerTopicName() : std::string());
    map.Add("subtopic_id", f ? f->GetCurrentPlayerSubtopicID() : std::string());
    map.Add("subtopic_name", f ? f->GetCurrentPlayerSubtopicName() : std::string());
    AccountFlow::Event("ZaroRur_backUpdateBtnClk", &map);
    homeBtnCLick = true;
    StartPlay();
}

void TovanaZarorur::ChangeSubtopic() {
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    // Returns before the overlay is raised: with no request there would be no callback to lower
    // it.
    if (!facade) return;
    AccountFlow::Overlay(true);
    TovanaPlayerChangeSubtopicAPIBody body;
    body.id = facade->GetCurrentPlayerID();
    const std::string current = facade->GetCurrentPlayerSubtopicID();
    const TovanaZaroRurUIManager* ui = TovanaZaroRurUIManager::instance.Get();
    const std::string saved = ui ? ui->savedID : std::string();
    // The condition groups as (home or nothing saved): pressing home with "12" saved sends the
    // current subtopic, play with "12" saved sends "12", and play with nothing saved sends the
    // current one.
    body.subtopic_id = homeBtnCLick || saved.empty() ? current : saved;
    if (!homeBtnCLick) {
        AccountFlow::Screen("ZaroRurScreen");
        AnalyticsValueMap map;
        map.Add("subtopic_id", body.subtopic_id);
        AccountFlow::Event("ZaroRur_okBtnClk", &map);
    }
    facade->PlayerChangeSubtopic(
        body, Token(),
        [self = engine::Ref<TovanaZarorur>(this)](const std::string&) {
            // These two steps don't depend on the chooser, so they come before the test that it
            // still exists; otherwise the overlay would stay up if the chooser had gone while the
            // request ran.
            if (SdkGameManager* m = SdkGameManager::Instance.Get()) m->ResetQuestionIndex();
            AccountFlow::Overlay(false);
            TovanaZarorur* z = self.Get();
            if (!z) return;
            if (engine::GameObject* panel = z->_zarorurPanel.Get()) panel->SetActive(false);
            if (ITovanaHomeGameScreen* home = ITovanaHomeGameScreen::Current()) home->ShowPanel();
            // The parent area lies over the home screen: leave it as its back button does, or play would
            // end on the parent area.
            if (engine::GameObject* parent = z->ParentScreen.Get(); parent && parent->IsActiveSelf()) {
                parent->SetActive(false);
                Show(z->KidsContent_.Get(), true);
                Show(z->KidsScreenParentButton_.Get(), true);
                if (IHomeGameScreenTweens* tweens = IHomeGameScreenTweens::Current()) tweens->HandleRayCast(false);
            }
            z->_allowEditPlayer = true;
            AccountFlow::Event("HomeScreen_parentsReached");
        },
        FailureOf("ChangeSubtopic", &TovanaZarorur::ChangeSubtopic));
}

// Puts the chooser's headers back to the topics view after play or home.
void TovanaZarorur::DestroyLevelOrSubtopicRows() {
    if (TovanaZaroRurUIManager* ui = TovanaZaroRurUIManager::instance.Get()) {
        if (homeBtnCLick) {
            ui->HandleTopicGO(true, false);
        } else {
            ui->HandleTopicGO(false, true);
            ui->DestroyAllChildGO();
        }
    }
    Show(_topicsTop.Get(), true);
    Show(_levelsTop.Get(), false);
    // Cleared after the branch above has read it. Left set, the next play would count as a home
    // press and send the current subtopic instead of the chosen one.
    homeBtnCLick = false;
}

// ---- statistics

engine::Sequence TovanaZarorur::FetchStats() {
    // Each start takes a new number, and a run whose number is no longer the latest drops its
    // result. If run 4 fetches topics and run 5 starts for a topic's levels, run 4's list is
    // ignored even when it arrives last.
    const int generation = ++_currentThread;
    // Copies, for two reasons: the worker thread must not read members that the main thread
    // changes, and the result has to be handled according to what was asked for, not what is open
    // by then.
    const std::string topicName = _topicName, levelName = _levelName;
    const bool unlock = _unlockLevel;
    const int playerLevel = ProgrammingLevel();
    struct Result {
        bool ok = true;
        std::vector<Operation> topics;
        std::vector<Level> levels;
    };
    // A shared_future, because the ready test below keeps its own copy and a plain future can't be
    // copied. Dropping the last copy of a future from std::async waits for the worker to finish.
    // OlderStatistics::Current() is called here on the starting thread, not on the worker.
    std::shared_future<Result> pending = std::async(
        std::launch::async, [source = OlderStatistics::Current(), topicName, levelName, unlock, playerLevel] {
            Result result;
            try {
                const std::optional<Player> player = source->GetPlayer();
                // Three cases: no topic open asks for topics, a topic without an open level asks
                // for its levels, and with a level open nothing is fetched and nothing is stored
                // below.
                if (topicName.empty())
                    result.topics = source->GetOperations(true, player);
                else if (levelName.empty())
                    result.levels = source->GetLevels(topicName, player, true, unlock, playerLevel);
            } catch (const std::exception& e) {
                // A failure is logged and marked, so the caches and rows keep what they had
                // instead of being overwritten by empty lists.
                result.ok = false;
                Debug::LogError(std::string("Error in FillStatsForCurrentTopics: ") + e.what() + " with stack trace: ");
            }
            return result;
        });
    // Polled every 0.1 s from the start; a scripted run's frames wait for the worker, so the lists come on the
    // same frame on every run.
    auto ready = [pending] { return pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    engine::TimeLockstep::Hold("the older chooser's statistics", ready);
    // Waits once before the first test, so the result is handled at least 0.1 s after the start
    // even if the worker is done at once.
    do {
        co_await engine::WaitForSeconds{0.1f};
    } while (!ready());
    // get() on a shared_future gives a const reference, so this is a copy; the moves below empty
    // the copy and not the shared result.
    Result result = pending.get();
    if (generation != _currentThread || !result.ok) co_return;
    if (topicName.empty()) {
        _mainTopics = std::move(result.topics);
        UpdateStats(_mainTopics);
    } else if (levelName.empty()) {
        // Level figures are stored here and drawn by SelectLevel when a level is pressed; the
        // header bar is the part redrawn now.
        _levels = std::move(result.levels);
        if (engine::Text* text = _topicNameText.Get()) UpdateTopicStats(_mainTopics, text->GetText());
    }
}

// Paints topic rows by matching localised names. Rows without a match or without progress are left
// as they are, so this adds progress to rows and does not take it away.
void TovanaZarorur::UpdateStats(const std::vector<Operation>& operations) {
    if (operations.empty()) return;
    const bool programming = IsProgrammingPlayer(OlderStatistics::Current()->GetPlayer());
    for (auto& [row, topic] : Rows(_contentPanel.Get())) {
        for (const Operation& op : operations) {
            if (op.LocalisedName != topic->Name) continue;
            float h = 0.0f;
            if (programming) {
                // All of a programming player's matched topics share this one value: level 13
                // gives 12 / 20 = 0.6 and two stars, while level 1 gives 0 and is skipped below.
                h = static_cast<float>(ProgrammingLevel() - 1) / kProgrammingLevels;
            } else {
                // Keeps the division from a zero total. With 3 of 4 levels covered the share is
                // 0.75, which shows the first two stars; the third needs 0.8.
                if (op.LevelsCovered <= 0 || op.LevelsTotal <= 0) continue;
                h = static_cast<float>(op.LevelsCovered) / static_cast<float>(op.LevelsTotal);
            }
            if (h <= 0.0f) continue;
            SetNamedText(row, "ProgressText", std::to_string(op.LevelsCovered) + " / " + std::to_string(op.LevelsTotal));
            SetBar(Named(row, "Progress"), h, true);
            EnableImage(row, "StarBackground", true);
            EnableImage(row, "Star 1", true);
            EnableImage(row, "Star 2", h >= 0.6f);
            EnableImage(row, "Star 3", h >= 0.8f);
        }
    }
}

// Serves both kinds of row in an open topic: those with a number get their level's stars, and the
// others are looked up by name among the subtopics of all levels.
void TovanaZarorur::UpdateStats(const std::vector<Level>& levels) {
    if (levels.empty()) return;
    for (auto& [row, topic] : Rows(_contentPanel.Get())) {
        const std::optional<int> number = LevelKey(topic->Name);
        for (const Level& level : levels) {
            if (number) {
                if (*number != level.LevelNumber) continue;
                // Set to on or off, not just on, so a repaint also corrects older stars. Stars of
                // 2 shows the first two images and 0 hides them all, background included.
                EnableImage(row, "StarBackground", level.Stars > 0);
                EnableImage(row, "Star 1", level.Stars > 0);
                EnableImage(row, "Star 2", level.Stars > 1);
                EnableImage(row, "Star 3", level.Stars > 2);
                continue;
            }
            for (const SubtopicStatistic& stat : level.SubtopicStats) {
                if (stat.LocalisedName != topic->Name) continue;
                // Stars need at least five answers: four answers, all correct, show none, while
                // five with 80 percent correct show three, and with 60 percent two.
                const bool answered = stat.AnswersCount > 4;
                EnableImage(row, "StarBackground", answered);
                EnableImage(row, "Star 1", answered);
                EnableImage(row, "Star 2", answered && stat.CorrectAnswersPercent >= 60.0);
                EnableImage(row, "Star 3", answered && stat.CorrectAnswersPercent >= 80.0);
            }
        }
    }
}

// Draws the bar in the levels header, not in a row. It does nothing if the header or its bar is
// missing.
void TovanaZarorur::UpdateTopicStats(const std::vector<Operation>& operations, const std::string& name) {
    engine::GameObject* top = _levelsTop.Get();
    engine::GameObject* bar = top ? Named(top, "Progress") : nullptr;
    if (!bar) return;
    if (IsProgrammingPlayer(OlderStatistics::Current()->GetPlayer())) {
        // The bar stays switched on for a programming player, even at level 1, where its width is
        // 0.
        SetBar(bar, static_cast<float>(ProgrammingLevel() - 1) / kProgrammingLevels, true);
        return;
    }
    // Empty means that no matching topic has progress, and the bar is then switched off
    // altogether. With 5 of 20 levels covered the share is 0.25.
    std::optional<float> share;
    for (const Operation& op : operations)
        if (op.LevelsCovered > 0 && op.LevelsTotal > 0 && op.LocalisedName == name)
            share = static_cast<float>(op.LevelsCovered) / static_cast<float>(op.LevelsTotal);
    SetBar(bar, share.value_or(0.0f), share.has_value());
}
