/*
 * Pins down the lenient text conversions for subjects and genders and the lookup of language
 * codes. Subject and gender texts are trimmed and compared without regard to case, while language
 * names must match exactly. Each conversion has a fallback instead of an error: maths, unknown and
 * "en".
 */
#include "platform_client/entities/Gender.h"
#include "platform_client/entities/Subject.h"
#include "platform_client/transport/Constants.h"

#include <gtest/gtest.h>

namespace {

TEST(Subject, TextForms) {
    using S = Subject::SubjectType;
    struct Row { const char* text; S type; };
    // Trimming affects the ends only, so "pre school" with its inner space is not recognised and
    // becomes Math, as do the empty text and "programming".
    for (Row r : {Row{"  PreSchool \t", S::PreSchool}, Row{"preschool", S::PreSchool}, Row{"math", S::Math},
                  Row{"programming", S::Math}, Row{"", S::Math}, Row{"pre school", S::Math}})
        EXPECT_EQ(Subject::GetSubjectType(r.text), r.type) << r.text;
    // Programming is written as "math", so the type does not survive a trip through text.
    EXPECT_EQ(Subject::GetStringFromSubjectType(S::Programming), "math");
    EXPECT_EQ(Subject::GetStringFromSubjectType(S::PreSchool), "preschool");
}

TEST(Gender, TextForms) {
    using G = Gender::GenderType;
    struct Row { const char* text; G type; };
    // Unrecognised words such as "boy" become Unknown and do not fail.
    for (Row r : {Row{"MALE", G::Male}, Row{" female ", G::Female}, Row{"unknown", G::Unknown}, Row{"", G::Unknown},
                  Row{"boy", G::Unknown}})
        EXPECT_EQ(Gender::GetGenderType(r.text), r.type) << r.text;
    EXPECT_EQ(Gender::GetStringFromGenderType(G::Unknown), "unknown");
    EXPECT_EQ(Gender::GetStringFromGenderType(G::Female), "female");
}

TEST(Constants, LanguageTable) {
    // One entry may carry two codes in a single string, so callers cannot assume a two-letter
    // result.
    EXPECT_EQ(Constants::GetLanguage("Hebrew"), "he, iw");
    EXPECT_EQ(Constants::GetLanguage("Danish"), "da");
    EXPECT_EQ(Constants::GetLanguage("Klingon"), "en");
    EXPECT_EQ(Constants::GetLanguage("danish"), "en");  // names match exactly
}

}  // namespace
