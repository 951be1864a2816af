// The facade's account, player and configuration accessors: defaults with nothing cached, the ones that
// throw, and the edge values of the cached records.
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

class Root : public engine::MonoBehaviour {};

// Builds a facade with settings but no cached user, player, player list or configuration. Tests
// put records straight into its fields, so no request is involved in what the accessors return.
class Accessors : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrMuted(true);
        engine::Debug::ClearEntries();
        // Must come before CreateInstance, which keeps an existing instance and would otherwise
        // leave `f` on a component of an earlier test's scene.
        TovanaDLLManager::ResetStatics();
        TovanaDLLManager::CreateInstance(rt.Scene().Add<Root>("Root"));
        f = TovanaDLLManager::GetInstance();
        ASSERT_NE(f, nullptr);
        f->tovanaSettings = std::make_shared<TovanaSettings>();
        // Fills the avatar list; the default avatar name is compared with its first entry, so an
        // empty list would make front() undefined.
        f->tovanaSettings->SetupAvatarLists();
    }
    // Sets the id and nickname and leaves the other fields at their defaults, which the test of
    // empty cached fields relies on (empty subject, grade 0).
    static Player40 Kid(int id, const std::string& name) {
        Player40 p;
        p.Id = id;
        p.Nickname = name;
        return p;
    }
    // Owns the scene in which the facade component lives; `f` is only a plain pointer into it and
    // is valid as long as the root object is.
    engine::testing::TestRuntime rt;
    TovanaDLLManager* f = nullptr;
};

// With no player cached the accessors answer with a demo player (its own name, subject, grade 10
// and a fixed creation date) rather than with empty values. Level, language and gender have no
// demo value and come back as 0 or empty text.
TEST_F(Accessors, DefaultsWithNothingCached) {
    EXPECT_EQ(f->GetUserID(), 0);
    EXPECT_EQ(f->GetUserEmailID(), "");
    EXPECT_EQ(f->UserIDPrefs(), "");
    EXPECT_FALSE(f->HasUserSignedUp());
    EXPECT_EQ(f->GetCurrentPlayerID(), 0);
    EXPECT_EQ(f->GetCurrentPlayerSubject(), "DemoMaths");
    EXPECT_EQ(f->GetCurrentPlayerName(), "PlayerDemo");
    EXPECT_EQ(f->GetCurrentPlayerGrade(), 10);
    EXPECT_EQ(f->GetCurrentPlayerAvatarIndex(), 0);
    EXPECT_EQ(f->GetCurrentPlayerAvatarName(), f->tovanaSettings->Avatars->front().Name);
    EXPECT_EQ(f->GetCurrentPlayerLevel(), 0);
    EXPECT_EQ(f->GetCurrentPlayerLang(), "");
    EXPECT_EQ(f->GetCurrentPlayerGender(), "");
    EXPECT_EQ(f->GetCurrentPlayerCreatedDate(), (DateTime{1972, 5, 30, 0, 0, 0}));
    // The log line writes the date month first, so 30 May 1972 appears as 05/30/1972.
    EXPECT_TRUE(rt.HasLog("GetCurrentPlayerCreatedDate() FROM DLL SIDE   05/30/1972 00:00:00"));
    EXPECT_EQ(f->PlayersCount(), 0);
    EXPECT_FALSE(f->UpdatedVoiceOverPathExist());
    EXPECT_EQ(f->NewVoiceOverAssetsBundlePath(),
              engine::Application::GetPersistentDataPath() + "/TovaanaAssetsBundle/VoiceOver");
}

