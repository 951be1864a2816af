#pragma once

#include <cstddef>

namespace backend {

// What one connection may cost the server.
struct ConnectionLimits {
    double requestSeconds = 10;  // a whole request, headers and body, from its first byte; then 408 and closed
    double idleSeconds = 5;      // a kept-alive connection waiting for its next request; then closed
    double writeSeconds = 10;    // a whole answer; a peer that does not take it in time is cut off
    std::size_t maxRequestsPerConnection = 100;  // the last one is answered with "Connection: close"
    std::size_t maxConnectionsPerClient = 64;    // per client address; one more is answered 503 and closed
    std::size_t maxConnections = 512;            // all clients together, likewise
    // Connections from this very process (the app's own client, in-process) that find the budgets above
    // spent get a budget of their own, which no other process can take.
    std::size_t maxOwnConnections = 64;
    std::size_t maxHeaderBytes = 16 * 1024;      // request line and headers; more is answered 431
    std::size_t maxBodyBytes = 1024 * 1024;      // a larger declared body is read off and answered 413
    int workers = 8;                             // threads that run handlers
};

}  // namespace backend
