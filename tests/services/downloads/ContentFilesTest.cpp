// The internet check and the JSON content files.
#include "DownloadsFixture.h"

#include "services/audio/TovanaAudioManager.h"
#include "services/errorview/TovanaErrorView.h"
#include "services/overlays/TovanaWorkingScreen.h"

#include "platform_client/requests/SetupInterface.h"
#include "platform_client/transport/Backend.h"
#include "platform_client/transport/TovanaError.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/audio/AudioRecorder.h"

#include <fstream>

namespace downloads_test {
namespace {

// Checks when a JSON content file is kept, rewritten or refused, where its text comes from, and
// how the internet check reports being offline. Doc is a minimal record whose title tells which
// copy was answered: "stored" from disk, "served" from the caller, "fetched" from the backend. The
// tests put files into the data folder, call the download handler and run frames until it calls
// back. Both the answer and the file left behind are compared, since the two could disagree.
struct Doc {
    int version = 0;
    std::string title;
    TOVANA_RECORD(Doc, version, title)
};

class ContentFiles : public DownloadsFixture {
public:
    std::string File(const std::string& name) const { return engine::Application::GetPersistentDataPath() + "/" + name; }
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the handler can read it.
    void Put(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }
    // A missing file gives a marker text instead of failing, and the searches for a title then
    // simply find nothing.
    std::string Read(const std::string& name) const { return engine::Files::ReadFile(File(name)).value_or("<none>"); }
    // ReadAndWriteJson of `json`, run until it called back; the title it answered ("" for no call).
    std::string ReadAndWrite(const std::string& json, const std::string& name, bool verify) {
        // A callback with an empty title and no callback at all both return "", so documents that
        // are expected to be answered need a title.
        std::string title;
        bool called = false;
        handler->ReadAndWriteJson<Doc>(json, name, verify, [&](const Doc& d) { called = true, title = d.title; });
        for (int i = 0; i < 10 && !called; ++i) rt.Frame();  // a write ends on a later frame; no network
        return called ? title : "";
    }
};

// With verify on, the stored version is compared with the served one: 2 against 2 keeps the file,
// 2 against 3 rewrites it. With verify off, an existing file wins whatever is served, even 2
// against 9.
TEST_F(ContentFiles, StoredDocumentIsKeptUnlessItsVersionChanged) {
    struct Row {
        const char* name;
        const char* stored;  // nullptr: no file
        const char* served;
        bool verify;
        const char* answered;
        const char* fileAfter;
    };
    const Row rows[] = {
        {"SameVersionKeepsTheFile", R"({"version":2,"title":"stored"})", R"({"version":2,"title":"served"})", true,
         "stored", "stored"},
        {"NewVersionRewrites", R"({"version":2,"title":"stored"})", R"({"version":3,"title":"served"})", true, "served",
         "served"},
        {"UnverifiedUsesTheFile", R"({"version":2,"title":"stored"})", R"({"version":9,"title":"served"})", false,
         "stored", "stored"},
        {"NoFileWrites", nullptr, R"({"version":1,"title":"served"})", false, "served", "served"},
        {"MissingVersionCountsAsZero", R"({"version":0,"title":"stored"})", R"({"title":"served"})", true, "stored",
         "stored"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts without the previous row's file. The row with nothing stored depends on
        // this.
        std::filesystem::remove(File("game.json"));
        if (row.stored) Put("game.json", row.stored);
        EXPECT_EQ(ReadAndWrite(row.served, "game.json", row.verify), row.answered);
        // Searches for the title alone, so the test does not depend on how the JSON is laid out
        // when it is written.
        EXPECT_NE(Read("game.json").find(row.fileAfter), std::string::npos);
    }
    EXPECT_EQ(TovanaDownloadHandler::GetJsonVersion(R"({"title":"x"})"), 0);
    EXPECT_EQ(TovanaDownloadHandler::GetJsonVersion("not json"), 0);
    // A missing file is -1 and not 0, which keeps it distinct from a document that exists but
    // carries no version.
    EXPECT_EQ(TovanaDownloadHandler::GetJsonVersionOfFile(File("nowhere.json")), -1);
}

// With autoFetch the document comes from the older setup call by the game's and the document's names.
TEST_F(ContentFiles, AutoFetchAsksTheBackendForTheGamesDocument) {
    Backend::ResetStatics();
    SetupInterface::ResetStatics();
    // Set after the reset, so that the address of the loopback server is the one in force when the
    // interface is created.
    Backend::TovanaBackendAddress = server.Base();
    auto* host = rt.Scene().Add<Host>("Platform/Client");
    SetupInterface::CreateInstance(host);
    handler->gameId = "hospital";
    server.Set("/v1.8/test/settings/gamejson", client_test::Answer{200, R"({"version":4,"title":"fetched"})", {}});
    std::string title;
    handler->GetJsonData<Doc>("game.json", [&](const Doc& d) { title = d.title; }, true, true, "");
    RunUntil([&] { return !title.empty(); });
    EXPECT_EQ(title, "fetched");
    // The fetched document is also written to disk, which the failure case below relies on.
    EXPECT_NE(Read("game.json").find("fetched"), std::string::npos);
    ASSERT_EQ(Requests("/v1.8/test/settings/gamejson"), 1);
    // The document is asked for by its full file name, with the extension, together with the
    // handler's game id.
    EXPECT_EQ(server.ReceivedRequests().back().query, "gameId=hospital&jsonName=game.json");

    // A failed request calls nothing back and leaves the stored document.
    server.Set("/v1.8/test/settings/gamejson", client_test::Answer{500, "{}", {}});
    bool called = false;
    handler->GetJsonData<Doc>("game.json", [&](const Doc&) { called = true; }, true, true, "");
    // Waits for the second request to reach the server, since no callback is expected to wait for.
    // The ten frames after it leave time for a late one to appear.
    RunUntil([&] { return Requests("/v1.8/test/settings/gamejson") == 2; });
    for (int i = 0; i < 10; ++i) rt.Frame();
    EXPECT_FALSE(called);
    EXPECT_NE(Read("game.json").find("fetched"), std::string::npos);
    SetupInterface::ResetStatics();
    Backend::ResetStatics();
}

// The name is a plain file name of the data folder: a path, "..", or a served text that happens to name
// a file decide nothing.
TEST_F(ContentFiles, NamesAndServedTextChooseNoOtherFile) {
    // An empty result means that the callback did not come within ten frames. The name is refused
    // outright, not cut down to its last part.
    EXPECT_EQ(ReadAndWrite(R"({"version":1,"title":"x"})", "../escape.json", false), "");
    EXPECT_EQ(ReadAndWrite(R"({"version":1,"title":"x"})", "sub/inner.json", false), "");
    EXPECT_FALSE(std::filesystem::exists(rt.DataPath() + "/../escape.json"));
    // A served text equal to an existing file's path is read as text (version 0), not as that file.
    Put("other.json", R"({"version":5})");
    // Had the path been opened as a file, the answer would be 5.
    EXPECT_EQ(TovanaDownloadHandler::GetJsonVersion(File("other.json")), 0);
    // A text that does not read as the record answers nothing.
    EXPECT_EQ(ReadAndWrite(R"({"version":1,"title":[1,2]})", "typed.json", false), "");
}

TEST_F(ContentFiles, HomeScreenFileComesFromTheResourceOnceThenFromTheFile) {
    // Without a network the first document can come from nowhere but the built-in resource.
    engine::net::NetService::CurrentClient().SetReachabilitySetting(engine::NetworkReachability::NotReachable);
    std::optional<HomeScreenObj> got;
    handler->LoadHomeScreensData([&](const HomeScreenObj& h) { got = h; });
    RunUntil([&] { return got.has_value(); });
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->id, "HomeScreenGames");
    // The stored 1 records that the resource has been used.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TovanaDownloadHandler::HOMESCREENJSON), 1);
    // The changed id shows which copy the second load reads: the resource would answer
    // "HomeScreenGames" again.
    Put("HomeScreenGames.json", R"({"id":"edited","version":2})");
    // Cleared so that the next wait ends on the new answer and not on the old one.
    got.reset();
    handler->LoadHomeScreensData([&](const HomeScreenObj& h) { got = h; });
    RunUntil([&] { return got.has_value(); });
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->id, "edited");

