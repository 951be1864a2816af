// The picture queue and its versioned cache: what is fetched, what is read from disk, how files are
// checked, bounded and replaced, and that every failed entry answers null and frees the queue.
#include "DownloadsFixture.h"

#include "tests/engine/net/SilentPeer.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/crypto/Sha256.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace downloads_test {
namespace {

class PictureCache : public DownloadsFixture {
public:
    void SetUp() override {
        DownloadsFixture::SetUp();
        server.Set("/media/flag_da.png", client_test::Answer{200, Png(16, 16, 40), {}});
        server.Set("/media/flag_sv.png", client_test::Answer{200, Png(16, 16, 90), {}});
        server.Set("/media/big.png", client_test::Answer{200, Png(64, 64, 7), {}});
    }
    std::string Url(const std::string& name) const { return server.Base() + "/media/" + name; }
    nlohmann::json IndexEntry(const std::string& url) const {
        auto index = nlohmann::json::parse(engine::PlayerPrefs::GetString(TovanaDownloadHandler::kCacheIndexKey, "{}"));
        auto files = index.value("files", nlohmann::json::object());
        auto it = files.find(TovanaDownloadHandler::CacheFileName(url));
        return it == files.end() ? nlohmann::json() : *it;
    }
};

// One address through the cache's life: first fetch, reads from disk, a new version, a lost file and a
// damaged file.
TEST_F(PictureCache, VersionsDecideBetweenTheFileAndTheNetwork) {
    const std::string url = Url("flag_da.png");
    auto first = Load(url, 3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width, 16);
    EXPECT_EQ(first->name, "flag_da.png 16x16");
    EXPECT_EQ(Requests("/media/flag_da.png"), 1);
    ASSERT_TRUE(std::filesystem::exists(CachePath(url)));
    EXPECT_EQ(IndexEntry(url).value("version", 0), 3);
    EXPECT_EQ(IndexEntry(url).value("size", 0ull), std::filesystem::file_size(CachePath(url)));

    rt.ClearLogs();
    auto again = Load(url, 3);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->width, 16);
    EXPECT_EQ(Requests("/media/flag_da.png"), 1) << "the same version comes from the file";
    EXPECT_TRUE(rt.HasLog(CachePath(url))) << "the fetch log names the cache file";

    ASSERT_NE(Load(url, 4), nullptr);
    EXPECT_EQ(Requests("/media/flag_da.png"), 2);
    EXPECT_EQ(IndexEntry(url).value("version", 0), 4);

    std::filesystem::remove(CachePath(url));
    ASSERT_NE(Load(url, 4), nullptr);
    EXPECT_EQ(Requests("/media/flag_da.png"), 3) << "a lost file is fetched again";

