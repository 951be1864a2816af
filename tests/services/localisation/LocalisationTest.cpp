// Remote-text lookups through the handler and the self-localising label; the older resource-file tables.
#include "services/localisation/LocalisationHandler.h"
#include "services/localisation/LocaliseText.h"
#include "services/localisation/TovanaLocalisation.h"

#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/transport/TovanaError.h"

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/device/Device.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// An empty component that only gives the facade an object to be created on.
class Root : public engine::MonoBehaviour {};

// The classes under test keep their state in statics, so the fixture resets them before each test
// and gathers every raised error as text for the tests to count.
class Localisation : public ::testing::Test {
protected:
    void SetUp() override {
        TovanaDLLManager::ResetStatics();
        LocalisationHandler::ResetStatics();
        TovanaLocalisation::ResetStatics();
        TovanaError::TovanaErrorEvent.Clear();
        // Message and details are joined with " | ", and the tests compare the whole string, so
        // changing this separator breaks their counts.
        errorToken = TovanaError::TovanaErrorEvent.Add([this](const TovanaError& e) {
            errors.push_back(e.GetErrorMessage() + " | " + e.GetErrorDetails());
        });
    }
    // The handler holds this fixture's pointer while the event is static, so it must be removed
    // before the fixture is destroyed.
    void TearDown() override { TovanaError::TovanaErrorEvent.Clear(); }

    // Passing null gives a facade that exists but holds no remote texts, which is a different case
    // from having no facade at all. The instance must be created before it is fetched.
    TovanaDLLManager* Facade(const char* groups) {
        TovanaDLLManager::CreateInstance(rt.Scene().Add<Root>("Client"));
        TovanaDLLManager* f = TovanaDLLManager::GetInstance();
        if (groups) f->CachedDynamicJsonData(RecordJson::ReadMapped<std::vector<DynamicJsonRootObject>>(groups));
        return f;
    }
    // Resource files under a folder of the test's own.
    void Resource(const std::string& name, const std::string& text) {
        // Call this before adding TovanaLocalisation: the tests read its tables straight after the
        // add, without running a frame, so the file must already be in place.
        const std::string root = rt.DataPath() + "/res";
        std::filesystem::create_directories(root + "/Tovana/Localisation");
        // The temporary stream closes at the end of this statement, so the text is fully written
        // before the resource root is switched to it.
        std::ofstream(root + "/Tovana/Localisation/" + name + ".json") << text;
        engine::Resources::SetRoot(root);
    }

    engine::testing::TestRuntime rt;
    std::vector<std::string> errors;
    engine::EventToken errorToken;
};

// Both keys stand in both groups with different values, so a lookup shows which group wins. BLANK
// is filled in the first group and empty in the second.
const char* kTexts = R"([
  {"Type":"Generic","SubType":"Generic","Data":[{"Key":"LOGIN","Value":"Log in"},{"Key":"BLANK","Value":"Old"}]},
  {"Type":"Onboarding","SubType":"Texts","Data":[{"Key":"LOGIN","Value":"Sign in"},{"Key":"BLANK","Value":""}]}
])";

TEST_F(Localisation, LocaliseFallsBackToTheKey) {
    EXPECT_EQ(LocalisationHandler::Localise("LOGIN"), "LOGIN") << "no facade yet";
    TovanaDLLManager* facade = Facade(nullptr);
    EXPECT_EQ(LocalisationHandler::Localise("LOGIN"), "LOGIN") << "no remote texts yet";
    facade->CachedDynamicJsonData(RecordJson::ReadMapped<std::vector<DynamicJsonRootObject>>(kTexts));
    // The later group's "Sign in" wins over the "Log in" of the first one.
    EXPECT_EQ(LocalisationHandler::Localise("LOGIN"), "Sign in");
    // The later, empty value replaces "Old", and an empty text then falls back to the key like a
    // missing one.
    EXPECT_EQ(LocalisationHandler::Localise("BLANK"), "BLANK");
    // Keys are matched with their case, so the lower-case spelling is unknown and comes back
    // unchanged.
    EXPECT_EQ(LocalisationHandler::Localise("login"), "login");
    EXPECT_EQ(LocalisationHandler::GetLanguageString(), "EN_US");
    EXPECT_EQ(LocalisationHandler::GetLanguage(), DeviceLanguage::EN_US);
}

TEST_F(Localisation, LabelShowsTheTextOfAKeyAndPlainWordsAsGiven) {
    Facade(kTexts);
    // The qualified call goes to the base class and skips the label's own lookup, so the label
    // starts with the bare key, as a text stored in a scene would.
    auto* label = rt.Scene().Add<LocaliseText>("Canvas/Label", [](LocaliseText& t) { t.engine::Text::SetText("LOGIN"); });
    EXPECT_EQ(label->GetText(), "LOGIN");
    rt.Frame();  // first frame: the scene's key becomes its text
    EXPECT_EQ(label->GetText(), "Sign in");
    label->SetText("Hello there");
    // Words that match no key come back unchanged, which lets callers pass keys and finished texts
    // through the same method.
    EXPECT_EQ(label->GetText(), "Hello there");
    label->SetText("");
    EXPECT_EQ(label->GetText(), "");
    label->SetText("LOGIN");
    EXPECT_EQ(label->GetText(), "Sign in");
}

