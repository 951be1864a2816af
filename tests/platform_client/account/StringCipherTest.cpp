// The shared file's cipher: sizes, a fixed salt and vector against an independent Rijndael-256, UTF-8, and
// the failures.
#include "platform_client/account/TovanaStringCipher.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>
#include <mcrypt.h>
#include <openssl/evp.h>

#include <string>

using engine::crypto::Bytes;
using engine::crypto::CryptoError;
using engine::crypto::SecureRandom;

namespace {

const std::string kPhrase = "0123456789abcdefghijklmnopqrstuvwxyzABCD";  // 40 characters, tests only

// Salt bytes 1..32, then vector bytes 101..132: the order in which the cipher draws them.
class FixedRandom : public ::testing::Test {
protected:
    void SetUp() override {
        SecureRandom::SetSource([this](std::uint8_t* out, std::size_t n) {
            for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(next_++);
            if (next_ == 33) next_ = 101;
        });
    }
    void TearDown() override { SecureRandom::SetSource({}); }
    int next_ = 1;
};

Bytes Range(int first, int count) {
    Bytes b;
    for (int i = 0; i < count; ++i) b.push_back(static_cast<std::uint8_t>(first + i));
    return b;
}

// What the other apps' implementation makes of the same inputs: OpenSSL's PBKDF2 and libmcrypt's
// "rijndael-256" (which pads nothing, so PKCS #7 is applied here).
std::string Reference(const std::string& plain, const Bytes& salt, const Bytes& iv) {
    Bytes key(32);
    EXPECT_EQ(PKCS5_PBKDF2_HMAC_SHA1(kPhrase.data(), int(kPhrase.size()), salt.data(), int(salt.size()), 1000, 32,
                                     key.data()),
              1);
    Bytes data(plain.begin(), plain.end());
    const std::size_t pad = 32 - data.size() % 32;
    data.insert(data.end(), pad, static_cast<std::uint8_t>(pad));
    MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
    EXPECT_TRUE(td != nullptr);
    Bytes ivCopy = iv;
    EXPECT_EQ(mcrypt_generic_init(td, key.data(), 32, ivCopy.data()), 0);
    EXPECT_EQ(mcrypt_generic(td, data.data(), int(data.size())), 0);
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    Bytes all = salt;
    all.insert(all.end(), iv.begin(), iv.end());
    all.insert(all.end(), data.begin(), data.end());
    return engine::crypto::Base64::Encode(all);
}

TEST_F(FixedRandom, MatchesTheOtherAppsFormatByteForByte) {
    const std::string plain = R"({"email":"ann@example.org","password":"","signout":false})";
    const std::string ours = TovanaStringCipher::Encrypt(plain, kPhrase);
    EXPECT_EQ(ours, Reference(plain, Range(1, 32), Range(101, 32)));
    EXPECT_EQ(TovanaStringCipher::Decrypt(ours, kPhrase), plain);
}

TEST(StringCipher, LengthsFollowTheBlockPadding) {
    struct Row { std::size_t plainBytes; std::size_t base64Chars; };
    for (const Row& r : {Row{0, 128}, Row{31, 128}, Row{32, 172}}) {
        SCOPED_TRACE(r.plainBytes);
        const std::string text = TovanaStringCipher::Encrypt(std::string(r.plainBytes, 'x'), kPhrase);
        EXPECT_EQ(text.size(), r.base64Chars);
        EXPECT_EQ(text.find('\n'), std::string::npos);
    }
}

TEST(StringCipher, RoundTripsUtf8WithFreshSaltEachTime) {
    const std::string text = "Æble, smørrebrød, Привіт, 学校 🎈";
    const std::string a = TovanaStringCipher::Encrypt(text, kPhrase), b = TovanaStringCipher::Encrypt(text, kPhrase);
    EXPECT_NE(a, b);
    EXPECT_EQ(TovanaStringCipher::Decrypt(a, kPhrase), text);
    EXPECT_EQ(TovanaStringCipher::Decrypt(b, kPhrase), text);
}

TEST(StringCipher, FailuresAreReported) {
    const std::string good = TovanaStringCipher::Encrypt(std::string(40, 'q'), kPhrase);
    // Another phrase ends in a padding error (a garbled block with valid padding would be a JSON failure
    // for the reader; with this input it is a padding error).
    EXPECT_THROW(TovanaStringCipher::Decrypt(good, "another pass phrase of forty characters!"), CryptoError);
    EXPECT_THROW(TovanaStringCipher::Decrypt("not base64 at all!", kPhrase), CryptoError);
    // Salt and vector, then 33 bytes: not whole blocks; salt and vector alone: no cipher part.
    EXPECT_THROW(TovanaStringCipher::Decrypt(engine::crypto::Base64::Encode(Bytes(97, 7)), kPhrase), CryptoError);
    EXPECT_THROW(TovanaStringCipher::Decrypt(engine::crypto::Base64::Encode(Bytes(64, 7)), kPhrase), CryptoError);
    EXPECT_THROW(TovanaStringCipher::Encrypt("x", ""), CryptoError);
    EXPECT_THROW(TovanaStringCipher::Decrypt(good, ""), CryptoError);
}

}  // namespace
