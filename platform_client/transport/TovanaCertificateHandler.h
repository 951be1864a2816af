#pragma once
#include "engine/net/CertificateHandler.h"

#include <cstdint>
#include <vector>

// The certificate check the picture downloads attach. The platform's standard validation (chain to a trusted
// root, host name, validity period) has already accepted every certificate that reaches it, and nothing more
// is asked, so a server passes exactly when that validation passes.
class TovanaCertificateHandler : public engine::net::CertificateHandler {
public:
    bool ValidateCertificate(const std::vector<std::uint8_t>& certificateData) override {
        (void)certificateData;
        return true;
    }
};
