#pragma once
#include <cstdint>
#include <vector>

namespace engine::net {

// Extra check of a server's certificate for one request. The platform's standard validation (a chain to a
// trusted root, the host name, the validity period) always runs first and cannot be switched off: a
// certificate it refuses never reaches this hook, so a handler can only refuse more, never accept more.
class CertificateHandler {
public:
    virtual ~CertificateHandler() = default;
    // The server's own certificate in DER form; false fails the request with a connection error.
    // Called on the main thread, during the frame's network poll.
    virtual bool ValidateCertificate(const std::vector<std::uint8_t>& certificateData) {
        (void)certificateData;
        return true;
    }
};

}  // namespace engine::net
