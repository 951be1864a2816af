#pragma once
#include "engine/net/HttpClient.h"
#include "engine/net/ImageCodec.h"
#include "engine/net/Request.h"

#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

// A server on 127.0.0.1 with an ephemeral port, listening on its own thread for the life of the object.
template <class Server = httplib::Server>
class LocalServer {
public:
    template <class... Args>
    explicit LocalServer(Args&&... args) : server(std::forward<Args>(args)...) {}
    ~LocalServer() { Stop(); }
    void Start() {
        port = server.bind_to_any_port("127.0.0.1");  // listening from here on; accepts queue until the thread runs
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() before the thread runs would be lost and leave it in accept() for ever.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        server.stop();
        if (thread.joinable()) thread.join();
    }
    std::string Url(const std::string& path) const {
        return std::string(std::is_same_v<Server, httplib::Server> ? "http" : "https") + "://127.0.0.1:" +
               std::to_string(port) + path;
    }

    Server server;
    int port = 0;
    std::thread thread;
};

// Polls the client as a frame loop would until every request is done; false after ~20 s of real time.
bool RunUntilDone(engine::net::HttpClient& client, const std::vector<std::shared_ptr<engine::net::Request>>& requests);

engine::net::RgbaImage Checkerboard(int width, int height);
std::vector<std::uint8_t> EncodeJpeg(const engine::net::RgbaImage& image);
// One mono OGG Vorbis stream of `seconds` of a quiet tone.
std::vector<std::uint8_t> EncodeOggVorbis(float seconds, int rate);

struct SelfSigned {
    X509* certificate = nullptr;
    EVP_PKEY* key = nullptr;
    SelfSigned();
    ~SelfSigned();
};

}  // namespace nettest
