/*
 * Implements Rijndael with 32-byte blocks, plus CBC chaining and padding on top. The constructor
 * expands the key into 15 round keys, which the block methods then only read. Encryption applies
 * them from first to last, and decryption applies the inverse steps from last to first. The static
 * CBC methods check sizes, build a cipher for the call and feed it block by block. The
 * substitution tables are computed once and shared by all instances.
 */
#include "engine/crypto/Rijndael256.h"

#include "engine/crypto/CryptoError.h"

#include <cstring>

namespace engine::crypto {
namespace {

// Doubles a in GF(2^8). When the top bit is shifted out, 0x1B folds it back in: 0x80 becomes 0x1B.
constexpr std::uint8_t XTime(std::uint8_t a) {
    return static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1B : 0x00));
}

// Shift-and-add multiplication in GF(2^8), where addition is XOR. For b = 14 (binary 1110) it
// combines a doubled once, twice and three times.
constexpr std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t r = 0;
    while (b) {
        if (b & 1) r ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return r;
}

struct Tables {
    std::array<std::uint8_t, 256> sbox{};
    std::array<std::uint8_t, 256> inverse{};
};

// The S-box from its definition: multiplicative inverse in GF(2^8), then the affine map.
constexpr Tables MakeTables() {
    Tables t{};
    for (int x = 0; x < 256; ++x) {
        // Zero has no inverse and keeps 0 here, so its S-box entry is just the constant 0x63.
        std::uint8_t inv = 0;
        if (x != 0)
            for (int y = 1; y < 256; ++y)
                if (Mul(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)) == 1) {
                    inv = static_cast<std::uint8_t>(y);
                    break;
                }
        std::uint8_t s = inv;
        std::uint8_t r = inv;
        // XORs the inverse with its left rotations by 1 to 4 bits. For x = 1 that is 1 ^ 2 ^ 4 ^ 8
        // ^ 16 = 0x1F, and the constant below makes it 0x7C.
        for (int k = 0; k < 4; ++k) {
            r = static_cast<std::uint8_t>((r << 1) | (r >> 7));
            s ^= r;
        }
        s ^= 0x63;
        t.sbox[x] = s;
        // Each s occurs for just one x, so this fills the whole inverse table.
        t.inverse[s] = static_cast<std::uint8_t>(x);
    }
    return t;
}

const Tables& GetTables() {
    // A local static is initialized once, even when several threads make the first call together.
    static const Tables tables = MakeTables();
    return tables;
}

// Row r of the 8-column state moves left by these offsets.
constexpr int kShift[4] = {0, 1, 3, 4};
constexpr int kColumns = 8;

using State = std::array<std::uint8_t, 32>;  // byte (row r, column c) at c*4 + r

void AddRoundKey(State& s, const std::uint8_t* key) {
    for (int i = 0; i < 32; ++i) s[i] ^= key[i];
}

void SubBytes(State& s, const std::array<std::uint8_t, 256>& box) {
    for (auto& b : s) b = box[b];
}

void ShiftRows(State& s, bool inverse) {
    // The copy is needed because the loop overwrites bytes that later columns still read. Row 0
    // has offset 0 and is skipped.
    State old = s;
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // Adding kColumns keeps the left side of % from going negative: for c = 0 in row 2 the
            // inverse reads column (0 - 3 + 8) % 8 = 5.
            const int from = inverse ? (c - kShift[r] + kColumns) % kColumns : (c + kShift[r]) % kColumns;
            s[c * 4 + r] = old[from * 4 + r];
        }
}

void MixColumns(State& s) {
    for (int c = 0; c < kColumns; ++c) {
        std::uint8_t* col = &s[c * 4];
        // All four old values are saved first, since each output byte depends on the whole column.
        // The factors are 2, 3, 1, 1, rotated by one place per row; 3 is written as XTime(a) ^ a.
        const std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = static_cast<std::uint8_t>(XTime(a0) ^ (XTime(a1) ^ a1) ^ a2 ^ a3);
        col[1] = static_cast<std::uint8_t>(a0 ^ XTime(a1) ^ (XTime(a2) ^ a2) ^ a3);
        col[2] = static_cast<std::uint8_t>(a0 ^ a1 ^ XTime(a2) ^ (XTime(a3) ^ a3));
        col[3] = static_cast<std::uint8_t>((XTime(a0) ^ a0) ^ a1 ^ a2 ^ XTime(a3));
    }
}

void InvMixColumns(State& s) {
    for (int c = 0; c < kColumns; ++c) {
        std::uint8_t* col = &s[c * 4];
        const std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        // The factors 14, 11, 13, 9 form the inverse of the matrix in MixColumns, so the two must
        // change together.
        col[0] = static_cast<std::uint8_t>(Mul(a0, 14) ^ Mul(a1, 11) ^ Mul(a2, 13) ^ Mul(a3, 9));
        col[1] = static_cast<std::uint8_t>(Mul(a0, 9) ^ Mul(a1, 14) ^ Mul(a2, 11) ^ Mul(a3, 13));
        col[2] = static_cast<std::uint8_t>(Mul(a0, 13) ^ Mul(a1, 9) ^ Mul(a2, 14) ^ Mul(a3, 11));
        col[3] = static_cast<std::uint8_t>(Mul(a0, 11) ^ Mul(a1, 13) ^ Mul(a2, 9) ^ Mul(a3, 14));
    }
}

void CheckSizes(const Bytes& key, const Bytes& iv) {
    if (key.size() != Rijndael256::kKeySize) throw CryptoError("Rijndael-256 key must be 32 bytes");
    if (iv.size() != Rijndael256::kBlockSize) throw CryptoError("Rijndael-256 vector must be 32 bytes");
}

}  // namespace

