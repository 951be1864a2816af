/*
 * Checks the crypto helpers against fixed answers: Base64 both ways, PBKDF2 with HMAC-SHA1,
 * SHA-256 digests and version 4 GUIDs. The tests stand alone except for the random source, which
 * GUIDs and random bytes both draw from. A test that replaces that source has to put the system
 * one back before it ends.
 */
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/Guid.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/crypto/Sha256.h"

#include <gtest/gtest.h>

#include <regex>

using namespace engine::crypto;

TEST(Base64, KnownVectorsAndRoundTrip) {
    // The prefixes of "foobar" cover tails of one, two and three bytes, so both padding lengths
    // and none. The last row needs a '/', which the URL alphabet would write as '_'.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"}};
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(encoded);
        EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
        EXPECT_EQ(ToText(Base64::Decode(encoded)), plain);
    }
    // 256 bytes encode to 86 groups of four, 344 characters, long enough to show that the encoder
    // does not wrap lines.
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    const std::string text = Base64::Encode(all);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
    EXPECT_EQ(ToText(Base64::Decode("Zm9v\r\nYmFy\n")), "foobar");
}

TEST(Base64, RejectsMalformedText) {
    // In turn: padding cut short, padding missing, a character outside the alphabet, too much
    // padding, padding at the front, data after the padding, and the URL alphabet's '-'.
    for (const char* bad : {"Zg=", "Zm9", "Zm9v!A==", "Z===", "=Zg=", "Zg==Zg==", "Zm-v"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Base64::Decode(bad), CryptoError);
    }
}

TEST(Pbkdf2, Rfc6070Sha1Vectors) {
    // Password and salt are std::string because one row holds zero bytes; a plain C string would
    // end at "pass".
    struct Case { std::string password, salt; int iterations; std::size_t length; const char* hex; };
    const Case cases[] = {
        {"password", "salt", 1, 20, "0C8F3569888F28555F1932429C21D7EF468CC74C"},
        {"password", "salt", 2, 20, "EA2AE9D11CA3B1BD03FC1E171440BBAFDAC4A33C"},
        {"password", "salt", 4096, 20, "4B1C0F64B4E1AC208BD70B3CC21A0C3054156920"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3D2EEC4FE41C849B80C8D83662C0E44A8B291A964CF2F07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56FA6AA75548099DCC37D7F03425E0C3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        // SHA-1 yields 20 bytes a block, so the 25-byte row also needs part of a second block.
        const Bytes key = Pbkdf2::HmacSha1(c.password, ToBytes(c.salt), c.iterations, c.length);
        EXPECT_EQ(HexUpper(key.data(), key.size()), c.hex);
    }
    EXPECT_THROW(Pbkdf2::HmacSha1("p", ToBytes("s"), 0, 32), CryptoError);
}

TEST(Sha256, UpperCaseHexDigest) {
    EXPECT_EQ(Sha256::HexDigest("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_EQ(Sha256::HexDigest(""), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}

TEST(SecureRandom, InjectedSourceFixesGuidAndRestoresSystemSource) {
    SecureRandom::SetSource([](std::uint8_t* out, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) out[i] = 0xFF;
    });
    // Of the sixteen 0xFF bytes two are altered: the version nibble becomes 4, and the variant
    // bits become binary 10, which turns 0xFF into 0xBF.
    EXPECT_EQ(Guid::NewV4(), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    EXPECT_EQ(SecureRandom::GetBytes(3), Bytes(3, 0xFF));
    // An empty function brings the system source back; without it the two GUIDs below would be
    // equal.
    SecureRandom::SetSource({});

    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const std::string a = Guid::NewV4(), b = Guid::NewV4();
    EXPECT_TRUE(std::regex_match(a, shape)) << a;
    EXPECT_NE(a, b);
    EXPECT_NE(SecureRandom::GetBytes(32), SecureRandom::GetBytes(32));
}