// These accessors have no default to fall back on, unlike those of the test above, and throw until
// their record is cached. The name check and the name by position belong here too: without a
// player list they throw instead of answering false or empty.
TEST_F(Accessors, ThrowWhenTheirRecordIsNotCached) {
    const std::pair<const char*, std::function<void()>> rows[] = {
        {"UserLanguage", [&] { f->UserLanguage(); }},
        {"UserOnBoardingCollectionId", [&] { f->UserOnBoardingCollectionId(); }},
        {"UserCreated", [&] { f->UserCreated(); }},
        {"UserCreatedDateTime", [&] { f->UserCreatedDateTime(); }},
        {"UserEmailVerification", [&] { f->UserEmailVerification(); }},
        {"UserEmailAccessCode", [&] { f->UserEmailAccessCode(); }},
        {"GetCurrentPlayerQuestionSession", [&] { f->GetCurrentPlayerQuestionSession(); }},
        {"GetCurrentPlayerSubtopicID", [&] { f->GetCurrentPlayerSubtopicID(); }},
        {"GetCurrentPlayerSubtopicName", [&] { f->GetCurrentPlayerSubtopicName(); }},
        {"GetCurrentPlayerTopicName", [&] { f->GetCurrentPlayerTopicName(); }},
        {"GetPlayerNameOfIndexNoList", [&] { f->GetPlayerNameOfIndex(0); }},
        {"IsPlayerNameExistNoList", [&] { f->IsPlayerNameExist("Mia"); }},
        {"CompulsaryQuestFrequency", [&] { f->CompulsaryQuestFrequency(); }},
        {"ReviveQuestFrequency", [&] { f->ReviveQuestFrequency(); }},
        {"ConsecutiveWrongAns", [&] { f->ConsecutiveWrongAns(); }},
        {"MaxPlayerCount", [&] { f->MaxPlayerCount(); }},
        {"TracingURL", [&] { f->TracingURL(); }},
        {"Timer", [&] { f->Timer(); }},
        {"CanCreateDefaultPlayer", [&] { f->CanCreateDefaultPlayer(); }},
        {"CanEnableFDL", [&] { f->CanEnableFDL(); }},
        {"FirstTreeData", [&] { f->FirstTreeData(); }},
        {"ParentalLockText", [&] { f->ParentalLockText(); }},
        {"IsForceUpdate", [&] { f->IsForceUpdate(); }},
        {"IsShowWarning", [&] { f->IsShowWarning(); }},
        {"ResetPassSuccessMsg", [&] { f->ResetPassSuccessMsg(); }},
        {"SplashVideoUrl", [&] { f->SplashVideoUrl(); }},
        {"SplashVideoLocalStoragePath", [&] { f->SplashVideoLocalStoragePath(); }},
    };
    // EXPECT_THROW goes on after a mismatch, so one run reports every accessor that fails to
    // throw; the trace adds the row's name to the message.
    for (const auto& [name, call] : rows) {
        SCOPED_TRACE(name);
        EXPECT_THROW(call(), CacheAccessError);
    }
    // The log was cleared in SetUp and is checked after all rows, so this covers the whole table
    // at once.
    EXPECT_FALSE(rt.HasLog("is not cached")) << "accessors log nothing";
}

// Follows the e-mail address through its sources: the stored preference while no user is cached,
// still the preference while the cached address is empty, and the cached address once it has text.
TEST_F(Accessors, UserRecordValuesAndPreferenceFallbacks) {
    engine::PlayerPrefs::SetString("Email_ID", "stored@example.org");
    engine::PlayerPrefs::SetString("tovana_userId", "77");
    EXPECT_TRUE(f->HasUserSignedUp());
    EXPECT_EQ(f->GetUserEmailID(), "stored@example.org");

    User40 u;
    u.Id = 5;
    u.EmailVerification = "";
    f->user = u;
    EXPECT_EQ(f->GetUserEmailID(), "stored@example.org") << "an empty address falls back to the preference";
    // The verification field is reduced to a flag: empty text gives "0", a date gives "1".
    EXPECT_EQ(f->UserEmailVerification(), "0");
    f->user->EmailVerification = "2024-01-01";
    EXPECT_EQ(f->UserEmailVerification(), "1");
    f->user->Email = "live@example.org";
    EXPECT_EQ(f->GetUserEmailID(), "live@example.org");
    // The cached id 5 is returned although the preference still holds 77.
    EXPECT_EQ(f->GetUserID(), 5);
}

// The demo values stand in for a missing player only. Once a player is cached its empty name and
// subject and its grade 0 are returned as they are.
TEST_F(Accessors, CurrentPlayerFieldsAreReturnedAsCachedEvenWhenEmpty) {
    f->currentPlayer = Kid(3, "");
    EXPECT_EQ(f->GetCurrentPlayerName(), "");
    EXPECT_EQ(f->GetCurrentPlayerSubject(), "");
    EXPECT_EQ(f->GetCurrentPlayerGrade(), 0);
    f->GetCurrentPlayerCreatedDate();
    // This trace is written with error severity although the call succeeds.
    EXPECT_TRUE(rt.HasLog("NOT NULL 1 GetCurrentPlayerCreatedDate ", engine::LogSeverity::Error));
}

