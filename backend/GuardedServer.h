#pragma once

#include "backend/ConnectionLimits.h"

#include <httplib.h>

#include <cstddef>
#include <memory>

namespace backend {

// An HTTP server whose connections are read by one thread of its own, without blocking: a request
// reaches a worker only once it has arrived whole, within the limits above. A client that sends slowly,
// holds connections open or sends too much costs a socket and a buffer, never a worker, so the others
// are still answered. Bodies must come with a Content-Length (a transfer encoding is answered 400);
// "Expect: 100-continue" is answered here. A head that another parser could read differently (a line not
// ending in CRLF, a control byte, a folded line, space before a colon, a malformed request line) is answered
// 400 and closed, and header values reach the handlers byte for byte as sent. Connections of this process's
// own clients have a budget of their own (ConnectionLimits::maxOwnConnections). Handlers and routes are
// httplib's own.
class GuardedServer : public httplib::Server {
public:
    explicit GuardedServer(ConnectionLimits limits);
    ~GuardedServer() override;

    // Starts the reader and the workers; call before listen_after_bind.
    void Begin();
    // Call after stop() has returned from listening: closes every connection (a handler still running
    // finishes first) and joins the threads. A second call does nothing.
    void End();

private:
    struct Impl;
    friend struct Impl;
    bool process_and_close_socket(socket_t sock) override;
    // One complete request read from `strm`, answered on it.
    bool Handle(httplib::Stream& strm, bool closeConnection, bool& connectionClosed);

    std::unique_ptr<Impl> impl_;
};

}  // namespace backend
