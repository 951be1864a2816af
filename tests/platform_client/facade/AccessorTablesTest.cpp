// The facade's read accessors over cached topics, progressions, tracing, statistics, recommendations, videos
// and the voice-over package, on records put straight into the cache.
#include "platform_client/facade/CacheAccessError.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
// Carries no behaviour; CreateInstance just needs a component in the scene to work with.
class Root : public engine::MonoBehaviour {};

// Gives each test a fresh manager with an empty cache. Tests then assign the cached records
// directly, so the accessors run without any request, and an accessor called before its record is
// set can be checked for its error.
class Accessors : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrMuted(true);
        // The manager is held in static state that outlives a test, so it has to be reset before a
        // new instance is created and fetched.
        TovanaDLLManager::ResetStatics();
        TovanaDLLManager::CreateInstance(rt.Scene().Add<Root>("Root"));
        f = TovanaDLLManager::GetInstance();
    }
    // Caches a player with the given subject, which some accessors use to choose between maths and
    // preschool answers. Tests that skip this run without a player.
    void Player(const std::string& subject) {
        Player40 p;
        p.Id = 7;
        p.Subject = subject;
        f->currentPlayer = p;
    }
    static ZarorurTopicData T(const std::string& id) { return {id, "name " + id}; }
    engine::testing::TestRuntime rt;
    // Borrowed from the manager's static state, not owned by the fixture.
    TovanaDLLManager* f = nullptr;
};

// --- topics and progression

TEST_F(Accessors, NextSubtopicFollowsTheSequenceAndWrapsToSequenceZero) {
    EXPECT_THROW(f->GetNextSubtopic(), CacheAccessError);  // no current subtopic
    f->currentSubtopicId = CurrentSubtopicID{"b", "", ""};
    EXPECT_THROW(f->GetNextSubtopic(), CacheAccessError);  // no progression
    QuestionProgressionList list;
    // Builds a, b and c with sequences 0, 1 and 2; the sequence, not the id, is what the lookup
    // follows.
    for (int i = 0; i < 3; ++i) list.questionprogressionlist.push_back({std::string(1, char('a' + i)), "", 1, 1, "", i, ""});
    f->progressionList = list;
    struct Row {
        const char* current;
        const char* next;
    };
    // From "b" with sequence 1 the next is 2, so "c". After "c" there is no sequence 3, and the
    // answer goes back to sequence 0. An id outside the list also gives that first entry.
    for (const Row& row : {Row{"a", "b"}, Row{"b", "c"}, Row{"c", "a"}, Row{"elsewhere", "a"}}) {
        SCOPED_TRACE(row.current);
        f->currentSubtopicId->Subtopic = row.current;
        EXPECT_EQ(f->GetNextSubtopic(), row.next);
    }
    // A cached but empty list has no sequence 0 to fall back on and is an error, like no list at
    // all.
    f->progressionList->questionprogressionlist.clear();
    EXPECT_THROW(f->GetNextSubtopic(), CacheAccessError);
    EXPECT_THROW(f->FirstProgSubtopic(), CacheAccessError);
    f->progressionList.reset();
    // Unlike the accessors above, this one answers with empty text when no progression is cached.
    EXPECT_EQ(f->FirstMathSubtopic(), "");
}