// Valid positions run from 0 to PlayersCount() - 1, so with two players 1 is the last good one,
// while 2 and -1 throw. The error type differs from the one for a list that is not cached at all.
TEST_F(Accessors, PositionsOutsideTheListThrow) {
    f->allPlayers = AllPlayers{{Kid(1, "Mia"), Kid(2, "Leo")}};
    EXPECT_EQ(f->PlayersCount(), 2);
    EXPECT_EQ(f->GetPlayerNameOfIndex(1), "Leo");
    EXPECT_THROW(f->GetPlayerNameOfIndex(2), CacheRangeError);
    EXPECT_THROW(f->GetPlayerNameOfIndex(-1), CacheRangeError);
    EXPECT_THROW(f->GetPlayerLevelOfIndex(f->PlayersCount()), CacheRangeError);
}

// Case is folded beyond ASCII too, as the rows with "ölof" and "жора" show. Blanks at either end
// make a name different, and an empty name never counts as taken, even though the list holds a
// player without one.
TEST_F(Accessors, NameCheckIgnoresCaseButNotBlanks) {
    f->allPlayers = AllPlayers{{Kid(1, "Mia"), Kid(2, "Ölof"), Kid(3, ""), Kid(4, "Жора")}};
    struct Row {
        const char* name;
        bool exists;
    };
    const Row rows[] = {{"mia", true}, {"MIA", true}, {" Mia", false}, {"Mia ", false},
                        {"ölof", true}, {"жора", true}, {"", false},     {"Leo", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(f->IsPlayerNameExist(row.name), row.exists);
    }
    EXPECT_THROW(f->IsPlayerNameExist("Mia", true), CacheAccessError) << "no current player";
    f->currentPlayer = Kid(1, "Mia");
    EXPECT_FALSE(f->IsPlayerNameExist("mia", true)) << "the current player's own name";
    // An explicit false leaves the current player out just as true does, so both calls give false
    // here. Only leaving the argument out compares with the whole list, as the last expectation of
    // this test shows.
    EXPECT_TRUE(f->IsPlayerNameExist("mia", false) == f->IsPlayerNameExist("mia", true));
    f->allPlayers->players.push_back(Kid(1, "Leo"));  // shares the current id: left out too
    EXPECT_FALSE(f->IsPlayerNameExist("leo", true));
    EXPECT_TRUE(f->IsPlayerNameExist("leo"));
}

// The configuration switches are integers, and only exactly 1 means on; other non-zero values such
// as 2 and -1 count as off.
TEST_F(Accessors, SwitchesAreOnOnlyAtOne) {
    for (int value : {0, 1, 2, -1}) {
        SCOPED_TRACE(value);
        TovanaGlobalConfig c;
        c.DefaultPlayerCreate = c.Clevertap = c.iosAttributionEnable = c.FirebaseDynamicLinkApiEnable = value;
        f->globalConfig = c;
        EXPECT_EQ(f->CanCreateDefaultPlayer(), value == 1);
        EXPECT_EQ(f->CanEnabledCleverTap(), value == 1);
        EXPECT_EQ(f->CanEnabledIOSAttribution(), value == 1);
        EXPECT_EQ(f->CanEnableFDL(), value == 1);
    }
}

TEST_F(Accessors, SplashFilesInTheDataFolder) {
    const std::string data = engine::Application::GetPersistentDataPath();
    SplashVideoObject splash;
    splash.Language = "en";
    splash.Version = 3;
    f->splashVideoObject = splash;
    // The file name is the language directly followed by the version, so "en" and 3 give en3.mp4
    // in the Splash folder.
    EXPECT_EQ(f->SplashVideoLocalStoragePath(), data + "/Splash/en3.mp4");

    f->splashVideoObject->Language = "../../etc";
    // The language becomes part of a file path, so text that would climb out of the data folder is
    // refused by a throw instead of being turned into a path.
    EXPECT_THROW(f->SplashVideoLocalStoragePath(), CacheAccessError);

    // Starts the log afresh, so the two expectations below speak of the first deletion alone,
    // which runs while the folder does not exist yet.
    engine::Debug::ClearEntries();
    f->DeletePreviousVideoFile();
    EXPECT_TRUE(rt.HasLog("path  " + data + "/Splash", engine::LogSeverity::Error));
    EXPECT_FALSE(rt.HasLog("exist:: "));

    // The old file sits one level down, which shows that the whole folder tree is removed and not
    // merely the files directly in it.
    std::filesystem::create_directories(data + "/Splash/old");
    std::ofstream(data + "/Splash/old/en2.mp4") << "x";
    f->DeletePreviousVideoFile();
    EXPECT_TRUE(rt.HasLog("exist:: ", engine::LogSeverity::Error));
    EXPECT_FALSE(std::filesystem::exists(data + "/Splash"));
}

}  // namespace
