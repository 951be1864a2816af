/*
 * Builds package fixtures in memory: a tar archive from a list of entries, and the JSON manifest
 * text that lists files with their size and SHA-256. Listing hashes the bytes handed to it, so a
 * manifest agrees with an archive when the caller gives both the same bytes, and disagrees when a
 * test wants that. Names and link targets go into the archive unchecked.
 */
#pragma once
// Writes tar archives entry by entry, hostile ones included, for the package tests.
#include <archive.h>
#include <archive_entry.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bundle_test {

enum class Kind { File, Symlink, Hardlink, Directory };

struct TarEntry {
    std::string name;
    // Content of a File, link target of a Symlink or Hardlink, ignored for a Directory.
    std::string bytes;
    Kind kind = Kind::File;
};

inline std::vector<std::uint8_t> Tar(const std::vector<TarEntry>& entries) {
    size_t room = 64 * 1024;
    // The memory writer cannot grow its buffer, so room is reserved up front: 3 KiB an entry
    // covers headers and padding to 512 bytes. One 10-byte file gives 65536 + 10 + 3072 = 68618.
    for (const auto& t : entries) room += t.bytes.size() + 3 * 1024;
    std::vector<std::uint8_t> out(room);
    size_t used = 0;
    archive* a = archive_write_new();
    archive_write_set_format_pax_restricted(a);
    // A value of 1 leaves the last block unpadded, so the archive ends right after its end marker.
    archive_write_set_bytes_in_last_block(a, 1);
    archive_write_open_memory(a, out.data(), out.size(), &used);
    for (const auto& t : entries) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, t.name.c_str());
        archive_entry_set_perm(e, 0644);
        switch (t.kind) {
        case Kind::File:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_size(e, static_cast<la_int64_t>(t.bytes.size()));
            break;
        case Kind::Symlink:
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_set_symlink(e, t.bytes.c_str());
            break;
        case Kind::Hardlink:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_hardlink(e, t.bytes.c_str());
            break;
        case Kind::Directory:
            archive_entry_set_filetype(e, AE_IFDIR);
            break;
        }
        archive_write_header(a, e);
        if (t.kind == Kind::File && !t.bytes.empty()) archive_write_data(a, t.bytes.data(), t.bytes.size());
        archive_entry_free(e);
    }
    // Closing writes the end marker and brings `used` to its final value, so the buffer is cut
    // after it.
    archive_write_close(a);
    archive_write_free(a);
    out.resize(used);
    return out;
}

inline std::string Sha256Hex(const std::string& data) {
    unsigned char d[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), d);
    static const char* hex = "0123456789abcdef";
    std::string s;
    // High nibble first, in lower case: 0xBA becomes "ba".
    for (unsigned char b : d) s += hex[b >> 4], s += hex[b & 15];
    return s;
}

// One manifest line for `file` holding `bytes`.
inline nlohmann::json Listing(const std::string& name, const std::string& type, const std::string& file,
                              const std::string& bytes) {
    return {{"name", name}, {"type", type}, {"file", file}, {"size", bytes.size()}, {"sha256", Sha256Hex(bytes)}};
}

inline std::string Manifest(const std::vector<nlohmann::json>& assets) {
    return nlohmann::json{{"format", 1}, {"assets", assets}}.dump();
}

}  // namespace bundle_test