Rijndael256::Rijndael256(const Bytes& key) {
    if (key.size() != kKeySize) throw CryptoError("Rijndael-256 key must be 32 bytes");
    const auto& sbox = GetTables().sbox;
    constexpr int kKeyWords = 8;
    // 8 * 15 = 120 four-byte words: one 8-word round key before the first round and one after each
    // of the 14 rounds.
    constexpr int kTotalWords = kColumns * (kRounds + 1);
    std::memcpy(roundKeys_.data(), key.data(), kKeySize);
    std::uint8_t rcon = 0x01;
    for (int i = kKeyWords; i < kTotalWords; ++i) {
        std::uint8_t t[4];
        std::memcpy(t, &roundKeys_[(i - 1) * 4], 4);
        // Every eighth word is rotated by one byte, substituted and XORed with a round constant
        // that doubles each time. The first byte is saved because t is rewritten in place.
        if (i % kKeyWords == 0) {
            const std::uint8_t first = t[0];
            t[0] = static_cast<std::uint8_t>(sbox[t[1]] ^ rcon);
            t[1] = sbox[t[2]];
            t[2] = sbox[t[3]];
            t[3] = sbox[first];
            rcon = XTime(rcon);
        } else if (i % kKeyWords == 4) {
            // Keys of this length need one extra substitution, without rotation, halfway through
            // each group of eight words.
            for (auto& b : t) b = sbox[b];
        }
        // Each new word depends on the previous one and the one eight back, so the words must be
        // produced in order.
        for (int k = 0; k < 4; ++k) roundKeys_[i * 4 + k] = roundKeys_[(i - kKeyWords) * 4 + k] ^ t[k];
    }
}

void Rijndael256::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    const auto& sbox = GetTables().sbox;
    State s;
    // Working on a local copy lets in and out be the same buffer, which EncryptCbc relies on.
    std::memcpy(s.data(), in, kBlockSize);
    AddRoundKey(s, &roundKeys_[0]);
    for (int round = 1; round < kRounds; ++round) {
        SubBytes(s, sbox);
        ShiftRows(s, false);
        MixColumns(s);
        AddRoundKey(s, &roundKeys_[round * kBlockSize]);
    }
    // The last round has no MixColumns; DecryptBlock accordingly starts without InvMixColumns.
    SubBytes(s, sbox);
    ShiftRows(s, false);
    AddRoundKey(s, &roundKeys_[kRounds * kBlockSize]);
    std::memcpy(out, s.data(), kBlockSize);
}

void Rijndael256::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    const auto& inverse = GetTables().inverse;
    State s;
    std::memcpy(s.data(), in, kBlockSize);
    AddRoundKey(s, &roundKeys_[kRounds * kBlockSize]);
    for (int round = kRounds - 1; round >= 1; --round) {
        ShiftRows(s, true);
        SubBytes(s, inverse);
        // The round key must be removed before InvMixColumns, because encryption added it after
        // MixColumns.
        AddRoundKey(s, &roundKeys_[round * kBlockSize]);
        InvMixColumns(s);
    }
    ShiftRows(s, true);
    SubBytes(s, inverse);
    AddRoundKey(s, &roundKeys_[0]);
    std::memcpy(out, s.data(), kBlockSize);
}

Bytes Rijndael256::EncryptCbc(const Bytes& key, const Bytes& iv, const Bytes& plain) {
    CheckSizes(key, iv);
    const Rijndael256 cipher(key);
    // Ranges from 1 to 32: 40 bytes get 24 more, and an exact multiple gets a full block, so the
    // padding can always be told from data.
    const std::size_t pad = kBlockSize - plain.size() % kBlockSize;
    Bytes data = plain;
    data.insert(data.end(), pad, static_cast<std::uint8_t>(pad));
    Block chain;
    std::memcpy(chain.data(), iv.data(), kBlockSize);
    for (std::size_t offset = 0; offset < data.size(); offset += kBlockSize) {
        // chain holds the vector at first and then the previous cipher block, so each block
        // depends on all before it.
        for (std::size_t i = 0; i < kBlockSize; ++i) chain[i] ^= data[offset + i];
        cipher.EncryptBlock(chain.data(), chain.data());
        std::memcpy(&data[offset], chain.data(), kBlockSize);
    }
    return data;
}

Bytes Rijndael256::DecryptCbc(const Bytes& key, const Bytes& iv, const Bytes& cipherText) {
    CheckSizes(key, iv);
    // Rejecting empty input also guarantees that out.back() below has a byte to read.
    if (cipherText.empty() || cipherText.size() % kBlockSize != 0)
        throw CryptoError("cipher text is not a whole number of 32-byte blocks");
    const Rijndael256 cipher(key);
    Bytes out(cipherText.size());
    const std::uint8_t* previous = iv.data();
    for (std::size_t offset = 0; offset < cipherText.size(); offset += kBlockSize) {
        cipher.DecryptBlock(&cipherText[offset], &out[offset]);
        for (std::size_t i = 0; i < kBlockSize; ++i) out[offset + i] ^= previous[i];
        // Points into the input, which stays unmodified, so the next block can be XORed with the
        // original cipher bytes.
        previous = &cipherText[offset];
    }
    const std::uint8_t pad = out.back();
    // The range check comes first and keeps the loop inside the last block. Then all pad bytes
    // must hold the same value: a final 3 requires three 3s.
    bool good = pad >= 1 && pad <= kBlockSize;
    for (std::size_t i = 0; good && i < pad; ++i) good = out[out.size() - 1 - i] == pad;
    if (!good) throw CryptoError("bad padding");
    out.resize(out.size() - pad);
    return out;
}

}  // namespace engine::crypto
