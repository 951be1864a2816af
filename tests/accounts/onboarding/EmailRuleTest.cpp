// The onboarding's e-mail rule: lower-case atoms, one at sign, two or more dotted labels; case-sensitive, no
// blanks, and nothing longer than an address can be (the field no longer cuts, so this is where a long one
// is refused).
#include "accounts/onboarding/DynamicOnBoardingEmail.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OnboardingEmailRule, AcceptsExactlyTheLowerCaseAddresses) {
    const std::string domain = "@example.com";
    struct Row { std::string email; bool valid; };
    const Row rows[] = {
        {"grown.up@example.com", true},
        {"a+b_c-d!#$%&'*/=?^`{|}~@mail.example.org", true},
        {"kid@x1.y-z.co", true},
        {"Grown.up@example.com", false},   // one upper-case letter
        {"grown.up@Example.com", false},
        {"grown.up@example.com ", false},  // trailing blank
        {" grown.up@example.com", false},
        {"", false},
        {"grown.up@example", false},       // a single label
        {"grown..up@example.com", false},
        {".grown@example.com", false},
        {"grown@-example.com", false},
        {"grown@example-.com", false},
        {"grown@@example.com", false},
        {"grown up@example.com", false},
        {std::string(254 - domain.size(), 'a') + domain, true},   // 254 characters: the longest address
        {std::string(255 - domain.size(), 'a') + domain, false},  // 255: refused, never shortened
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.email.size() > 60 ? std::to_string(row.email.size()) + " characters" : row.email);
        EXPECT_EQ(DynamicOnBoardingEmail::IsValidEmail(row.email), row.valid);
    }
}

}  // namespace
