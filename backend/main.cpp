// local-backend: the learning platform's API on 127.0.0.1 for running the app without a network.
#include "backend/Server.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

namespace {

// Written by the signal handler and polled by main's wait loop; volatile sig_atomic_t is a type a
// handler may portably write, so the shutdown work itself stays out of the handler.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

int Usage() {
    std::cerr << "usage: local-backend [--port N] [--data DIR] [--seed DIR]\n"
                 "  --port N   port on 127.0.0.1 (0, the default, picks a free one)\n"
                 "  --data DIR folder of the SQLite store (default ./local-backend-data)\n"
                 "  --seed DIR folder of the seed content (default: the source tree's backend/data)\n"
                 "  --legacy-account NAME, --legacy-password TEXT\n"
                 "             what the older action road expects in \"Account\" and \"Authorization\"\n";
    // Exit status 2 marks a bad command line; main returns 1 when the server cannot start.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    backend::ServerOptions options;
    options.dataDir = "local-backend-data";
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option given last, with no value after it, fails this test and ends in Usage() like
        // an unknown one.
        if ((arg == "--port" || arg == "--data" || arg == "--seed" || arg == "--legacy-account" ||
             arg == "--legacy-password") &&
            i + 1 < argc) {
            std::string value = argv[++i];
            if (arg == "--port") {
                char* end = nullptr;
                long n = std::strtol(value.c_str(), &end, 10);
                // Rejects trailing text ("80x" stops at 'x') and out-of-range numbers; strtol
                // clamps an overflowing value to a long's limits, which the range test also
                // refuses.
                if (*end || n < 0 || n > 65535) return Usage();
                port = static_cast<int>(n);
            } else if (arg == "--legacy-account") {
                options.legacyAccount = value;
            } else if (arg == "--legacy-password") {
                options.legacyPassword = value;
            } else if (arg == "--data") {
                options.dataDir = value;
            } else {
                // Only --seed is left here, since the outer test admits five names and four are
                // handled above.
                options.seedDir = value;
            }
        } else {
            return Usage();
        }
    }
    try {
        backend::Server server(options);
        int bound = server.Start(port);
        if (bound < 0) {
            std::cerr << "local-backend: cannot listen on 127.0.0.1:" << port << "\n";
            return 1;
        }
        // Printed after Start so that port 0 shows the port really bound; endl flushes it before
        // the wait begins.
        std::cout << "local-backend listening on " << server.Origin() << "/apis" << std::endl;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Reached within about 100 ms of SIGINT or SIGTERM, on the main thread.
        server.Stop();
    } catch (const std::exception& e) {
        std::cerr << "local-backend: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
