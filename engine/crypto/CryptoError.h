#pragma once
#include <stdexcept>
#include <string>

namespace engine::crypto {

// A cipher or decoding failure (bad padding, wrong block length, invalid Base64, bad key size).
// The message never carries key, pass phrase or plain-text bytes.
class CryptoError : public std::runtime_error {
public:
    explicit CryptoError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine::crypto
