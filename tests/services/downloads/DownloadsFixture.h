#pragma once
// A download handler on its own object, a loopback peer serving pictures, and helpers to run frames until
// an answer arrives.
#include "services/downloads/TovanaDownloadHandler.h"
#include "tests/platform_client/LoopbackServer.h"

#include "engine/core/Application.h"
#include "engine/net/ImageCodec.h"
#include "engine/net/NetService.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

namespace downloads_test {

// PNG bytes of a w x h picture of one colour.
inline std::string Png(int w, int h, std::uint8_t shade) {
    engine::net::RgbaImage image;
    image.width = w, image.height = h;
    image.rgba.assign(size_t(w) * size_t(h) * 4, shade);
    auto bytes = engine::net::ImageCodec::EncodePng(image);
    return std::string(bytes.begin(), bytes.end());
}

// A peer that answers every connection with the head of a longer body and then hangs up.
class CuttingPeer {
public:
    CuttingPeer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        ::listen(listener_, 8);
        thread_ = std::thread([this] {
            while (!stop_) {
                timeval tv{0, 20000};
                fd_set set;
                FD_ZERO(&set);
                FD_SET(listener_, &set);
                if (::select(listener_ + 1, &set, nullptr, nullptr, &tv) <= 0) continue;
                int fd = ::accept(listener_, nullptr, nullptr);
                if (fd < 0) continue;
                char sink[4096];
                (void)::recv(fd, sink, sizeof sink, 0);
                const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n\x89PNG\r\n";
                (void)::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
                ::close(fd);
            }
        });
    }
    ~CuttingPeer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class Host : public engine::MonoBehaviour {};

class DownloadsFixture : public ::testing::Test {
public:
    void SetUp() override {
        TovanaDownloadHandler::ResetStatics();
        engine::net::NetService::InstallReachabilityProvider();
        handler = rt.Scene().Add<TovanaDownloadHandler>("Platform/Downloads");
        rt.Frame();
    }
    void TearDown() override { TovanaDownloadHandler::ResetStatics(); }

    // Frames (with the network polled) until `done` holds or about 4000 frames passed.
    void RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 4000 && !done(); ++i) {
            rt.Frame();
            engine::net::NetService::CurrentClient().Wait(1);
        }
    }
    // Queues `url` and runs until its callback came; the picture it got (null for none).
    std::shared_ptr<engine::Texture2D> Load(const std::string& url, int version) {
        bool answered = false;
        std::shared_ptr<engine::Texture2D> got;
        handler->LoadImage(url, version, [&](std::shared_ptr<engine::Texture2D> p) {
            answered = true;
            got = std::move(p);
        });
        RunUntil([&] { return answered; });
        EXPECT_TRUE(answered) << url;
        return got;
    }
    int Requests(const std::string& path) {
        int n = 0;
        for (const auto& r : server.ReceivedRequests()) n += r.path == path;
        return n;
    }
    std::string CachePath(const std::string& url) const {
        return TovanaDownloadHandler::CacheFolderPath() + "/" + TovanaDownloadHandler::CacheFileName(url);
    }
    // Any "*.part" file left in the data folder.
    bool PartFilesLeft() const {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(rt.DataPath(), ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->path().extension() == ".part") return true;
        return false;
    }

    engine::testing::TestRuntime rt;
    client_test::LoopbackServer server;
    TovanaDownloadHandler* handler = nullptr;
};

}  // namespace downloads_test
