/*
 * Decides whether a picture drawn by a test still looks like its stored reference.
 * ExpectMatchesReference drives the comparison: it decodes the new PNG, then either copies that
 * file over the reference or decodes the reference and counts differing pixels. The count decides
 * pass or failure, and the same pass over the pixels builds the diff picture. ReadPng, Colours and
 * Differing also work on their own, for tests that have no stored reference.
 */
#pragma once

#include "engine/net/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Picture comparison against reference PNGs in tests/engine/frontend/pictures/. A channel may differ by
// kTolerance; at most kMaxDifferingPart of the pixels may differ more. A failure writes <name>.diff.png (red where
// pixels differ) next to the test's output. HOSPITAL_UPDATE_PICTURES=1 writes the reference instead.
namespace pictures {

constexpr int kTolerance = 8;
constexpr double kMaxDifferingPart = 0.002;

inline std::string ReferencePath(const std::string& name) {
    return std::string(HOSPITAL_SOURCE_DIR) + "/tests/engine/frontend/pictures/" + name + ".png";
}
inline std::string OutputPath(const std::string& name) { return std::string(HOSPITAL_TEST_OUTPUT) + "/" + name; }

inline bool ReadPng(const std::string& path, engine::net::RgbaImage& out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    // A missing file reads as zero bytes and so returns false without reaching the decoder. The
    // decoder's error text is dropped.
    return !bytes.empty() && engine::net::ImageCodec::Decode(bytes.data(), bytes.size(), out, error);
}

inline void WritePng(const std::string& path, const engine::net::RgbaImage& img) {
    auto png = engine::net::ImageCodec::EncodePng(img);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// How many distinct colours the picture has (a blank picture has one).
inline size_t Colours(const engine::net::RgbaImage& img, size_t stopAt = 64) {
    std::vector<uint32_t> seen;
    // Stopping at `stopAt` keeps the linear search through `seen` short, so a result of 64 means
    // 64 or more. Alpha is not counted.
    for (size_t i = 0; i + 3 < img.rgba.size() && seen.size() < stopAt; i += 4) {
        uint32_t c = uint32_t(img.rgba[i]) | uint32_t(img.rgba[i + 1]) << 8 | uint32_t(img.rgba[i + 2]) << 16;
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
    return seen.size();
}

// Pixels differing by more than the tolerance in any channel.
inline size_t Differing(const engine::net::RgbaImage& a, const engine::net::RgbaImage& b, engine::net::RgbaImage* diff) {
    // Differing sizes give the largest size_t, which exceeds whatever number of pixels a caller
    // allows. `diff` is left untouched then.
    if (a.width != b.width || a.height != b.height) return size_t(-1);
    size_t n = 0;
    if (diff) *diff = a;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        bool off = false;
        // Alpha is ignored. A channel that is off by 8 still passes; 9 marks the pixel.
        for (int c = 0; c < 3; ++c) off |= std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > kTolerance;
        n += off;
        if (diff) {
            // A quarter of the mean brightness: white gives 765 / 12 = 63, a dark grey on which
            // the red pixels stand out.
            uint8_t g = uint8_t((a.rgba[i] + a.rgba[i + 1] + a.rgba[i + 2]) / 12);
            diff->rgba[i] = off ? 255 : g;
            diff->rgba[i + 1] = off ? 0 : g;
            diff->rgba[i + 2] = off ? 0 : g;
            diff->rgba[i + 3] = 255;
        }
    }
    return n;
}

// Compares the PNG at `actualPath` with the reference `name`.
inline void ExpectMatchesReference(const std::string& name, const std::string& actualPath) {
    engine::net::RgbaImage actual;
    ASSERT_TRUE(ReadPng(actualPath, actual)) << "no picture at " << actualPath;
    std::string ref = ReferencePath(name);
    // Comes after the new picture has been decoded, so an unreadable one never replaces a
    // reference. The skip also returns from here, before the comparison.
    if (const char* u = std::getenv("HOSPITAL_UPDATE_PICTURES"); u && std::string(u) == "1") {
        std::filesystem::copy_file(actualPath, ref, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "reference written: " << ref;
    }
    engine::net::RgbaImage expected;
    ASSERT_TRUE(ReadPng(ref, expected)) << "no reference picture " << ref
                                        << " (write it with HOSPITAL_UPDATE_PICTURES=1)";
    engine::net::RgbaImage diff;
    size_t n = Differing(actual, expected, &diff);
    // Rounded down: a 1170 by 540 picture has 631800 pixels, and 1263 of them may differ.
    size_t allowed = size_t(double(expected.width) * double(expected.height) * kMaxDifferingPart);
    if (n > allowed) {
        std::string diffPath = OutputPath(name + ".diff.png");
        if (n != size_t(-1)) WritePng(diffPath, diff);
        ADD_FAILURE() << name << ": " << (n == size_t(-1) ? std::string("sizes differ")
                                                         : std::to_string(n) + " pixels differ (at most " +
                                                               std::to_string(allowed) + "); diff at " + diffPath)
                      << "; picture at " << actualPath
                      << ". If the change is intended, run with HOSPITAL_UPDATE_PICTURES=1 and check the new reference.";
    }
}

}  // namespace pictures
