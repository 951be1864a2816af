/*
 * Exercises the settings record from three sides: loading it from the resource folder, filling its
 * avatar list on first use, and the small derived values of its sentence and interface types.
 * Loading depends on a process-wide resource root, so the fixture remembers the root before each
 * test and puts it back afterwards. The log is shared in the same way and is emptied first,
 * because one test counts its error entries. Tests that need no resource file build the record
 * from JSON text with the exact-case reader.
 */
#include "platform_client/account/TovanaSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests provoke errors on purpose. Muting keeps them off stderr, while the entries
        // themselves stay readable through Entries().
        engine::Debug::SetStderrMuted(true);
        engine::Debug::ClearEntries();
        previousRoot = engine::Resources::GetRoot();
    }
    void TearDown() override { engine::Resources::SetRoot(previousRoot); }
    std::string previousRoot;
};

TEST_F(Settings, ShippedRecordLoadsWithItsAvatars) {
    engine::Resources::SetRoot(std::string(HOSPITAL_SOURCE_DIR) + "/assets/resources");
    auto settings = TovanaSettings::LoadFromResources();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->TovanaGameName.empty());
    EXPECT_FALSE(settings->TovanaAccountPassword.empty());
    ASSERT_TRUE(settings->Avatars.has_value());
    EXPECT_EQ(settings->Avatars->size(), 6u);
    // The call must leave a list that came with the record alone; the size is compared again to
    // show nothing was appended.
    settings->SetupAvatarLists();  // a shipped list is kept
    EXPECT_EQ(settings->Avatars->size(), 6u);
}

TEST_F(Settings, RecordWithoutAvatarsGetsTheDefaultsOnFirstUse) {
    auto settings = RecordJson::ReadExact<TovanaSettings>(R"({"TovanaGameName":"Hospital"})");
    // Reading alone must not invent the avatars. The optional stays empty until SetupAvatarLists
    // runs, which is how a record without the key differs from one with an empty list.
    EXPECT_FALSE(settings.Avatars.has_value());
    settings.SetupAvatarLists();
    ASSERT_TRUE(settings.Avatars.has_value());
    ASSERT_EQ(settings.Avatars->size(), 6u);
    const int genders[] = {0, 1, 1, 0, 0, 1};
    // The position decides both values: i = 2 expects gender 1 and a path ending in "Avatar C",
    // since 'A' + 2 is 'C'. A reordered default list therefore fails here.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ((*settings.Avatars)[i].gender, genders[i]) << i;
        EXPECT_EQ((*settings.Avatars)[i].ImagePath, std::string("Tovana/Avatars/Mindcove - Avatar ") + char('A' + i));
    }
}

// A present but empty list counts as a choice and gets no defaults, so the fill-in has to test for
// presence and not for size.
TEST_F(Settings, EmptyAvatarListStaysEmpty) {
    auto s = RecordJson::ReadExact<TovanaSettings>(R"({"Avatars":[]})");
    s.SetupAvatarLists();
    ASSERT_TRUE(s.Avatars.has_value());
    EXPECT_TRUE(s.Avatars->empty());
}

TEST_F(Settings, BrokenOrMissingResourceGivesNullAndNoSecretInTheLog) {
    auto dir = std::filesystem::temp_directory_path() / "client-settings-test";
    std::filesystem::create_directories(dir / "Tovana");
    engine::Resources::SetRoot(dir.string());
    // A file left by an interrupted earlier run would make the first load meet the wrong case, so
    // it is removed before the missing-file check.
    std::filesystem::remove(dir / "Tovana" / "TovanaSettings.json");
    EXPECT_EQ(TovanaSettings::LoadFromResources(), nullptr);
    // The closing brace is left out, so this is a syntax error. The temporary stream closes at the
    // end of the statement, which puts the text on disk before the load.
    std::ofstream(dir / "Tovana" / "TovanaSettings.json") << R"({"TovanaAccountPassword":"pw-secret","LocalHost":"yes")";
    EXPECT_EQ(TovanaSettings::LoadFromResources(), nullptr);
    // Now the JSON is complete and the failure comes from the text value of LocalHost. This error
    // is raised while handling a record that also holds the password, so the message must not
    // quote the record.
    std::ofstream(dir / "Tovana" / "TovanaSettings.json") << R"({"TovanaAccountPassword":"pw-secret","LocalHost":"yes"})";
    EXPECT_EQ(TovanaSettings::LoadFromResources(), nullptr);
    int errors = 0;
    for (const auto& e : engine::Debug::Entries()) {
        EXPECT_EQ(e.text.find("pw-secret"), std::string::npos) << e.text;
        // The comparison adds 1 or 0. Three failed loads, for no file, broken syntax and a wrong
        // type, must log exactly one error each.
        errors += e.severity == engine::LogSeverity::Error;
    }
    EXPECT_EQ(errors, 3);
    std::filesystem::remove_all(dir);
}

TEST_F(Settings, LocalisedSentence) {
    // The literal holds a backslash and the letter n as two characters; the getter turns them into
    // a real line break. German has no sentence of its own and gets the first text.
    TovanaSettings::CustomSentence s("Hi\\nthere", "Hej", "Hei", "Hej!");
    EXPECT_EQ(s.GetLocalisedSentence("German"), "Hi\nthere");
    EXPECT_EQ(s.GetLocalisedSentence("Norwegian"), "Hei");
    EXPECT_EQ(s.GetLocalisedSentence("Swedish"), "Hej!");
}

TEST_F(Settings, CustomInterfaceUsesWhatIsGiven) {
    using E = TovanaSettings::CustomInterfaceEntity;
    // The image is given but empty, and UsesImage is still true: the flag follows whether a value
    // was passed, not what it contains.
    E withEmptyImage("b", TovanaSettings::InterfaceType::Button, std::string(), {}, std::nullopt, {});
    EXPECT_TRUE(withEmptyImage.UsesImage);
    EXPECT_FALSE(withEmptyImage.UsesFont);
}

}  // namespace