TEST_F(Accessors, LevelsAndPositionsOfTheTopicTree) {
    // Levels are keyed by text while most accessors take a number, so the number's plain decimal
    // form has to equal the key.
    f->zaroRurDataContainer["Addition"]["1"] = {T("a1"), T("a2")};
    f->zaroRurDataContainer["Addition"]["02"] = {T("a3")};
    f->zaroRurDataContainer["Addition"]["3"] = {T("a4")};
    f->zaroRurDataContainer["Tutorials"]["1"] = {T("t1")};
    EXPECT_EQ(f->OperationList(), (std::vector<std::string>{"Addition", "Tutorials"}));  // no player: maths
    // Level numbers are the keys themselves, but positions count from zero: position 1 in level
    // "1" is the second topic, a2.
    EXPECT_EQ(f->FetchSubtopicForZarorur("Addition", 1, 1), "a2");
    EXPECT_EQ(f->FetchSubtopicForZarorur("Addition", 2, 0), "");  // "02" is not level 2
    EXPECT_EQ(f->FetchSubtopicForZarorur("Subtraction", 1, 0), "");
    EXPECT_EQ(f->OperationLevelsSUbtopicID("Addition", 1), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(f->OperationLevelsSUbtopicName("Addition", 3), (std::vector<std::string>{"name a4"}));
    EXPECT_EQ(f->GetDefaultProgSubtopic(), "t1");
    // Two topics are stored, so 2 is just past the end and -1 before the start. The preference is
    // filled first to show that a failed lookup overwrites the saved id with empty text and does
    // not leave the old one.
    for (int position : {2, -1}) {
        engine::PlayerPrefs::SetString("CurrentPlayerSubtopicID", "before");
        EXPECT_EQ(f->SavedSubtopicZarorur("Addition", 1, position), "");
        EXPECT_EQ(f->SubtopicSavedByZarorur(), "");
    }
    EXPECT_EQ(f->SavedSubtopicZarorur("Addition", 1, 0), "a1");
    EXPECT_EQ(f->SubtopicSavedByZarorur(), "a1");

    // Puts a1 under a second operation, so the lookup below has two candidates.
    f->zaroRurDataContainer["Mixed"]["1"] = {T("a1")};
    // Writes the whole tree as text in stored order. Comparing it before and after the name
    // lookups shows whether they moved, added or dropped a topic.
    auto flat = [&] {
        std::string out;
        for (const auto& [op, levels] : f->zaroRurDataContainer)
            for (const auto& [level, list] : levels)
                for (const auto& t : list) out += op + "/" + level + "/" + t.subtopic_id + " ";
        return out;
    };
    const std::string before = flat();
    EXPECT_EQ(f->GetMathsOperationName("a1"), "Mixed");  // the last operation holding it
    EXPECT_EQ(f->GetMathsOperationName("none"), "");
    EXPECT_EQ(flat(), before);

    Player("preschool");
    // Same tree, different player: Tutorials and Mixed are stored too but are not offered for
    // preschool.
    EXPECT_EQ(f->OperationList(), (std::vector<std::string>{"Addition"}));
    // Level "3" is stored as well but left out for this player. The remaining keys come back in
    // stored order and as written, with the leading zero.
    EXPECT_EQ(f->OperationLevels("Addition"), (std::vector<std::string>{"1", "02"}));
    f->zaroRurDataContainer.clear();
    EXPECT_THROW(f->OperationList(), CacheAccessError);
    // On an empty tree the programming list returns one entry without a value, where the list
    // above throws. Callers must check the entry and not just the size.
    EXPECT_EQ(f->OperationListProg(), (std::vector<std::optional<std::string>>{std::nullopt}));
}

TEST_F(Accessors, OperationTableSelectedTopicAndAskedQuestions) {
    EXPECT_THROW(f->GetZarorurKeys(), CacheAccessError);
    EXPECT_THROW(f->ChangeSubtopic(), CacheAccessError);
    TextMap<std::string> table;
    table["add"] = "Addition";
    // The table maps key to name; GetZarorurKeyFromValue searches it the other way round and
    // returns no value if the name is absent.
    table["sub"] = "Subtraction";
    f->zaroRurKeyValuePair.emplace(table);
    EXPECT_EQ(f->GetZarorurKeyFromValue("Subtraction"), std::optional<std::string>("sub"));
    EXPECT_EQ(f->GetZarorurKeyFromValue("Division"), std::nullopt);
    EXPECT_EQ(f->GetZarorurValues(), (std::vector<std::string>{"Addition", "Subtraction"}));
    f->questionsData = Question40{};
    EXPECT_TRUE(f->ChangeSubtopic());  // a set of no questions is used up
    // The set is used up once the asked count reaches its size: with two questions, 1 asked is not
    // enough and 2 is.
    f->questionsData->qList.resize(2);
    f->noOfAskedQuest = 1;
    EXPECT_FALSE(f->ChangeSubtopic());
    f->noOfAskedQuest = 2;
    EXPECT_TRUE(f->ChangeSubtopic());
}

// --- tracing

TEST_F(Accessors, TracingPositionsAndCharacters) {
    EXPECT_THROW(f->GetLastTracingShape(""), CacheAccessError);
    TracingProgressionObject abc;
    abc.SubSubject = "ABC";
    abc.LastSubmitted = "C";
    // Each character gets a play count of 2 and its own main clip name, so a lookup that picks the
    // wrong character is visible in the result.
    for (const char* c : {"A", "B", "C"}) abc.Played[c] = ::Played{2, std::string("main_") + c, "", "", "", ""};
    f->tracingProgressionObject = std::vector<TracingProgressionObject>{abc};
    // Empty subject text still finds the ABC record, the one record cached here.
    EXPECT_EQ(f->GetLastTracingShape(""), "C");
    // The index counts from one, so "C" is 3. That leaves 0 free to mean that nothing has been
    // submitted.
    EXPECT_EQ(f->GetLasstSubmittedTracingIndex("ABC"), 3);
    (*f->tracingProgressionObject)[0].LastSubmitted = "B";
    EXPECT_EQ(f->GetLasstSubmittedTracingIndex(""), 2);
    (*f->tracingProgressionObject)[0].LastSubmitted = "";
    EXPECT_EQ(f->GetLasstSubmittedTracingIndex(""), 0);
    EXPECT_EQ(f->NoOfTracingCompletion("", "A"), 2);
    // Characters are matched by exact case. An unknown one gives 0 or empty text, not an error.
    EXPECT_EQ(f->NoOfTracingCompletion("", "a"), 0);
    EXPECT_EQ(f->GetTraingCharMainAudioClipName("", "B"), "main_B");
    EXPECT_EQ(f->GetTraingCharMainAudioClipName("", "Z"), "");
    EXPECT_EQ(f->GetTracingABCKeys(), (std::vector<std::string>{"A", "B", "C"}));
    // Tracing data is cached, but it has no numeric record, and that is an error of its own.
    EXPECT_THROW(f->GetTracingNumericKeys(), CacheAccessError);
}

// --- statistics

TEST_F(Accessors, StatisticsSkipUntouchedSubjectsAndTakeTheLastOfAType) {
    EXPECT_THROW(f->TotalAmountOfQuestionsStat(), CacheAccessError);
    StatisticObject s;
    // Each row is subject, questions answered and percentage. Geography has no questions, which
    // makes it untouched.
    s.subjectStat = {{"math", 10, 75}, {"preschool", 4, 50}, {"Geography", 0, 0}};
    s.weekStat = {{1, 40}, {2, 60}};
    f->statisticObject = s;
    EXPECT_EQ(f->QuestionsAnswerPercentage(), 62);  // (75 + 50) / 2, truncated; the untouched one left out
    // 10 + 4 + 0 questions.
    EXPECT_EQ(f->TotalAmountOfQuestionsStat(), 14);
    EXPECT_EQ(f->NoOfPreSchoolQuestionsStat(), 4);
    EXPECT_EQ(f->MathsPercentage(), 0);  // "Geography" counts as maths and comes last
    EXPECT_EQ(f->NoOfProgQuestionsStat(), 0);
    EXPECT_EQ(f->WeeklyCorrectAnswerPercentage(), (std::vector<int>{40, 60}));
    // The subject text is trimmed and compared without case, so " MATH " counts as maths.
    // Preschool has no questions and is left out, otherwise the average would be 40.
    f->statisticObject->subjectStat = {{" MATH ", 10, 80}, {"preschool", 0, 0}};
    EXPECT_EQ(f->QuestionsAnswerPercentage(), 80);
    EXPECT_EQ(f->NoOfMathsQuestionsStat(), 10);
    f->statisticObject->subjectStat.clear();
    // With no touched subject there is nothing to divide by, and the answer is 0.
    EXPECT_EQ(f->QuestionsAnswerPercentage(), 0);
}

// --- recommendations and videos

TEST_F(Accessors, VideosWrapToTheFirstAndGamesAnswerByGameId) {
    EXPECT_THROW(f->NextVideoURL("A"), CacheAccessError);
    VideoContentDTO v;
    // Gives the videos 10/A, 11/B and 12/C as id and address.
    for (int i = 0; i < 3; ++i) {
        Video video;
        video.Id = 10 + i;
        video.VideoURL = std::string(1, char('A' + i));
        video.VideoTitle = "title " + video.VideoURL;
        v.video.push_back(video);
    }
    f->videoContentDTO = v;
    EXPECT_EQ(f->NextVideoURL("A"), "B");
    // The last video leads back to the first, and so does an address or title source that is not
    // in the list.
    EXPECT_EQ(f->NextVideoURL("C"), "A");
    EXPECT_EQ(f->NextVideoTitle("unknown"), "title A");
    EXPECT_TRUE(f->IsLastVideo("C"));
    // The same question can be asked by address or by id. 10 is the first video, and the unknown
    // 99 is simply not the last.
    EXPECT_FALSE(f->IsLastVideo(10));
    EXPECT_FALSE(f->IsLastVideo(99));
    EXPECT_EQ(f->VideoTitle(11), "title B");
    // An empty list gives empty text, while no cached list at all throws, as the first check
    // shows.
    f->videoContentDTO->video.clear();
    EXPECT_EQ(f->NextVideoURL("A"), "");

    ::GameRecommendation g;
    g.current.IconURL = "icon-of-this";
    g.current.GameURL = "store-of-this";
    // Both rows share the GameId "zoo" but differ in id, so lookups by id can tell them apart and
    // lookups by GameId cannot.
    g.recommendation = {{1, "zoo", "url-zoo", "icon-zoo", 1, 0, "d1", "Zoo"},
                        {2, "zoo", "url-zoo2", "icon-zoo2", 2, 0, "d2", "Zoo 2"}};
    f->gameRecommendation = g;
    EXPECT_EQ(f->GameRecommendationName(2), "zoo");
    EXPECT_EQ(f->GameRecommendationGameName(2), "Zoo 2");
    EXPECT_EQ(f->GameRecommendationIconUrl("zoo"), "icon-zoo");  // the first of that GameId
    EXPECT_EQ(f->CurrentGameLink(), "icon-of-this");
    // An id that is not in the list has priority 0.
    EXPECT_EQ(f->GameRecommendationPriority(5), 0);
}

// --- the voice-over package

class PackageAccessors : public Accessors {
protected:
    // The base must run first because it creates the manager that f points to. Language, event
    // type and version go into the package's file name: en_us, E and 3 make "en_usE3".
    void SetUp() override {
        Accessors::SetUp();
        AssetBundleDTO b;
        b.Language = "en_us";
        b.EventType = "E";
        b.Version = 3;
        b.Subject = "preschool";
        b.FileURL = "http://127.0.0.1/media/x.bundle";
        f->assetBundleObject = b;
        data = engine::Application::GetPersistentDataPath();
        folder = f->NewVoiceOverAssetsBundlePath();
    }
    // Creates the parent folders and a small file. The content is a placeholder, as these tests
    // look at where the file is.
    static void Put(const std::string& path) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << "package";
    }
    std::string data, folder;
};

