/*
 * Checks percent-escaping in both directions on one table, then inputs that only Unescape has to
 * deal with.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

using engine::net::Url;

TEST(Url, EscapeAndUnescape) {
    struct Case { const char* text; const char* escaped; };
    const Case cases[] = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b&c=d/e?f#g+h", "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh"},
        {"K\xC3\xB8" "benhavn", "K%C3%B8benhavn"},
        {"%", "%25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Url::Escape(c.text), c.escaped);
        EXPECT_EQ(Url::Unescape(c.escaped), c.text);
    }
    // A plus reads as a space unless the second argument is false.
    EXPECT_EQ(Url::Unescape("a+b%2bc"), "a b+c");
    EXPECT_EQ(Url::Unescape("a+b", false), "a+b");
    // An incomplete or non-hex escape passes through unchanged.
    EXPECT_EQ(Url::Unescape("100%"), "100%");
    EXPECT_EQ(Url::Unescape("%zz%4"), "%zz%4");
    EXPECT_EQ(Url::Unescape("%e2%82%ac"), "\xE2\x82\xAC");
}
