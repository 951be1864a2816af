// The loader's own JSON reader must give exactly nlohmann's values (types included) for every text it accepts, and
// hand everything else back so nlohmann can report it.
#include "engine/core/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

// Equal values with equal types all the way down (1, 1u and 1.0 compare equal in nlohmann).
bool Same(const json& a, const json& b) {
    // Without this check the final == would let 1 match 1.0, because nlohmann compares numbers
    // across its number types.
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        // Both iterators step together, and the size check above keeps jt from running past its
        // end. Objects with the same keys iterate in the same order, so a differing key at one
        // step means the objects differ.
        for (auto it = a.begin(), jt = b.begin(); it != a.end(); ++it, ++jt)
            if (it.key() != jt.key() || !Same(it.value(), jt.value())) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

// Which of the two parsers accepted a text. The tests assert on the pair, since a refusal by the
// quick reader alone is allowed.
struct Outcome {
    bool quick;
    bool reference;
};

// Runs both parsers on one text. Values are compared only when the quick reader accepts, because q
// has no meaning after a refusal. Accepting a text that nlohmann rejects fails here too, so
// callers need only check the outcome they expect.
Outcome Compare(const std::string& text) {
    json q;
    const bool quick = engine::detail::ParseJsonQuick(text, q);
    // The false turns exceptions off, so a syntax error comes back as a discarded value that can
    // be tested below.
    const json r = json::parse(text, nullptr, false);
    const bool reference = !r.is_discarded();
    if (quick) {
        EXPECT_TRUE(reference && Same(q, r)) << text << "\nquick: " << q.dump() << "\nreference: " << r.dump();
    }
    return {quick, reference};
}

TEST(QuickJson, AcceptsWhatNlohmannAcceptsWithTheSameValues) {
    // The integers sit on the type limits: 18446744073709551615 still fits an unsigned 64-bit
    // number and one more must become a double, and likewise one below -9223372036854775808. The
    // repeated key "k" checks that both readers keep the same entry.
    const std::vector<std::string> valid = {
        R"({"a": 1, "b": -2, "c": 2.5, "d": 1e3, "e": -0, "f": 0.0, "g": 1E-2, "h": -1.5e+2})",
        R"([18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809])",
        R"({"k": 1, "k": [2], "j": null, "t": true, "f": false})",
        R"(["\"\\\/\b\f\n\r\t", "\u0041\u00e9\u20ac\ud83d\ude00", "\u0000x", "é€😀", ""])",
        " \t\r\n{ } ",
        "[[], {}, [[[]]], {\"x\": {\"y\": {}}}]",
        "\"top\"",
        "42",
        "3.141592653589793238462643383279",
    };
    for (const std::string& text : valid) {
        Outcome o = Compare(text);
        EXPECT_TRUE(o.quick && o.reference) << text;
    }
}

TEST(QuickJson, HandsBackEveryInvalidText) {
    // The last row holds malformed UTF-8: an overlong form, an encoded surrogate, a code point
    // above U+10FFFF, a cut sequence, a lone continuation byte and a byte that UTF-8 does not use.
    const std::vector<std::string> invalid = {
        "",          "   ",           "{",          "[1,]",           "{\"a\":1,}",     "{\"a\" 1}",
        "{a: 1}",    "[01]",          "[1.]",       "[.5]",           "[+1]",           "[-]",
        "[1e]",      "[1e+]",         "[tru]",      "[nul]",          "[1] [2]",        "\"a",
        "\"\\x\"",   "\"\\u12\"",     "\"\\ud83d\"", "\"\\ude00\"",    "\"\\ud83d\\u0041\"", "\"tab\there\"",
        "[1e999]",   "[-1e999]",      "{\"a\":1}x",
        "\"\xC0\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xE2\x82\"", "\"\x80\"", "\"\xFF\"",
    };
    for (const std::string& text : invalid) {
        Outcome o = Compare(text);
        EXPECT_FALSE(o.quick) << text;
        EXPECT_FALSE(o.reference) << text;
    }
}

// Texts it leaves to nlohmann although nlohmann reads them (a NUL ends nlohmann's input); nlohmann's reading stands.
TEST(QuickJson, LeavesRareValidTextsToNlohmann) {
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    // The explicit length 5 keeps the NUL and the bracket after it in the string. Without it the
    // text would end at [1] and be ordinary JSON.
    for (const std::string& text : {deep, std::string("\xEF\xBB\xBF{}"), std::string("[1]\0[", 5), std::string("[1e-400]")}) {
        Outcome o = Compare(text);
        EXPECT_FALSE(o.quick);
        EXPECT_TRUE(o.reference);
    }
}

TEST(QuickJson, ReadsEveryShippedFileAsNlohmannDoes) {
    const std::filesystem::path root = std::filesystem::path(HOSPITAL_SOURCE_DIR) / "assets";
    int files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Outcome o = Compare(text.str());
        EXPECT_TRUE(o.quick && o.reference) << e.path();
        ++files;
    }
    // Guards against a wrong root or extension filter, which would otherwise let the test pass
    // having compared little or nothing.
    EXPECT_GT(files, 100);
}

}  // namespace
