/*
 * Compares the engine's 256-bit-block Rijndael in CBC mode with libmcrypt, then checks how it
 * refuses wrong keys and malformed input. The engine pads and unpads by itself while libmcrypt
 * works on whole blocks, so Pkcs7 prepares the plain text for the libmcrypt side. Keys, vectors
 * and texts come from seeded generators, so a failing case comes back on the next run.
 */
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/Rijndael256.h"

#include <gtest/gtest.h>
#include <mcrypt.h>

#include <random>

using engine::crypto::Bytes;
using engine::crypto::CryptoError;
using engine::crypto::Rijndael256;

namespace {

Bytes RandomBytes(std::mt19937& rng, std::size_t count) {
    Bytes b(count);
    for (auto& v : b) v = static_cast<std::uint8_t>(rng());
    return b;
}

// libmcrypt pads nothing, so the caller hands it whole blocks.
Bytes McryptCbc(const Bytes& key, const Bytes& iv, Bytes data, bool encrypt) {
    // The casts are needed because the C interface takes non-const pointers.
    MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
    EXPECT_TRUE(td != nullptr);
    // The block is 32 bytes, not the 16 of AES, so the vector has to be 32 bytes as well.
    EXPECT_EQ(mcrypt_enc_get_block_size(td), 32);
    EXPECT_EQ(mcrypt_generic_init(td, const_cast<std::uint8_t*>(key.data()), 32, const_cast<std::uint8_t*>(iv.data())), 0);
    if (!data.empty()) {
        // Works in place on `data`, which was passed by value, so the caller's bytes stay as they
        // were.
        const int rc = encrypt ? mcrypt_generic(td, data.data(), static_cast<int>(data.size()))
                               : mdecrypt_generic(td, data.data(), static_cast<int>(data.size()));
        EXPECT_EQ(rc, 0);
    }
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    return data;
}

Bytes Pkcs7(Bytes data) {
    // Padding is always added, from 1 to 32 bytes: length 31 gets 1, length 33 gets 31, and
    // lengths 0 and 32 get a whole block of 32.
    const std::size_t pad = 32 - data.size() % 32;
    data.insert(data.end(), pad, static_cast<std::uint8_t>(pad));
    return data;
}

}  // namespace

TEST(Rijndael256, MatchesIndependentImplementationBothWays) {
    std::mt19937 rng(20240611);
    for (std::size_t length : {0u, 1u, 31u, 32u, 33u, 1000u}) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE("length " + std::to_string(length) + " round " + std::to_string(round));
            const Bytes key = RandomBytes(rng, 32), iv = RandomBytes(rng, 32), plain = RandomBytes(rng, length);

            const Bytes ours = Rijndael256::EncryptCbc(key, iv, plain);
            // Length 31 gives 32 bytes, while 32 and 33 both give 64.
            EXPECT_EQ(ours.size(), (length / 32 + 1) * 32);
            EXPECT_EQ(ours, McryptCbc(key, iv, Pkcs7(plain), true));

            const Bytes theirs = McryptCbc(key, iv, Pkcs7(plain), true);
            EXPECT_EQ(Rijndael256::DecryptCbc(key, iv, theirs), plain);
        }
    }
}

TEST(Rijndael256, WrongKeyIsAPaddingErrorNotACrash) {
    std::mt19937 rng(7);
    const Bytes key = RandomBytes(rng, 32), iv = RandomBytes(rng, 32);
    // The text is 17 bytes, so with 15 bytes of padding it fills a single block, and a wrong key
    // garbles text and padding together.
    const Bytes cipher = Rijndael256::EncryptCbc(key, iv, engine::crypto::ToBytes("{\"email\":\"a@b.c\"}"));
    int paddingErrors = 0;
    for (int i = 0; i < 50; ++i) {
        Bytes wrong = RandomBytes(rng, 32);
        try {
            // A wrong key may still leave valid padding; then no error is thrown, and the result
            // just has to differ from the text.
            EXPECT_NE(Rijndael256::DecryptCbc(wrong, iv, cipher), engine::crypto::ToBytes("{\"email\":\"a@b.c\"}"));
        } catch (const CryptoError& e) {
            EXPECT_STREQ(e.what(), "bad padding");
            ++paddingErrors;
        }
    }
    // A garbled last block ends in valid padding only by chance (about 1 in 256).
    EXPECT_GE(paddingErrors, 45);
}

TEST(Rijndael256, RejectsMalformedInput) {
    const Bytes key(32, 1), iv(32, 2);
    struct Case { const char* name; Bytes key, iv, data; };
    // Each row spoils one argument and keeps the others valid, so the error can come from that
    // argument alone.
    const Case cases[] = {
        {"EmptyCipherText", key, iv, {}},
        {"PartialBlock", key, iv, Bytes(33, 0)},
        {"ShortKey", Bytes(16, 1), iv, Bytes(32, 0)},
        {"ShortVector", key, Bytes(16, 2), Bytes(32, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Rijndael256::DecryptCbc(c.key, c.iv, c.data), CryptoError);
    }
    // The key length is checked on encryption too, even with nothing to encrypt.
    EXPECT_THROW(Rijndael256::EncryptCbc(Bytes(24, 1), iv, {}), CryptoError);
}
