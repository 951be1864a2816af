#include "platform_client/account/TovanaStringCipher.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Rijndael256.h"
#include "engine/crypto/SecureRandom.h"

using namespace engine::crypto;

namespace {
constexpr size_t kBytes = TovanaStringCipher::Keysize / 8;

Bytes Key(const std::string& passPhrase, const Bytes& salt) {
    if (passPhrase.empty()) throw CryptoError("no pass phrase is set");
    return Pbkdf2::HmacSha1(passPhrase, salt, TovanaStringCipher::DerivationIterations, kBytes);
}
}  // namespace

Bytes TovanaStringCipher::Generate256BitsOfRandomEntropy() { return SecureRandom::GetBytes(kBytes); }

std::string TovanaStringCipher::Encrypt(const std::string& plainText, const std::string& passPhrase) {
    if (passPhrase.empty()) throw CryptoError("no pass phrase is set");
    const Bytes salt = Generate256BitsOfRandomEntropy();
    const Bytes iv = Generate256BitsOfRandomEntropy();
    const Bytes cipher = Rijndael256::EncryptCbc(Key(passPhrase, salt), iv, ToBytes(plainText));
    Bytes all;
    all.reserve(salt.size() + iv.size() + cipher.size());
    all.insert(all.end(), salt.begin(), salt.end());
    all.insert(all.end(), iv.begin(), iv.end());
    all.insert(all.end(), cipher.begin(), cipher.end());
    return Base64::Encode(all);
}

std::string TovanaStringCipher::Decrypt(const std::string& cipherText, const std::string& passPhrase) {
    if (passPhrase.empty()) throw CryptoError("no pass phrase is set");
    const Bytes all = Base64::Decode(cipherText);
    if (all.size() < 2 * kBytes + kBytes) throw CryptoError("cipher text too short");
    const Bytes salt(all.begin(), all.begin() + kBytes);
    const Bytes iv(all.begin() + kBytes, all.begin() + 2 * kBytes);
    const Bytes cipher(all.begin() + 2 * kBytes, all.end());
    return ToText(Rijndael256::DecryptCbc(Key(passPhrase, salt), iv, cipher));
}