TEST_F(PackageAccessors, AnOlderPlacePackageMovesIntoTheFolderForMaths) {
    Player("math");
    EXPECT_FALSE(f->CheckSoundAssetsAvailable());
    fs::create_directories(folder);
    Put(data + "/en_usE3");
    // The path is asked for before the availability check because that check moves the file. Until
    // then the older place is the answer, afterwards the folder.
    EXPECT_EQ(f->GetSoundAssetPersistandPath(), data + "/en_usE3");
    EXPECT_TRUE(f->CheckSoundAssetsAvailable());
    EXPECT_TRUE(fs::exists(folder + "/en_usE3"));
    EXPECT_FALSE(fs::exists(data + "/en_usE3"));
    EXPECT_EQ(f->GetSoundAssetPersistandPath(), folder + "/en_usE3");
    // The expected name is now "en_usE4", so the "en_usE3" file in the folder no longer counts.
    f->assetBundleObject->Version = 4;  // a new version names another file
    EXPECT_FALSE(f->CheckSoundAssetsAvailable());
    // Removes the folder itself along with the package of the earlier version.
    f->DeletePreviousSoundAssets();
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(PackageAccessors, APreschoolPackageStaysAtTheOlderPlace) {
    Player("preschool");
    fs::create_directories(folder);
    // For preschool the subject is part of the name, between language and event type. The
    // availability check finds this file but does not move it, even though the new folder exists.
    Put(data + "/en_uspreschoolE3");
    EXPECT_TRUE(f->CheckSoundAssetsAvailable());
    EXPECT_TRUE(fs::exists(data + "/en_uspreschoolE3"));
    EXPECT_EQ(f->GetSoundAssetPersistandPath(), data + "/en_uspreschoolE3");
}

TEST_F(PackageAccessors, ServerNamesThatLeaveTheFolderNameNoPackage) {
    // This is the very file that data plus the name "../escaped3" leads to. It exists, so the
    // negative answers below come from rejecting the name and not from an absent file.
    Put(data + "/../escaped3");
    f->assetBundleObject->Language = "../escaped";
    f->assetBundleObject->EventType = "";
    EXPECT_FALSE(f->CheckSoundAssetsAvailable());
    EXPECT_EQ(f->GetSoundAssetPersistandPath(), "");
    // The move must reject the name as well and leave the file where it is.
    f->SoundsAssetsMoveToNewFolder();
    EXPECT_TRUE(fs::exists(data + "/../escaped3"));
    // The file lies outside the data folder, so the test removes it itself.
    fs::remove(data + "/../escaped3");
    f->assetBundleObject.reset();
    // Without a cached package the path is empty text, but asking for its address throws.
    EXPECT_EQ(f->GetSoundAssetPersistandPath(), "");
    EXPECT_THROW(f->AssetbundleURL(), CacheAccessError);
}

TEST_F(PackageAccessors, TopicsOfTheMathsLab) {
    ZarorurDTO dto;
    ::Data add{"Addition", "en_us", 1, 1, "math", {}};
    add.subtopic["s1"] = "One";
    ::Data sub{"Subtraction", "en_us", 1, 2, "math", {}};
    sub.subtopic["s2"] = "Two";
    dto.data.push_back(add);
    dto.data.push_back(sub);
    f->zaroRurDTO.emplace(dto);
    EXPECT_EQ(f->GetAllTopics(), (std::vector<std::string>{"Addition", "Subtraction"}));
    EXPECT_EQ(f->GetTopicSequence("Subtraction"), 2);
    // Subtopics can be fetched by sequence or by topic name; 2 selects Subtraction.
    EXPECT_EQ(f->GetSubtopics(2).at("s2"), "Two");
    EXPECT_EQ(f->GetSubtopics("Addition").at("s1"), "One");
    // Sequence 2 belongs to a cached topic, 3 to none.
    EXPECT_TRUE(f->IsSoundAssetAvailable(2));
    EXPECT_FALSE(f->IsSoundAssetAvailable(3));
}

}  // namespace