    std::optional<ScreenObj> screens;
    handler->LoadScreensData([&](const ScreenObj& s) { screens = s; });
    RunUntil([&] { return screens.has_value(); });
    ASSERT_TRUE(screens.has_value());
    EXPECT_EQ(screens->languages.da.learning.onBoardingKey, "Onboarding_Learning");
}

// Offline: the error sound, one client error (the view drops the second of the same text), the overlay
// released even when held, and false; online: true at once.
TEST_F(ContentFiles, InternetCheckReportsOfflineOnceAndReleasesTheOverlay) {
    TovanaAudioManager::ResetStatics();
    TovanaErrorView::ResetStatics();
    TovanaWorkingScreen::ResetStatics();
    auto s = rt.Scene();
    s.Add<engine::AudioSource>("Audio/GeneralError")->SetClip(std::make_shared<engine::AudioClip>(engine::AudioClip{"err", 0.3f}));
    s.Object("Audio/VoiceOver");
    s.Add<TovanaAudioManager>("Audio");
    s.Inactive("Overlay/WorkingScreen");
    auto* overlay = s.Add<TovanaWorkingScreen>("Overlay");
    std::vector<std::string> raised;
    // The listener writes into a local list, so its token is kept and removed before the list goes
    // out of scope.
    auto token = TovanaError::TovanaErrorEvent.Add([&](const TovanaError& e) { raised.push_back(e.GetErrorMessage()); });
    rt.Frame();

    bool answer = false;
    TovanaDownloadHandler::IsInternetAvailable([&](bool online) { answer = online; });
    // Checked with no frame in between: the online answer comes within the call itself.
    EXPECT_TRUE(answer);
    EXPECT_TRUE(rt.HasLog("Tovanadownloadhandler:: IsInternetAvailable:: "));
    EXPECT_TRUE(raised.empty());

    engine::net::NetService::CurrentClient().SetReachabilitySetting(engine::NetworkReachability::NotReachable);
    // Both states are set, because a release that merely switched the toggle off would leave the
    // freeze flag behind.
    overlay->FreezeScreen = true;
    overlay->ToggleWorkingScreen(true);
    engine::testing::AudioRecorder::Clear();
    // Preset to the opposite of what is expected, so a callback that never came would be noticed.
    answer = true;
    int calls = 0;
    TovanaDownloadHandler::IsInternetAvailable([&](bool online) { answer = online, ++calls; });
    // A null callback is accepted and the problem is still reported. That makes two errors and two
    // sounds below, but one counted call.
    TovanaDownloadHandler::IsInternetAvailable(nullptr);
    rt.Frames(2);
    EXPECT_FALSE(answer);
    EXPECT_EQ(calls, 1);
    // The event is raised for both checks. Dropping the repeated text is left to the view that
    // listens.
    EXPECT_EQ(raised, (std::vector<std::string>{"Please check your internet connection.",
                                                "Please check your internet connection."}));
    EXPECT_EQ(engine::testing::AudioRecorder::Count(engine::AudioEventKind::Play, "err"), 2);
    EXPECT_FALSE(overlay->FreezeScreen);
    EXPECT_FALSE(overlay->GetToggleStatus());
    TovanaError::TovanaErrorEvent.Remove(token);
}

}  // namespace
}  // namespace downloads_test