TEST_F(Localisation, NoResourceFileKeepsEnglishAndRaisesNothing) {
    // No file exists for this language, so loading fails. That is only logged: the error event
    // stays silent and the built-in English texts remain.
    engine::device::Device::Settings().systemLanguage = "Klingon";
    auto* loc = rt.Scene().Add<TovanaLocalisation>("Loc");
    EXPECT_TRUE(rt.HasLog("Tovana Language: Failed to load language file!"));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(loc->ErrorTexts["NoServer"], "Could not connect to our server");
    EXPECT_EQ(loc->QuestionTypeTexts["revive"], " to revive");
    EXPECT_EQ(loc->QuestionTypeTexts["revivereward"], "I need to revive !!\nCould you help me?");
    // Without a loaded table the word passes through as it is.
    EXPECT_EQ(loc->ChangeGeometryQuestionText("circle"), "circle");
}

TEST_F(Localisation, ResourceFileFillsOnlyKnownKeysAndReportsMissingOnes) {
    engine::device::Device::Settings().systemLanguage = "Danish";
    // The file is incomplete on purpose: "Errors" lacks NoServer and has an unknown key,
    // "ShopPanel" has one entry, "ZaroRurTopics" is empty, and sections such as "StatsPanel" are
    // absent.
    Resource("Danish", R"({
      "Errors": {"Error": "Fejl", "Invalid email": "Ugyldig e-mail", "Email not found": "x", "Password mismatch": "x",
                 "Player exist": "x", "An error occured..": "x", "Please check your internet connection": "x",
                 "Please check your email": "x", "NewKey": "ignored"},
      "ShopPanel": {"jackpot": "Jackpotten!"},
      "Geometry": {"circle": "cirkel"},
      "ZaroRurTopics": {}
    })");
    auto* loc = rt.Scene().Add<TovanaLocalisation>("Loc");
    EXPECT_EQ(loc->ErrorTexts["Error"], "Fejl");
    EXPECT_EQ(loc->ErrorTexts["NoServer"], "Could not connect to our server") << "a missing key keeps its default";
    // The tables' own keys decide what is read, so an extra key in the file never creates an
    // entry.
    EXPECT_FALSE(loc->ErrorTexts.count("NewKey") > 0);
    // The "ShopPanel" section goes into the reward table. The shop table has a "jackpot" key too
    // and keeps its default, so the two must not be mixed up.
    EXPECT_EQ(loc->RewardTexts["jackpot"], "Jackpotten!");
    EXPECT_EQ(loc->ShopTexts["jackpot"], "20 Correct Answer") << "no section fills the shop table";
    EXPECT_EQ(loc->ChangeGeometryQuestionText("circle"), "cirkel");
    EXPECT_EQ(loc->ChangeMathTopicText("circle"), "circle") << "an empty topic section localises nothing";
    // Counts exact matches of the joined string, so an error reported twice fails the test as much
    // as one that is not reported.
    auto count = [&](const std::string& s) { return std::count(errors.begin(), errors.end(), s); };
    EXPECT_EQ(count("Tovana Language: Failed to localise dictionary element! | NoServer"), 1);
    EXPECT_EQ(count("Tovana Language: Failed to localise dictionary element! | goldsmall"), 1);
    // A section that is missing altogether is one error carrying the failure's message.
    EXPECT_EQ(count("Tovana Language: Failed to localise dictionary element! | section StatsPanel is missing"), 1);
}

TEST_F(Localisation, PanelReplacementAndSecondCopy) {
    engine::device::Device::Settings().systemLanguage = "Danish";
    Resource("Danish", R"({"MenuPanel": {"Play": "Spil"}})");
    auto* loc = rt.Scene().Add<TovanaLocalisation>("Loc");
    auto* a = rt.Scene().Add<engine::Text>("Canvas/A");
    auto* b = rt.Scene().Add<engine::Text>("Canvas/B");
    a->SetText("Play");
    b->SetText("Quit");
    // The current text of each element serves as its key in the section. "Play" is found and
    // replaced; "Quit" is not, so it stays and is logged together with the panel's name.
    loc->LocaliseUIPanel({a, b}, TovanaLocalisation::LocalisePanelTypes::MenuPanel);
    EXPECT_EQ(a->GetText(), "Spil");
    EXPECT_EQ(b->GetText(), "Quit");
    EXPECT_TRUE(rt.HasLog("Tovana Language: Failed to localise element: Quit -- MenuPanel"));

    auto* second = rt.Scene().Add<TovanaLocalisation>("Loc2");
    EXPECT_TRUE(rt.HasLog("Multiple instances of TovanaLocalisation detected. Removing this one.",
                          engine::LogSeverity::Warning));
    // The raw pointer must not be used once the copy is destroyed, so a Ref watches it. The
    // warning comes at once, while the removal is checked after a frame.
    engine::Ref<TovanaLocalisation> ref(second);
    rt.Frame();
    EXPECT_FALSE(ref.IsValid());
    // The first copy stays the shared instance; the one that removes itself must not clear or
    // replace it.
    EXPECT_EQ(TovanaLocalisation::Instance.Get(), loc);
}

}  // namespace

namespace {

// No language or resource folder is set here, so this reads the real English file. A key added to
// a table but not to that file raises an error and fails the test.
TEST_F(Localisation, ShippedEnglishFileFillsEveryTable) {
    auto* loc = rt.Scene().Add<TovanaLocalisation>("Loc");
    ASSERT_NE(loc->LanguageTable(), nullptr) << rt.LogText();
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(loc->ErrorTexts["NoServer"], "Could not connect to our server");
    EXPECT_EQ(loc->ChangeGeometryQuestionText("circle"), "circle");
}

}  // namespace