    {
        std::fstream f(CachePath(url), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(20);
        f.put('\x55');
    }
    ASSERT_NE(Load(url, 4), nullptr);
    EXPECT_EQ(Requests("/media/flag_da.png"), 4) << "a file failing its hash is fetched again";
    ASSERT_NE(Load(url, 4), nullptr);
    EXPECT_EQ(Requests("/media/flag_da.png"), 4);
    EXPECT_FALSE(PartFilesLeft());
}

// Files are named by the whole address: two addresses ending alike never share a file, and an address
// naming a preference key or the parent folder picks neither.
TEST_F(PictureCache, NamesComeFromTheWholeAddress) {
    server.Set("/da/flag.png", client_test::Answer{200, Png(8, 8, 10), {}});
    server.Set("/sv/flag.png", client_test::Answer{200, Png(4, 4, 200), {}});
    engine::PlayerPrefs::SetString("CurrentPlayerID", "7");
    server.Set("/CurrentPlayerID", client_test::Answer{200, Png(2, 2, 1), {}});
    ASSERT_NE(Load(server.Base() + "/da/flag.png", 1), nullptr);
    auto sv = Load(server.Base() + "/sv/flag.png", 1);
    ASSERT_NE(sv, nullptr);
    EXPECT_EQ(sv->width, 4);
    EXPECT_EQ(Load(server.Base() + "/da/flag.png", 1)->width, 8);
    ASSERT_NE(Load(server.Base() + "/CurrentPlayerID", 1), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CurrentPlayerID"), "7");
    for (const auto& e : std::filesystem::directory_iterator(TovanaDownloadHandler::CacheFolderPath()))
        EXPECT_EQ(e.path().filename().string().size(), 64u + 4u) << e.path();
}

// Past the size bound the least recently used files go first; a picture read from its file counts as a use.
TEST_F(PictureCache, BoundEvictsTheLeastRecentlyUsed) {
    ASSERT_NE(Load(Url("flag_da.png"), 1), nullptr);
    ASSERT_NE(Load(Url("flag_sv.png"), 1), nullptr);
    ASSERT_NE(Load(Url("flag_da.png"), 1), nullptr);  // da is now the more recent
    // Room for the recent flag and the new picture, not for the older flag as well.
    handler->maxCacheBytes = std::filesystem::file_size(CachePath(Url("flag_da.png"))) + Png(64, 64, 7).size() + 10;
    ASSERT_NE(Load(Url("big.png"), 1), nullptr);
    EXPECT_FALSE(std::filesystem::exists(CachePath(Url("flag_sv.png"))));
    EXPECT_TRUE(IndexEntry(Url("flag_sv.png")).is_null());
    EXPECT_TRUE(std::filesystem::exists(CachePath(Url("big.png"))));
    std::uint64_t total = 0;
    for (const auto& e : std::filesystem::directory_iterator(TovanaDownloadHandler::CacheFolderPath()))
        total += e.file_size();
    EXPECT_LE(total, handler->maxCacheBytes);
    EXPECT_TRUE(std::filesystem::exists(CachePath(Url("flag_da.png"))));
}

// Three pictures asked in one frame answer in that order, one entry starting per frame.
TEST_F(PictureCache, EntriesAreServedOneAtATimeInOrder) {
    std::vector<std::string> order;
    for (const char* name : {"flag_sv.png", "flag_da.png", "big.png"})
        handler->LoadImage(Url(name), 1, [&order, name](std::shared_ptr<engine::Texture2D> p) {
            if (p) order.push_back(name);
        });
    EXPECT_EQ(handler->downloadQueue.size(), 3u);
    rt.Frame();
    EXPECT_EQ(handler->downloadQueue.size(), 2u);
    EXPECT_NE(handler->curState, TovanaDownloadState::kDone);
    RunUntil([&] { return order.size() == 3; });
    EXPECT_EQ(order, (std::vector<std::string>{"flag_sv.png", "flag_da.png", "big.png"}));
    EXPECT_EQ(handler->curState, TovanaDownloadState::kDone);
    EXPECT_TRUE(handler->imageCacheList.empty());
}

// The GET of a picture carries nothing of the client: no token, no query suffix, no body type.
TEST_F(PictureCache, PictureRequestsCarryNoClientHeadersOrQuery) {
    ASSERT_NE(Load(Url("flag_da.png"), 1), nullptr);
    auto received = server.ReceivedRequests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].query, "");
    for (const char* header : {"Authorization", "Content-Type", "refresh_token", "auth_token", "Account"})
        EXPECT_FALSE(received[0].HasHeader(header)) << header;
}

// Only web addresses are fetched: a file path or another scheme is never read, even a real picture in
// the data folder.
TEST_F(PictureCache, OnlyWebAddressesAreFetched) {
    const std::string local = rt.DataPath() + "/picture.png";
    {
        std::ofstream(local, std::ios::binary) << Png(4, 4, 1);
    }
    EXPECT_EQ(Load(local, 1), nullptr);
    EXPECT_EQ(Load("file://" + local, 1), nullptr);
    EXPECT_EQ(Load("ftp://127.0.0.1/x.png", 1), nullptr);
    EXPECT_FALSE(std::filesystem::exists(CachePath(local)));
    EXPECT_NE(Load(Url("flag_da.png"), 1), nullptr);
}

// Every way an entry can fail answers null, leaves nothing behind and lets the next entry through.
struct FailureRow {
    const char* name;
    std::function<std::string(PictureCache&)> setUp;  // the address that fails
};

