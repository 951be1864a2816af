#pragma once
#include "engine/crypto/Bytes.h"

#include <string>

// Enciphers the shared credentials record and back. Every parameter is part of the file format the
// maker's other apps read: PBKDF2-HMAC-SHA1 (1000 rounds) from the pass phrase and a fresh 32-byte salt,
// Rijndael with a 256-bit block and key in CBC with a fresh 32-byte vector and PKCS #7 padding, and
// Base64 of salt, vector and cipher bytes. Keeps no state.
class TovanaStringCipher {
public:
    static constexpr int Keysize = 256;              // bits of the key and of the block
    static constexpr int DerivationIterations = 1000;

    // Throws engine::crypto::CryptoError for an empty pass phrase.
    static std::string Encrypt(const std::string& plainText, const std::string& passPhrase);
    // Throws engine::crypto::CryptoError for an empty pass phrase, text that is not Base64, a cipher part
    // that is not whole blocks, or a padding error (the usual sign of another pass phrase).
    static std::string Decrypt(const std::string& cipherText, const std::string& passPhrase);
    // 32 bytes from the secure random source.
    static engine::crypto::Bytes Generate256BitsOfRandomEntropy();
};