class PictureFailures : public PictureCache, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(PictureFailures, AnswerNullAndServeTheNextEntry) {
    const std::string url = GetParam().setUp(*this);
    std::shared_ptr<engine::Texture2D> failed = std::make_shared<engine::Texture2D>();
    bool failedAnswered = false, nextAnswered = false;
    std::shared_ptr<engine::Texture2D> next;
    handler->LoadImage(url, 1, [&](std::shared_ptr<engine::Texture2D> p) { failedAnswered = true, failed = p; });
    handler->LoadImage(Url("flag_sv.png"), 1, [&](std::shared_ptr<engine::Texture2D> p) { nextAnswered = true, next = p; });
    RunUntil([&] { return nextAnswered; });
    EXPECT_TRUE(failedAnswered);
    EXPECT_EQ(failed, nullptr);
    ASSERT_TRUE(nextAnswered);
    if (std::string(GetParam().name) != "WriteFails") {
        EXPECT_NE(next, nullptr);
    }
    EXPECT_FALSE(PartFilesLeft());
    EXPECT_FALSE(std::filesystem::exists(CachePath(url)));
    EXPECT_EQ(handler->curState, TovanaDownloadState::kDone);
    EXPECT_TRUE(handler->imageCacheList.empty());
    EXPECT_FALSE(handler->dm.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Queue, PictureFailures,
    ::testing::Values(
        FailureRow{"ServerError",
                   [](PictureCache& t) {
                       t.server.Set("/media/broken.png", client_test::Answer{500, "{\"Message\":\"down\"}", {}});
                       return t.server.Base() + "/media/broken.png";
                   }},
        FailureRow{"MalformedPng",
                   [](PictureCache& t) {
                       t.server.Set("/media/bad.png", client_test::Answer{200, "\x89PNG\r\n\x1a\nnot really", {}});
                       return t.server.Base() + "/media/bad.png";
                   }},
        FailureRow{"CutConnection",
                   [](PictureCache&) {
                       static CuttingPeer peer;
                       return peer.Url("/media/cut.png");
                   }},
        FailureRow{"Timeout",
                   [](PictureCache& t) {
                       static nettest::SilentPeer peer;
                       t.rt.SetFrameTime(0.5f);  // 30 s pass in 60 frames
                       return peer.Url("/media/silent.png");
                   }},
        FailureRow{"WriteFails",
                   [](PictureCache& t) {
                       // The cache folder is taken by a file: nothing can be written below it.
                       std::ofstream(TovanaDownloadHandler::CacheFolderPath()) << "x";
                       return t.Url("flag_da.png");
                   }},
        FailureRow{"DiskFull",
                   [](PictureCache& t) {
                       const std::string url = t.Url("flag_da.png");
                       std::filesystem::create_directories(TovanaDownloadHandler::CacheFolderPath());
                       std::filesystem::create_symlink("/dev/full", t.CachePath(url) + ".part");
                       return url;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A cached file that no longer decodes (its index was written for damaged bytes) is fetched again.
TEST_F(PictureCache, UndecodableCacheFileIsFetchedAgain) {
    const std::string url = Url("flag_da.png");
    ASSERT_NE(Load(url, 1), nullptr);
    const std::string junk = "not a picture at all";
    std::ofstream(CachePath(url), std::ios::binary | std::ios::trunc) << junk;
    auto index = nlohmann::json::parse(engine::PlayerPrefs::GetString(TovanaDownloadHandler::kCacheIndexKey));
    auto& entry = index["files"][TovanaDownloadHandler::CacheFileName(url)];
    entry["size"] = junk.size();
    entry["sha256"] = [&] {
        std::string hex = engine::crypto::Sha256::HexDigest(junk);
        for (char& c : hex) c = char(std::tolower(static_cast<unsigned char>(c)));
        return hex;
    }();
    engine::PlayerPrefs::SetString(TovanaDownloadHandler::kCacheIndexKey, index.dump());
    auto picture = Load(url, 1);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 16);
    EXPECT_EQ(Requests("/media/flag_da.png"), 2);
}

// Disposing every fetcher ends the entry in progress unanswered and lets the queue go on.
TEST_F(PictureCache, DisposeAllCacheFreesTheQueue) {
    static nettest::SilentPeer peer;
    bool first = false, second = false;
    handler->LoadImage(peer.Url("/slow.png"), 1, [&](std::shared_ptr<engine::Texture2D> p) { first = !p; });
    handler->LoadImage(Url("flag_sv.png"), 1, [&](std::shared_ptr<engine::Texture2D> p) { second = p != nullptr; });
    rt.Frames(3);
    handler->DisposeAllCache();
    EXPECT_TRUE(first);
    RunUntil([&] { return second; });
    EXPECT_TRUE(second);
}

}  // namespace
}  // namespace downloads_test
